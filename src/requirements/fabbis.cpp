// The requirement engine. Reads the category and species of the active
// group, the correction factors (valori_masc column 2), mask 4's button and
// the main window's "Aminoacidi (totali/bypass)" check; the species models
// write the requirement column (valori_masc column 3), this file
// fabb_alternativi and the column shown.
#include "requirements/fabbis.h"

#include "core/avvisi.h"
#include "core/stato.h"
#include "core/valori_nutritivi/classi.h"
#include "engine/stato.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "platform/utf8.h"
#include "requirements/caratteristiche_gruppo.h"
#include "requirements/modelli/fabbisogni.h"
#include "requirements/modelli/modelli.h"
#include "requirements/stato.h"

namespace mangora {

namespace {

// The species model over the group; returns the endogenous protein term of the cattle model.
double modello_specie() {
    double pm_endogena = 0;
    if (classi::maiuscolo(specie_attiva) == "BOVINI") pm_endogena = modello_bovini(vista.mdi.aa_tot_byp);
    if (specie_attiva == "SUINI") fabbis_suini();
    if (classi::maiuscolo(specie_attiva) == "EQUINI") fabbis_cavalli();
    if (specie_attiva == "OVINI") fabbis_ovini();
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
        valori_masc[3][r] = singola(fabb_alternativi[scelta][r]);
    }
}

}  // namespace

void fabbis() {
    proteggi("fabbis", [] {
        if (salta_ricalcolo == 1) {
            salta_ricalcolo = 0;
            return;
        }
        // A formula target has no model: its requirements are typed.
        if (sottotesto(categoria_attiva, 4, 3) == "For") return;
        fabbisogni::azzera_fabbisogni();
        Posiz_campi();
        try {
            const double pm_endogena = modello_specie();
            copia_versioni();
            fabbis_perc(pm_endogena);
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
