#pragma once
// Shared state of the feed search window, as far as other subsystems touch it.
#include <string>
#include <vector>

namespace mangora {

// The result grid of the search window (Ricerca.Grid3): rows 0 to 2 are its
// headings (row 1 the kind, row 2 the field of each column), the found feeds
// follow; column 0 holds each feed's record number.
struct GrigliaRisultati {
    int Rows = 4;
    int Cols = 2;
    int Row = 0;
    std::vector<std::vector<std::string>> TextMatrix = {4, std::vector<std::string>(2)};  // [row][column]
};
inline GrigliaRisultati griglia_risultati;

void azzera_stato_search();  // tests start from here

}  // namespace mangora
