#pragma once
// The requirement engine: computes the requirement column of mask 4 for the
// active group with the model of its species and category.

namespace mangora {

// Runs the species model, keeps the two versions of its result (without and
// with the diet-composition rows) multiplied by the correction factors of
// mask 3, and shows the version that mask 4's button chooses.
void fabbis();

}  // namespace mangora
