// Orchestrates the requirements workspace: the set (groups, stored
// requirements), the requirement engine (masks' values, calcola) and the
// main window's panel; the mask windows through the hooks of sets/stato.h.
#include "sets/area_fabbisogni.h"

#include "core/avvisi.h"
#include "core/valori_nutritivi/valori_nutritivi.h"
#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "platform/ui/ambiente.h"
#include "platform/ui/dialoghi.h"
#include "requirements/maschere_fabbisogni.h"
#include "sets/fabbisogni_gruppo.h"
#include "sets/gruppi.h"
#include "sets/slot_gruppi.h"
#include "sets/stato.h"

namespace mangora {

namespace {

// The first group's name: the one typed on the panel, or asked until it
// holds a character other than a blank and fits its fields.
std::string nome_primo_gruppo() {
    if (sottostato != 0) return nome_nuovo_gruppo;
    for (;;) {
        const std::string nome = digita_nome_gruppo(
            "Nome del 1° gruppo \rSi aprirà poi la tendina per la scelta della categoria", "Nome gruppo");
        if (controlla_nome_spazi(nome) == 1) return nome;
    }
}

void crea_primo_gruppo() {
    const std::string nome = nome_primo_gruppo();
    indice_gruppo_combo = 0;
    aggiorna_maschere_fabbisogni();
    if (modo_formula == 0) {
        calcola();
    } else {
        valori_masc[3][1] = 87;
        for (int r = 2; r <= n_param_raz; ++r) valori_masc[3][r] = 0;
    }
    masc_fabbis();
    chiama_aggancio(aggancio_edita_fabbisogni.dispcalcolati);
    testi_masc[1][1] = nome;
    MDIalimenti.Combo2.AddItem(nome);
    MDIalimenti.Combo2.Text(nome);
    nome_gruppo_attivo = nome;
    cerca_indice_gruppo();
    nuovogruppo();
    etichette_gruppo();
    salvafabbi(0, 1);
    if (gruppo_default == 1 && aggancio_edita_fabbisogni.categoria_primo_gruppo)
        aggancio_edita_fabbisogni.categoria_primo_gruppo(sottostato == 0);
    gruppo_default = 0;
}

}  // namespace

void etichette_gruppo() {
    MDIalimenti.Label2.Caption("File : " + titolo_file_set + " - Gruppo : " + nome_gruppo_attivo);
    tab_classif[1].indice("gruppo");
    tab_classif[1].seek("=", id_gruppo_attivo);
    if (!tab_classif[1].nomatch() && !tab_classif[1](2).null()) MDIalimenti.Label5.Caption(tab_classif[1](2).testo());
}

void Edita_fabbisogni() {
    proteggi("Mdi_fabbisogni_click", [] {
        auto& a = aggancio_edita_fabbisogni;
        chiama_aggancio(a.disattiva_grafico);
        for (int m = 1; m <= 4; ++m) prima_voce_maschera[m] = 1;
        if (modo_lavoro == 8) {
            gruppo_oldraz_registra();
            if (vista.mdi.GroupPush3D3 && fabbisogni_modificati == 1) salva_fab();
            chiama_aggancio(aggancio_kg_d_registra);
        }
        modo_lavoro = 5;
        masc_in_costruzione = 1;
        tipo_maschere = 1;
        config_modificata = 0;
        n_voci_maschera[1] = 20;
        n_voci_maschera[2] = 30;
        gruppo_default = 1;
        chiama_aggancio(a.picture2_fabb);
        MDIalimenti.Picture2.Enabled(true);
        combo_nomegr();
        nome_gruppo_attivo.clear();
        if (MDIalimenti.Combo2.ListCount() > 0 && !MDIalimenti.Combo2.List(0).empty()) {
            gruppo_default = 0;
            gruppo_oldraz_attivi();
            cerca_gruppo_attivo(1);
            MDIalimenti.Combo2.Text(nome_gruppo_attivo);
            cerca_indice_gruppo();
            aggiorna_maschere_fabbisogni();
            masc_fabbis();
            etichette_gruppo();
            return;
        }
        crea_primo_gruppo();
    });
    // Also after a failed step: a flag left up would make every mask toggle
    // ignore its clicks from then on.
    masc_in_costruzione = 0;
}

void edita_vincoli() {
    modo_formula = 1;
    MDIalimenti.Edita_fabbisogni.Click();
}

void Recupera_veri_fabbisogni() {
    if (modo_lavoro != 8) return;
    auto& a = aggancio_edita_fabbisogni;
    ui::Screen.MousePointer(ui::vbHourglass);
    MDIalimenti.Edita_fabbisogni.Click();
    calcola();
    config_modificata = 1;
    chiama_aggancio(a.riattiva_menu);
    salvafabbi(0, 1);
    config_modificata = 0;
    chiama_aggancio(a.disattiva_maschere);
    MDIalimenti.Calcolo_manuale.Click();
    ui::Screen.MousePointer(ui::vbDefault);
}

void Sostituisci_fabbisogni() {
    if (modo_lavoro != 8 || apporti[1] <= 0) {
        avviso("Ora non è possibile utilizzare la procedura (calcolo razione non attivo o apporti razioni nulli.",
               "Messaggio di aiuto");
        return;
    }
    auto& a = aggancio_edita_fabbisogni;
    chiama_aggancio(a.grafico_razione_completa);
    for (int i = 1; i <= n_param_raz; ++i) fabbisogni_attivi[i] = static_cast<float>(apporti[i]);
    salva_fab();
    chiama_aggancio(a.mostra_fabbisogni);
}

void masc_fabbis() {
    proteggi("masc_fabbis", [] {
        chiama_aggancio(aggancio_edita_fabbisogni.disattiva_menu);
        n_voci_maschera[3] = n_voci_maschera[4] = n_param_raz;
        n_masc_nomi = 1;
        MDIalimenti.Label11.Caption("Gruppo attivo");
        MDIalimenti.Label2.Caption(titolo_file_set);
        for (int m : {1, 2, 4, 3}) {
            masc_attiva = static_cast<std::int16_t>(m);
            if (m == 2) MDIalimenti.GroupPush3D1.Value(true);
            if (aggancio_edita_fabbisogni.costruisci_maschera) aggancio_edita_fabbisogni.costruisci_maschera(m);
        }
        masc_attiva = 1;
    });
}

}  // namespace mangora
