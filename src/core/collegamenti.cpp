// Orchestration: reaches the feed PDF sheet (core), the row labels
// (parameters), the main window's external-formulas toggle, the sets, the
// ration engine (engine), the requirement engine (requirements), the
// nutrition models (models), the mask windows (masks), the characteristics
// window (ration_view), the feed search window (search) and the print
// commands and print-setup window (printing) and the exchange's menu
// commands (exchange) to wire their hooks.
#include "core/collegamenti.h"

#include <algorithm>

#include "analyses/costi_consumi.h"
#include "analyses/modello_lattazione.h"
#include "analyses/previsione_lattazione.h"
#include "analyses/viste_consumi.h"
#include "core/scheda_pdf.h"
#include "engine/razione.h"
#include "engine/stato.h"
#include "exchange/apertura_database.h"
#include "exchange/comandi_ricerca.h"
#include "exchange/conversione_database.h"
#include "exchange/dati_originali.h"
#include "exchange/esportazione_secondo_database.h"
#include "exchange/file_database.h"
#include "exchange/importazione_secondo_database.h"
#include "exchange/internet.h"
#include "exchange/fogli_menu.h"
#include "main_window/barra_strumenti.h"
#include "main_window/comandi_menu.h"
#include "main_window/elenco_mix.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/selettore.h"
#include "main_window/menu_modi.h"
#include "main_window/opzioni_pannello.h"
#include "main_window/stato.h"
#include "masks/disposizione.h"
#include "masks/elenchi_valori.h"
#include "masks/mostra1.h"
#include "masks/ricalcolo.h"
#include "masks/stato.h"
#include "masks/visualizza.h"
#include "models/cornell/cornell.h"
#include "models/escrezione.h"
#include "models/nrc_2001/nrc_2001.h"
#include "models/rumine.h"
#include "models/stato.h"
#include "optimiser/alimenti_razione.h"
#include "optimiser/problema.h"
#include "optimiser/stato.h"
#include "parameters/formule_esterne.h"
#include "parameters/nomi_righe.h"
#include "printing/comandi_stampa.h"
#include "printing/impparstmp.h"
#include "ration_view/caselle_fabbisogni.h"
#include "ration_view/colonne.h"
#include "ration_view/disposizione.h"
#include "ration_view/etichette.h"
#include "ration_view/grafico.h"
#include "ration_view/stato.h"
#include "ration_view/valutazione.h"
#include "requirements/caratteristiche_gruppo.h"
#include "requirements/maschere_fabbisogni.h"
#include "requirements/ricalcolo.h"
#include "search/apertura.h"
#include "search/elenco_principale.h"
#include "search/interrogazione.h"
#include "search/impostazioni_ricerca.h"
#include "search/ricerca.h"
#include "search/uscita.h"
#include "sets/fabbisogni_gruppo.h"
#include "sets/ricalcolo_alimenti.h"
#include "sets/stato.h"

