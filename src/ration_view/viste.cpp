// The views of the characteristics window. Reads the ration parameter list
// and names (parameters), the filter (optimiser), the quantities and
// supplies (engine) and the window's toggles as the engine's view holds them.
#include "ration_view/viste.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/razione.h"
#include "engine/stato.h"
#include "main_window/stato.h"
#include "masks/formato.h"
#include "masks/memorizza.h"
#include "masks/stato.h"
#include "optimiser/stato.h"
#include "parameters/lista_razione.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "ration_view/stato.h"
#include "sets/stato.h"

namespace mangora {

namespace {
constexpr int codice_lisina = 159;

std::string minuscolo(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool nascosto_dal_filtro(int p) {
    if (filtro_parametri != 1.0f || p > n_param_raz) return false;
    const std::string nome = " " + Trim(nome_breve_par.at(tipo_par_raz.at(p)).at(slot_par_raz.at(p))) + " ";
    return minuscolo(lista_par_filtro).find(minuscolo(nome)) == std::string::npos;
}
}  // namespace

int percorri_righe(const std::function<void(int, int)>& riga) {
    int saltati = 0;
    int p = prima_voce_maschera[3] - 1;
    for (int i = 0; i < righe_razione;) {
        ++p;
        if (nascosto_dal_filtro(p)) {
            ++saltati;
            continue;
        }
        riga(++i, p);
    }
    return saltati;
}

bool vista_concentrazione() { return vista.grafico.GroupPush3D7 || vista.grafico.GroupPush3D8; }
bool vista_rapporto() { return vista.grafico.GroupPush3D2 || vista.grafico.GroupPush3D3; }

int riferimento(int p) { return static_cast<int>(rif_rapporto.at(p)); }
bool rapporto_attivo(int p) { return riferimento(p) > 0 && vista_rapporto(); }

double in_concentrazione(double v, int p) { return v / divisore_apporti * std::pow(10.0, esp_concentr.at(p)); }

bool amminoacido(int p) {
    const float campo = campo_dati_par.at(tipo_par_raz.at(p)).at(slot_par_raz.at(p));
    return campo > 58 && campo < 71;
}

int posizione_lisina() { return pos_par_raz[codice_lisina]; }

std::optional<double> rapporti_e_lisina(double v, int p, const std::function<double(int)>& base) {
    const bool conc = vista_concentrazione();
    const bool rapporto = rapporto_attivo(p);
    double Q = 0;
    if (rapporto) {
        const int q = riferimento(p);
        Q = base(q);
        if (conc && p > 1) Q = in_concentrazione(Q, q);
        if (Q <= 0) return std::nullopt;
        v /= Q;
    }
    const int l = posizione_lisina();
    if (vista.grafico.GroupPush3D15 && amminoacido(p) && base(l) > 0) {
        double L = base(l);
        if (conc) L = in_concentrazione(L, l);
        if (rapporto) L /= Q;
        v = L > 0 ? 100 * v / L : 0;
    }
    return v;
}

bool oltre_elenco(int p) { return static_cast<float>(p) > static_cast<float>(n_param_raz) + n_righe_modello; }

bool senza_apporto(int p) { return p >= 1 && p <= n_param_raz && apporto_senza_modello(codice_par_raz(p)); }

double riferimento_ss(bool colonna_apporti) {
    const double ss = apporti[1];
    bool scelto = false;
    double candidato = 0;
    if (mix_in_modifica == 1) {
        scelto = true;
        candidato = 100 * valori_alimenti.at(n_alimenti + static_cast<int>(mix_attivo))[1];
        if (vista.grafico.GroupPush3D12) {
            double m = 0;
            for (int k = 1; k <= 10; ++k) m += kg_tq[n_alimenti + k];
            if (m > 0 || tot_kg_tq_base > 0) candidato = 100 * ss / (m + tot_kg_tq_base);
        }
    }
    if (colonna_apporti && mix_attivo == 0 && tot_kg_tq > 0) {
        scelto = true;
        candidato = 100 * ss / tot_kg_tq;
    }
    return scelto ? candidato : ss;
}

std::string testo_cella(double v, int k) {
    std::string s = taglia_testo(formato_maschera(v), 8);
    if (s == testo_fuori_scala) valore_fuori_scala.at(k) = arrotonda(v, 3);
    return s;
}

double numero_cella(int k) {
    const std::string& s = lab_grafico.at(k).Caption();
    if (s == testo_fuori_scala) return valore_fuori_scala.at(k);
    return numero_digitato(Trim(s));
}

}  // namespace mangora
