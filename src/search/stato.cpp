#include "search/stato.h"

namespace mangora {

namespace {
ui::Grid griglia;
bool caricata = false;
ui::ComboBox lista;
}  // namespace

ui::Grid& griglia_risultati() {
    if (!caricata) {
        griglia.Rows(4);  // three heading rows and the empty last row
        caricata = true;
    }
    return griglia;
}

ui::ComboBox& lista_alimenti_set() {
    lista.Sorted(true);
    return lista;
}

void azzera_stato_search() {
    griglia.Clear();
    caricata = false;
    lista.Clear();
    vista_tal_quale = false;
}

}  // namespace mangora
