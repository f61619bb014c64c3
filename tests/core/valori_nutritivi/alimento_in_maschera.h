#pragma once
// A feed in the masks over the shipped catalogue's numbering: order slot s
// of every kind is parameter number s (mask row s). A box that a test did
// not script fails it.
#include <gtest/gtest.h>

#include <string>

#include "core/stato.h"
#include "platform/errore.h"
#include "core/valori_nutritivi/notazione.h"
#include "core/valori_nutritivi/valori_nutritivi.h"
#include "engine/stato.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "requirements/stato.h"
#include "support/dialoghi_scriptati.h"
#include "core/stato_programma.h"

namespace mangora::test {

class AlimentoInMaschera : public ::testing::Test {
protected:
    AlimentoInMaschera() {
        azzera_stato_programma();
        for (int k = 0; k < 4; ++k)
            for (int s = 1; s <= 100; ++s) num_par_ord[k][s] = static_cast<std::int16_t>(s);
        for (int k = 1; k <= 4; ++k) n_param_tipo[k] = 100;
        n_voci_maschera[4] = 100;
    }

    static void alimento(const std::string& nome, const std::string& classe) {
        testi_masc[1][1] = nome;
        testi_masc[1][2] = classe;
    }
    // Dry matter, CP, fat, crude fibre and ash (rows 1 to 5 of the input column).
    static void analisi(double ss, double pg, double grassi, double fg, double ceneri) {
        notazione::I(1) = ss;
        notazione::I(2) = pg;
        notazione::I(3) = grassi;
        notazione::I(4) = fg;
        notazione::I(5) = ceneri;
    }

    DialoghiScriptati dialoghi;
};

}  // namespace mangora::test
