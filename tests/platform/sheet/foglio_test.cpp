#include "platform/sheet/foglio.h"

#include <xlsxwriter.h>
#include <zip.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include "platform/errore.h"
#include "support/cartella_programma.h"
#include "support/cartella_xlsx.h"
#include "xls_minimo.h"
#include "support/cartelle_a_parti.h"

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

// One part of a zip archive (an .xlsx), "" when missing.
std::string parte_zip(const std::string& percorso, const std::string& nome) {
    int errore = 0;
    zip_t* z = zip_open(percorso.c_str(), ZIP_RDONLY, &errore);
    if (!z) return {};
    std::string dati;
    zip_stat_t st;
    if (zip_stat(z, nome.c_str(), 0, &st) == 0) {
        zip_file_t* f = zip_fopen(z, nome.c_str(), 0);
        dati.resize(st.size);
        zip_fread(f, dati.data(), st.size);
        zip_fclose(f);
    }
    zip_discard(z);
    return dati;
}

// A workbook as a user leaves it: a formatted input, a formula, a second sheet.
void crea_cartella_utente(const std::string& percorso) {
    lxw_workbook* wb = workbook_new(percorso.c_str());
    lxw_worksheet* primo = workbook_add_worksheet(wb, "Formule");
    lxw_worksheet* altro = workbook_add_worksheet(wb, "Appunti");
    lxw_format* due_decimali = workbook_add_format(wb);
    format_set_num_format(due_decimali, "0.000");
    worksheet_write_string(primo, 0, 0, "Intestazione", nullptr);
    worksheet_write_number(primo, 3, 2, 10, due_decimali);
    worksheet_write_formula(primo, 203, 2, "=C4*2+1", nullptr);
    worksheet_write_formula(primo, 204, 2, "=C205+C204", nullptr);  // C205 is still empty
    worksheet_write_string(altro, 0, 0, "da non perdere", nullptr);
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
}

const std::string foglio_excel =
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
    "<row r=\"4\"><c r=\"C4\"><v>2</v></c><c r=\"D4\"><v>3</v></c></row>"
    "<row r=\"204\"><c r=\"C204\"><f t=\"shared\" ref=\"C204:D204\" si=\"0\">C4*10</f><v>20</v></c>"
    "<c r=\"D204\"><f t=\"shared\" si=\"0\"/><v>30</v></c></row></sheetData></worksheet>";

// An .xlsx written part by part, as Excel leaves one: a shared formula and a calculation chain.
void crea_cartella_excel(const std::string& percorso, const std::string& foglio = foglio_excel) {
    test::scrivi_zip(percorso, test::parti_xlsx(foglio));
}

