// Workbooks and text files from outside, built to break the reader: each
// is a small file made here. None may crash, hang or fill the memory, and
// none may be read as plausible values: each is an error naming the file,
// or an error value in its cell.
#include <malloc.h>
#include <sys/resource.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/errore.h"
#include "platform/sheet/foglio.h"
#include "support/cartella_programma.h"
#include "support/numero_errore.h"
#include "xls_minimo.h"
#include "support/cartelle_a_parti.h"

namespace mangora::sheet {
namespace {

using test::CartellaProgramma;
using test::numero_errore;

Valore N(double v) { return {Valore::Tipo::numero, v, {}}; }
Valore T(std::string t) { return {Valore::Tipo::testo, 0, std::move(t)}; }
Valore E(const char* nome) { return {Valore::Tipo::errore, 0, nome}; }

std::string ripeti(std::string_view s, int volte) {
    std::string r;
    r.reserve(s.size() * volte);
    for (int i = 0; i < volte; ++i) r += s;
    return r;
}

void scrivi_file(const std::string& percorso, const std::string& testo) {
    std::ofstream(percorso, std::ios::binary) << testo;
}

std::string leggi_file(const std::string& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

void atteso(const Valore& v, const Valore& a, const std::string& caso) {
    ASSERT_EQ(v.tipo, a.tipo) << caso << " gave \"" << v.testo << "\" " << v.numero;
    if (v.tipo == Valore::Tipo::numero) EXPECT_DOUBLE_EQ(v.numero, a.numero) << caso;
    else EXPECT_EQ(v.testo, a.testo) << caso;
}

// The message of the Errore that opening `percorso` raises, "" when it opens.
std::string errore_in_apertura(const std::string& percorso) {
    try {
        Cartella::apri(percorso);
    } catch (const Errore& e) {
        EXPECT_EQ(e.numero(), err::foglio) << e.what();
        return e.what();
    }
    return {};
}

// The address space the process may still take, lifted again on leaving:
// an allocation past it fails at once, as it would on a machine out of memory.
// The limit is set on the address space. Threads of other tests in the same
// process would leave allocator arenas whose reserved space a computation
// grows into without asking for more, so the process keeps one arena.
const bool una_sola_arena = mallopt(M_ARENA_MAX, 1) == 1;

class LimiteMemoria {
public:
    explicit LimiteMemoria(rlim_t in_piu) {
        getrlimit(RLIMIT_AS, &prima_);
        std::ifstream stato("/proc/self/status");
        for (std::string riga; std::getline(stato, riga);)
            if (riga.starts_with("VmSize:")) {
                rlim_t kb = 0;
                std::istringstream(riga.substr(7)) >> kb;
                rlimit nuovo = prima_;
                nuovo.rlim_cur = kb * 1024 + in_piu;
                attivo_ = kb > 0 && setrlimit(RLIMIT_AS, &nuovo) == 0;
            }
    }
    ~LimiteMemoria() {
        if (attivo_) setrlimit(RLIMIT_AS, &prima_);
    }
    bool attivo() const { return attivo_; }

private:
    rlimit prima_{};
    bool attivo_ = false;
};

constexpr rlim_t mb = 1024 * 1024;

// Reading and computing walk a formula's tree: nested deeper than a person
// writes, or longer than the spreadsheet takes, it is unreadable (#NAME?,
// its text kept), never a stack overflow; what people write still computes.
TEST(FileOstili, FormuleTroppoAnnidateOLungheSonoIlleggibili) {
    const std::string nome = "#NAME?";
    const struct {
        std::string formula;
        Valore atteso;
    } casi[] = {
        {ripeti("(", 5000) + "1" + ripeti(")", 5000), E("#NAME?")},
        {ripeti("(", 4000) + "1" + ripeti(")", 4000), E("#NAME?")},
        {ripeti("SUM(", 5000) + "1" + ripeti(")", 5000), E("#NAME?")},
        {ripeti("SUM(", 1500) + "1" + ripeti(")", 1500), E("#NAME?")},
        {ripeti("-", 50000) + "1", E("#NAME?")},
        {ripeti("-", 8000) + "1", E("#NAME?")},
        {"1" + ripeti("%", 50000), E("#NAME?")},
        {"1" + ripeti("%", 8000), E("#NAME?")},
        {"1" + ripeti("+1", 100000), E("#NAME?")},
        {ripeti("(", 60) + "2" + ripeti(")", 60), N(2)},
        {ripeti("SUM(", 30) + "2" + ripeti(")", 30), N(2)},
        {ripeti("-", 60) + "2", N(2)},
        {"200" + ripeti("%", 3), N(0.0002)},
        {"1" + ripeti("+1", 4000), N(4001)},
        {"1" + ripeti("*1", 4000), N(1)},
        {"\"a\"" + ripeti("&\"a\"", 2000), T(ripeti("a", 2001))},
        {"1" + ripeti("<>2=TRUE", 1000), {Valore::Tipo::logico, 1, {}}},
    };
    Cartella c;
    for (const auto& k : casi) {
        c.scrivi_formula(1, 1, "=" + k.formula);
        atteso(c.valore(1, 1), k.atteso, k.formula.substr(0, 40));
    }

    // The same from a file: the workbook opens, the other cells compute, and
    // saved again the unreadable formula stays as it was typed.
    CartellaProgramma dir(true);
    const std::string profonda = ripeti("(", 5000) + "1" + ripeti(")", 5000);
    test::scrivi_zip(dir.file("profonda.xlsx"),
                     test::parti_xlsx("<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                                      "<sheetData><row r=\"1\"><c r=\"A1\"><f>" + profonda + "</f></c>"
                                      "<c r=\"B1\"><v>3</v></c><c r=\"C1\"><f>B1*2</f></c></row></sheetData></worksheet>"));
    Cartella f = Cartella::apri(dir.file("profonda.xlsx"));
    atteso(f.valore(1, 1), E("#NAME?"), "file");
    EXPECT_EQ(f.numero(1, 3), 6);
    f.scrivi(1, 2, 4.0);
    f.salva();
    Cartella r = Cartella::apri(dir.file("profonda.xlsx"));
    atteso(r.valore(1, 1), E("#NAME?"), "salvato");
    EXPECT_EQ(r.numero(1, 3), 8);
}

// An area as wide as the sheet costs what the sheet holds: the functions
// over ranges visit the stored cells, not every position.
TEST(FileOstili, AreeGrandiQuantoIlFoglioVisitanoSoloLeCellePresenti) {
    Cartella c;
    c.scrivi(1, 1, 2.0);                    // A1
    c.scrivi(2, 1, 3.0);                    // A2
    c.scrivi(1, 2, "testo");                // B1
    c.scrivi(2, 2, 10.0);                   // B2
    c.scrivi(1048575, 16383, 4.0);          // XFC1048575, the area's far corner
    const struct {
        const char* formula;
        Valore atteso;
    } casi[] = {
        {"=SUMPRODUCT(A1:XFC1048575)", N(19)},
        {"=SUMPRODUCT(A1:XFC1048575,A1:XFC1048575)", N(4 + 9 + 100 + 16)},
        {"=SUMPRODUCT(A1:XFC1048574,B2:XFD1048575)", N(2 * 10)},
        {"=SUMPRODUCT(A1:XFC1048575,A1:XFC1048574)", E("#VALUE!")},
        {"=SUM(A:XFC)", N(19)},
        {"=COUNTA(A1:XFC1048575)", N(5)},
        {"=MAX(A1:XFC1048575)", N(10)},
        {"=VLOOKUP(3,A:B,2,0)", N(10)},
        {"=VLOOKUP(3.5,A1:B1048575,2)", N(10)},
        {"=MATCH(3,A:A,0)", N(2)},
        {"=MATCH(\"TESTO\",A1:XFC1,0)", N(2)},
        {"=HLOOKUP(\"testo\",A1:XFC2,2,0)", N(10)},
        {"=INDEX(A:XFC,1048575,16383)", N(4)},
    };
    for (const auto& k : casi) {
        c.scrivi_formula(1048576, 16384, k.formula);  // XFD1048576, outside every area
        atteso(c.valore(1048576, 16384), k.atteso, k.formula);
    }
    // A change inside the area reaches the formula; an error value there wins.
    c.scrivi_formula(1048576, 16384, "=SUMPRODUCT(A1:XFC1048575)");
    c.scrivi(500000, 9000, 1.0);
    EXPECT_EQ(c.numero(1048576, 16384), 20);
    c.scrivi_formula(700000, 12000, "=1/0");
    atteso(c.valore(1048576, 16384), E("#DIV/0!"), "errore nell'area");
}

// Running totals over ever longer areas, written from the bottom: each
// formula waits for all those above it. Memory stays linear in the formulas
// (a pending precedent pushed once per reader would take 200 MB here).
TEST(FileOstili, TotaliProgressiviScrittiDalBassoInMemoriaLineare) {
    Cartella c;
    c.scrivi(1, 1, 1.0);
    for (int r = 5000; r >= 2; --r) c.scrivi_formula(r, 1, "=MAX(A$1:A" + std::to_string(r - 1) + ")+1");
    LimiteMemoria limite(64 * mb);
    if (!limite.attivo()) GTEST_SKIP() << "no address-space limit here";
    EXPECT_EQ(c.numero(5000, 1), 5000);
    EXPECT_EQ(c.numero(2, 1), 2);
}

// Out of memory while computing, the layer says so with its own error and
// keeps its cells whole: with memory again, the same read computes.
TEST(FileOstili, MemoriaEsauritaNelCalcoloEUnErroreDelFoglio) {
    Cartella c;
    c.scrivi(1, 1, 0.0);
    for (int r = 100000; r >= 2; --r) c.scrivi_formula(r, 1, "=A" + std::to_string(r - 1) + "+1");
    {
        LimiteMemoria limite(mb);
        if (!limite.attivo()) GTEST_SKIP() << "no address-space limit here";
        EXPECT_EQ(numero_errore([&] { c.numero(100000, 1); }), err::memoria_esaurita);
    }
    EXPECT_EQ(c.numero(100000, 1), 99999);
    EXPECT_EQ(c.numero(50000, 1), 49999);
}

// A zip whose directory declares sizes the archive cannot hold is refused
// before anything is reserved for them.
TEST(FileOstili, ArchivioCheMenteSulleDimensioniRifiutato) {
    CartellaProgramma dir(true);
    const std::string foglio = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                               "<sheetData><row r=\"1\"><c r=\"A1\"><v>3</v></c></row></sheetData></worksheet>";
    test::scrivi_zip(dir.file("buono.xlsx"), test::parti_xlsx(foglio));
    const std::string buono = leggi_file(dir.file("buono.xlsx"));
    ASSERT_LT(buono.size(), 4096u);
    EXPECT_EQ(Cartella::apri(dir.file("buono.xlsx")).numero(1, 1), 3);

    // The sheet's entry in the central directory, and the field to falsify.
    const std::string voce = std::string("PK\x01\x02", 4);
    std::size_t pos = 0;
    for (pos = buono.find(voce); pos != std::string::npos; pos = buono.find(voce, pos + 1))
        if (buono.compare(pos + 46, 24, "xl/worksheets/sheet1.xml") == 0) break;
    ASSERT_NE(pos, std::string::npos);
    const struct {
        std::size_t campo;
        std::uint32_t valore;
    } casi[] = {
        {24, 1'800'000'000u},  // the size once expanded
        {20, 3'900'000'000u},  // the compressed size
    };
    for (const auto& k : casi) {
        std::string falso = buono;
        for (int i = 0; i < 4; ++i) falso[pos + k.campo + i] = static_cast<char>((k.valore >> (8 * i)) & 0xFF);
        const std::string file = dir.file("falso.xlsx");
        scrivi_file(file, falso);
        LimiteMemoria limite(256 * mb);
        EXPECT_EQ(errore_in_apertura(file),
                  "Il file \"" + file + "\" è danneggiato: il suo archivio compresso dichiara dimensioni impossibili.")
            << k.campo;
    }
}

// A text file with cells past the sheet's last row or column is refused,
// naming the file: packed into a cell's key they would land on others.
TEST(FileOstili, CsvOltreILimitiDelFoglioRifiutato) {
    CartellaProgramma dir(true);
    const std::string file = dir.file("grande.csv");
    const struct {
        std::string testo;
        const char* dove;
    } rifiutati[] = {
        {ripeti("\n", 1048576) + "oltre\n", "riga 1048577, colonna 1"},
        {"x" + ripeti(",", 16384) + "oltre\n", "riga 1, colonna 16385"},
    };
    for (const auto& k : rifiutati) {
        scrivi_file(file, k.testo);
        EXPECT_EQ(errore_in_apertura(file), "Il file \"" + file + "\" ha dati oltre i limiti di un foglio (" + k.dove +
                                                 "; al massimo 1048576 righe e 16384 colonne).");
    }
    const struct {
        std::string testo;
        int riga, colonna;
        const char* valore;
    } letti[] = {
        {ripeti("\n", 1048575) + "ultima\n", 1048576, 1, "ultima"},
        {ripeti(",", 16383) + "ultima\n", 1, 16384, "ultima"},
        {"x" + ripeti(",", 20000) + "\n", 1, 1, "x"},  // empty cells past the edge hold nothing
    };
    for (const auto& k : letti) {
        scrivi_file(file, k.testo);
        Cartella c = Cartella::apri(file);
        EXPECT_EQ(c.testo(k.riga, k.colonna), k.valore);
        EXPECT_EQ(c.testo(1, 2), "");
    }
}

// Which separator a text file uses, and its line ends: a semicolon file
// with decimal commas has as many commas as semicolons, and each comma sits
// between digits; a quoted separator does not count; a line may end in
// "\n", "\r\n" or a lone "\r".
TEST(FileOstili, CsvSeparatoriVirgoleDecimaliEFiniRiga) {
    CartellaProgramma dir(true);
    const std::string file = dir.file("dati.csv");
    const struct {
        const char* testo;
        std::vector<std::vector<Valore>> righe;
    } casi[] = {
        {"peso;1,5;2,5\n", {{T("peso"), N(1.5), N(2.5)}}},
        {"1,5;2,5\n3;4\n", {{N(1.5), N(2.5)}, {N(3), N(4)}}},
        {"Mais;86,5;8,25;12\n", {{T("Mais"), N(86.5), N(8.25), N(12)}}},
        {"Nome,SS,PG\nMais,88,8.5\n", {{T("Nome"), T("SS"), T("PG")}, {T("Mais"), N(88), N(8.5)}}},
        {"a;b,c\n", {{T("a;b"), T("c")}}},
        {"\"x;y;z\",1,2\n", {{T("x;y;z"), N(1), N(2)}}},
        {"Mais;86,5\rOrzo;87\r", {{T("Mais"), N(86.5)}, {T("Orzo"), N(87)}}},
        {"a,b\r\n1,2\r\n", {{T("a"), T("b")}, {N(1), N(2)}}},
    };
    for (const auto& k : casi) {
        scrivi_file(file, k.testo);
        Cartella c = Cartella::apri(file);
        for (std::size_t r = 0; r < k.righe.size(); ++r)
            for (std::size_t col = 0; col < k.righe[r].size(); ++col)
                atteso(c.valore(int(r) + 1, int(col) + 1), k.righe[r][col],
                       std::string(k.testo) + " @" + std::to_string(r + 1) + "," + std::to_string(col + 1));
        atteso(c.valore(int(k.righe.size()) + 1, 1), {}, std::string(k.testo) + " oltre l'ultima riga");
    }
}

// "nan", "inf" and "infinity" are words: texts in a file, #VALUE! in
// arithmetic. No cell value is ever NaN or infinite.
TEST(FileOstili, NanEInfSonoTestiENessunaCellaNonFinita) {
    CartellaProgramma dir(true);
    scrivi_file(dir.file("parole.csv"), "nan,inf,-infinity,NaN,1e999,+2, 3 \n");
    Cartella c = Cartella::apri(dir.file("parole.csv"));
    const Valore letti[] = {T("nan"), T("inf"), T("-infinity"), T("NaN"), T("1e999"), N(2), N(3)};
    for (int col = 1; col <= 7; ++col) atteso(c.valore(1, col), letti[col - 1], "colonna " + std::to_string(col));

    const struct {
        const char* formula;
        Valore atteso;
    } casi[] = {
        {"=A1+1", E("#VALUE!")},
        {"=\"nan\"+1", E("#VALUE!")},
        {"=-\"inf\"", E("#VALUE!")},
        {"=-B1", E("#VALUE!")},
        {"=\"inf\"%", E("#VALUE!")},
        {"=\"infinity\"*1", E("#VALUE!")},
        {"=CHOOSE(\"nan\",\"a\",\"b\")", E("#VALUE!")},
        {"=CHOOSE(\"2\",\"a\",\"b\")", T("b")},
        {"=\" 2 \"+1", N(3)},
        {"=\"+2\"+1", N(3)},
        {"=\"+-2\"+1", E("#VALUE!")},
        {"=-(1E300*1E300)", E("#NUM!")},
    };
    for (const auto& k : casi) {
        c.scrivi_formula(3, 1, k.formula);
        atteso(c.valore(3, 1), k.atteso, k.formula);
    }
    for (double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(numero_errore([&] { c.scrivi(4, 1, v); }), err::foglio) << v;
        atteso(c.valore(4, 1), {}, "non scritta");
    }
}

// A text that doubles from cell to cell stops at what a cell holds (32,767
// characters) as #VALUE!, instead of asking for terabytes.
TEST(FileOstili, TestiCheRaddoppianoSiFermanoAlLimiteDiUnaCella) {
    Cartella c;
    c.scrivi(1, 1, "ab");
    for (int r = 2; r <= 40; ++r) c.scrivi_formula(r, 1, "=A" + std::to_string(r - 1) + "&A" + std::to_string(r - 1));
    c.scrivi_formula(1, 2, "=CONCATENATE(A14,A14,\"x\")");
    EXPECT_EQ(c.testo(14, 1).size(), 16384u);
    atteso(c.valore(15, 1), E("#VALUE!"), "A15");
    atteso(c.valore(40, 1), E("#VALUE!"), "A40");
    atteso(c.valore(1, 2), E("#VALUE!"), "CONCATENATE");
}

// Damaged parts the reading library would take for plausible values are a
// damaged file, named: a number cut short or out of range, a shared-string
// index that names no string, a listed sheet that is missing, a number
// past a double's range in an .ods, a NaN in an old .xls. A formula's kept result is not looked at: it is computed again.
TEST(FileOstili, PartiDanneggiateSonoUnErroreNonUnValore) {
    CartellaProgramma dir(true);
    const std::string ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    auto foglio = [&](const std::string& celle) {
        return "<worksheet xmlns=\"" + ns + "\"><sheetData><row r=\"1\">" + celle + "</row></sheetData></worksheet>";
    };
    auto con_testi = [&](const std::string& celle) {
        auto parti = test::parti_xlsx(foglio(celle));
        parti["xl/sharedStrings.xml"] = "<sst xmlns=\"" + ns + "\" count=\"1\" uniqueCount=\"1\"><si><t>primo</t></si></sst>";
        auto& rels = parti["xl/_rels/workbook.xml.rels"];
        rels.insert(rels.find("</Relationships>"),
                    "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                    "relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>");
        return parti;
    };
    auto senza_foglio = test::parti_xlsx(foglio("<c r=\"A1\"><v>3</v></c>"));
    senza_foglio.erase("xl/worksheets/sheet1.xml");
    const std::string numero = "la cella A1 del foglio \"Foglio1\" non contiene un numero valido";
    const std::string testo = "la cella B1 del foglio \"Foglio1\" rimanda a un testo che non esiste";
    const struct {
        test::PartiZip parti;
        std::string perche;
    } casi[] = {
        {test::parti_xlsx(foglio("<c r=\"A1\"><v>1e999</v></c>")), numero},
        {test::parti_xlsx(foglio("<c r=\"A1\"><v>12abc</v></c>")), numero},
        {test::parti_xlsx(foglio("<c r=\"A1\"><v>abc</v></c>")), numero},
        {con_testi("<c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>5</v></c>"), testo},
        {con_testi("<c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>abc</v></c>"), testo},
        {senza_foglio, "manca il foglio \"Foglio1\""},
    };
    const std::string file = dir.file("danneggiato.xlsx");
    for (const auto& k : casi) {
        test::scrivi_zip(file, k.parti);
        EXPECT_EQ(errore_in_apertura(file), "Il file \"" + file + "\" è danneggiato: " + k.perche + ".");
    }

    // Sound parts of the same kinds read as they are.
    test::scrivi_zip(file, con_testi("<c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\"><v>2.5E-1</v></c>"
                                     "<c r=\"C1\"><f>B1*4</f><v>non un numero</v></c>"));
    Cartella buona = Cartella::apri(file);
    EXPECT_EQ(buona.testo(1, 1), "primo");
    EXPECT_EQ(buona.numero(1, 2), 0.25);
    EXPECT_EQ(buona.numero(1, 3), 1);

    test::scrivi_zip(dir.file("danneggiato.ods"),
                     test::parti_ods("<table:table-row><table:table-cell office:value-type=\"float\" "
                                     "office:value=\"1e999\"><text:p>1</text:p></table:table-cell></table:table-row>"));
    EXPECT_EQ(errore_in_apertura(dir.file("danneggiato.ods")),
              "Il file \"" + dir.file("danneggiato.ods") + "\" è danneggiato: " + numero + ".");

    test::CelleXls xls = {{{2, 1}, std::numeric_limits<double>::quiet_NaN()}};
    for (int riga = 3; riga <= 303; ++riga) xls[{riga, 1}] = riga * 0.5;
    test::scrivi_xls(dir.file("vecchio.xls"), "Foglio1", xls);
    EXPECT_EQ(errore_in_apertura(dir.file("vecchio.xls")),
              "Il file \"" + dir.file("vecchio.xls") +
                  "\" è danneggiato: la cella A2 del foglio \"Foglio1\" non contiene un numero valido.");
}

}  // namespace
}  // namespace mangora::sheet
