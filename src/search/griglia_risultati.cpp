#include "search/griglia_risultati.h"

#include "search/stato.h"

namespace mangora {

void imposta_griglia_risultati() {
    auto& g = griglia_risultati;
    g.Rows = 4;
    g.TextMatrix.resize(4);
    for (auto& riga : g.TextMatrix) riga.resize(static_cast<std::size_t>(g.Cols));
    g.Row = 3;
    for (auto& cella : g.TextMatrix[3]) cella.clear();
}

}  // namespace mangora
