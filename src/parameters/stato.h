#pragma once
// Shared state of the parameter model: the catalogue of the open feed
// database, indexed by kind (1 classification, 2 input, 3 pure,
// 4 calculated) and parameter number (1 to 100).
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/sheet/foglio.h"

namespace mangora {

template <class T>
using PerTipo = std::array<std::array<T, 101>, 6>;  // (kind 0..5, number 0..100)

inline PerTipo<std::string> nome_par;
inline PerTipo<std::string> nome_breve_par;  // padded with blanks to 8 characters
inline PerTipo<std::string> unita_par;
inline PerTipo<std::string> unita_par_tot;
inline PerTipo<std::string> nome_brill_par;
inline PerTipo<std::string> fattore_brill_par;
inline PerTipo<double> par_no_ricalcolo;
inline PerTipo<float> campo_dati_par;  // ordinal: field of the value table
// Column 1 for input, 2 for calculated parameters (kind / 2).
inline std::array<std::array<float, 101>, 3> esp_alim_par{};
inline std::array<std::array<float, 101>, 3> esp_concentr_par{};
inline std::array<std::int16_t, 6> n_param_tipo{};
// (kind − 1, order slot) → parameter number; 0 none found, 100 lost from the base order.
inline std::array<std::array<std::int16_t, 101>, 4> num_par_ord{};

// Ration parameter code (1..100 input, 101..200 calculated) → position in
// the ration parameter list; 0 = not in the list.
inline std::array<std::int16_t, 201> pos_par_raz{};

// Order strings: 100 slots of 8 characters per kind (800 characters).
// The base order of "ord_par.txt" and the current order of table "ord_par".
inline std::string ordine_base_par_inp, ordine_base_par_puri, ordine_base_par_calc;
inline std::string ordine_par_inp, ordine_par_puri, ordine_par_calc;

// Ration parameter list of the active category and profile, rows 1..200.
// Rows 1..n_param_raz follow the species' list; the other active input and
// calculated parameters follow up to n_righe_par_raz.
inline std::int16_t n_param_raz = 0;
inline std::int16_t n_righe_par_raz = 0;
inline std::array<std::int16_t, 201> slot_par_raz{};   // parameter number of row r
inline std::array<std::int16_t, 201> tipo_par_raz{};   // 2 input, 4 calculated
inline std::array<std::int16_t, 201> esp_alim_raz{};   // feed value × 10^k when loaded
inline std::array<std::int16_t, 201> esp_concentr{};   // concentration display × 10^k
inline std::int16_t riga_par_ottimizzazione = 0;       // row of input parameter 6, the price
inline float categoria_par_raz = 0;                    // category of the last list built

// Print ratio list of the report being configured or printed: ratio
// numbers 1..20 (positions in "rap_stmp") in print order, 0 after the end.
inline std::array<std::int16_t, 21> campi_stampa{};
inline std::int16_t n_campi_stampa = 0;
// The view filter: abbreviations separated by blanks, a blank at each end.
inline std::string lista_par_filtro;
// The value-list table of the classification field under the cursor.
inline std::string tabella_combo;

// Where the last loads of the factor and limits masks read, for their
// saves: the factor table, and the feed-category limits row (mode 53; none
// after a load that found no row).
inline std::string tabella_fattori_caricata;
inline std::optional<std::int64_t> riga_limiti_categoria;

// The configuration row the last load of a list view read (a row of the
// species order table in modes 32 to 36, of "interne" in mode 54), for its
// save; none after a load that found no row.
inline std::optional<std::int64_t> riga_configurazione_caricata;
// Mode 30: the character position (1, 9, 17 …) of the slot that holds the
// chosen parameter's abbreviation in the order string of its kind; 0 none.
// (Not the group characteristics' campo_ordine_parto, which the requirement
// models read.)
inline int campo_ordine_parametro = 0;

// The one workbook held open (see foglio_calcolo.h) and the companion workbook's switches.
inline std::optional<sheet::Cartella> cartella_excel;  // the held workbook, while foglio_aperto = 1
inline int foglio_aperto = 0;            // 1 while a workbook is held
inline int formule_esterne_attive = 0;   // 1 while the user formulas of the companion workbook are in use
inline std::array<std::string, 301> testi_foglio;  // texts written into one workbook row
inline int colonna_cursore = 0;          // workbook column of the active species and category

// Empties the catalogue arrays, counts and num_par_ord before a build.
void azzera_catalogo();
void azzera_stato_parameters();  // tests start from here

}  // namespace mangora
