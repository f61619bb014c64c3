#pragma once
// Checks of the calculated values of the feed in the masks against the
// inputs that their formulas read (table "interne").

namespace mangora {

// Recalculates the feed and marks the rows of the visible page of the
// calculated-values mask whose formula reads a value that is 0.
void check_parametri();
// Before a feed is saved or left: lists the positive calculated values
// whose formula reads a value that is 0 and offers to zero them. `risposta`
// (0 from the caller) becomes 6 Yes, 7 No or 2 Cancel when a box is shown.
void check_parametri2(int& risposta);

}  // namespace mangora
