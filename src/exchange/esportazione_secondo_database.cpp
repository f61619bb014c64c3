#include "exchange/esportazione_secondo_database.h"

#include "core/avvisi.h"
#include "core/stato.h"
#include "exchange/comandi_ricerca.h"
#include "exchange/scelta_database.h"
#include "main_window/comandi_menu.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "parameters/stato.h"

namespace mangora {

void Mdi_Apri_2db_Click() {
    if (!ricerca_disponibile("Apri 2° DB ed esporta alimenti")) return;
    proteggi("Mdi_Apri_2db_Click", [] {
        const std::string scelto = scegli_database_alimenti("");
        if (scelto.empty()) return;
        if (!apri_secondo_database(scelto)) return;
        modo_lavoro = 15;
        for (int k = 1; k <= 4; ++k) n_voci_maschera[k] = n_param_tipo[k];
        aggancio_ricerca.apri_ricerca();
    });
}

}  // namespace mangora
