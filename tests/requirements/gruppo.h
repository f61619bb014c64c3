#pragma once
// A group in the requirement masks: every ration parameter code c has row c,
// the positions of the characteristics are those Posiz_campi lays out for
// the species and category, and the requirement column starts cleared.
// A box that a test did not script fails it.
#include <gtest/gtest.h>

#include <string>

#include "core/stato.h"
#include "engine/stato.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "requirements/modelli/fabbisogni.h"
#include "requirements/modelli/modelli.h"
#include "requirements/stato.h"
#include "support/dialoghi_scriptati.h"
#include "core/stato_programma.h"

namespace mangora::test {

class Gruppo : public ::testing::Test {
protected:
    Gruppo() {
        azzera_stato_programma();
        for (int c = 1; c <= 200; ++c) pos_par_raz[c] = static_cast<std::int16_t>(c);
        n_param_raz = 200;
    }

    // Species, category text and the positions of its items.
    static void gruppo(const std::string& specie, const std::string& categoria);
    // The lactating cow of the reference intake: W 650, BCS 3, parity 5,
    // T 150, M 30 (fat 3.8 %, protein 3.3 %), Pr 30, X1 0, X2 1, housing
    // factors 1, no unifeed.
    static void vacca(const std::string& categoria, const std::string& specie = "BOVINI");
    static void numero(int posizione, double v) { valori_masc[1].at(posizione) = static_cast<float>(v); }
    static void testo(int posizione, const std::string& t) { testi_masc[1].at(posizione) = t; }
    // The stored requirement of code c.
    static double R(int c) { return valori_masc[3].at(c); }
    // Removes code c from the ration parameter list.
    static void fuori_lista(int c) { pos_par_raz[c] = 0; }

    DialoghiScriptati dialoghi;
};

}  // namespace mangora::test
