#include "core/primo_avvio.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "core/impostazioni.h"
#include "core/stato.h"
#include "platform/percorsi.h"
#include "platform/print/caratteri_stampante.h"
#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"

namespace mangora {
namespace {

namespace fs = std::filesystem;
using test::CartellaProgramma;
using test::DialoghiScriptati;

const std::string riprova = "Errore nella sub di setup copia file da CD Copia_file_bmp\rDurante la copia del file:    ";

void scrivi(const fs::path& p, const std::string& testo) { std::ofstream(p, std::ios::binary) << testo; }

std::string leggi(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file and folder under `radice`, with the content of the files.
std::map<std::string, std::string> istantanea(const fs::path& radice) {
    std::map<std::string, std::string> m;
    for (auto& e : fs::recursive_directory_iterator(radice))
        m[fs::relative(e.path(), radice).string()] = e.is_regular_file() ? leggi(e.path()) : "<cartella>";
    return m;
}

class PrimoAvvio : public ::testing::Test {
protected:
    void SetUp() override {
        azzera_stato_core();
        dir_programma = cartella.con_separatore();
        scrivi(cartella.percorso() / "analisi.mdb", std::string("database spedito\0\x01\xff", 19));
        scrivi(cartella.percorso() / "ord_par.txt", "SS      PG\n");
    }
    fs::path p(const std::string& nome) const { return cartella.percorso() / nome; }
    CartellaProgramma cartella{true};
};

TEST_F(PrimoAvvio, CompletaLInstallazioneUnaVoltaSola) {
    print::imposta_famiglie_caratteri_stampante(std::vector<std::string>{"DejaVu Sans"});
    std::string db = leggi(p("analisi.mdb"));
    font_stampa_nome = "DejaVu Sans";
    font_stampa_dim = "10";
    {
        DialoghiScriptati d;
        // Start-up: the marker is missing, so the completion runs and the settings are written.
        ASSERT_FALSE(esiste_file(dir_programma + "ord_par.cop"));
        Copia_file_bmp();
        salvaset();
        EXPECT_TRUE(d.mostrati.empty());
    }
    for (const char* c : {"DataBase", "Razioni", "Formule"}) EXPECT_TRUE(fs::is_directory(p(c))) << c;
    EXPECT_EQ(leggi(p("DataBase/Analisi.mdb")), db);
    EXPECT_FALSE(fs::exists(p("analisi.mdb")));
    EXPECT_EQ(leggi(p("ord_par.cop")), "SS      PG\n");
    EXPECT_EQ(percorso_db_salvato, dir_programma + "DataBase/Analisi.mdb");
    EXPECT_EQ(file_razioni, dir_programma + "Razioni/a.r50");
    EXPECT_EQ(file_formule, dir_programma + "Formule/a.m50");
    EXPECT_TRUE(esiste_file(percorso_db_salvato));

    // Second start: the marker is there; and the completion itself, run
    // again, finds the database in place and changes nothing.
    auto prima = istantanea(cartella.percorso());
    azzera_stato_core();
    DialoghiScriptati d;
    leggiset();
    EXPECT_TRUE(esiste_file(dir_programma + "ord_par.cop"));
    EXPECT_EQ(percorso_db_salvato, dir_programma + "DataBase/Analisi.mdb");
    Copia_file_bmp();
    EXPECT_EQ(istantanea(cartella.percorso()), prima);
    EXPECT_TRUE(d.mostrati.empty());
    print::imposta_famiglie_caratteri_stampante(std::nullopt);
}

TEST_F(PrimoAvvio, UnaCopiaFallitaTieneIlDatabaseSpedito) {
    // "DataBase" is a file: the folder cannot be made, nor the copy written into it.
    scrivi(p("DataBase"), "");
    std::string db = leggi(p("analisi.mdb"));
    DialoghiScriptati d;
    d.si_no(riprova + "\r\r", ui::risposta_no)          // the folder
        .si_no(riprova + "\r\r", ui::risposta_si)       // the copy, tried again
        .si_no(riprova + "\r\r", ui::risposta_no);      // and given up
    Copia_file_bmp();
    EXPECT_TRUE(d.finiti());
    EXPECT_EQ(d.mostrati.size(), 3u);
    EXPECT_EQ(d.mostrati[0].titolo, "Errore nel completamento del SETUP");
    EXPECT_NE(d.mostrati[2].testo.find("Vuoi ritentare?"), std::string::npos);
    EXPECT_EQ(leggi(p("analisi.mdb")), db);
    EXPECT_TRUE(fs::is_directory(p("Razioni")));
    EXPECT_TRUE(fs::is_directory(p("Formule")));
    EXPECT_TRUE(fs::exists(p("ord_par.cop")));
}

TEST_F(PrimoAvvio, SenzaDatabaseLaCancellazioneChiedeEProsegue) {
    fs::remove(p("analisi.mdb"));
    DialoghiScriptati d;
    d.si_no(riprova + "\r\rImpossibile trovare il file (file: " + dir_programma + "analisi.mdb)\rVuoi ritentare?",
            ui::risposta_no);
    Copia_file_bmp();
    EXPECT_TRUE(d.finiti());
    EXPECT_TRUE(fs::is_directory(p("DataBase")));
    EXPECT_EQ(percorso_db_salvato, dir_programma + "DataBase/Analisi.mdb");
    EXPECT_TRUE(fs::exists(p("ord_par.cop")));
}

TEST_F(PrimoAvvio, DatabaseGiaAlSuoPosto) {
    fs::create_directory(p("database"));
    scrivi(p("database/ANALISI.MDB"), "x");
    percorso_db_salvato = "altro.mdb";
    DialoghiScriptati d;
    Copia_file_bmp();
    EXPECT_TRUE(d.mostrati.empty());
    EXPECT_FALSE(fs::exists(p("Razioni")));
    EXPECT_EQ(percorso_db_salvato, "altro.mdb");
    EXPECT_TRUE(fs::exists(p("analisi.mdb")));
    EXPECT_TRUE(fs::exists(p("ord_par.cop")));
}

TEST_F(PrimoAvvio, SenzaOrdParTxtNessunSegno) {
    fs::remove(p("ord_par.txt"));
    DialoghiScriptati d;
    d.si_no(riprova + "ord_par.txt\r\rImpossibile trovare il file (file: " + dir_programma + "ord_par.txt)",
            ui::risposta_si)
        .si_no(riprova + "ord_par.txt", ui::risposta_no);
    Copia_file_bmp();
    EXPECT_TRUE(d.finiti());
    EXPECT_FALSE(fs::exists(p("ord_par.cop")));
    EXPECT_TRUE(fs::exists(p("DataBase/Analisi.mdb")));
}

}  // namespace
}  // namespace mangora
