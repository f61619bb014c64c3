#include "search/stato.h"

namespace mangora {

namespace {
ui::Grid griglia;
bool caricata = false;
}  // namespace

ui::Grid& griglia_risultati() {
    if (!caricata) {
        griglia.Rows(4);  // three heading rows and the empty last row
        caricata = true;
    }
    return griglia;
}

void azzera_stato_search() {
    griglia.Clear();
    caricata = false;
}

}  // namespace mangora
