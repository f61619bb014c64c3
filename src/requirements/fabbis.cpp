// The requirement engine. Reads the category and species of the active
// group, the correction factors (valori_masc column 2) and mask 4's button;
// writes the requirement column (valori_masc column 3) and fabb_alternativi.
#include "requirements/fabbis.h"

#include <type_traits>

#include "core/avvisi.h"
#include "core/stato.h"
#include "core/valori_nutritivi/classi.h"
#include "engine/stato.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "platform/ui/utf8.h"
#include "requirements/caratteristiche_gruppo.h"
#include "requirements/stato.h"

namespace mangora {

namespace {

// Requirements of the codes that have no row in the group's list, per code.
std::array<float, 201> fabbisogni_fuori_lista{};

// A model entry that is not wired yet computes nothing.
template <class F, class... A>
auto chiama(const F& aggancio, A... a) {
    using R = decltype(aggancio(a...));
    if (aggancio) return aggancio(a...);
    if constexpr (!std::is_void_v<R>) return R{};
}

// The species model over the group; returns the endogenous protein term of the cattle model.
double modello_specie() {
    double pm_endogena = 0;
    if (classi::maiuscolo(specie_attiva) == "BOVINI") pm_endogena = chiama(aggancio_modello_bovini);
    if (specie_attiva == "SUINI") chiama(aggancio_fabbis_suini);
    if (classi::maiuscolo(specie_attiva) == "EQUINI") chiama(aggancio_fabbis_cavalli);
    if (specie_attiva == "OVINI") chiama(aggancio_fabbis_ovini);
    return pm_endogena;
}

void copia_versioni() {
    for (int r = 1; r <= n_param_raz; ++r) fabb_alternativi[1][r] = fabb_alternativi[2][r] = valori_masc[3][r];
}

// Both versions times the correction factors; mask 4 shows version 1 with
// its button down, version 2 with it up.
void applica_fattori_e_mostra() {
    const int scelta = GroupPush3D1_maschera[4].Value() ? 1 : 2;
    for (int r = 1; r <= n_param_raz; ++r) {
        for (int v : {1, 2}) fabb_alternativi[v][r] = valori_masc[2][r] * fabb_alternativi[v][r];
        valori_masc[3][r] = fabb_alternativi[scelta][r];
    }
}

}  // namespace

float& fabbisogno(int codice) {
    const int riga = pos_par_raz.at(codice);
    return riga > 0 ? valori_masc[3][riga] : fabbisogni_fuori_lista[codice];
}

void fabbis() {
    proteggi("fabbis", [] {
        if (salta_ricalcolo == 1) {
            salta_ricalcolo = 0;
            return;
        }
        // A formula target has no model: its requirements are typed.
        if (ui::sottotesto(categoria_attiva, 4, 3) == "For") return;
        for (int r = 1; r <= n_param_raz; ++r) valori_masc[3][r] = 0;
        fabbisogni_fuori_lista.fill(0);
        Posiz_campi();
        try {
            const double pm_endogena = modello_specie();
            copia_versioni();
            chiama(aggancio_fabbis_perc, pm_endogena);
            applica_fattori_e_mostra();
        } catch (...) {
            // The versions of the group computed before must not stay: they
            // become what this calculation reached, zeros beyond.
            copia_versioni();
            applica_fattori_e_mostra();
            throw;
        }
    });
}

}  // namespace mangora
