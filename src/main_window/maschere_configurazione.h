#pragma once
// The mask layouts of the configuration modes: window 1 alone with the
// texts of a parameter's definition or of a formula's parameters
// (masc_config); one name column and the values in window 2 (window 1 for
// the ratios of mode 36), and the maxima in window 3 beside it while
// masc_max_attiva is 1 (masc_config2).
namespace mangora {

void masc_config();

void masc_config2();

}  // namespace mangora
