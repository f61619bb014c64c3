// Point scores of a silage: the acid score from the shares of lactic, acetic
// and butyric acid in their equivalents, and the silage score that adds the
// points of ammonia nitrogen in percent of total nitrogen.
#include <string>

#include "core/avvisi.h"
#include "core/valori_nutritivi/notazione.h"
#include "core/valori_nutritivi/valori_nutritivi.h"
#include "parameters/stato.h"

namespace mangora {

using namespace notazione;

namespace {
double somma_equivalenti() { return I(46) * 11.355 + I(45) * 11.105 + I(47) * 16.658; }

std::string senza_spazi_finali(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}
}  // namespace

bool acidi_calcolabili() {
    if (!(somma_equivalenti() > 0 && I(47) < 0)) return true;
    const int n = riga(2, 47);
    std::string nome = senza_spazi_finali(nome_par.at(2).at(n));
    const std::string abbr = senza_spazi_finali(nome_breve_par.at(2).at(n));
    if (!abbr.empty()) nome += nome.empty() ? abbr : " (" + abbr + ")";
    avviso("Il valore di " + nome + " è negativo: il punteggio degli acidi non si può calcolare." + "\r" +
               "I valori calcolati dell'alimento non sono stati modificati.",
           "Avviso");
    return false;
}

void calcola_punteggi() {
    const double S = somma_equivalenti();
    if (S <= 0) {
        C(74) = 0;
    } else {
        const double a = I(45) * 11.105 / S * 100;
        const double b = I(46) * 11.355 / S * 100;
        const double c = I(47) * 16.658 / S * 100;
        double x = 0;
        if (a > 20) x = (a - 20) * 0.5;
        if (a > 70) x = 25;
        double y = 0;
        if (b > 20) y = 25 - (b - 20) * 0.5;
        if (b <= 20) y = 25;
        if (b > 60) y = 0;
        double z = 0;
        if (c != 0) z = 44.600613 - 0.521768 * c - 5.02257 * ln(c);
        if (c < 0.5) z = 48;
        if (c < 0.1) z = 50;
        if (c > 60) z = -10;
        C(74) = x + y + z;
    }

    if (!(I(2) > 0 && I(44) > 0)) {
        C(75) = 0;
        return;
    }
    const double r = I(44) / (I(2) / 6.25) * 100;
    double w = 0;
    if (r <= 20) w = 60 - (r - 5) * 3;
    if (r < 5) w = 60;
    if (r > 20) w = 15 - (r - 20) * 1.5;
    if (r > 30) w = 30 - r;
    if (r > 40) w = -10;
    C(75) = C(74) / 2.5 + w;
}

}  // namespace mangora
