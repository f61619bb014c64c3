// The menu bar of the main window: every item under its menu, in the order
// the user sees them, and the command each item runs. Commands of the set
// files, groups, feeds of the set and configuration are the sets', masks'
// and parameter model's; an item whose command is not in the program yet
// says so when chosen. A menu that only opens its items runs nothing.
#include <string>

#include "engine/stato.h"
#include "main_window/comandi_modo.h"
#include "main_window/configurazione_fattori.h"
#include "main_window/configurazione_liste.h"
#include "main_window/impostazioni_video.h"
#include "main_window/mdi_alimenti.h"
#include "masks/disposizione.h"
#include "masks/stato.h"
#include "optimiser/alimenti_razione.h"
#include "optimiser/comandi_ottimizzazione.h"
#include "optimiser/viste_razione.h"
#include "parameters/nuovo_parametro.h"
#include "platform/numeri.h"
#include "requirements/tecnici.h"
#include "sets/area_fabbisogni.h"
#include "sets/area_lavoro.h"
#include "sets/comandi_gruppo.h"
#include "sets/comandi_set.h"
#include "sets/dati_azienda.h"
#include "sets/esportazione_formule.h"
#include "sets/manutenzione_set.h"
#include "sets/soluzione_ottimizzazione.h"

namespace mangora {

namespace {

using M = FormMDIalimenti;

// One item of the bar: 0 a menu of the bar, 1 its item, 2 an item of that
// item's submenu, 3 one level further.
struct Voce {
    ui::Menu M::*voce;
    const char* nome;
    const char* caption;
    int livello;
};

#define VOCE(nome, caption, livello) Voce{&M::nome, #nome, caption, livello}
const Voce albero[] = {
    VOCE(file, "Impostazioni", 0),
    VOCE(Imposta_stampante, "Imposta Stampante", 1),
    VOCE(Font_stampa, "Font di stampa", 1),
    VOCE(maschere, "Maschere video", 1),
    VOCE(righe_maschere, "Righe maschere", 2),
    VOCE(Passo_di_scorrimento, "Passo di scorrimento", 2),
    VOCE(font_maschere, "Font maschere (testo)", 2),
    VOCE(font_maschere_numeri, "Font maschere (numeri)", 2),
    VOCE(Esci, "Esci", 1),

    VOCE(Razioni, "Razioni", 0),
    VOCE(Nuova_razione, "Nuovo set di razioni ", 1),
    VOCE(Richiama_razione, "Richiama", 1),
    VOCE(apri_razione, "Apri ultimo set di razioni", 1),
    VOCE(salva_razione, "Salva", 1),
    VOCE(Salva_r_nome, "Salva con nome", 1),
    VOCE(Ragione_sociale, "Ragione Sociale", 1),
    VOCE(rs_completa, "Rag.Soc.completa (nome, via..)", 2),
    VOCE(Note_razione, "Note alla razione", 2),
    VOCE(fabbisogni, "Fabbisogni ", 1),
    VOCE(Edita_fabbisogni, "Edita Fabbisogni", 2),
    VOCE(aggiungi_gruppo_r, "Aggiungi gruppo", 2),
    VOCE(duplica_gruppo_r, "Duplica gruppo", 2),
    VOCE(Cancella_gruppo, "Cancella Gruppo", 2),
    VOCE(Sostituisci_fabbisogni, "Sostituisci fabbisogni con dati razione", 2),
    VOCE(Recupera_veri_fabbisogni, "Recupera veri fabbisogni", 2),
    VOCE(Aggiungi_alimenti, "&Alimenti razione", 1),
    VOCE(Aggiungi_alimenti_db, "Aggiungi alimenti dal data-base", 2),
    VOCE(Inserisci_formula, "Inserisci formula", 2),
    VOCE(Sostituisci_alimento, "Sostituisci alimento", 2),
    VOCE(Edita_alimenti, "&Edita alimenti ", 2),
    VOCE(aggiorna_dati_dal_database, "Aggiorna dati dal data-base", 2),
    VOCE(Ricalcola_alimenti, "Ricalcola (UFL, EN..)", 2),
    VOCE(esporta_foglio, "Esporta in foglio di calcolo", 2),
    VOCE(Importa_da_foglio, "Importa da foglio di calcolo", 2),
    VOCE(Nascondi_visualizza, "Selezione parametri in visualizzazione", 1),
    VOCE(tutti_i_parametri, "Tutti i parametri", 2),
    VOCE(parametri_fondamentali, "Parametri fondamentali", 2),
    VOCE(parametri_energetici, "Parametri energetici", 2),
    VOCE(parametri_proteici, "Parametri proteici", 2),
    VOCE(fibra, "Fibra", 2),
    VOCE(minerali, "Minerali e vitamine", 2),
    VOCE(Calcolo_manuale, "Elaborazione razione ", 1),
    VOCE(Ottimizzazione, "Ottimizzazione", 1),
    VOCE(Vincoli_minimi_alimenti, "Vincoli minimi alimenti", 2),
    VOCE(Vincoli_massimi_alimenti, "Vincoli massimi alimenti", 2),
    VOCE(Vincoli_minimi_fabbisogno, "Vincoli minimi fabbisogni", 2),
    VOCE(Vincoli_massimi_fabbisogni, "Vincoli massimi fabbisogni", 2),
    VOCE(Ottimizza, "Avvia ottimizzazione", 2),
    VOCE(minimizza, "Setta obiettivo di minimo", 2),
    VOCE(massimizza, "Setta obiettivo di massimo", 2),
    VOCE(Parametro_ottimizzazione, "Definisci parametro di ottimizzazione", 2),
    VOCE(Analizza_ottimizzazione, "Analizza risultato ottimizzazione", 2),
    VOCE(Chiudi_finestra_ottimizzazione_f, "Chiudi finestra ottimizzazione", 2),
    VOCE(Copia_mix, "Gestione Mix/gruppi ", 1),
    VOCE(Copia_mix1, "Copia mix", 2),
    VOCE(gruppo_storico, "Gruppo storico", 2),
    VOCE(Esporta_razione_db, "Esporta razione nel DB", 1),
    VOCE(Aggiungi_razione_db, "Aggiungi razione nel DB", 2),
    VOCE(Aggiungi_sostiusci_razione, "Aggiungi/sostituisci razione nel DB", 2),
    VOCE(output_razione, "Stampa", 1),
    VOCE(Stampa_datigruppo, "Stampa dati gruppo", 2),
    VOCE(Stampa_estesa_datialimenti, "Stampa estesa dati alimenti ", 2),
    VOCE(stampa_sintetica_dati_alimenti, "Stampa sintetica dati alimenti", 2),
    VOCE(Stampa_razioneestesa, "Stampa razione estesa", 2),
    VOCE(stampa_sintetica, "Stampa sintetica", 2),
    VOCE(Stampa_allevatore, "Stampa allevatore", 2),
    VOCE(Costi_consumi, "Analisi costi e consumi", 1),
    VOCE(Costi_consumi1, "Stima costi e consumo alimenti", 2),
    VOCE(Consumi_gruppo, "Consumi di gruppo", 2),
    VOCE(Consumi_totali, "Consumi totali individuali", 2),
    VOCE(Consumi_individuali, "Consumi individuali mix o razione", 2),
    VOCE(Chiudi_razione, "chiudi set di razioni", 1),
    VOCE(compatta_file_razioni_uso, "Compatta file set razioni in uso", 1),
    VOCE(Ripara_file_razioni_uso, "Ripara file set razioni in uso", 1),

    VOCE(Formule, "Formule", 0),
    VOCE(Nuova_formula, "Nuovo set di Formule", 1),
    VOCE(Richiama_formula, "Richiama", 1),
    VOCE(Apri_ultima_formula, "Apri ultimo set di formule", 1),
    VOCE(Salva_formula, "Salva", 1),
    VOCE(Salva_f_nome, "Salva con nome", 1),
    VOCE(Ragione_sociale_f, "Ragione Sociale", 1),
    VOCE(rs_completa_f, "Rag.Soc.completa (nome, via..)", 2),
    VOCE(Note_formula, "Note alla formula", 2),
    VOCE(Obiettivo, "Obiettivo", 1),
    VOCE(edita_vincoli, "Edita vincoli formule", 2),
    VOCE(aggiungi_formule, "Aggiungi formula", 2),
    VOCE(duplica_formule, "Duplica formula", 2),
    VOCE(Cancella_formule, "Cancella formula", 2),
    VOCE(aggiungi_alimenti_f, "M&aterie prime", 1),
    VOCE(Aggiungi_alimenti_db_f, "Aggiungi materie prime dal DB", 2),
    VOCE(Inserisci_formula_f, "Inserisci formula", 2),
    VOCE(Sostituisci_alimento_f, "Sostituisci materia prima", 2),
    VOCE(Edita_alimenti_f, "&Edita materie prime", 2),
    VOCE(aggiorna_dati_dal_database_f, "Aggiorna dati dal data-base", 2),
    VOCE(Ricalcola_alimenti_f, "Ricalcola (UFL, En..)", 2),
    VOCE(esporta_in_foglio_f, "Esporta in foglio di calcolo", 2),
    VOCE(importa_da_foglio_f, "Importa da foglio di calcolo", 2),
    VOCE(Nascondi_visualizza_f, "Selezione parametri in visualizzazione", 1),
    VOCE(tutti_i_parametri_f, "Tutti i parametri", 2),
    VOCE(parametri_fondamentali_f, "Parametri fondamnetali", 2),
    VOCE(parametri_energetici_f, "Parametri energetici", 2),
    VOCE(parametri_proteici_f, "Parametri proteici", 2),
    VOCE(fibra_f, "Fibra", 2),
    VOCE(minerali_f, "Minerali e vitamine", 2),
    VOCE(Calcolo_manuale_f, "Elaborazione formula", 1),
    VOCE(Ottimizzazione_f, "Ottimizzazione", 1),
    VOCE(Vincoli_minimi_materie_prime, "Vincoli minimi materie prime", 2),
    VOCE(Vincoli_massimi_materie_prime, "Vincoli massimi materie prime", 2),
    VOCE(Vincoli_minimi_obiettivo, "Vincoli minimi obiettivo", 2),
    VOCE(Vincoli_massimi_obiettivo, "Vincoli massimi obiettivo", 2),
    VOCE(Ottimizza_f, "Avvia ottimizzazione", 2),
    VOCE(minimizza_f, "Setta obiettivo di minimo", 2),
    VOCE(massimizza_f, "Setta obiettivo di massimo", 2),
    VOCE(Parametro_ottimizzazione_f, "Definisci parametro di ottimizzazione", 2),
    VOCE(Analizza_ottimizzazione_f, "Analizza risultato ottimizzazione", 2),
    VOCE(Chiudi_finestra_ottimizzazione, "Chiudi finestra ottimizzazione", 2),
    VOCE(Copia_mix_f, "Gestione mix/gruppi", 1),
    VOCE(Copia_mix1_f, "Copia mix", 2),
    VOCE(gruppo_storico_f, "Gruppo storico", 2),
    VOCE(Esporta_formula, "Importa/Esporta Formule ", 1),
    VOCE(aggiungi_formula, "Aggiungi formule al DB", 2),
    VOCE(aggiungi_sostituisci, "Aggiungi/sostituisci formule al DB", 2),
    VOCE(Importa_materie_prime_brill, "Importa materie prime e Formule da Brill", 2),
    VOCE(Importa_meterie_prime_format, "Importa materie prime e Formule da Format", 2),
    VOCE(Output_formula, "Stampa", 1),
    VOCE(Stampa_estesa_datialimenti_f, "Stampa estesa dati alimenti", 2),
    VOCE(stampa_sintetica_dati_alimenti_f, "Stampa sintetica dati alimenti", 2),
    VOCE(stampa_formula_estesa, "Stampa formula estesa", 2),
    VOCE(stampa_formula_sintetica, "Stampa formula sintetica", 2),
    VOCE(Stampa_cartellino_in_foglio, "Stampa cartellino in foglio di calcolo", 2),
    VOCE(Chiudi_formula, "Chiudi set di formule", 1),
    VOCE(Compatta_file_formule_uso, "Compatta file set formule in uso", 1),
    VOCE(Ripara_file_formule_uso, "Ripara file set formule in uso", 1),

    VOCE(Data_base, "Data-Base", 0),
    VOCE(Apri_db, "Apri Data-Base", 1),
    VOCE(Aggiungi, "Aggiungi alimenti ", 1),
    VOCE(duplica_alimento, "Duplica alimento", 1),
    VOCE(edita, "Edita/Correggi ", 1),
    VOCE(Importa_da_foglio_db, "Importa da foglio di calcolo", 1),
    VOCE(Stampa_certificato, "Stampa certificato alimenti ", 1),
    VOCE(Stampa_valori_input, "Stampa valori di input", 2),
    VOCE(Stampa_valori_input_puri, "Stampa valori di input e numeri puri", 2),
    VOCE(Stampa_valori_input_calcolati, "Stampa valori input e calcolati", 2),
    VOCE(Stampa_valori_input_puri_calcolati, "Stampa valori input, puri e calcolati", 2),
    VOCE(Stampa_input_calcolati_puri, "Stampa valori input, calcolati e puri", 2),
    VOCE(Elimina, "Elimina alimenti ", 1),
    VOCE(Ricalcola, "Ricalcola", 1),
    VOCE(Duplica_data_base, "Duplica Data-base", 1),
    VOCE(compatta_data_base, "Compatta Data-base", 1),
    VOCE(Ripara_data_base, "Ripara Data-base", 1),
    VOCE(crea_nuovo_data_base, "Crea nuovo Data-base", 1),
    VOCE(aggiorna_data_base, "Aggiorna data-base (da Ver. 5.0 a 5.1)", 1),
    VOCE(Apri_2db, "Apri 2° DB ed esporta alimenti", 1),
    VOCE(Apri_2db_importa, "Apri 2° DB ed aggiorna dati o importa tutto ", 1),
    VOCE(Importa_esporta_DB_Internet, "Importa/Esporta DB Internet", 1),

    VOCE(Configura, "Configura", 0),
    VOCE(Setta_num_raz_uso, "Setta n. razioni file in uso", 1),
    VOCE(Setta_num_raz_base, "Setta n. razioni di base", 1),
    VOCE(ordine_parametri, "Ordine/attivazione/stampa parametri", 1),
    VOCE(maschere_alimenti, "Maschere alimenti", 2),
    VOCE(maschere_fabbisogni, "Maschere fabbisogni/razioni", 2),
    VOCE(Par_ott_razione, "Parametri per ottimizzazione razione", 2),
    VOCE(Par_ott_mci, "Parametri per ottimizzazione MCI", 2),
    VOCE(stampe, "Stampa sintetica", 2),
    VOCE(Rapporti_parametri, "Rapporti fra parametri", 2),
    VOCE(Allarme, "Allarme", 1),
    VOCE(aa_tot_byp, "Aminoacidi (totali/bypass)", 1),
    VOCE(Procedure_avanzate, "Procedure avanzate", 1),
    VOCE(Aggiungi_parametro_nuovo, "Aggiungi parametro nuovo", 2),
    VOCE(parametro_di_classificazione, "Parametro di classificazione", 3),
    VOCE(parametro_di_input, "Parametro di input", 3),
    VOCE(parametro_puro, "Parametro puro", 3),
    VOCE(parametro_calcolato, "Parametro calcolato", 3),
    VOCE(nomi_parametri, "Nomi parametri", 2),
    VOCE(fabbisogni_config, "Fabbisogni", 2),
    VOCE(edita_gruppi, "Edita gruppi", 3),
    VOCE(fattore_correzione, "Fattore correzione fabbisogno", 3),
    VOCE(Fattore_fabb_min_raz, "Fattore fabbis. min-max razione", 3),
    VOCE(Fattore_fabb_min_mix, "Fattore fabbis. min-max formule", 3),
    VOCE(fattore_range_min, "Fattore range min-max", 3),
    VOCE(alimenti_config, "Alimenti", 2),
    VOCE(Valori_minmax_alimenti, "Valori min-max alimenti", 3),
    VOCE(valori_minmax_categorie, "Valori min-max categorie", 3),
    VOCE(parametri_formule, "Parametri nelle formule", 3),
    VOCE(Campi_stampa, "Campi in stampa", 2),
    VOCE(imposta_stampa_razione_estesa, "Stampa razione estesa", 3),
    VOCE(imposta_stampa_razione_sintetica, "Stampa razione sintetica", 3),
    VOCE(Imposta_stampa_formula_estesa, "Stampa formula estesa", 3),
    VOCE(Imposta_stampa_formula_sintetica, "Stampa formula sintetica", 3),
    VOCE(Tecnico, "Tecnico/Scuola", 2),
    VOCE(Cambia_nome_tecnico_attivo, "Cambia nome scuola attiva", 3),
    VOCE(Aggiungi_tecnic, "Aggiungi Tecnico/scuola", 3),
    VOCE(Elimina_tecnic, "Elimina Tecnico/Scuola", 3),
    VOCE(Imposta_colori, "Imposta Colori (sfondo/carattere)", 2),
    VOCE(Label_nome_specie, "Label nome specie", 3),
    VOCE(Label_descrizione, "Label descrizione", 3),
    VOCE(Intestazione_colonne, "Intestazione colonne", 3),
    VOCE(Parametri_maschere_testo, "Parametri maschere alimenti e output razione", 3),
    VOCE(Caselle_output_razione, "Caselle output razione", 3),
    VOCE(Grafico_delta_razione, "Grafico delta razione/formula", 3),
    VOCE(Parametri_mancanti, "Parametri mancanti", 3),
    VOCE(Risultati_entro_range, "Risultati entro range", 3),
    VOCE(Risultati_inferiori_minimo, "Risultati inferiori minimo", 3),
    VOCE(Risultati_superiori_massimo, "Risultati superiori massimo", 3),
    VOCE(Risultati_senza_range, "Risultati senza range", 3),
    VOCE(Converti_datidb, "Converti dati DB in originali", 2),

    VOCE(Finestra, "Finestra", 0),
};
#undef VOCE

// A switch: its tick inverts at each choice; `valore` follows it for the
// code that reads a plain value.
void interruttore(ui::Menu& m, bool* valore = nullptr) {
    m.Click = [&m, valore] {
        m.Checked(!m.Checked());
        if (valore) *valore = m.Checked();
    };
}

}  // namespace

void FormMDIalimenti::progetta_menu() {
    ui::Menu* aperti[4] = {};
    for (const Voce& v : albero) {
        ui::Menu& m = this->*v.voce;
        aggiungi(m, v.nome, v.livello > 0 ? aperti[v.livello - 1] : nullptr);
        m.Caption(v.caption);
        aperti[v.livello] = &m;
    }
    Finestra.WindowList(true);
    for (ui::Menu* m : {&tutti_i_parametri, &minimizza, &minimizza_f, &Allarme}) m->Checked(true);
    comandi_menu();
}

// Each item on its command. Items left out have no command of their own:
// a menu that opens its items, "Edita gruppi", the formulas' "Analizza
// risultato ottimizzazione".
void FormMDIalimenti::comandi_menu() {
    Esci.Click = [this] { Esci_Click(); };
    menu_set(set_razioni);
    menu_set(set_formule);
    apri_razione.Click = [] { apri_ultimo_set(set_razioni); };
    Apri_ultima_formula.Click = [] { apri_ultimo_set(set_formule); };
    for (ui::Menu* m : {&rs_completa, &rs_completa_f}) m->Click = [] { mangora::rs_completa(); };
    for (ui::Menu* m : {&Note_razione, &Note_formula}) m->Click = [] { mangora::Note_razione(); };
    Edita_fabbisogni.Click = [] { mangora::Edita_fabbisogni(); };
    aggiungi_gruppo_r.Click = [] { mangora::aggiungi_gruppo_r(); };
    duplica_gruppo_r.Click = [] { mangora::duplica_gruppo_r(); };
    Cancella_gruppo.Click = [] { mangora::Cancella_gruppo(); };
    Sostituisci_fabbisogni.Click = [] { mangora::Sostituisci_fabbisogni(); };
    Recupera_veri_fabbisogni.Click = [] { mangora::Recupera_veri_fabbisogni(); };
    edita_vincoli.Click = [] { mangora::edita_vincoli(); };
    aggiungi_formule.Click = [] { mangora::aggiungi_formule(); };
    duplica_formule.Click = [] { mangora::duplica_formule(); };
    Cancella_formule.Click = [] { mangora::Cancella_formule(); };
    for (ui::Menu* m : {&Aggiungi_alimenti_db, &Aggiungi_alimenti_db_f}) m->Click = [this] { Aggiungi_alimenti_db_Click(); };
    for (ui::Menu* m : {&Edita_alimenti, &Edita_alimenti_f}) m->Click = [] { Mdi_edita_alimenti_click(); };
    Calcolo_manuale.Click = [] { mangora::Calcolo_manuale(); };
    Calcolo_manuale_f.Click = [] { mangora::Calcolo_manuale_f(); };
    Analizza_ottimizzazione.Click = [] { mangora::Analizza_ottimizzazione(); };
    for (ui::Menu* m : {&Chiudi_finestra_ottimizzazione, &Chiudi_finestra_ottimizzazione_f})
        m->Click = [this] { Chiudi_finestra_ottimizzazione_Click(); };
    for (ui::Menu* m : {&Copia_mix1, &Copia_mix1_f}) m->Click = [] { mdi_copia_mix1(); };
    for (ui::Menu* m : {&gruppo_storico, &gruppo_storico_f}) m->Click = [] { mdi_gruppo_storico(); };
    Aggiungi_razione_db.Click = [] { mangora::Aggiungi_razione_db(); };
    Aggiungi_sostiusci_razione.Click = [] { mangora::Aggiungi_sostiusci_razione(); };
    aggiungi_formula.Click = [] { mangora::aggiungi_formula(); };
    aggiungi_sostituisci.Click = [] { mangora::aggiungi_sostituisci(); };
    Aggiungi.Click = [this] { Aggiungi_Click(); };

    Configura.Click = [this] { Configura_Click(); };
    Setta_num_raz_uso.Click = [] { mangora::Setta_num_raz_uso(); };
    Setta_num_raz_base.Click = [] { mangora::Setta_num_raz_base(); };
    interruttore(Allarme);
    interruttore(aa_tot_byp, &mangora::vista.mdi.aa_tot_byp);
    // Each item hands its kind to the wizard through the current mask index.
    int tipo = 1;
    for (ui::Menu* m : {&parametro_di_classificazione, &parametro_di_input, &parametro_puro, &parametro_calcolato})
        m->Click = [t = tipo++] {
            masc_attiva = static_cast<std::int16_t>(t);
            agiungi_nome_parametro();
        };
    // Opening the factors' submenu starts every mask window from its first row.
    fabbisogni_config.Click = [] {
        for (int k = 1; k <= 4; ++k) prima_voce_maschera[k] = 1;
    };
    int modo = 42;
    for (ui::Menu* m : {&fattore_correzione, &Fattore_fabb_min_raz, &Fattore_fabb_min_mix, &fattore_range_min})
        m->Click = [k = modo++] { Mdi_fattori_Click(k); };
    alimenti_config.Click = [this] { alimenti_config_Click(); };
    Valori_minmax_alimenti.Click = [] { Mdi_Valori_minmax_alimenti_Click(); };
    valori_minmax_categorie.Click = [] { Mdi_Valori_minmax_categorie_Click(); };
    Campi_stampa.Click = [this] { Campi_stampa_Click(); };
    Cambia_nome_tecnico_attivo.Click = [] { Cambia_nome_tecnico_attivo_click(); };
    Aggiungi_tecnic.Click = [] { Mdi_Aggiungi_tecnic_Click(); };
    Elimina_tecnic.Click = [] { Mdi_Elimina_tecnic_Click(); };

    // The optimiser's feed, view and optimisation commands; the formula
    // menu's items run their ration twins.
    for (ui::Menu* m : {&Inserisci_formula, &Inserisci_formula_f}) m->Click = [] { Inserisci_formula_Click(); };
    for (ui::Menu* m : {&Sostituisci_alimento, &Sostituisci_alimento_f})
        m->Click = [] { Mdi_sostituisci_alimento_click(); };
    for (ui::Menu* m : {&Ricalcola_alimenti, &Ricalcola_alimenti_f}) m->Click = [] { Mdi_ricalcola_alimenti_Click(); };
    for (ui::Menu* m : {&tutti_i_parametri, &parametri_fondamentali, &parametri_energetici, &parametri_proteici,
                        &fibra, &minerali, &tutti_i_parametri_f, &parametri_fondamentali_f, &parametri_energetici_f,
                        &parametri_proteici_f, &fibra_f, &minerali_f})
        m->Click = [m] { parametri_in_vista(*m); };
    for (ui::Menu* m : {&Vincoli_minimi_alimenti, &Vincoli_minimi_materie_prime})
        m->Click = [] { Vincoli_minimi_alimenti_Click(); };
    for (ui::Menu* m : {&Vincoli_massimi_alimenti, &Vincoli_massimi_materie_prime})
        m->Click = [] { Vincoli_massimi_alimenti_Click(); };
    for (ui::Menu* m : {&Vincoli_minimi_fabbisogno, &Vincoli_minimi_obiettivo})
        m->Click = [] { Vincoli_minimi_fabbisogno_Click(); };
    for (ui::Menu* m : {&Vincoli_massimi_fabbisogni, &Vincoli_massimi_obiettivo})
        m->Click = [] { Vincoli_massimi_fabbisogni_Click(); };
    for (ui::Menu* m : {&Ottimizza, &Ottimizza_f}) m->Click = [] { Ottimizza_Click(); };
    for (ui::Menu* m : {&minimizza, &minimizza_f}) m->Click = [this] { minimizza_Click(minimizza); };
    for (ui::Menu* m : {&massimizza, &massimizza_f}) m->Click = [this] { massimizza_Click(massimizza); };
    Parametro_ottimizzazione.Click = [] { Parametro_ottimizzazione_Click(); };
    Parametro_ottimizzazione_f.Click = [] { Parametro_ottimizzazione_f_Click(); };

    // The display preferences and colours, the parameters' names, order,
    // activation, ratios and formulas.
    Font_stampa.Click = [] { Font_stampa_Click(); };
    righe_maschere.Click = [] { righe_maschere_Click(); };
    Passo_di_scorrimento.Click = [] { Passo_di_scorrimento_Click(); };
    font_maschere.Click = [] { font_maschere_Click(); };
    font_maschere_numeri.Click = [] { font_maschere_numeri_Click(); };
    ordine_parametri.Click = [] { ordine_parametri_aperto(); };
    Tecnico.Click = [] { tecnico_aperto(); };
    maschere_alimenti.Click = [] { Mdi_maschere_alimenti_Click(); };
    maschere_fabbisogni.Click = [] { Mdi_maschere_fabbisogni_Click(); };
    stampe.Click = [] { Mdi_stampe_Click(); };
    Par_ott_razione.Click = [] { Mdi_Par_ott_razione_Click(); };
    Par_ott_mci.Click = [] { Mdi_Par_ott_mci_Click(); };
    Rapporti_parametri.Click = [] { Mdi_Rapporti_parametri_Click(); };
    nomi_parametri.Click = [] { Mdi_nomi_parametri_Click(); };
    parametri_formule.Click = [] { Mdi_parametri_formule_Click(); };
    struct Colore {
        ui::Menu& voce;
        int slot;
    };
    for (auto [voce, slot] : {Colore{Label_nome_specie, 1}, Colore{Label_descrizione, 3}, Colore{Intestazione_colonne, 6},
                              Colore{Caselle_output_razione, 16}, Colore{Grafico_delta_razione, 18},
                              Colore{Parametri_mancanti, 19}, Colore{Risultati_entro_range, 20},
                              Colore{Risultati_inferiori_minimo, 21}, Colore{Risultati_superiori_massimo, 22},
                              Colore{Risultati_senza_range, 23}})
        voce.Click = [s = slot] { Chiedi_colore(s); };
    Parametri_maschere_testo.Click = [] { Parametri_maschere_testo_Click(); };
}

// The set file commands of a kind on its menu items.
void FormMDIalimenti::menu_set(const TipoSet& t) {
    struct Comando {
        ui::Menu& voce;
        void (*comando)(const TipoSet&);
    };
    const bool r = t.formula == 0;
    for (auto [voce, comando] :
         {Comando{r ? Nuova_razione : Nuova_formula, nuovo_set}, Comando{r ? Richiama_razione : Richiama_formula, richiama_set},
          Comando{r ? salva_razione : Salva_formula, [](const TipoSet& k) { salva_set(k); }},
          Comando{r ? Salva_r_nome : Salva_f_nome, [](const TipoSet& k) { salva_set_con_nome(k); }},
          Comando{r ? Chiudi_razione : Chiudi_formula, chiudi_set},
          Comando{r ? compatta_file_razioni_uso : Compatta_file_formule_uso, compatta_set_uso},
          Comando{r ? Ripara_file_razioni_uso : Ripara_file_formule_uso, ripara_set_uso}})
        voce.Click = [&t, comando] { comando(t); };
}

}  // namespace mangora
