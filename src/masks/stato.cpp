#include "masks/stato.h"

namespace mangora {

void azzera_stato_masks() {
    for (auto& c : valori_masc) c.fill(0);
    for (auto& c : testi_masc) c.fill({});
    n_voci_maschera.fill(0);
    salta_ricalcolo = 0;
    aggancio_disp_puri = nullptr;
    aggancio_dispcalcolati = nullptr;
    masc_attiva = righe_masc = riga_maschera = n_masc_nomi = 0;
    prima_voce_maschera.fill(0);
    colori_sfondo.fill(0);
    colori_carattere.fill(0);
    const ui::Label nuova;
    for (auto& maschera : lab_maschera)
        for (ui::Label& l : maschera) {
            l.Caption({});
            l.ToolTipText({});
            l.Font(nuova.Font());
            l.ForeColor(nuova.ForeColor());
            l.BackColor(nuova.BackColor());
            l.Width(nuova.Width());
        }
    for (ui::SSRibbon& b : GroupPush3D1_maschera) {
        b.Click = nullptr;
        b.Value(false);
    }
    aggancio_inser_dati = nullptr;
    aggancio_caption_finestra = nullptr;
    etichette_maschera.fill({});
}

}  // namespace mangora
