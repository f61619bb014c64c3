// Small commands of the main window's menus: the feed masks opened to add
// feeds to the set (with the search window) or a new feed to the database,
// the search window for a replacement, the optimisation's window closed,
// and what opening "Configura" and two of its submenus does. Reaches the
// sets' stores, the ration engine, the mask engine, the feed database's
// new record, the characteristics window and, through its hooks, the feed
// search.
#include "main_window/comandi_menu.h"

#include <string>

#include "core/avvisi.h"
#include "core/stato.h"
#include "engine/razione.h"
#include "engine/stato.h"
#include "main_window/barra_strumenti.h"
#include "main_window/comandi_modo.h"
#include "main_window/funzione_non_disponibile.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/disposizione.h"
#include "masks/mostra1.h"
#include "masks/stato.h"
#include "masks/visualizza.h"
#include "platform/numeri_locale.h"
#include "platform/ui/ambiente.h"
#include "ration_view/grafico.h"
#include "sets/dati_in_maschera.h"
#include "sets/fabbisogni_gruppo.h"

namespace mangora {

namespace {

// A feed mode entered: its code, its toggles' actions held while its tool
// strip and the four feed masks are built.
void maschere_alimento_del_modo(int modo, void (*barra)()) {
    modo_lavoro = static_cast<std::int16_t>(modo);
    masc_in_costruzione = 1;
    tipo_maschere = 2;
    barra();
    MDIalimenti.Picture2.Enabled(true);
    masc_alimenti();
}

}  // namespace

bool ricerca_disponibile(const std::string& comando) {
    const AgganciRicerca& r = aggancio_ricerca;
    if (r.riempi_elenco_razione && r.apri_ricerca) return true;
    funzione_non_disponibile(comando);
    return false;
}

void FormMDIalimenti::Aggiungi_alimenti_db_Click() {
    if (!ricerca_disponibile("Aggiungi alimenti dal data-base")) return;
    proteggi("mdi_aggiungi_alimenti_db_click", [this] {
        if (modo_lavoro == 8) {
            gruppo_oldraz_registra();
            if (GroupPush3D3.Value() && fabbisogni_modificati == 1) salva_fab();
            kg_d_registra();
        }
        aggancio_ricerca.riempi_elenco_razione();
        grafico.Enabled(false);
        maschere_alimento_del_modo(6, picture2_add_alim);
        aggancio_ricerca.apri_ricerca();
    });
    // Also after a failed step: a flag left up would make every mask
    // toggle ignore its clicks from then on.
    masc_in_costruzione = 0;
}

void FormMDIalimenti::Aggiungi_Click() {
    proteggi("mdi_Aggiungi_Click", [] {
        for (int k = 1; k <= 4; ++k) prima_voce_maschera[k] = 1;
        maschere_alimento_del_modo(1, picture2db);
        // No record 0: the first free record number, a new row in each value table.
        nrec_corrente = 0;
        chiamadati();
        for (int c = 1; c <= 3; ++c)
            for (int i = 1; i <= n_voci_maschera[c + 1]; ++i) valori_masc[c][i] = 0;
        for (int i = 1; i <= n_voci_maschera[1]; ++i) testi_masc[1][i].clear();
        testi_masc[1][13] = data_oggi();
        valori_masc[1][1] = 100;
        for (masc_attiva = 1; masc_attiva <= 4; ++masc_attiva) inser_dati();
        etichetta_alimento();
        masc_attiva = 1;
        finestre_maschera(1).SetFocus();
    });
    masc_in_costruzione = 0;
}

void apri_ricerca_sostituzione() {
    if (!ricerca_disponibile("Sostituisci alimento")) return;
    kg_d_registra();
    aggancio_ricerca.apri_ricerca();
}

void FormMDIalimenti::Chiudi_finestra_ottimizzazione_Click() {
    if (grafico.GroupPush3D14.Value()) grafico.GroupPush3D14.Value(false);
}

void FormMDIalimenti::Configura_Click() {
    Combo1.ToolTipText("");
    Combo2.ToolTipText("");
}

void FormMDIalimenti::alimenti_config_Click() {
    for (int k = 1; k <= 4; ++k) prima_voce_maschera[k] = 1;
}

// The print fields are chosen in the main window's lists: the masks and the
// characteristics window go off the screen's right edge.
void FormMDIalimenti::Campi_stampa_Click() {
    for (int k = 1; k <= 4; ++k) finestre_maschera(k).Left(ui::Screen.Width());
    grafico.Left(ui::Screen.Width());
}

}  // namespace mangora
