#pragma once
// The result grid of the search window.

namespace mangora {

// Blanks row 3 of the result grid, makes it current and cuts the grid to
// rows 0 to 3, dropping every found feed. No handler of its own: a failure
// reaches the caller's.
void imposta_griglia_risultati();

}  // namespace mangora
