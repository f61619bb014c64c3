#include "core/impostazioni.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/stato.h"
#include "platform/file_testo.h"
#include "platform/ui/ambiente.h"
#include "platform/print/caratteri_stampante.h"
#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"

namespace mangora {
namespace {

namespace fs = std::filesystem;
using test::CartellaProgramma;
using test::DialoghiScriptati;

class Impostazioni : public ::testing::Test {
protected:
    void SetUp() override {
        azzera_stato_core();
        print::imposta_famiglie_caratteri_stampante(std::vector<std::string>{"DejaVu Sans", "Liberation Serif"});
        print::nome_carattere_stampante.clear();
        print::dimensione_carattere_stampante = 0;
    }
    void TearDown() override { print::imposta_famiglie_caratteri_stampante(std::nullopt); }
};

void scrivi(const fs::path& p, const std::string& testo) { std::ofstream(p, std::ios::binary) << testo; }

std::string corrente() { return fs::current_path().string() + "/"; }

TEST_F(Impostazioni, SalvaERileggeTutteLe15Voci) {
    CartellaProgramma cartella(true);
    DialoghiScriptati d;
    dir_programma = cartella.con_separatore();
    percorso_db_salvato = "/dati/DataBase/Analisi, \"vecchio\".mdb";
    file_razioni = "  Razioni/a,b.r50";
    file_formule = "\"Formule/a.m50\"";
    font_stampa_nome = "DejaVu Sans";
    font_stampa_dim = "10.5";
    linee_stampa = 1;
    valore_riservato = 7.25f;
    margine_sinistro = 15;
    margine_destro = 10.5f;
    margine_alto = 0.1f;
    margine_basso = -2;
    nome_ditta = "Rossi, Bianchi & C. \"Mangimi\"";
    localita = "Reggio Emilia";
    nome_utente = "";
    salvaset();
    EXPECT_EQ(leggi_righe(cartella.file("set-KZ")).size(), 15u);

    azzera_stato_core();
    leggiset();
    EXPECT_EQ(dir_programma, corrente());
    EXPECT_EQ(percorso_db_salvato, "/dati/DataBase/Analisi, \"vecchio\".mdb");
    EXPECT_EQ(file_razioni, "  Razioni/a,b.r50");
    EXPECT_EQ(file_formule, "\"Formule/a.m50\"");
    EXPECT_EQ(font_stampa_nome, "DejaVu Sans");
    EXPECT_EQ(font_stampa_dim, "10.5");
    EXPECT_EQ(linee_stampa, 1);
    EXPECT_EQ(valore_riservato, 7.25f);
    EXPECT_EQ(margine_sinistro, 15);
    EXPECT_EQ(margine_destro, 10.5f);
    EXPECT_EQ(margine_alto, 0.1f);
    EXPECT_EQ(margine_basso, -2);
    EXPECT_EQ(nome_ditta, "Rossi, Bianchi & C. \"Mangimi\"");
    EXPECT_EQ(localita, "Reggio Emilia");
    EXPECT_EQ(nome_utente, "");
    EXPECT_EQ(print::nome_carattere_stampante, "DejaVu Sans");
    EXPECT_EQ(print::dimensione_carattere_stampante, 10.5f);
    EXPECT_TRUE(d.mostrati.empty());
}

TEST_F(Impostazioni, UnACapoInUnTestoNonSpostaLeRighe) {
    CartellaProgramma cartella(true);
    DialoghiScriptati d;
    dir_programma = cartella.con_separatore();
    font_stampa_nome = "DejaVu Sans";
    font_stampa_dim = "10";
    nome_ditta = "Rossi\r\nBianchi";
    nome_utente = "Mario";
    salvaset();
    azzera_stato_core();
    leggiset();
    EXPECT_EQ(nome_ditta, "Rossi  Bianchi");
    EXPECT_EQ(nome_utente, "Mario");
    EXPECT_TRUE(d.mostrati.empty());
}

TEST_F(Impostazioni, CartellaDigitataSenzaFileRichiedeDiNuovo) {
    CartellaProgramma avvio(true);  // the start-up folder: no settings file
    CartellaProgramma vuota(true);
    CartellaProgramma giusta(true);
    fs::current_path(avvio.percorso());
    scrivi(giusta.percorso() / "SET-kz", "/vecchia/\nDataBase/x.mdb\n\n\nDejaVu Sans\n10\n1\n0\n15\n10\n15\n15\nDitta\n\nMario\n");
    DialoghiScriptati d;
    d.si_no("Non trovato il file  ' SET-KZ ' .", ui::risposta_si)
        .input_box("Digita il nome della directory", vuota.con_separatore())
        .si_no("Vuoi cercare tale file in un'altra directory", ui::risposta_si)
        .input_box("", giusta.percorso().string())  // no trailing separator: not found
        .si_no("", ui::risposta_si)
        .input_box("", giusta.con_separatore());
    leggiset();
    EXPECT_TRUE(d.finiti());
    EXPECT_EQ(d.mostrati.size(), 3u);
    EXPECT_EQ(d.mostrati[0].titolo, "Errore");
    EXPECT_EQ(dir_programma, giusta.con_separatore());
    EXPECT_EQ(fs::current_path(), avvio.percorso());
    auto righe = leggi_righe(giusta.file("SET-kz"));
    ASSERT_EQ(righe.size(), 15u);
    EXPECT_EQ(righe[0], giusta.con_separatore());
    EXPECT_EQ(righe[1], "DataBase/x.mdb");
    EXPECT_EQ(righe[14], "Mario");
    EXPECT_FALSE(fs::exists(avvio.percorso() / "set-KZ"));
}

TEST_F(Impostazioni, NoOCartellaVuotaChiudonoIlProgramma) {
    CartellaProgramma cartella(true);
    {
        DialoghiScriptati d;
        d.si_no("Non trovato", ui::risposta_no);
        EXPECT_THROW(leggiset(), ui::FineProgramma);
        EXPECT_TRUE(d.finiti());
    }
    {
        DialoghiScriptati d;
        d.si_no("Non trovato", ui::risposta_si).input_box("Digita", std::nullopt);
        EXPECT_THROW(leggiset(), ui::FineProgramma);
        EXPECT_TRUE(d.finiti());
    }
}

TEST_F(Impostazioni, FileCortoONumeroNonValido) {
    // The report names the file and the line that could not be read.
    struct Caso {
        std::string testo;
        int errore;
        std::string messaggio;
        std::string riga;  // the end of the message: the line
    } casi[] = {
        {"x\na.mdb\nr\nf\nDejaVu Sans\n10\n1\n0\n15\n10\n", 62, "Input oltre la fine del file", ", riga 11)"},
        {"x\na.mdb\nr\nf\nDejaVu Sans\n10\n1\n0\nquindici\n10\n15\n15\nDitta\nL\nU\n", 13,
         "Tipo non corrispondente", ", riga 9)"},
    };
    for (auto& c : casi) {
        azzera_stato_core();
        CartellaProgramma cartella(true);
        scrivi(cartella.percorso() / "set-KZ", c.testo);
        DialoghiScriptati d;
        d.avviso("Errore nella sub leggiset\r" + std::to_string(c.errore) + "\r\r" + c.messaggio + " (file: " +
                 cartella.file("set-KZ") + c.riga);
        leggiset();
        EXPECT_TRUE(d.finiti());
        EXPECT_EQ(d.mostrati.size(), 1u);
        // What was read stays; the program folder is the one where the file lies.
        EXPECT_EQ(percorso_db_salvato, "a.mdb");
        EXPECT_EQ(linee_stampa, 1);
        EXPECT_EQ(nome_ditta, "");
        EXPECT_EQ(dir_programma, corrente());
        EXPECT_EQ(print::nome_carattere_stampante, "");  // font_stampa did not run
    }
}

TEST_F(Impostazioni, FontStampa) {
    struct Caso {
        std::vector<std::string> famiglie;
        std::string nome, dim;
        std::vector<std::string> avvisi;  // texts of the boxes, in order
        std::string nome_atteso;
        float dim_attesa;
    } casi[] = {
        {{"Liberation Serif", "DejaVu Sans"}, "DejaVu Sans", "12", {}, "DejaVu Sans", 12},
        {{"Liberation Serif", "DejaVu Sans"}, "dejavu sans", "9.5",
         {"Font dejavu sans non utilizzabile per questa stampante. Verrà settata con Liberation Serif"},
         "Liberation Serif", 9.5f},
        {{"DejaVu Sans"}, "DejaVu Sans", "dieci", {"Errore nella sub font_stampa\r13\r\r"}, "DejaVu Sans", 0},
        {{}, "DejaVu Sans", "10", {"Errore nella sub font_stampa\r482\r\r"}, "", 0},
    };
    for (auto& c : casi) {
        print::imposta_famiglie_caratteri_stampante(c.famiglie);
        print::nome_carattere_stampante.clear();
        print::dimensione_carattere_stampante = 0;
        font_stampa_nome = c.nome;
        font_stampa_dim = c.dim;
        DialoghiScriptati d;
        for (auto& a : c.avvisi) d.avviso(a);
        font_stampa();
        EXPECT_TRUE(d.finiti()) << c.nome;
        EXPECT_EQ(d.mostrati.size(), c.avvisi.size()) << c.nome;
        for (auto& m : d.mostrati) EXPECT_EQ(m.titolo, "Errore");
        EXPECT_EQ(print::nome_carattere_stampante, c.nome_atteso) << c.nome;
        EXPECT_EQ(print::dimensione_carattere_stampante, c.dim_attesa) << c.nome;
        EXPECT_EQ(font_stampa_nome, c.nome);  // the setting itself is kept
    }
}

TEST_F(Impostazioni, SalvasetInUnaCartellaMancante) {
    CartellaProgramma cartella(true);
    dir_programma = cartella.con_separatore() + "manca/";
    DialoghiScriptati d;
    d.avviso("Errore nella sub salvaset\r76");
    salvaset();
    EXPECT_TRUE(d.finiti());
}

TEST_F(Impostazioni, RapportiDiStampa) {
    CartellaProgramma cartella(true);
    dir_programma = cartella.con_separatore();
    scrivi(cartella.percorso() / "rap_stmp", "\"Apporto\",\"/kg ss\"\n  \"Conc.\" , \"t.q./%\"\nA,B\n");
    rapporti_num[4] = "vecchio";
    DialoghiScriptati d;
    d.avviso("Errore nella sub Chiama_rap_stampa\r62");
    Chiama_rap_stampa();
    EXPECT_TRUE(d.finiti());
    EXPECT_EQ(rapporti_num[1], "Apporto");
    EXPECT_EQ(rapporti_den[1], "/kg ss");
    EXPECT_EQ(rapporti_num[2], "Conc.");
    EXPECT_EQ(rapporti_den[2], "t.q./%");
    EXPECT_EQ(rapporti_den[3], "B");
    EXPECT_EQ(rapporti_num[4], "vecchio");
}

}  // namespace
}  // namespace mangora
