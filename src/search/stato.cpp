#include "search/stato.h"

#include "search/ricerca.h"

namespace mangora {

ui::Grid& griglia_risultati() { return Ricerca.Grid3; }

ui::Grid& griglia_criteri() { return Ricerca.Grid1; }

ui::ComboBox& lista_alimenti_set() { return Ricerca.Combo1; }

bool vista_tal_quale() { return Ricerca.GroupPush3D1.Value(); }

void azzera_stato_search() {
    dyn_ricerca.chiudi();
    n_trovati = 0;
    colonna_sostanza_secca = -1;
    colonna_ordinamento = 0;
    n_vinc_ric = 0;
    origine_ricerca = 0;
    riga_cursore = riga_scelta = 0;
    ui::riporta_al_progetto(Ricerca);
}

}  // namespace mangora
