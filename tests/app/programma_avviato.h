#pragma once
// The program started on a copy of the shipped folder, with no box shown
// on the way; the user's typing in a mask row and the items of a list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "masks/memorizza.h"
#include "masks/stato.h"
#include "platform/ui/elenchi.h"
#include "support/avvio_programma.h"
#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"
#include "core/stato_programma.h"

namespace mangora::test {

class ProgrammaAvviato : public ::testing::Test {
protected:
    void SetUp() override {
        azzera_stato_programma();
        avvia_programma();
        for (auto& m : d.mostrati) ADD_FAILURE() << m.testo;
        d.mostrati.clear();
    }

    // The user types a text in row r of mask window m.
    static void digita(int m, int r, const std::string& testo) {
        masc_attiva = static_cast<std::int16_t>(m);
        riga_maschera = static_cast<std::int16_t>(r);
        txt_maschera[m][r].Text(testo);
        passa_in_vet();
    }
    static std::vector<std::string> voci(const ui::ComboBox& c) {
        std::vector<std::string> v;
        for (int i = 0; i < c.ListCount(); ++i) v.push_back(c.List(i));
        return v;
    }

    CartellaProgramma cartella;
    DialoghiScriptati d;
};

}  // namespace mangora::test
