#pragma once
// The main window: the MDI frame of the program with its top strip
// (species, school and parameter lists, hover help, status line), its panel
// (toolbar, tool buttons, option and panel buttons, selector and mix
// lists, note and record boxes), its menus and the child windows in its
// client area.
#include "platform/ui/controlli.h"
#include "platform/ui/dialogo_comune.h"
#include "platform/ui/elenchi.h"
#include "platform/ui/form.h"
#include "platform/ui/griglia.h"

namespace mangora {

struct TipoSet;

class FormMDIalimenti : public ui::Form {
public:
    FormMDIalimenti();

    // Top strip.
    ui::PictureBox Picture1;
    ui::ComboBox Combo3, Combo4, Combo5;
    ui::Label Label10, Label2;

    // Panel.
    ui::PictureBox Picture2;
    ui::Label Label9, Label8, Label6, Label11, Label5, Label12;
    ui::TextBox Text2, Text1;
    ui::Grid Grid1;
    ui::OptionButton Option3, Option1, Option2;
    ui::CommandButton Command1, Command2, Command3, Command4, Command7, Command5, Command6;
    ui::ComboBox Combo2, Combo1;
    ui::SSRibbon GroupPush3D1, GroupPush3D2, GroupPush3D3, GroupPush3D4, GroupPush3D5, GroupPush3D6, GroupPush3D7;
    ui::SSCommand Command3D1, Command3D2, Command3D3, Command3D4, Command3D5, Command3D6, Command3D7, Command3D8,
        Command3D9;

    // The common dialog shared by every file dialog of the program.
    ui::CommonDialog CMDialog1;

    // Menus, in the order of the menu bar; an item is declared after the
    // menu that holds it (the views go in reverse order of declaration).
    ui::Menu file, Imposta_stampante, Font_stampa, maschere, righe_maschere, Passo_di_scorrimento, font_maschere,
        font_maschere_numeri, Esci;
    ui::Menu Razioni, Nuova_razione, Richiama_razione, apri_razione, salva_razione, Salva_r_nome;
    ui::Menu Ragione_sociale, rs_completa, Note_razione;
    ui::Menu fabbisogni, Edita_fabbisogni, aggiungi_gruppo_r, duplica_gruppo_r, Cancella_gruppo,
        Sostituisci_fabbisogni, Recupera_veri_fabbisogni;
    ui::Menu Aggiungi_alimenti, Aggiungi_alimenti_db, Inserisci_formula, Sostituisci_alimento, Edita_alimenti,
        aggiorna_dati_dal_database, Ricalcola_alimenti, esporta_foglio, Importa_da_foglio;
    ui::Menu Nascondi_visualizza, tutti_i_parametri, parametri_fondamentali, parametri_energetici, parametri_proteici,
        fibra, minerali;
    ui::Menu Calcolo_manuale;
    ui::Menu Ottimizzazione, Vincoli_minimi_alimenti, Vincoli_massimi_alimenti, Vincoli_minimi_fabbisogno,
        Vincoli_massimi_fabbisogni, Ottimizza, minimizza, massimizza, Parametro_ottimizzazione,
        Analizza_ottimizzazione, Chiudi_finestra_ottimizzazione_f;
    ui::Menu Copia_mix, Copia_mix1, gruppo_storico;
    ui::Menu Esporta_razione_db, Aggiungi_razione_db, Aggiungi_sostiusci_razione;
    ui::Menu output_razione, Stampa_datigruppo, Stampa_estesa_datialimenti, stampa_sintetica_dati_alimenti,
        Stampa_razioneestesa, stampa_sintetica, Stampa_allevatore;
    ui::Menu Costi_consumi, Costi_consumi1, Consumi_gruppo, Consumi_totali, Consumi_individuali;
    ui::Menu Chiudi_razione, compatta_file_razioni_uso, Ripara_file_razioni_uso;
    ui::Menu Formule, Nuova_formula, Richiama_formula, Apri_ultima_formula, Salva_formula, Salva_f_nome;
    ui::Menu Ragione_sociale_f, rs_completa_f, Note_formula;
    ui::Menu Obiettivo, edita_vincoli, aggiungi_formule, duplica_formule, Cancella_formule;
    ui::Menu aggiungi_alimenti_f, Aggiungi_alimenti_db_f, Inserisci_formula_f, Sostituisci_alimento_f,
        Edita_alimenti_f, aggiorna_dati_dal_database_f, Ricalcola_alimenti_f, esporta_in_foglio_f,
        importa_da_foglio_f;
    ui::Menu Nascondi_visualizza_f, tutti_i_parametri_f, parametri_fondamentali_f, parametri_energetici_f,
        parametri_proteici_f, fibra_f, minerali_f;
    ui::Menu Calcolo_manuale_f;
    ui::Menu Ottimizzazione_f, Vincoli_minimi_materie_prime, Vincoli_massimi_materie_prime, Vincoli_minimi_obiettivo,
        Vincoli_massimi_obiettivo, Ottimizza_f, minimizza_f, massimizza_f, Parametro_ottimizzazione_f,
        Analizza_ottimizzazione_f, Chiudi_finestra_ottimizzazione;
    ui::Menu Copia_mix_f, Copia_mix1_f, gruppo_storico_f;
    ui::Menu Esporta_formula, aggiungi_formula, aggiungi_sostituisci, Importa_materie_prime_brill,
        Importa_meterie_prime_format;
    ui::Menu Output_formula, Stampa_estesa_datialimenti_f, stampa_sintetica_dati_alimenti_f, stampa_formula_estesa,
        stampa_formula_sintetica, Stampa_cartellino_in_foglio;
    ui::Menu Chiudi_formula, Compatta_file_formule_uso, Ripara_file_formule_uso;
    ui::Menu Data_base, Apri_db, Aggiungi, duplica_alimento, edita, Importa_da_foglio_db;
    ui::Menu Stampa_certificato, Stampa_valori_input, Stampa_valori_input_puri, Stampa_valori_input_calcolati,
        Stampa_valori_input_puri_calcolati, Stampa_input_calcolati_puri;
    ui::Menu Elimina, Ricalcola, Duplica_data_base, compatta_data_base, Ripara_data_base, crea_nuovo_data_base;
    // Feed database exchange: off while a set is open.
    ui::Menu aggiorna_data_base, Apri_2db, Apri_2db_importa, Importa_esporta_DB_Internet;
    ui::Menu Configura, Setta_num_raz_uso, Setta_num_raz_base;
    ui::Menu ordine_parametri, maschere_alimenti, maschere_fabbisogni, Par_ott_razione, Par_ott_mci, stampe,
        Rapporti_parametri;
    // Switches: the tick is the value (sounds of the ration evaluation;
    // amino acids as by-pass amounts).
    ui::Menu Allarme, aa_tot_byp;
    ui::Menu Procedure_avanzate, Aggiungi_parametro_nuovo, parametro_di_classificazione, parametro_di_input,
        parametro_puro, parametro_calcolato, nomi_parametri;
    ui::Menu fabbisogni_config, edita_gruppi, fattore_correzione, Fattore_fabb_min_raz, Fattore_fabb_min_mix,
        fattore_range_min;
    ui::Menu alimenti_config, Valori_minmax_alimenti, valori_minmax_categorie, parametri_formule;
    ui::Menu Campi_stampa, imposta_stampa_razione_estesa, imposta_stampa_razione_sintetica,
        Imposta_stampa_formula_estesa, Imposta_stampa_formula_sintetica;
    ui::Menu Tecnico, Cambia_nome_tecnico_attivo, Aggiungi_tecnic, Elimina_tecnic;
    ui::Menu Imposta_colori, Label_nome_specie, Label_descrizione, Intestazione_colonne, Parametri_maschere_testo,
        Caselle_output_razione, Grafico_delta_razione, Parametri_mancanti, Risultati_entro_range,
        Risultati_inferiori_minimo, Risultati_superiori_massimo, Risultati_senza_range;
    ui::Menu Converti_datidb;
    ui::Menu Finestra;

