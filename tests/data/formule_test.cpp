// The companion workbook template: the parameters' names and abbreviations
// at the rows the parameter model writes them to, and nothing computed.
#include <gtest/gtest.h>

#include "data/dati_spediti.h"
#include "platform/sheet/foglio.h"

namespace mangora::test {
namespace {

TEST(FormuleXlsx, NomiENomiBreviAllaRigaDelPosto) {
    CartellaProgramma cartella;
    db::Database d = db::Database::apri(cartella.file("analisi.mdb"));
    sheet::Cartella foglio = sheet::Cartella::apri(cartella.file("formule.xlsx"));
    for (int tipo = 2; tipo <= 4; ++tipo) {
        const auto attivi = parametri_attivi(d, tipo);
        for (int s = 1; s <= 100; ++s) {
            const int riga = 3 + 100 * (tipo - 2) + s;
            SCOPED_TRACE("riga " + std::to_string(riga));
            const bool attivo = s <= static_cast<int>(attivi.size());
            EXPECT_EQ(foglio.testo(riga, 1), attivo ? attivi[s - 1].nome : "");
            EXPECT_EQ(foglio.testo(riga, 2), attivo ? attivi[s - 1].abbr : "");
            EXPECT_EQ(foglio.valore(riga, 3).tipo, sheet::Valore::Tipo::vuoto);
        }
    }
}

}  // namespace
}  // namespace mangora::test
