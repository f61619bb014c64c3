// Prepares the feed masks (masks) and the main window's tool strip
// (main_window) before the search window (search) opens.
#include "exchange/comandi_ricerca.h"

#include "core/avvisi.h"
#include "core/stato.h"
#include "engine/stato.h"
#include "main_window/barra_strumenti.h"
#include "main_window/comandi_menu.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/disposizione.h"
#include "masks/stato.h"
#include "parameters/stato.h"

namespace mangora {

namespace {

// Mode 2: the feed chosen in the window is shown in the four feed masks,
// which open first on their first items.
void correzione(const std::string& procedura, const std::string& voce, bool duplica) {
    if (!ricerca_disponibile(voce)) return;
    proteggi(procedura, [&] {
        MDIalimenti.Stampa_certificato.Enabled(true);
        vista.mdi.Stampa_certificato = true;
        for (int k = 1; k <= 4; ++k) prima_voce_maschera[k] = 1;
        masc_in_costruzione = 1;
        modo_lavoro = 2;
        if (duplica) modo_formula = 1;
        tipo_maschere = 2;
        picture2db();
        MDIalimenti.Picture2.Enabled(true);
        masc_alimenti();
        aggancio_ricerca.apri_ricerca();
    });
    // Also after a failure: a flag left up would make the masks ignore every click.
    masc_in_costruzione = 0;
}

}  // namespace

void Mdi_duplica_alimento_Click() { correzione("Mdi_duplica_alimento_Click", "Duplica alimento", true); }

void Mdi_Edita_Click() { correzione("Mdi_Edita_Click", "Edita/Correggi ", false); }

void Mdi_Elimina_Click() {
    if (!ricerca_disponibile("Elimina alimenti ")) return;
    modo_lavoro = 4;
    aggancio_ricerca.apri_ricerca();
}

void Mdi_Ricalcola_Click() {
    if (!ricerca_disponibile("Ricalcola")) return;
    modo_lavoro = 3;
    n_masc_nomi = 1;
    for (int k = 1; k <= 4; ++k) n_voci_maschera[k] = n_param_tipo[k];
    aggancio_ricerca.apri_ricerca();
}

}  // namespace mangora
