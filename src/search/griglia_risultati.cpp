#include "search/griglia_risultati.h"

#include "search/stato.h"

namespace mangora {

void imposta_griglia_risultati() {
    auto& g = griglia_risultati();
    g.Row(3);
    for (int c = 0; c < g.Cols(); ++c) g.TextMatrix(3, c, "");
    g.Rows(4);
}

}  // namespace mangora
