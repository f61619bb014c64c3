// The program folder worked on by one copy of the program at a time, and
// kept clean of what killed writes leave: a second copy, in a process of
// its own as a user's is, is refused; a killed copy leaves no lock behind;
// a compaction whose copy comes out bad leaves the file it compacts; the
// leftovers of interrupted writes go at start, while the folder is locked,
// and the user's files stay.
#include <cerrno>
#include <chrono>
#include <functional>
#include <thread>

#include "platform/blocco_file.h"
#include "platform/db/db.h"
#include "platform/file_testo.h"
#include "scenario/programma_scenario.h"

namespace mangora::test {
namespace {

namespace fs = std::filesystem;

class CartellaInUso : public Programma {
protected:
    ~CartellaInUso() override {
        db::prova_copia_compattata = nullptr;
        prova_blocco = nullptr;
    }
    // The test `AltraCopia.nome` of this executable started in a new
    // process on this folder, not waited for.
    void avvia_copia(QProcess& p, const std::string& nome) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(cartella_del_riavvio, QString::fromStdString(cartella_programma));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationFilePath(), {QString::fromStdString("--gtest_filter=AltraCopia." + nome)});
        ASSERT_TRUE(p.waitForStarted());
    }
    // A fresh run on the folder whose start-up is to show `box` first.
    void prepara_avvio(const std::string& box) {
        fs::current_path(cartella_programma);
        boxes.reset();
        renderer.emplace();
        boxes.emplace();
        boxes->avviso(box);
    }
    // The start-up on a folder that another copy holds: one box, then the
    // end, before any database is opened.
    void avvio_rifiutato() {
        prepara_avvio("Un'altra copia di Mangora sta già lavorando sulla cartella");
        EXPECT_THROW(Main(), ui::FineProgramma);
        EXPECT_TRUE(boxes->finiti());
        EXPECT_FALSE(db_alimenti.aperto());
        EXPECT_FALSE(db_par_fab.aperto());
    }
    // "Nuova razione" from the launcher, its first group, the workspace
    // and the set closed: the commands on the feed database and on the
    // set's working copy are on.
    void razione_chiusa() {
        nuova_razione();
        if (HasFatalFailure()) return;
        premi(MDIalimenti.Command5);
        boxes->si_no_annulla("", ui::risposta_no);
        voce("Chiudi_razione")->trigger();
        aspetta();
        ASSERT_TRUE(boxes->finiti());
    }
};

// A second copy of the program, started by a test of this file on the
// folder that test names; outside such a test, nothing.
class AltraCopia : public CartellaInUso {
protected:
    void SetUp() override {
        const char* c = std::getenv(cartella_del_riavvio);
        if (!c) GTEST_SKIP() << "started by a test of the program folder";
        cartella_programma = c;
    }
};

TEST_F(AltraCopia, Rifiutata) { avvio_rifiutato(); }

// The program started and left running until its process is killed (or,
// should the test that started it be gone, for ten minutes).
TEST_F(AltraCopia, AvviataFinoAllaFine) {
    avvia();
    std::ofstream(cartella_programma + "avviata.txt") << "1";
    std::this_thread::sleep_for(std::chrono::minutes(10));
}

// The program runs on the folder; a second copy started there is refused
// with its box and touches no file.
TEST_F(CartellaInUso, SecondaCopiaRifiutata) {
    avvia();
    const std::string database = cartella.file("analisi.mdb");
    const std::string prima = byte_di(database);
    QProcess p;
    avvia_copia(p, "Rifiutata");
    ASSERT_TRUE(p.waitForFinished(300000));
    const std::string uscita = p.readAll().toStdString();
    EXPECT_EQ(p.exitCode(), 0) << uscita;
    EXPECT_NE(uscita.find("[  PASSED  ] 1 test"), std::string::npos) << uscita;
    EXPECT_TRUE(byte_di(database) == prima) << "Data-base cambiato";
    EXPECT_TRUE(db_alimenti.aperto());
}

