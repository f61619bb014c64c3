#pragma once
// Masks as the feed layout leaves them, in the Italian locale: mask 1 names,
// masks 2 to 4 numbers over items 1..100, ten rows, each colour slot k with
// background k and text 100 + k so a test reads the slot off a box; the
// input check on. A box that a test did not script fails it.
#include <gtest/gtest.h>

#include <string>

#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "platform/numeri_locale.h"
#include "support/dialoghi_scriptati.h"
#include "core/stato_programma.h"

namespace mangora::test {

class MascheraDiProva : public ::testing::Test {
protected:
    MascheraDiProva() {
        azzera_stato_programma();
        imposta_decimale(',');
        spazi_allinea = std::string(16, ' ');
        n_masc_nomi = 1;
        righe_masc = 10;
        for (int m = 1; m <= 4; ++m) {
            n_voci_maschera[m] = 100;
            prima_voce_maschera[m] = 1;
            masc_su_ss[m] = 1;
            for (int r = 1; r <= 40; ++r) txt_maschera[m][r].Move(0, 300.f * r, 1000, 285);
        }
        for (int k = 0; k <= 30; ++k) {
            colori_sfondo[k] = k;
            colori_carattere[k] = 100 + k;
        }
        controllo_input(true);
    }
    ~MascheraDiProva() override { controllo_input(false); }

    static void controllo_input(bool attivo) { MDIalimenti.GroupPush3D1.Value(attivo); }
    // Row r of mask m current, with `testo` typed into it.
    static void digita(int m, int r, const std::string& testo) {
        masc_attiva = static_cast<std::int16_t>(m);
        riga_maschera = static_cast<std::int16_t>(r);
        valore_modificato = 1;
        txt_maschera[m][r].Text(testo);
    }
    static int slot_di(int m, int r) { return static_cast<int>(txt_maschera[m][r].BackColor()); }

    DialoghiScriptati dialoghi;
};

}  // namespace mangora::test
