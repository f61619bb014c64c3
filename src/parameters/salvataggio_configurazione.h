#pragma once
// Saving what the configuration views show back into the feed database:
// a parameter's definition (mode 30) and the lists edited in the main
// window's selector or in mask window 1 or 2 (modes 31 to 36, 54).
namespace mangora {

// Mode 30: the definition record chosen in MDIalimenti.Combo2 from the rows
// of mask window 1; for kinds 2 to 4 also the abbreviation in the kind's
// order string, in "ord_par" and in the companion workbook. An abbreviation
// longer than 8 characters, or an old one that no order slot holds, is
// refused with a message and nothing is written.
void salva_config();

// Modes 31 to 36 and 54, by mode: the feed-mask order ("n" of the listed
// parameters of kind tot_kg_tq), the ration and synthetic-print lists, the
// optimisation flags, the ratios of a category, the parameters a formula
// reads. Each save is whole or nothing; the other modes save nothing here.
void salva_ordine_alim();

}  // namespace mangora