namespace mangora {

void collega_sottosistemi() {
    // The set's feed commands into the ration engine.
    aggancio_chiama_kg_importa = chiama_kg_importa;
    aggancio_chiama_kg_mix_importa = chiama_kg_mix_importa;
    aggancio_kg_d_registra = kg_d_registra;
    aggancio_dss_alimenti = dss_alimenti;
    aggancio_riapri_set_razioni = riapri_set_razioni;
    aggancio_attiva_razione = attiva_razione;
    aggancio_ricalcola_alimenti_razione = ricalcola_alimenti_razione;
    // The workspace's steps that the ration engine owns.
    aggancio_calcolo_manuale.Setta_gap_salta = Setta_gap_salta;
    aggancio_calcolo_manuale.Richiama_gruppo = Richiama_gruppo;
    aggancio_calcolo_manuale.range_minmax = range_minmax;
    // The first calculation: the engine's, the characteristics window's
    // rows and results (its hooks), then the ration mask's values and focus.
    aggancio_calcolo_manuale.primo_calcolo = [] {
        imposta_colonne_quantita();
        kg_d_richiama();
        Setta_gap_salta();
        Calcola_raz();
        Param_output();
        aggiorna_risultati();
        grafico.Enabled(true);
        grafico.Command3D1.SetFocus();
        masc_attiva = 2;
        visualnum1();
        grafico.Text41.SetFocus();
        finestre_maschera(2).Text[1]->SetFocus();
    };
    aggancio_comandi_gruppo.kg_d_richiama = kg_d_richiama;
    aggancio_comandi_gruppo.Calcola_raz = Calcola_raz;
    aggancio_trasferimento = {totali_da_tq, totali_da_ss, trasf_mix_tq, trasf_mix_ss, chiama_kg_mix_scomp, fabb_raz};
    // The ration engine into the stored requirements of the set.
    aggancio_salva_fab = salva_fab;
    aggancio_gruppo_oldraz_attivi = gruppo_oldraz_attivi;
    // The ration engine into the requirement engine.
    aggancio_Posiz_campi = Posiz_campi;
    aggancio_chiamafab_inpu = chiamafab_inpu;
    aggancio_fabbis_ricalc = fabbis_ricalc;
    // The ration engine into the nutrition models.
    aggancio_cornell = cornell;
    aggancio_Calcola_nrc_2001 = Calcola_nrc_2001;
    aggancio_Calcola_cncp_rumine = Calcola_cncp_rumine;
    // The mask windows: their display for the sets, the engine and the
    // workspaces; their own calls into the engine and the requirements.
    agganci_masks_predefiniti();
    aggancio_inser_dati = inser_dati;
    aggancio_caption_finestra = [](int i, const std::string& testo) { finestre_maschera(i).Caption(testo); };
    aggancio_visualnum1 = visualnum1;
    aggancio_visualtext = visualtext;
    aggancio_passad_formatta = [] {
        passad();
        formatta_dato();
    };
    // The ration mask, then the mix list's entries on the group's saved entry.
    aggancio_calcolo_manuale.masc_razione = [] {
        masc_razione();
        combo1_opzioni();
    };
    aggancio_visualizza_pdf = Visualizza_pdf;
    // The feed formulas read the main window's external-formulas toggle.
    aggancio_pulsante_formule_esterne = [] { return MDIalimenti.GroupPush3D3.Value(); };
    // The characteristics window: its requirement boxes and row labels, its
    // painters for the engine, the masks and the sets, its colours and fonts.
    collega_caselle_fabbisogni();
    collega_etichette_grafico();
    aggancio_Param_output = Param_output;
    // Other subsystems change the window's view in the engine's state (the
    // solution transfer, the optimiser): drawn before the columns.
    aggancio_aggiorna_risultati = [] {
        mostra_vista_grafico();
        gridvis();
        aggiorna_risultati();
    };
    aggancio_Label_fabbis = Label_fabbis;
    aggancio_label_delta = label_delta;
    aggancio_Out_results = Out_results;
    aggancio_quantita_totali = quantita_totali;
    aggancio_pannello.quantita_totali = quantita_totali;  // the toolbar's ration evaluation
    // The herd analyses: the lactation model of the group masks (the stage
    // from the group's lactation range), the forecast of the ration evaluation.
    aggancio_elabora_gruppo = [] {
        double giorni = 0;
        elabora_gruppo(0, giorni);
    };
    aggancio_elabora_gruppi = elabora_gruppi;
    aggancio_font_grafico = font_grafico;
    aggancio_caption_grafico = [] { grafico.Caption(caption_grafico); };
    // A stored value in the ration workspace: the ration again, then every
    // column but the requirements, as the requirements stay.
    aggancio_ricalcola_razione = [] {
        Calcola_raz();
        Label_apporti();
        label_delta();
        Label_escrezione();
        Out_results();
        grafico.mostra_griglia_indicatori();
    };
    aggancio_comandi_gruppo.risultati = [] {
        Label_apporti();
        label_delta();
        Label_escrezione();
        Out_results();
    };
    // The workspace's entry: the requirement boxes at 0, the models' warnings
    // and rows anew, CNCPS released (drawn as the engine's state: the entry
    // recalculates everything after).
    aggancio_calcolo_manuale.azzera_grafico = [] {
        for (int i = 1; i <= std::min<int>(righe_razione, 40); ++i) txt_grafico[i].Text("0");
        avviso_cornell = avviso_nrc = 0;
        n_righe_modello = 0;
        vista.grafico.GroupPush3D13 = false;
        mostra_vista_grafico();
    };
    aggancio_calcolo_manuale.premi_cncps = [] { grafico.GroupPush3D13.Value(true); };
    aggancio_calcolo_manuale.grafico = grafico_accanto_alla_razione;
    // A formula: no CNCPS, the mask's total quantities off, the traditional model.
    aggancio_calcolo_manuale.formula = [] {
        vista.grafico.GroupPush3D13 = false;
        vista.grafico.SSRibbon1 = true;
        vista.grafico.SSRibbon2 = false;
        mostra_vista_grafico();
        vista.maschera.GroupPush3D6 = false;
        imposta_senza_click(finestre_maschera(2).GroupPush3D6, false);
    };
    aggancio_edita_fabbisogni.disattiva_grafico = [] { grafico.Enabled(false); };
    aggancio_edita_fabbisogni.grafico_razione_completa = [] {
        grafico.GroupPush3D4.Value(true);
        grafico.GroupPush3D12.Value(true);
    };
    aggancio_edita_fabbisogni.mostra_fabbisogni = [] {
        Label_fabbis();
        label_delta();
        Out_results();
    };
    // Row labels: the parameter names outside the requirement mode, the
    // requirement rows in it and in the ration lists' configuration.
    aggancio_parametri = parametri;
    aggancio_nomi_righe = [] {
        if (modo_lavoro != 5) parametri();
        if (modo_lavoro == 5 || (modo_lavoro >= 34 && modo_lavoro <= 36)) parfab();
    };
    // The group commands' steps in mask 1.
    aggancio_comandi_gruppo.nome_maschera1 = [](const std::string& nome) { txt_maschera[1][1].Text(nome); };
    aggancio_comandi_gruppo.fuoco_maschera1 = [] { finestre_maschera(1).SetFocus(); };
    aggancio_comandi_gruppo.Mdi_edita_alimenti_click = Mdi_edita_alimenti_click;
    aggancio_comandi_gruppo.Riempicombo = [] {
        combo_valori_fisso = 1;
        Riempicombo();
    };
    aggancio_edita_fabbisogni.costruisci_maschera = masc_fabbis_finestra;
    aggancio_edita_fabbisogni.dispcalcolati = [] { dispcalcolati(0); };
    // The main window's tool strip of the two workspaces.
    aggancio_edita_fabbisogni.picture2_fabb = picture2_fabb;
    aggancio_calcolo_manuale.gridvis = [] {
        gridvis();
        picture2_razione();
    };
    // The search window: loaded with its layout at the main window's load;
    // the characteristics window's and its share of the colours.
    aggancio_carica_ricerca = [] {
        Ricerca.Load();
        carica_ordine_grid_ricerca();
    };
    aggancio_colori_finestre = [] {
        colori_grafico();
        colori_ricerca();
    };
    // The panel's steps of the feed search.
    aggancio_pannello.carica_ordine_grid_ricerca = carica_ordine_grid_ricerca;
    aggancio_pannello.cerca_alim = cerca_alim;
    aggancio_pannello.metti_ingrid_razione = metti_ingrid_razione;
    aggancio_pannello.mostra_ricerca = mostra_ricerca;
    // The search window as the main window's activation and menu commands use it.
    aggancio_ricerca.nascondi = [] { Ricerca.Hide(); };
    aggancio_ricerca.riempi_elenco_razione = riempi_elenco_razione;
    aggancio_ricerca.apri_ricerca = apri_ricerca;
    aggancio_ricerca.esci = ricerca_command2;
    aggancio_apri_ricerca_sostituzione = apri_ricerca_sostituzione;
    aggancio_passa_alimenti_ingrid = passa_alimenti_ingrid;
    // The feed-database commands that end in the search window.
    MDIalimenti.Apri_2db.Click = Mdi_Apri_2db_Click;
    MDIalimenti.Apri_2db_importa.Click = Mdi_Apri_2db_importa_Click;
    MDIalimenti.aggiorna_data_base.Click = Mdi_aggiorna_data_base_Click;
    // The other commands of the menu "Data-Base" and the conversion to originals.
    {
        FormMDIalimenti& m = MDIalimenti;
        m.Apri_db.Click = Mdi_Apri_db_Click;
        m.duplica_alimento.Click = Mdi_duplica_alimento_Click;
        m.edita.Click = Mdi_Edita_Click;
        m.Elimina.Click = Mdi_Elimina_Click;
        m.Ricalcola.Click = Mdi_Ricalcola_Click;
        m.Duplica_data_base.Click = mdi_duplica_data_base;
        m.compatta_data_base.Click = mdi_compatta_data_base;
        m.Ripara_data_base.Click = Mdi_Ripara_data_base_Click;
        m.crea_nuovo_data_base.Click = mdi_crea_nuovo_data_base;
        m.Converti_datidb.Click = converti_datidb_click;
        m.Importa_esporta_DB_Internet.Click = Importa_esporta_DB_Internet_Click;
        // The herd analyses of the menu "Analisi costi e consumi".
        m.Costi_consumi1.Click = costi_consumi1_click;
        m.Consumi_gruppo.Click = Consumi_gruppo_Click;
        m.Consumi_totali.Click = Consumi_totali_Click;
        m.Consumi_individuali.Click = Consumi_individuali_Click;
    }
    // The print commands of the main window's menus and panel; a mask
    // window's or the characteristics window's activation closes the
    // print-setup window.
    collega_comandi_stampa();
    aggancio_chiudi_impostazione_stampa = chiudi_impparstmp;
    aggancio_chiudi_impparstmp = chiudi_impparstmp;
    // The window's excretion column from the nutrition models; their NRC
    // table empties the result grid first.
    aggancio_Calcola_escrez = Calcola_escrez;
    aggancio_Setta_vettore_escrezione = Setta_vettore_escrezione;
    aggancio_svuota_griglia_grafico = svuota_griglia_grafico;
    aggancio_pannello.stampa_sintetica = Mdi_Stampa_sintetica_Click;
    // The panel's steps of the optimiser and of the characteristics window.
    aggancio_pannello.simple = simple;
    aggancio_pannello.inser_formula = inser_formula;
    aggancio_pannello.clic_grafico = [](int n) {
        grafico.mostra_vista();
        if (n == 12) grafico.GroupPush3D12_Click();
        if (n == 13) grafico.GroupPush3D13_Click();
        if (n == 14) grafico.GroupPush3D14_Click();
    };
    aggancio_combo_nomegr_imp = combo_nomegr_imp;
    // The feed workbooks, the refresh of the set's feeds and the other
    // formulation programs' imports on their menu items.
    collega_comandi_fogli();
    // The main window's menus in the state of each mode as its masks are
    // laid out, and back when the requirements go back to the workspace;
    // the panel's captions by its option; the characteristics window's
    // sounds while "Allarme" is ticked.
    aggancio_disattiva_menu = disattiva_menu;
    aggancio_edita_fabbisogni.disattiva_menu = disattiva_menu;
    aggancio_edita_fabbisogni.riattiva_menu = riattiva_menu;
    aggancio_didascalie_pannello = didascalie_pannello;
    aggancio_allarme = [] { return MDIalimenti.Allarme.Checked(); };
}

}  // namespace mangora
