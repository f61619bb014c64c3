#pragma once
// Common ground of the parameter model's tests: a clean state, an empty
// program folder holding a fresh feed database, and scripted boxes.
#include <gtest/gtest.h>

#include "core/stato.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "platform/db/db.h"
#include "platform/sheet/foglio.h"
#include "platform/ui/dialoghi.h"
#include "ration_view/stato.h"
#include "requirements/stato.h"
#include "support/cartella_programma.h"
#include "support/catalogo_fixture.h"
#include "support/dialoghi_scriptati.h"
#include "core/stato_programma.h"

namespace mangora::test {

class BancoParametri : public ::testing::Test {
protected:
    BancoParametri() {
        azzera_stato_programma();
        dir_programma = cartella.con_separatore();
        db_attivo = cartella.file("analisi.mdb");
        feed = db::Database::crea(db_attivo);
        nuovo_foglio();
    }
    // An empty companion workbook "analisi.xlsx".
    void nuovo_foglio() {
        foglio_excel = "analisi.xlsx";
        sheet::Cartella().salva_come(cartella.file(foglio_excel));
    }
    // The cells of the companion workbook.
    std::string cella_foglio(int riga, int colonna) {
        return sheet::Cartella::apri(cartella.file(foglio_excel)).testo(riga, colonna);
    }
    void TearDown() override { EXPECT_TRUE(d.finiti()); }

    CartellaProgramma cartella{true};
    DialoghiScriptati d;
    db::Database feed;
};

// The boxes of one write of parameter names into the companion workbook.
inline void scrittura_foglio(DialoghiScriptati& d) {
    d.ok("Devo aggiornare i nomi dei parametri").si_no("esiste già. Sostituirlo?", ui::risposta_si);
}

// The error report of procedure `nome` was the only box shown.
inline void solo_errore_di(const DialoghiScriptati& d, const std::string& nome) {
    ASSERT_EQ(d.mostrati.size(), 1u);
    EXPECT_EQ(d.mostrati[0].titolo, "Errore");
    EXPECT_EQ(d.mostrati[0].testo.rfind("Errore nella sub " + nome + "\r", 0), 0u) << d.mostrati[0].testo;
}

}  // namespace mangora::test
