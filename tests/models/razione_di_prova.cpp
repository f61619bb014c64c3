#include "razione_di_prova.h"

#include "engine/stato.h"
#include "parameters/stato.h"
#include "platform/numeri_locale.h"
#include "sets/stato.h"
#include "core/stato_programma.h"

namespace mangora::test {

RazioneDiProva::RazioneDiProva() {
    azzera_stato_programma();
    imposta_decimale(',');
    for (int n = 1; n <= 100; ++n) {
        for (int t = 1; t <= 3; ++t) num_par_ord[t][n] = static_cast<std::int16_t>(n);
        nome_par[2][n] = "Input " + std::to_string(n);
        nome_par[3][n] = "Puro " + std::to_string(n);
        nome_par[4][n] = "Calcolato " + std::to_string(n);
    }
}

RazioneDiProva::~RazioneDiProva() { azzera_stato_programma(); }

void RazioneDiProva::lista(const std::vector<int>& codici) {
    pos_par_raz.fill(0);
    n_param_raz = static_cast<std::int16_t>(codici.size());
    for (std::size_t k = 0; k < codici.size(); ++k) pos_par_raz[codici[k]] = static_cast<std::int16_t>(k + 1);
}

void RazioneDiProva::alimento(int i, double kg, const std::map<int, double>& valori, double ss) {
    if (n_alimenti < i) n_alimenti = static_cast<std::int16_t>(i);
    auto& v = valori_alimenti[i];
    v.fill(0);
    v[1] = static_cast<float>(ss);
    for (const auto& [c, x] : valori)
        if (pos_par_raz[c] > 0) v[pos_par_raz[c]] = static_cast<float>(x);
    kg_tq[i] = kg / ss;
    kg_ss[i] = static_cast<float>(kg_tq[i] * ss);
}

void RazioneDiProva::somma() {
    const int np = n_param_raz;
    for (int j = 1; j <= np; ++j) apporti[j] = 0;
    for (int i = 1; i <= n_alimenti; ++i) {
        apporti[1] += kg_ss[i];
        for (int j = 2; j <= np; ++j) apporti[j] += valori_alimenti[i][j] * kg_ss[i];
    }
}

double RazioneDiProva::S(int c) { return apporti[pos_par_raz[c]]; }
double RazioneDiProva::riga(int k) { return apporti[n_param_raz + k]; }
float RazioneDiProva::riga_alimento(int i, int k) { return valori_alimenti[i][n_param_raz + k]; }
const std::string& RazioneDiProva::cella(int r, int c) { return griglia_ottimizzazione().TextMatrix(r, c); }

double RazioneDiProva::numero(int r, int c) {
    double v = 0;
    EXPECT_TRUE(leggi_numero_locale(cella(r, c), v)) << "cella " << r << "," << c << ": " << cella(r, c);
    return v;
}

}  // namespace mangora::test
