#pragma once
// Shared state of start-up, settings and the feed database.
#include <array>
#include <cstdint>
#include <string>

#include "platform/blocco_file.h"
#include "platform/db/db.h"

namespace mangora {

// Record numbers reserved for a feed typed in by hand and for averages.
inline float nrec_tastiera = 401;
inline float nrec_media = 402;
// The record number of the feed shown, edited or added (0: none).
inline std::int16_t nrec_corrente = 0;
// Formulas becoming feeds: 0 or 1 into the open set, 2 added to the feed
// database, 3 added or replacing the feed with the same code.
inline std::int16_t modo_inser_formula = 0;

// The program folder with its trailing separator: prefix of every working file.
inline std::string dir_programma;

// The lock of the program folder, held for the run: one copy of the program
// per folder.
inline BloccoFile blocco_cartella;

// Settings of the file "set-KZ", one per line, in the order of the file.
inline std::string percorso_db_salvato;  // feed database of the last run
inline std::string file_razioni;         // last ration set (".r50")
inline std::string file_formule;         // last formula set (".m50")
inline std::string font_stampa_nome;
inline std::string font_stampa_dim;      // printer font size, as text
inline float linee_stampa = 0;           // 1: the prints draw their ruling lines
inline float valore_riservato = 0;       // written back unchanged
inline float margine_sinistro = 0, margine_destro = 0, margine_alto = 0, margine_basso = 0;  // mm
inline std::string nome_ditta;
inline std::string localita;
inline std::string nome_utente;

// Names of numerator and denominator of the print ratios 1..20 ("rap_stmp").
inline std::array<std::string, 21> rapporti_num;
inline std::array<std::string, 21> rapporti_den;

// Full paths of the active and of the second feed database.
inline std::string db_attivo;
inline std::string db_secondo;

// Handles of the feed database that stay open for the run; index 1..4 is the
// parameter kind ("param_class", "param_inp", "param_puri", "param_calc" and
// "dati_class", "dati_inp", "dati_puri", "dati_calc").
inline db::Database db_alimenti;
inline std::array<db::Recordset, 5> tab_param;
inline std::array<db::Recordset, 5> tab_dati;
inline db::Recordset tab_interne;
inline db::Recordset tab_ord_par;
inline db::Database db_alimenti2;
inline std::array<db::Recordset, 5> tab_param2;
inline std::array<db::Recordset, 5> tab_dati2;

// Species tables of the feed database, opened by the species configuration.
inline db::Recordset tab_ord_specie;
inline db::Recordset tab_limiti_specie;
inline db::Recordset tab_perc_specie;

// The active species ("BOVINI", "SUINI", ...): first item of the species list;
// names its tables and template database.
inline std::string specie_attiva;

// Per row of a calculated feed parameter (0..100): 1.0 when the last feed
// calculation used the built-in formula for that value, 0 otherwise.
inline std::array<float, 101> flag_calcolato{};

// File name, in the program folder, of the companion workbook of the active feed database.
inline std::string foglio_excel;

// The one scratch table handle, re-opened by each user on the table it needs,
// and the scratch value that hands a text from one procedure to the next.
inline db::Recordset tab_appoggio;
inline std::string appoggio;

// Names of the feed categories 1 to 14 of the open feed database (place 0 unused).
inline std::array<std::string, 15> nomi_categorie_alimenti;

void azzera_stato_core();  // tests start from here

}  // namespace mangora
