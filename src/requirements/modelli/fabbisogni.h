#pragma once
// Notation of the requirement models. N(p): the group's number at position
// p (column 1 of `valori_masc`); T(p): its text at position p, upper-cased;
// R(c): the requirement of ration parameter code c, in column 3 of
// `valori_masc` at the code's row, or in `fabbisogni_fuori_lista` for a code
// without a row. Formulas read doubles; every store keeps single precision.
#include <initializer_list>
#include <string>
#include <utility>

#include "core/valori_nutritivi/notazione.h"

namespace mangora::fabbisogni {

using notazione::dividi;
using notazione::ln;
using notazione::potenza;
using notazione::Valore;

Valore N(int posizione);
std::string T(int posizione);
Valore R(int codice);

// The requirement of code c recomputed from the ration, in `fabbisogni_ricalc`.
float& ricalcolato(int codice);

// The group's live weight BW, W75 = BW^0.75 and daily change of weight G.
struct PesoVivo {
    double BW, W75, G;
};
PesoVivo peso_vivo();

// R(c) := k × R(1) for each pair (c, k), in the order given.
void per_ss(std::initializer_list<std::pair<int, double>> quote);

// The first character of `categoria_attiva`; '\0' when it is empty.
char cifra_categoria();

// The start of every requirement calculation: rows 1..n_param_raz of the
// requirement column and the requirements of codes without a row to 0.
void azzera_fabbisogni();

}  // namespace mangora::fabbisogni
