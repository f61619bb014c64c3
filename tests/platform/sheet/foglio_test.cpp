#include "platform/sheet/foglio.h"

#include <gtest/gtest.h>

#include "platform/errore.h"
#include "support/cartella_programma.h"

namespace mangora::sheet {
namespace {

using test::CartellaProgramma;

// The companion workbook's shape in small: an input in row 4, a formula over it in row 204.
Cartella cartella_con_formula() {
    Cartella c;
    c.scrivi(1, 1, "Nome");
    c.scrivi(4, 1, "Sostanza secca");
    c.scrivi(4, 3, 10.0);
    c.scrivi_formula(204, 3, "=C4*2+1");
    return c;
}

TEST(Foglio, NuovaCartellaSalvataERiapertaConservaTestiNumeriEFormule) {
    CartellaProgramma dir(true);
    Cartella c = cartella_con_formula();
    EXPECT_EQ(c.numero(204, 3), 21);
    c.salva_come(dir.file("nuova.xlsx"));
    EXPECT_EQ(c.percorso(), dir.file("nuova.xlsx"));

    Cartella r = Cartella::apri(dir.file("nuova.xlsx"));
    EXPECT_EQ(r.testo(1, 1), "Nome");
    EXPECT_EQ(r.testo(4, 1), "Sostanza secca");
    EXPECT_EQ(r.numero(4, 3), 10);
    EXPECT_EQ(r.numero(204, 3), 21);
    EXPECT_EQ(r.valore(5, 3).tipo, Valore::Tipo::vuoto);
    EXPECT_EQ(r.numero(5, 3), 0);
}

}  // namespace
}  // namespace mangora::sheet
