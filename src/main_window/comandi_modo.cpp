// Reads the panel's toggles and the ration mask's focused row; stores
// through the parameter model's savers; loads the feed masks (sets, masks).
#include "main_window/comandi_modo.h"

#include "core/stato.h"
#include "engine/razione.h"
#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/mostra1.h"
#include "masks/stato.h"
#include "masks/visualizza.h"
#include "parameters/controllo_calcolati.h"
#include "parameters/liste_stampa.h"
#include "parameters/nomi_righe.h"
#include "parameters/salvataggio_configurazione.h"
#include "parameters/tabelle_fattori.h"
#include "platform/ui/ambiente.h"
#include "sets/dati_in_maschera.h"

namespace mangora {

bool controllo_input() {
    if (!MDIalimenti.GroupPush3D1.Value()) return true;
    int risposta = 0;
    check_parametri2(risposta);
    if (risposta != 2) return true;
    ui::Screen.MousePointer(ui::vbDefault);
    return false;
}

void salva_configurazione() {
    const int m = modo_lavoro;
    if (m == 30) salva_config();
    else if ((m >= 31 && m <= 40) || m == 54) salva_ordine_alim();
    else if ((m >= 42 && m <= 50) || m == 52 || m == 53) salva_fattori();
    else if (m == 61) output_rap_stmp(static_cast<int>(tot_kg_tq_mix));
}

int slot_alimento_in_riga() {
    const int voce = prima_voce_maschera[2] + riga_maschera - 1;
    if (riga_maschera < 1 || voce > n_righe_vis || voce < 1) return 0;
    return ordine_vis.at(static_cast<std::size_t>(voce));
}

void richiama_voce_razione() {
    imposta_colonne_quantita();
    kg_d_richiama();
    Setta_gap_salta();
    parametri();
    Calcola_raz();
    visualnum1();
}

void disabilita_maschere_laterali() {
    for (int k : {1, 3, 4}) finestre_maschera(k).Enabled(false);
}

void ricarica_maschere_alimento() {
    for (masc_attiva = 1; masc_attiva <= 4; ++masc_attiva) {
        chiamadati();
        inser_dati();
    }
    masc_attiva = 1;
}

void etichetta_alimento() {
    db::Recordset& classificazione = tab_dati[1];
    MDIalimenti.Label2.Caption(std::to_string(nrec_corrente) + " - " + classificazione(1).testo_o_vuoto() + " - " +
                               classificazione(2).testo_o_vuoto());
}

}  // namespace mangora
