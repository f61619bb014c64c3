// Leaving the search window. Reads the set's feed table and the main
// window's menus; runs the main window's menu and idle steps and the
// ration engine's activation.
#include "search/uscita.h"

#include "core/avvisi.h"
#include "core/stato.h"
#include "engine/razione.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/menu_modi.h"
#include "main_window/stato.h"
#include "main_window/vuota_mdi.h"
#include "masks/mostra1.h"
#include "search/ricerca.h"
#include "sets/stato.h"

namespace mangora {

namespace {

// The main window in front. The request in `appoggio` is set before: the
// main window reads it when it becomes the active window.
void principale_in_primo_piano() {
    MDIalimenti.Visible(true);
    MDIalimenti.SetFocus();
}

void maschera_razione_attiva() {
    finestre_maschera(2).Enabled(true);
    finestre_maschera(2).SetFocus();
}

}  // namespace

void ricerca_command2() {
    proteggi("ricerca_command2", [] {
        const int modo = modo_lavoro;
        if (modo == 15) {
            for (int k = 1; k <= 4; ++k) tab_dati2[k].chiudi();
            db_alimenti2.chiudi();
        }
        if (modo == 6 || modo == 8 || modo == 10)
            for (int k : {1, 3, 4}) finestre_maschera(k).Enabled(false);
        if (modo == 8 || modo_precedente == 8) {
            if (modo == 6 || modo == 10) {
                riattiva_menu();
                appoggio = "da_aggiungi";
                modo_lavoro = 8;
                principale_in_primo_piano();
                maschera_razione_attiva();
            } else {
                attiva_razione();
                // The workspace activated, the user sees it.
                principale_in_primo_piano();
            }
        } else if (modo == 6) {
            tab_alimenti_set.indice("posizione");
            tab_alimenti_set.seek(">", 0);
            if (tab_alimenti_set.nomatch()) {
                avviso("Non si può abbandonare senza almeno un alimento nella razione", "Avvertimento");
                return;
            }
            riattiva_menu();
            vuota_mdi_alim();
            modo_formula = MDIalimenti.Formule.Enabled() ? 1 : 0;
            appoggio = "da_alimenti";
            principale_in_primo_piano();
            maschera_razione_attiva();
        } else {
            // Idle before the main window is in front: its activation then
            // finds no feed mode to reload the masks of.
            riattiva_menu();
            vuota_mdi_alim();
            principale_in_primo_piano();
        }
    });
}

void FormRicerca::Command2_Click() { ricerca_command2(); }

}  // namespace mangora
