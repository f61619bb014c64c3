// The page conventions and the four primitives, on the recording printer
// (each character 100 twips wide and a line 240 twips high at 10 points).
#include "printing/primitive.h"

#include <gtest/gtest.h>

#include "core/stato.h"
#include "platform/numeri_locale.h"
#include "platform/print/caratteri_stampante.h"
#include "platform/print/stampante.h"
#include "platform/print/stampante_registrata.h"
#include "core/stato_programma.h"

namespace mangora {
namespace {

using print::Printer;

struct Primitive : ::testing::Test {
    Primitive() {
        azzera_stato_programma();
        print::nome_carattere_stampante = "DejaVu Sans";
        print::dimensione_carattere_stampante = 10;
        imposta_decimale(',');
    }
    ~Primitive() override { Printer.EndDoc(); }
    print::RegistrazioneStampa r;
};

// The text ends Int(width / 20) twips before the column's right edge; the
// patterns round on the single's decimal form with the locale's sign.
TEST_F(Primitive, FormattatoAllineatoADestraConIlSuoMargine) {
    struct Caso {
        double valore;
        double larghezza;
        const char* formato;
        const char* testo;
        double margine;
    } casi[] = {
        {12.5, 1440, "0.00", "12,50", 72}, {12.5, 19, "0.0", "12,5", 0},   {12.5, 20, "0", "13", 1},
        {2.675, 1000, "0.00", "2,68", 50},  {0.005, 1000, "0.00", "0,01", 50}, {1234.5678, 1000, "0.0", "1234,6", 50},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        Printer.CurrentY(500);
        stampa_formattato(c.valore, 3000, c.larghezza, 0, c.formato);
        const auto& t = r->testi.back();
        EXPECT_EQ(t.testo, c.testo);
        EXPECT_DOUBLE_EQ(t.x, 3000 + c.larghezza - Printer.TextWidth(c.testo) - c.margine);
        EXPECT_EQ(Printer.CurrentY(), 500);  // the line goes on
    }
    // A number wider than its column starts left of it, over the column before: nothing is cut.
    stampa_formattato(123456789.25, 3000, 400, 1, "0.00");
    EXPECT_EQ(r->testi.back().testo, "123456792,00");  // as a single holds it
    EXPECT_LT(r->testi.back().x, 3000);
    EXPECT_EQ(Printer.CurrentX(), 0);  // a line end
    EXPECT_EQ(Printer.CurrentY(), 740);
}

// Centred unrounded; a number is measured on its plain text and printed with
// a blank before and after, so it stands one blank right of the centre.
TEST_F(Primitive, CentratoTestiENumeri) {
    stampa_centrato(1000, 1050, "abc", 0);
    EXPECT_DOUBLE_EQ(r->testi.back().x, 1000 + (1050 - 300) / 2.0);
    stampa_centrato(1000, 1000, 650.0, 0);
    EXPECT_EQ(r->testi.back().testo, " 650 ");
    EXPECT_DOUBLE_EQ(r->testi.back().x, 1000 + (1000 - 300) / 2.0);
    stampa_centrato(1000, 1000, 3.5, 1);
    EXPECT_EQ(r->testi.back().testo, " 3,5 ");
    EXPECT_EQ(Printer.CurrentX(), 0);
}

// After a rule x is 1, not the margin; a box side puts y back to its top.
TEST_F(Primitive, RigheEBordiLascianoXAUno) {
    Printer.CurrentY(800);
    stampa_riga_orizzontale(850, 5000);
    ASSERT_EQ(r->linee.size(), 1u);
    EXPECT_EQ(r->linee[0].x1, 850);
    EXPECT_EQ(r->linee[0].y1, 800);
    EXPECT_EQ(r->linee[0].x2, 5000);
    EXPECT_EQ(r->linee[0].y2, 800);
    EXPECT_EQ(Printer.CurrentX(), 1);
    EXPECT_EQ(Printer.CurrentY(), 800);
    stampa_linea_box(300, 900, 2000);
    EXPECT_EQ(r->linee[1].x1, 2000);
    EXPECT_EQ(r->linee[1].y1, 300);
    EXPECT_EQ(r->linee[1].y2, 900);
    EXPECT_EQ(Printer.CurrentX(), 1);
    EXPECT_EQ(Printer.CurrentY(), 300);
}

// The top margin counts whole lines; the page limit follows the bottom
// margin and a y exactly at it stays on the page.
TEST_F(Primitive, MargineAltoELimiteDiPagina) {
    for (auto [margine, righe] : {std::pair{0.f, 0}, {2.9f, 2}, {2.f, 2}, {0.5f, 0}}) {
        margine_alto = margine;
        Printer.CurrentY(0);
        stampa_margine_alto();
        EXPECT_EQ(Printer.CurrentY(), 240 * righe) << margine;
    }
    Pagina p;
    p.alt_pagina = 16838;
    margine_basso = 0;
    EXPECT_DOUBLE_EQ(limite_pagina(p), 0.95 * 16838);
    margine_basso = 30;
    EXPECT_DOUBLE_EQ(limite_pagina(p), 0.95 * (16838 - 30 * 56.7));
    EXPECT_NEAR(limite_pagina(p), 0.95 * (16838 - 1701), 1e-6);
    Printer.CurrentY(limite_pagina(p));
    EXPECT_FALSE(oltre_limite(p));
    Printer.CurrentY(limite_pagina(p) + 0.01);
    EXPECT_TRUE(oltre_limite(p));
}

}  // namespace
}  // namespace mangora
