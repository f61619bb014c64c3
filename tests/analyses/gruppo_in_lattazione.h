#pragma once
// A ration set for the herd analyses in the running program: a new set
// whose group "Vacche" has become lactating cows through the requirement
// masks (herd production 90 q, live weight 650 kg, the herd dialog's values
// kept), four shipped feeds in its ration typed in the ration mask (lucerne
// hay 6 kg, maize silage 25, maize grain 4, soybean meal 3: about 20 kg of
// dry matter), and the characteristics window on the complete ration.
#include <gtest/gtest.h>

#include <string>

#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"
#include "core/stato_programma.h"

namespace mangora::test {

// After the program's start-up: the set, its group and its ration.
void prepara_gruppo_in_lattazione(DialoghiScriptati& d);
// The toolbar's ration evaluation, its question answered Yes: the forecast
// runs with the intake typed in its box, and ends with its help box.
void valuta_e_prevedi(DialoghiScriptati& d, const std::string& ingestione);

// The same without a display.
class GruppoInLattazione : public ::testing::Test {
protected:
    GruppoInLattazione();
    ~GruppoInLattazione() override;

    struct Azzera {
        Azzera() { azzera_stato_programma(); }
    } azzera;
    CartellaProgramma cartella;
    DialoghiScriptati d;
};

}  // namespace mangora::test