// A copy killed while it ran holds the folder no more: the next start
// opens it with no box; while it ran, a start there was refused.
TEST_F(CartellaInUso, CopiaUccisaNonLasciaLaCartellaBloccata) {
    QProcess p;
    avvia_copia(p, "AvviataFinoAllaFine");
    const std::string avviata = cartella_programma + "avviata.txt";
    for (int i = 0; i < 3000 && !fs::exists(avviata) && p.state() == QProcess::Running; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(fs::exists(avviata)) << p.readAll().toStdString();
    avvio_rifiutato();
    p.kill();
    ASSERT_TRUE(p.waitForFinished(60000));
    avvia();
    EXPECT_TRUE(db_alimenti.aperto());
    EXPECT_EQ(MDIalimenti.Label2.Caption(), "DB attivo : " + cartella_programma + "analisi.mdb");
}

// What another writer could do to a compacted copy before it replaces the
// file: empty it, cut it short, take a row of each table, drop a table.
void ogni_tabella(const std::string& copia, const std::function<std::string(const std::string&)>& sql) {
    db::Database d = db::Database::apri(copia);
    for (const std::string& t : d.tabelle()) d.esegui(sql("\"" + t + "\""));
}
const std::pair<const char*, std::function<void(const std::string&)>> guasti[] = {
    {"vuota", [](const std::string& f) { fs::resize_file(f, 0); }},
    {"troncata", [](const std::string& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
    {"righe perse",
     [](const std::string& f) {
         ogni_tabella(f, [](const std::string& t) { return "DELETE FROM " + t + " WHERE rowid = (SELECT max(rowid) FROM " + t + ")"; });
     }},
    {"tabella persa",
     [](const std::string& f) {
         db::Database d = db::Database::apri(f);
         d.esegui("DROP TABLE \"" + d.tabelle().back() + "\"");
     }},
};

// "Compatta Data-base" and "Compatta file set razioni in uso" whose copy
// comes out bad: the box says so, the file compacted stays as it was, no
// backup is made, no scratch file stays, and the program goes on with it.
TEST_F(CartellaInUso, CompattazioneConCopiaGuastaLasciaIlFile) {
    avvia();
    razione_chiusa();
    const struct {
        const char* voce;
        const char* domanda;
        std::string file;
    } comandi[] = {
        {"compatta_data_base", "prima di procedere alla compattazione", cartella.file("analisi.mdb")},
        {"compatta_file_razioni_uso", "Vuoi compattare il file del set di razioni in uso", cartella.file("alfarazi.mdb")},
    };
    for (const auto& c : comandi) {
        for (const auto& [guasto, fai] : guasti) {
            SCOPED_TRACE(std::string(c.voce) + ": copia " + guasto);
            const std::string prima = byte_di(c.file);
            db::prova_copia_compattata = fai;
            boxes->ok_annulla(c.domanda, ui::risposta_ok).avviso("non è integra: il file non è stato sostituito");
            ASSERT_TRUE(voce(c.voce)->isEnabled());
            voce(c.voce)->trigger();
            aspetta();
            EXPECT_TRUE(boxes->finiti());
            EXPECT_TRUE(byte_di(c.file) == prima) << "file cambiato";
            EXPECT_FALSE(fs::exists(cartella.file("analisi.bak")));
            EXPECT_FALSE(fs::exists(cartella.file("tempor.mdb")));
        }
    }
    db::prova_copia_compattata = nullptr;
    EXPECT_TRUE(db_alimenti.aperto());
    // A sound copy replaces the feed database, the old one kept as backup.
    const std::string prima = byte_di(cartella.file("analisi.mdb"));
    boxes->ok_annulla("prima di procedere alla compattazione", ui::risposta_ok);
    voce("compatta_data_base")->trigger();
    aspetta();
    EXPECT_TRUE(boxes->finiti());
    EXPECT_TRUE(byte_di(cartella.file("analisi.bak")) == prima) << "copia .bak diversa";
}

// Files in the program folder and its subfolders: what a killed save and a
// killed download left (the temporary files they write, made here as they
// make them) and the scratch "tempor.mdb"; and the user's own files, some
// of them looking like leftovers.
struct FileDiProva {
    std::vector<std::string> avanzi;
    std::vector<std::string> dell_utente;
};
FileDiProva crea_file_di_prova(const CartellaProgramma& cartella) {
    FileDiProva f;
    f.dell_utente = {"appunti.tmp2024", "foto.tmp1", "razioni/vecchia.r50.tmp7", "database/listino.pdf.scaricato",
                     "analisi.mdb.tmp123456", "note.tmp", "mia.scaricato.txt", "Razioni.r50", "database/appunti.txt",
                     ".mangora-tmp-123456", "analisi.mdb.mangora-tmp-12345", "analisi.mdb.mangora-tmp-1234567",
                     "analisi.mdb.mangora-tmp-12345x", "database/vecchi/analisi.mdb.mangora-tmp-123456"};
    for (const std::string& n : f.dell_utente) {
        fs::create_directories(fs::path(cartella.file(n)).parent_path());
        std::ofstream(cartella.file(n)) << "un file dell'utente";
    }
    for (const char* n : {"analisi.mdb", "database/DB-AB.mdb", "razioni/vecchia.r50"}) {
        const fs::path avanzo = crea_file_temporaneo(cartella.file(n));
        std::ofstream(avanzo) << "3 MB di un salvataggio interrotto";
        f.avanzi.push_back(fs::relative(avanzo, cartella.percorso()).string());
    }
    f.avanzi.insert(f.avanzi.end(), {"tempor.mdb", "tempor.mdb-journal"});
    for (const char* n : {"tempor.mdb", "tempor.mdb-journal"}) std::ofstream(cartella.file(n)) << "compattazione";
    return f;
}

// At start the program's own leftovers go from the program folder and its
// subfolders; every other file stays, whatever its name looks like.
TEST_F(CartellaInUso, AvvioTogliSoloGliAvanziDelProgramma) {
    const FileDiProva f = crea_file_di_prova(cartella);
    avvia();
    EXPECT_TRUE(boxes->finiti());
    for (const std::string& n : f.avanzi) EXPECT_FALSE(fs::exists(cartella.file(n))) << n;
    for (const std::string& n : f.dell_utente) EXPECT_TRUE(fs::exists(cartella.file(n))) << n;
    EXPECT_TRUE(db_alimenti.aperto());
}

// A writable folder whose file system refuses locks: the user is told that
// a second copy cannot be detected, the program goes on, and nothing is
// cleared, since another copy may be writing it.
TEST_F(CartellaInUso, BloccoRifiutatoLoDiceEVaAvantiSenzaTogliereNulla) {
    const FileDiProva f = crea_file_di_prova(cartella);
    prova_blocco = [](const std::string&) { return ENOLCK; };
    prepara_avvio("Impossibile bloccare la cartella del programma\r" + cartella_programma +
                  "\rUn'altra copia di Mangora aperta sulla stessa cartella non potrà essere rilevata.");
    Main();
    aspetta();
    EXPECT_TRUE(boxes->finiti());
    EXPECT_EQ(boxes->mostrati.front().titolo, "Avvertimento");
    for (const auto* elenco : {&f.avanzi, &f.dell_utente})
        for (const std::string& n : *elenco) EXPECT_TRUE(fs::exists(cartella.file(n))) << n;
    EXPECT_TRUE(db_alimenti.aperto());
    EXPECT_EQ(MDIalimenti.Label2.Caption(), "DB attivo : " + cartella_programma + "analisi.mdb");
}

}  // namespace
}  // namespace mangora::test
