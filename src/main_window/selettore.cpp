// The selector list. Reads and writes the set's groups and feeds (sets),
// the ration engine's quantities, the requirement masks (requirements) and
// the feed masks (masks); the configuration modes' choices are their
// commands'.
#include "main_window/selettore.h"

#include "core/avvisi.h"
#include "engine/razione.h"
#include "engine/stato.h"
#include "main_window/comandi_modo.h"
#include "main_window/configurazione_fattori.h"
#include "main_window/configurazione_liste.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/mostra1.h"
#include "masks/stato.h"
#include "masks/visualizza.h"
#include "parameters/controllo_calcolati.h"
#include "parameters/nomi_righe.h"
#include "platform/ui/ambiente.h"
#include "requirements/maschere_fabbisogni.h"
#include "sets/alimenti_set.h"
#include "sets/area_fabbisogni.h"
#include "sets/dati_in_maschera.h"
#include "sets/elenco_alimenti.h"
#include "sets/fabbisogni_gruppo.h"
#include "sets/gruppi.h"
#include "sets/stato.h"

namespace mangora {

namespace {

void puntatore(int p) { ui::Screen.MousePointer(p); }

// Mode 8: the workspace on another group, the entry of the mix list kept.
void gruppo_area_lavoro() {
    FormMDIalimenti& m = MDIalimenti;
    if (m.Combo2.Text() == nome_gruppo_attivo) return;
    if (m.GroupPush3D3.Value() && fabbisogni_modificati == 1) salva_fab();
    mix_attivo_salvato = mix_attivo;
    kg_d_registra();
    nome_gruppo_attivo = m.Combo2.Text();
    indice_gruppo_combo = static_cast<float>(m.Combo2.ListIndex());
    cerca_gruppo_attivo(1);
    didascalie_gruppo();
    Richiama_gruppo();
    mix_attivo = mix_attivo_salvato;
    Aggiorna_nomi_alimenti();
    mix_in_modifica = mix_attivo > 0 && mix_attivo < 11 ? 1 : 0;
    richiama_voce_razione();
    chiama_aggancio(aggancio_aggiorna_risultati);
    finestre_maschera(2).Text[1]->SetFocus();
    puntatore(ui::vbDefault);
}

// Mode 5: the requirement masks on another group; the one left is stored
// only while the save toggle is down.
void gruppo_fabbisogni() {
    FormMDIalimenti& m = MDIalimenti;
    if (m.Combo2.Text().empty() || m.Combo2.Text() == nome_gruppo_attivo) return;
    puntatore(ui::vbHourglass);
    registra_gruppo_digitato();
    nome_gruppo_attivo = m.Combo2.Text();
    cerca_indice_gruppo();
    cerca_gruppo_attivo(1);
    // After the look-up: a group of another species configures it, which
    // starts the masks from the species' defaults; the group's own
    // characteristics are the ones to show.
    gruppo_default = 0;
    aggiorna_maschere_fabbisogni();
    categoria_attiva = testi_masc[1][2];
    for (masc_attiva = 1; masc_attiva <= 4; ++masc_attiva) parfab();
    masc_attiva = 1;
    finestre_maschera(1).SetFocus();
    puntatore(ui::vbDefault);
    didascalie_gruppo();
}

// Mode 7: the feed masks on another feed of the set; the one left is
// checked and stored only while the save toggle is down.
void alimento_del_set() {
    FormMDIalimenti& m = MDIalimenti;
    const std::string scelto = m.Combo2.Text();
    if (!scelto.empty() && scelto != alimento_selezionato) {
        puntatore(ui::vbHourglass);
        if (m.GroupPush3D4.Value() && config_modificata == 1) {
            if (m.GroupPush3D1.Value()) {
                int risposta = 0;
                check_parametri2(risposta);
                if (risposta == 2) {
                    puntatore(ui::vbDefault);
                    m.Combo2.Text(alimento_selezionato);
                    return;
                }
            }
            salva_alim_raz();
        }
        config_modificata = 0;
        alimento_selezionato = scelto;
        cerca_indice_gruppo();
        pos_alimento_attivo = posto_da_voce(scelto);
        attiva_alimento();
        for (masc_attiva = 1; masc_attiva <= 4; ++masc_attiva) {
            chiama_dati_raz();
            inser_dati();
        }
        masc_attiva = 1;
        finestre_maschera(1).SetFocus();
    }
    puntatore(ui::vbDefault);
    m.Label2.Caption(" File : " + titolo_file_set + " - Alimento : " + alimento_selezionato);
    m.Label5.Caption(alimento_selezionato);
}

}  // namespace

void didascalie_gruppo() {
    // The requirements workspace's captions, the status line as the ration workspace writes it.
    etichette_gruppo();
    MDIalimenti.Label2.Caption(" File : " + titolo_file_set + " - Gruppo : " + nome_gruppo_attivo);
}

void combo_nomegr_imp() {
    proteggi("combo_nomegr_imp", [] {
        ui::ComboBox& scelta = finestre_maschera(2).Combo1;
        scelta.Clear();
        for (tab_gruppi.move_first(); !tab_gruppi.eof(); tab_gruppi.move_next())
            scelta.AddItem(tab_gruppi(0).testo_o_vuoto());
    });
}

void FormMDIalimenti::Combo2_Click() {
    switch (modo_lavoro) {
        case 8: return void(proteggi("mdi_combo2_click", gruppo_area_lavoro));
        case 5: return void(proteggi("mdi_combo2_click", gruppo_fabbisogni));
        case 7: return void(proteggi("mdi_combo2_click", alimento_del_set));
        default:
            if (!combo2_liste()) combo2_configurazione();
    }
}

void FormMDIalimenti::Combo2_LostFocus() {
    if (modo_lavoro != 5 && modo_lavoro != 8) return;
    const int i = static_cast<int>(indice_gruppo_combo);
    if (i >= 0 && i < Combo2.ListCount()) Combo2.Text(Combo2.List(i));
}

}  // namespace mangora
