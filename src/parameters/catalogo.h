#pragma once
// The parameter catalogue of the open feed database: names, abbreviations,
// units and value fields per kind and number, the count of active
// parameters per kind and the map from order slots to parameter numbers.

namespace mangora {

// Builds the catalogue from tab_param(1..4) and reconciles the order slots
// with "ord_par". Expects the current and base order strings read.
void paramsp();

}  // namespace mangora