void scrivi_file(const std::string& percorso, const std::string& testo) {
    std::ofstream(percorso, std::ios::binary) << testo;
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

// A save writes through a temporary file of the program's own: a file of
// the user's named like the workbook with ".tmp" after it stays as it was,
// and nothing else is left beside the workbook.
TEST(Foglio, IlSalvataggioNonToccaIFileDellUtente) {
    CartellaProgramma dir(true);
    const std::string file = dir.file("f.xlsx");
    scrivi_file(file + ".tmp", "appunti");
    cartella_con_formula().salva_come(file);
    Cartella c = Cartella::apri(file);
    c.scrivi(4, 3, 7.5);
    c.salva();
    EXPECT_EQ(test::byte_di(file + ".tmp"), "appunti");
    std::vector<std::string> nomi;
    for (const auto& e : std::filesystem::directory_iterator(dir.percorso())) nomi.push_back(e.path().filename().string());
    std::sort(nomi.begin(), nomi.end());
    EXPECT_EQ(nomi, (std::vector<std::string>{"f.xlsx", "f.xlsx.tmp"}));
}

TEST(Foglio, DopoLaScritturaDiUnDatoLaFormulaSiRicalcola) {
    CartellaProgramma dir(true);
    cartella_con_formula().salva_come(dir.file("f.xlsx"));
    Cartella c = Cartella::apri(dir.file("f.xlsx"));
    c.scrivi(4, 3, 7.5);
    EXPECT_DOUBLE_EQ(c.numero(204, 3), 16);
    c.scrivi(4, 3, 0.25);
    EXPECT_DOUBLE_EQ(c.numero(204, 3), 1.5);
    // A value written over the formula stops it; a formula written over a value starts one.
    c.scrivi(204, 3, 3.0);
    c.scrivi(4, 3, 100.0);
    EXPECT_EQ(c.numero(204, 3), 3);
    c.scrivi_formula(4, 4, "=C204*C204");
    EXPECT_EQ(c.numero(4, 4), 9);
}

TEST(Foglio, ScritturaSulPostoConservaFormuleFormatiEAltriFogli) {
    CartellaProgramma dir(true);
    const std::string file = dir.file("utente.xlsx");
    crea_cartella_utente(file);
    {
        Cartella c = Cartella::apri(file);
        EXPECT_EQ(c.numero(204, 3), 21);  // computed on opening, the file held no result
        EXPECT_EQ(c.valore(205, 3).tipo, Valore::Tipo::errore);  // a circular reference
        c.scrivi(4, 3, 5.0);
        c.scrivi(4, 1, "Sostanza <secca> & co.");
        c.scrivi(320, 5, 1.5);             // beyond the rows the file had
        c.salva();
    }
    const std::string foglio = parte_zip(file, "xl/worksheets/sheet1.xml");
    EXPECT_NE(foglio.find("<f>C4*2+1</f>"), std::string::npos);
    EXPECT_NE(foglio.find("<c r=\"C4\" s=\"1\"><v>5</v></c>"), std::string::npos) << foglio;
    EXPECT_NE(foglio.find("<c r=\"C204\"><f>C4*2+1</f><v>11</v></c>"), std::string::npos) << foglio;
    EXPECT_NE(parte_zip(file, "xl/styles.xml").find("formatCode=\"0.000\""), std::string::npos);
    EXPECT_NE(parte_zip(file, "xl/workbook.xml").find("fullCalcOnLoad=\"1\""), std::string::npos);
    EXPECT_NE(parte_zip(file, "xl/workbook.xml").find("name=\"Appunti\""), std::string::npos);
    EXPECT_NE(parte_zip(file, "xl/sharedStrings.xml").find("da non perdere"), std::string::npos);

    Cartella r = Cartella::apri(file);
    EXPECT_EQ(r.testo(1, 1), "Intestazione");
    EXPECT_EQ(r.testo(4, 1), "Sostanza <secca> & co.");
    EXPECT_EQ(r.numero(4, 3), 5);
    EXPECT_EQ(r.numero(204, 3), 11);
    EXPECT_EQ(r.numero(320, 5), 1.5);
    r.scrivi(4, 3, 1.0);
    EXPECT_EQ(r.numero(204, 3), 3);
}

TEST(Foglio, ScritturaSulPostoInUnFileDiExcel) {
    CartellaProgramma dir(true);
    const std::string file = dir.file("excel.xlsx");
    crea_cartella_excel(file);
    {
        Cartella c = Cartella::apri(file);
        EXPECT_EQ(c.numero(204, 4), 30);
        c.scrivi(204, 3, 5.0);  // over the cell that holds the shared formula's text
        c.scrivi(4, 4, 7.0);
        c.scrivi(1, 1, "primo testo");  // the file has no shared string table yet
        c.salva();
    }
    const std::string foglio = parte_zip(file, "xl/worksheets/sheet1.xml");
    EXPECT_NE(foglio.find("<c r=\"D204\"><f>D4*10</f><v>70</v></c>"), std::string::npos) << foglio;
    EXPECT_EQ(parte_zip(file, "xl/calcChain.xml"), "");
    EXPECT_EQ(parte_zip(file, "xl/_rels/workbook.xml.rels").find("calcChain"), std::string::npos);
    EXPECT_EQ(parte_zip(file, "[Content_Types].xml").find("calcChain"), std::string::npos);
    EXPECT_NE(parte_zip(file, "[Content_Types].xml").find("/xl/sharedStrings.xml"), std::string::npos);
    EXPECT_NE(parte_zip(file, "xl/workbook.xml").find("<calcPr calcId=\"191029\" fullCalcOnLoad=\"1\"/>"),
              std::string::npos);

    Cartella r = Cartella::apri(file);
    EXPECT_EQ(r.testo(1, 1), "primo testo");
    EXPECT_EQ(r.numero(204, 3), 5);
    EXPECT_EQ(r.numero(204, 4), 70);
    r.scrivi(4, 4, 1.0);
    EXPECT_EQ(r.numero(204, 4), 10);
}

// Texts stored in the cell itself ("inlineStr"), as several writers
// produce them, without a table of shared strings; rich runs are joined.
TEST(Foglio, TestiNellaCellaSenzaTabellaCondivisa) {
    CartellaProgramma dir(true);
    test::scrivi_zip(dir.file("inline.xlsx"),
                     test::parti_xlsx("<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                                      "<sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Mais</t></is></c>"
                                      "<c r=\"B1\"><v>86.5</v></c>"
                                      "<c r=\"C1\" t=\"inlineStr\"><is><r><t>Erba </t></r><r><t xml:space=\"preserve\">medica</t></r></is></c>"
                                      "</row><row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>Orzo &amp; avena</t></is></c>"
                                      "</row></sheetData></worksheet>"));
    Cartella c = Cartella::apri(dir.file("inline.xlsx"));
    EXPECT_EQ(c.testo(1, 1), "Mais");
    EXPECT_EQ(c.numero(1, 2), 86.5);
    EXPECT_EQ(c.testo(1, 3), "Erba medica");
    EXPECT_EQ(c.testo(2, 1), "Orzo & avena");
}

TEST(Foglio, ApreOdsECsv) {
    CartellaProgramma dir(true);
    // An OpenDocument spreadsheet made the way any office suite stores one.
    test::scrivi_zip(dir.file("dati.ods"),
                     test::parti_ods(
                         R"(<table:table-row><table:table-cell office:value-type="string"><text:p>Mais</text:p></table:table-cell>
<table:table-cell office:value-type="float" office:value="86.5"><text:p>86,5</text:p></table:table-cell></table:table-row>
<table:table-row><table:table-cell/><table:table-cell table:formula="of:=[.B1]*2" office:value-type="float" office:value="173"><text:p>173</text:p></table:table-cell></table:table-row>
)"));
    Cartella ods = Cartella::apri(dir.file("dati.ods"));
    EXPECT_EQ(ods.testo(1, 1), "Mais");
    EXPECT_EQ(ods.numero(1, 2), 86.5);
    EXPECT_EQ(ods.numero(2, 2), 173);
    ods.scrivi(1, 2, 10.0);
    EXPECT_EQ(ods.numero(2, 2), 20);
    // Saved under another name as .xlsx, the workbook goes on from that file.
    ods.salva_come(dir.file("dati.xlsx"));
    EXPECT_EQ(Cartella::apri(dir.file("dati.xlsx")).numero(2, 2), 20);

    scrivi_file(dir.file("dati.csv"), "Essenza,SS,PG\nFieno di prato,86.5,9.25\n\"Mais, granella\",88,8.5\n");
    Cartella csv = Cartella::apri(dir.file("dati.csv"));
    EXPECT_EQ(csv.testo(1, 2), "SS");
    EXPECT_EQ(csv.testo(2, 1), "Fieno di prato");
    EXPECT_EQ(csv.numero(2, 3), 9.25);
    EXPECT_EQ(csv.testo(3, 1), "Mais, granella");
    EXPECT_EQ(csv.numero(3, 2), 88);
    // As an Italian spreadsheet exports it: semicolons, decimal comma, Windows-1252 text.
    scrivi_file(dir.file("italiano.csv"), "\xEF\xBB\xBF" "Essenza;SS;Nota\n\"Erba medica; fieno\";86,5;\"1,5 kg\"\n");
    Cartella it = Cartella::apri(dir.file("italiano.csv"));
    EXPECT_EQ(it.testo(1, 1), "Essenza");
    EXPECT_EQ(it.testo(2, 1), "Erba medica; fieno");
    EXPECT_EQ(it.numero(2, 2), 86.5);
    EXPECT_EQ(it.testo(2, 3), "1,5 kg");
    scrivi_file(dir.file("vecchio.csv"), "Qualit\xE0;Umidit\xE0\nottima;12,25\n");
    Cartella w = Cartella::apri(dir.file("vecchio.csv"));
    EXPECT_EQ(w.testo(1, 1), "Qualità");
    EXPECT_EQ(w.numero(2, 2), 12.25);

    csv.scrivi(2, 2, 1.0);
    EXPECT_THROW(csv.salva(), Errore);  // the user's text file is not overwritten with .xlsx content
    EXPECT_EQ(Cartella::apri(dir.file("dati.csv")).numero(2, 2), 86.5);
}

TEST(Foglio, LeggeIValoriDiUnVecchioXls) {
    CartellaProgramma dir(true);
    test::CelleXls celle = {{{1, 1}, std::string("Essenza")}, {{1, 2}, std::string("SS")},
                            {{2, 1}, std::string("Fieno di prato")}, {{2, 2}, 86.5}};
    for (int riga = 4; riga <= 303; ++riga) celle[{riga, 3}] = riga * 0.5;
    test::scrivi_xls(dir.file("vecchio.xls"), "Foglio1", celle);

    Cartella c = Cartella::apri(dir.file("vecchio.xls"));
    EXPECT_EQ(c.testo(1, 1), "Essenza");
    EXPECT_EQ(c.testo(2, 1), "Fieno di prato");
    EXPECT_EQ(c.numero(2, 2), 86.5);
    EXPECT_EQ(c.numero(4, 3), 2);
    EXPECT_EQ(c.numero(303, 3), 151.5);
    EXPECT_EQ(c.valore(3, 1).tipo, Valore::Tipo::vuoto);
    // Written back, it becomes an .xlsx with the same values.
    c.scrivi(2, 2, 90.0);
    c.salva_come(dir.file("nuovo.xlsx"));
    Cartella r = Cartella::apri(dir.file("nuovo.xlsx"));
    EXPECT_EQ(r.numero(2, 2), 90);
    EXPECT_EQ(r.numero(303, 3), 151.5);
}

TEST(Foglio, ErroriChiariSenzaArresti) {
    CartellaProgramma dir(true);
    try {
        Cartella::apri(dir.file("manca.xlsx"));
        FAIL();
    } catch (const Errore& e) {
        EXPECT_EQ(e.numero(), err::file_non_trovato);
        EXPECT_NE(std::string(e.what()).find("manca.xlsx"), std::string::npos);
    }
    scrivi_file(dir.file("rotto.xlsx"), std::string("PK\x03\x04 non un archivio", 24));
    EXPECT_THROW(Cartella::apri(dir.file("rotto.xlsx")), Errore);
    scrivi_file(dir.file("binario.xls"), std::string("\x01\x02\0\0\x05", 5));
    EXPECT_THROW(Cartella::apri(dir.file("binario.xls")), Errore);

    Cartella c;
    c.scrivi(1, 1, "testo");
    c.scrivi_formula(2, 1, "=1/0");
    try {
        c.numero(1, 1);
        FAIL();
    } catch (const Errore& e) {
        EXPECT_EQ(e.numero(), err::tipo_non_corrispondente);
    }
    EXPECT_EQ(c.valore(2, 1).tipo, Valore::Tipo::errore);
    EXPECT_THROW(c.numero(2, 1), Errore);
    EXPECT_THROW(c.scrivi(0, 1, 1.0), Errore);
    c.scrivi_formula(3, 1, "=SUM((");  // as in the spreadsheet: a broken formula shows an error
    EXPECT_EQ(c.valore(3, 1).tipo, Valore::Tipo::errore);
    EXPECT_THROW(c.salva(), Errore);  // a new workbook has no file yet
    EXPECT_THROW(c.salva_come(dir.file("manca/cartella/x.xlsx")), Errore);
}

// A companion workbook as a spreadsheet application saves it, with functions
// Debian's engine never knew and one nobody knows: it opens, each known
// formula computes, the unknown one is an error value in its own cell.
TEST(Foglio, FunzioniDiCalcEFunzioneIgnotaInUnFileDellUtente) {
    CartellaProgramma dir(true);
    const std::string file = dir.file("compagno.xlsx");
    std::vector<test::CellaXlsx> celle = {{"Foglio1", 4, 3, 10.0},
                                          {"Foglio1", 5, 3, 20.0},
                                          {"Foglio1", 6, 3, 2.675},
                                          {"Foglio1", 204, 3, "=LN(C4)"},
                                          {"Foglio1", 205, 3, "=EXP(C5/10)"},
                                          {"Foglio1", 206, 3, "=ROUND(C6,2)"},
                                          {"Foglio1", 207, 3, "=VLOOKUP(C4,Tabelle!$A$1:$B$3,2)"},
                                          {"Foglio1", 208, 3, "=FUNZIONEIGNOTA(C4)"},
                                          {"Foglio1", 209, 3, "=IFERROR(C208,0)+C204"}};
    for (int r = 1; r <= 3; ++r) {
        celle.push_back({"Tabelle", r, 1, 10.0 * (r - 1)});
        celle.push_back({"Tabelle", r, 2, 0.5 + r});
    }
    test::scrivi_xlsx(file, celle);

    Cartella c = Cartella::apri(file);
    EXPECT_DOUBLE_EQ(c.numero(204, 3), std::log(10.0));
    EXPECT_DOUBLE_EQ(c.numero(205, 3), std::exp(2.0));
    EXPECT_DOUBLE_EQ(c.numero(206, 3), 2.68);
    EXPECT_DOUBLE_EQ(c.numero(207, 3), 2.5);
    EXPECT_EQ(c.valore(208, 3).tipo, Valore::Tipo::errore);
    EXPECT_EQ(c.valore(208, 3).testo, "#NAME?");
    EXPECT_DOUBLE_EQ(c.numero(209, 3), std::log(10.0));
    c.scrivi(4, 3, 20.0);
    EXPECT_DOUBLE_EQ(c.numero(204, 3), std::log(20.0));
    EXPECT_DOUBLE_EQ(c.numero(207, 3), 3.5);
    c.salva();

    // The user's formulas stay as typed, the unknown one included.
    const std::string foglio = parte_zip(file, "xl/worksheets/sheet1.xml");
    EXPECT_NE(foglio.find("<f>FUNZIONEIGNOTA(C4)</f>"), std::string::npos) << foglio;
    EXPECT_NE(foglio.find("<f>VLOOKUP(C4,Tabelle!$A$1:$B$3,2)</f>"), std::string::npos) << foglio;
    Cartella r = Cartella::apri(file);
    EXPECT_DOUBLE_EQ(r.numero(207, 3), 3.5);
    EXPECT_EQ(r.valore(208, 3).tipo, Valore::Tipo::errore);
}

// The content decides, but a name that promises a zip workbook must hold one:
// a text file named .xlsx is refused, not read as values separated by commas.
TEST(Foglio, FileXlsxCheNonEUnArchivioRifiutato) {
    CartellaProgramma dir(true);
    const std::string testo = "Essenza,SS\nFieno,86.5\n";
    for (const char* nome : {"finto.xlsx", "finto.ODS"}) {
        scrivi_file(dir.file(nome), testo);
        try {
            Cartella::apri(dir.file(nome));
            ADD_FAILURE() << nome;
        } catch (const Errore& e) {
            EXPECT_EQ(e.numero(), err::foglio);
            std::string ext = std::string(nome).substr(5);
            for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            EXPECT_EQ(std::string(e.what()), "Il file \"" + dir.file(nome) + "\" non è una cartella di lavoro " + ext +
                                                 ": il suo contenuto non è un archivio compresso. Forse è danneggiato "
                                                 "o è un file di altro tipo rinominato.");
        }
    }
    // The same text as .csv, or as the .xls older programs export, is read.
    for (const char* nome : {"vero.csv", "esportato.xls"}) {
        scrivi_file(dir.file(nome), testo);
        EXPECT_EQ(Cartella::apri(dir.file(nome)).numero(2, 2), 86.5) << nome;
    }
}

// What the reading and writing libraries say in English reaches the user
// in Italian, with the file named.
TEST(Foglio, MessaggiInItalianoColNomeDelFile) {
    CartellaProgramma dir(true);
    const std::string guasto = dir.file("guasto.xlsx");
    crea_cartella_excel(guasto, "<worksheet><sheetData><row r=\"4\"><c r=\"C4\"><v>2</v></row>");
    try {
        Cartella::apri(guasto);
        FAIL();
    } catch (const Errore& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Il file \"" + guasto + "\" è danneggiato: il suo contenuto non è un foglio di calcolo valido.");
    }
    std::filesystem::create_directory(dir.file("cartella.xlsx"));
    Cartella c = cartella_con_formula();
    try {
        c.salva_come(dir.file("cartella.xlsx"));
        FAIL();
    } catch (const Errore& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Impossibile salvare il foglio \"" + dir.file("cartella.xlsx") + "\": il nome è quello di una cartella.");
    }
}

}  // namespace
}  // namespace mangora::sheet