    // Load ("Mdi_load").
    void Form_Load() override;
    // Back from the feed search: the workspace again, or the feed it handed
    // over in the feed masks (modes 2 and 6).
    void Form_Activate() override;
    // The user closes the window: confirmation, close of the working mode, exit.
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    // The window is never unloaded.
    void Form_Unload(int& Cancel) override;
    // Closing the program from the feed-add mode: out of the search window.
    void lascia_ricerca();
    // "Esci": offers to save a modified set, lets go of the workbook, ends the program.
    void Esci_Click();
    // The species list: the chosen species becomes the active one and the
    // parameter model and species configuration are rebuilt for it.
    void Combo3_Click();
    // The school list: the profile becomes the active one, its parameter
    // order is built and, in the workspace, its model switched on.
    void Combo4_Click();
    // The panel's five buttons, by the option set ("Fabbisogni", "Alimenti", "Razione").
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command7_Click();
    // The options relabel the five buttons; a mouse release also gives
    // them the option's tool tips.
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    // Toggles that act at once: "Registra razione" / "Formule esterne", and
    // the optimisation's objective with the menus' ticks.
    void GroupPush3D3_Click();
    void GroupPush3D5_Click();
    // The mix list: an entry of the workspace, a mix renamed with Enter, or
    // the category that finishes a panel operation waiting in sottostato.
    void Combo1_Click();
    void Combo1_KeyPress(int& tasto);
    void Combo1_LostFocus();
    void Combo1_GotFocus();
    // The selector: another group (modes 8 and 5) or feed of the set (mode 7).
    void Combo2_Click();
    void Combo2_LostFocus();
    // "CHIUDI …": stores what the mode edited as the toggles ask and leaves it.
    void Command5_Click();
    // "Abbandona": leaves the mode storing nothing.
    void Command6_Click();
    // Tool buttons: save, delete, check / optimise / duplicate the group,
    // note / new group / empty masks, the ration critique.
    void Command3D1_Click();
    void Command3D2_Click();
    void Command3D3_Click();
    void Command3D4_Click();
    void Command3D9_Click();
    // "Registra impostazioni pulsanti": the toggles on screen into the mode's "gr_imp" file.
    void Command3D6_Click();
    // "N/Essenza": a feed added by number or searched by name (Enter).
    void Text1_KeyPress(int& tasto);
    // The parameter of a column of the quick-result grid.
    void Combo5_Click();
    void Combo5_LostFocus();
    // The active group's note, stored as the box is left.
    void Text2_GotFocus();
    void Text2_LostFocus();
    // Small menu commands: the feed masks to add feeds to the set from the
    // database (mode 6) or a new feed to the database (mode 1); the
    // optimisation's window closed; the openings of "Configura" and two of its submenus.
    void Aggiungi_alimenti_db_Click();
    void Aggiungi_Click();
    void Chiudi_finestra_ottimizzazione_Click();
    void Configura_Click();
    void alimenti_config_Click();
    void Campi_stampa_Click();

private:
    void menu_set(const TipoSet& t);
    void progetta_striscia();
    void progetta_pannello();
    void progetta_menu();
    void comandi_menu();
    void aiuto_sui_pulsanti();
    void riempi_combo5();
    void figure_fisse();
};

extern FormMDIalimenti MDIalimenti;

// The program's own icon, from the program folder, on every window (each
// of the first windows to load puts it up, the launcher or the main one).
void icona_del_programma();

}  // namespace mangora
