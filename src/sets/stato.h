#pragma once
// Shared state of the set files and groups: the open set database with the
// table handles that stay open while it is open, and the active group.
#include <array>
#include <cstdint>
#include <string>

#include "platform/db/db.h"

namespace mangora {

// The open set database and its lasting table handles. Arrays are indexed
// from 1 as the program names them: classif(1) "classif1", classif(2)
// "classif2"; fabcalc and fabperc (1) the input and (2) the calculated
// parameters ("fabcalc1"/"fabcalc3", "fabperc1"/"fabperc3"); dati_set(1..4)
// the set's copies of "dati_class", "dati_inp", "dati_puri", "dati_calc".
inline db::Database db_set;
inline db::Recordset tab_gruppi;
inline db::Recordset tab_alimenti_set;
inline std::array<db::Recordset, 3> tab_classif;
inline std::array<db::Recordset, 3> tab_fabcalc;
inline std::array<db::Recordset, 3> tab_fabperc;
inline db::Recordset tab_razione;
inline db::Recordset tab_miscele;
inline std::array<db::Recordset, 5> tab_dati_set;

// The active group: its name, its id (`posizione` in "gruppi"; 0 when the
// set has no group), the position of its name in the group list
// MDIalimenti.Combo2 and its extra rations ("Capipm").
inline std::string nome_gruppo_attivo;
inline float id_gruppo_attivo = 0;
inline float indice_gruppo_combo = 0;
inline double capi_piu_meno = 0;

// The feed list of the open set: n feeds in slots 1..n in name order, the
// ten mixes of the active group in slots n + 1..n + 10; each feed slot's
// place (`posizione`) in "alimenti", which fixes its columns.
inline std::int16_t n_alimenti = 0;
inline std::array<std::string, 221> nomi_alim;
inline std::array<std::int16_t, 221> pos_alimento{};

// The current feed of the set: its place (found for a new feed, or the feed
// edited, substituted or removed), its entry in the group list while the
// set's feeds are edited ("name - place") and the index of that entry.
inline float pos_alimento_attivo = 0;
inline std::string alimento_selezionato;
inline std::int16_t indice_alimento_edita = 0;

// The open set file: full path and name without folder; the set file from
// which a formula is imported into the open set.
inline std::string file_set;
inline std::string titolo_file_set;
inline std::string file_scelto;

void azzera_stato_sets();  // tests start from here

}  // namespace mangora
