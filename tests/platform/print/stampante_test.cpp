// The printer object: the position it keeps, the document it opens on the
// first thing drawn and releases at EndDoc, on the recording device; and
// the system's device writing a PDF file read back as text.
#include "platform/print/stampante.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <vector>

#include <QGuiApplication>
#include <QPrinterInfo>

#include "platform/numeri_locale.h"
#include "platform/print/caratteri_stampante.h"
#include "platform/print/stampante_registrata.h"
#include "support/cartella_programma.h"
#include "support/testo_pdf.h"

namespace mangora {
namespace {

using print::Printer;

// A graphical session for Qt's printer, off screen.
struct Sessione {
    Sessione() {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int argc = 1;
    char nome[5] = "test";
    char* argv[2] = {nome, nullptr};
    QGuiApplication app{argc, argv};
};

// The system's device made fresh for a test and gone before its application.
struct DispositivoDiSistema {
    DispositivoDiSistema() { Printer.imposta_dispositivo(nullptr); }
    ~DispositivoDiSistema() { Printer.imposta_dispositivo(nullptr); }
};

struct Carattere10 {
    Carattere10() {
        print::nome_carattere_stampante = "DejaVu Sans";
        print::dimensione_carattere_stampante = 10;
    }
};

TEST(Stampante, PosizioneDopoTestiLineePagine) {
    Carattere10 c;
    print::RegistrazioneStampa r;
    EXPECT_EQ(Printer.TextWidth("abc"), 300);  // 100 twips a character at 10 points
    EXPECT_EQ(Printer.TextHeight(), 240);
    EXPECT_FALSE(Printer.documento_aperto());

    Printer.CurrentX(500);
    Printer.CurrentY(1000);
    Printer.Print("ab", false);  // the position stays on the line, after the text
    EXPECT_EQ(Printer.CurrentX(), 700);
    EXPECT_EQ(Printer.CurrentY(), 1000);
    Printer.Print("c");  // a line end: x back to 0, one line lower
    EXPECT_EQ(Printer.CurrentX(), 0);
    EXPECT_EQ(Printer.CurrentY(), 1240);
    Printer.Print();  // an empty line
    EXPECT_EQ(Printer.CurrentY(), 1480);
    Printer.Line(10, 20, 30, 40);  // the position at the line's end
    EXPECT_EQ(Printer.CurrentX(), 30);
    EXPECT_EQ(Printer.CurrentY(), 40);
    Printer.FontBold(true);
    Printer.Print("g");
    Printer.NewPage();
    EXPECT_EQ(Printer.CurrentX(), 0);
    EXPECT_EQ(Printer.CurrentY(), 0);
    Printer.FontBold(false);
    Printer.Print("h");
    Printer.EndDoc();

    EXPECT_EQ(r->documenti_iniziati, 1);
    EXPECT_EQ(r->documenti_finiti, 1);
    ASSERT_EQ(r->testi.size(), 4u);
    EXPECT_EQ(r->testi[0].testo, "ab");
    EXPECT_EQ(r->testi[0].x, 500);
    EXPECT_EQ(r->testi[1].x, 700);
    EXPECT_TRUE(r->testi[2].carattere.grassetto);
    EXPECT_EQ(r->testi[3].pagina, 2);
    EXPECT_FALSE(r->testi[3].carattere.grassetto);
    ASSERT_EQ(r->linee.size(), 1u);

    // An EndDoc with nothing drawn releases nothing; the next text opens a new document.
    Printer.EndDoc();
    EXPECT_EQ(r->documenti_finiti, 1);
    Printer.Print("x");
    EXPECT_EQ(r->documenti_iniziati, 2);
    EXPECT_EQ(r->testi.back().pagina, 1);
}

TEST(Stampante, NumeriComeLiStampaLaStampante) {
    imposta_decimale(',');
    EXPECT_EQ(print::numero_stampato(650), " 650 ");
    EXPECT_EQ(print::numero_stampato(3.5), " 3,5 ");
    EXPECT_EQ(print::numero_stampato(-2.25), "-2,25 ");
    EXPECT_EQ(print::numero_stampato(0), " 0 ");
    imposta_decimale('.');
    EXPECT_EQ(print::numero_stampato(3.5), " 3.5 ");
}

// The system's device on a PDF file: an A4 page in twips, texts measured at
// the printer's font, two pages read back as a user reads them.
TEST(Stampante, PdfLettoComeTesto) {
    Sessione sessione;
    Carattere10 c;
    test::CartellaProgramma cartella(true);
    const std::string file = cartella.file("prova.pdf");
    print::imposta_file_pdf(file);
    DispositivoDiSistema dispositivo;
    EXPECT_NEAR(Printer.Width(), 11906, 10);  // A4, as Qt rounds it to points
    EXPECT_NEAR(Printer.Height(), 16838, 10);
    const double stretta = Printer.TextWidth("iiii"), larga = Printer.TextWidth("WWWW");
    EXPECT_GT(stretta, 0);
    EXPECT_GT(larga, 2 * stretta);
    EXPECT_NEAR(Printer.TextWidth("WWWWWWWW"), 2 * larga, 2);
    const double riga = Printer.TextHeight();
    EXPECT_GT(riga, 200);  // 10 points are 200 twips; a line is a little more
    EXPECT_LT(riga, 320);

    Printer.CurrentX(1440);
    Printer.CurrentY(1440);
    Printer.Print("Razione totale");
    Printer.Line(1440, Printer.CurrentY(), 8000, Printer.CurrentY());
    Printer.CurrentX(1440);
    Printer.FontBold(true);
    Printer.Print("Totali 12,50");
    Printer.FontBold(false);
    Printer.NewPage();
    Printer.CurrentX(1440);
    Printer.Print("Seconda pagina");
    Printer.EndDoc();

    const auto pagine = test::pagine_pdf(file);
    ASSERT_EQ(pagine.size(), 2u);
    EXPECT_NE(pagine[0].find("Razione totale"), std::string::npos) << pagine[0];
    EXPECT_NE(pagine[0].find("Totali 12,50"), std::string::npos);
    EXPECT_NE(pagine[1].find("Seconda pagina"), std::string::npos);
    print::imposta_file_pdf("");
}

// With no printer installed each document goes to a new file of the
// program folder, named after the moment it is printed; the printer tells
// which file. A name already taken gets "-2", "-3" ….
TEST(Stampante, SenzaStampanteUnPdfNuovoPerOgniStampa) {
    Sessione sessione;
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "una stampante è installata";
    Carattere10 c;
    test::CartellaProgramma cartella(true);
    const std::string dir = cartella.con_separatore();
    print::imposta_file_pdf("");
    print::imposta_cartella_senza_stampante(dir);
    std::vector<std::string> avvisati;
    Printer.avviso_file([&](const std::string& f) { avvisati.push_back(f); });
    DispositivoDiSistema dispositivo;
    for (const char* testo : {"Prima stampa", "Seconda stampa"}) {
        Printer.Print(testo);
        Printer.EndDoc();
        ASSERT_FALSE(avvisati.empty());
        const std::string letto = test::testo_pdf(avvisati.back());
        EXPECT_NE(letto.find(testo), std::string::npos) << letto;
        EXPECT_EQ(std::filesystem::path(avvisati.back()).parent_path(), std::filesystem::path(dir).parent_path());
    }
    ASSERT_EQ(avvisati.size(), 2u);
    EXPECT_NE(avvisati[0], avvisati[1]);
    EXPECT_NE(test::testo_pdf(avvisati[0]).find("Prima stampa"), std::string::npos);
    Printer.avviso_file(nullptr);
    print::imposta_cartella_senza_stampante("");

    // 3 March 2026, 14:05:09 local time.
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 2;
    t.tm_mday = 3;
    t.tm_hour = 14;
    t.tm_min = 5;
    t.tm_sec = 9;
    t.tm_isdst = -1;
    const std::time_t quando = std::mktime(&t);
    for (const char* atteso : {"stampa-20260303-140509.pdf", "stampa-20260303-140509-2.pdf", "stampa-20260303-140509-3.pdf"}) {
        const std::string file = print::nuovo_file_stampa(dir, quando);
        EXPECT_EQ(file, dir + atteso);
        std::ofstream(file) << "x";
    }
}

}  // namespace
}  // namespace mangora
