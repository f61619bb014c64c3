#pragma once
// Feed values into the masks' grids, one kind (`masc_attiva`) per call: from
// the open set's copies of the value tables, or from the feed database (a
// feed it lacks starts new rows there); and the four masks opened on a feed
// of the set chosen in the main window's feed list.

namespace mangora {

// Kind `masc_attiva` of the set's feed at `pos_alimento_attivo`; a feed the
// set's copy lacks is told ("Alimento non trovato") and nothing is loaded.
void chiama_dati_raz();
// Kind `masc_attiva` of the database feed `nrec_corrente`. Not found: in the
// modes that add a feed to the database the first free record number is
// reserved, and in every mode the four value tables start a new row.
void chiamadati();
// Opens the four masks on entry `indice_alimento_edita` of the feed list.
void edita_alimenti();

// Loads kind k of the set's feed at `pos_alimento_attivo` into the grids,
// without a word when the set's copy lacks it; false then.
bool carica_dal_set(int k);

}  // namespace mangora
