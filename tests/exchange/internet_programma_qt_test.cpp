// The exchange on the running program, drawn by Qt off screen, its settings
// pointing at the group's local FTP server and web space: the menu command
// uploads and downloads behind the wait box, the feed database is open
// again, the program goes on working, and the downloaded common database
// opens as the active one.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "core/database_alimenti.h"
#include "core/stato.h"
#include "engine/stato.h"
#include "exchange/internet.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "platform/net/net.h"
#include "support/avvio_programma.h"
#include "support/programma_qt.h"
#include "scambio_di_prova.h"

namespace mangora {
namespace {

namespace fs = std::filesystem;

// No session bus for this process: the system's secret store does not
// answer, as where the program runs without a desktop session, and a
// developer's own keyring is never touched.
const bool senza_bus = setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/mangora-bus", 1) == 0;

class ScambioNelProgramma : public test::ProgrammaQt {
protected:
    ~ScambioNelProgramma() override {
        prova_ora_scambio = nullptr;
        net::imposta_certificati("");
    }
    test::ServerFtp ftp{true, test::utente_ftp, test::password_ftp_prova};
    test::ServerHttp http;
};

TEST_F(ScambioNelProgramma, ImportaEsportaDBInternetDalMenu) {
    ASSERT_TRUE(senza_bus);
    const fs::path programma = cartella.percorso();
    fs::create_directories(programma / "database");
    fs::copy_file(programma / "analisi.mdb", programma / "database" / "Analisi.mdb");
    fs::create_directories(ftp.radice() / "Mangora" / "DataBase");
    fs::create_directories(http.radice() / "Mangora" / "DataBase");
    fs::copy_file(test::cartella_spedita() / "analisi.mdb", http.radice() / "Mangora" / "DataBase" / "DB-AB.MDB");
    test::scrivi_file_prova(programma / "imp_internet", ftp.server() + "\n" + test::utente_ftp + "\n" +
                                                             http.indirizzo() + "\n\n");
    net::imposta_certificati(ftp.file_ca());
    prova_ora_scambio = [] {
        std::tm t{};
        t.tm_mday = 3, t.tm_mon = 2, t.tm_year = 125, t.tm_hour = 9, t.tm_min = 5;
        return t;
    };
    nome_utente = "Utente Prova";
    const std::string attivo = db_attivo;

    ASSERT_TRUE(MDIalimenti.Importa_esporta_DB_Internet.Enabled());
    boxes.ok_annulla("Attivare il collegamento Internet per procedere.", ui::risposta_ok)
        .input_box("Acronimo del gruppo di utenti", std::string("ab"))
        .si_no("Sono stati aggiunti nuovi alimenti nel databse dopo l'ultimo collegamento?", ui::risposta_si)
        .password("Password dell'account FTP", std::string(test::password_ftp_prova))
        .avviso("DataBase utente copiato in Internet")
        .avviso("DataBase comune aggiornato da Internet");
    MDIalimenti.Importa_esporta_DB_Internet.Click();
    aspetta();
    EXPECT_TRUE(boxes.finiti());

    EXPECT_EQ(test::leggi_file(ftp.radice() / "Mangora" / "DataBase" / test::nome_remoto_atteso),
              test::leggi_file(programma / "database" / "Analisi.mdb"));
    EXPECT_EQ(test::leggi_file(programma / "database" / "DB-AB.mdb"),
              test::leggi_file(test::cartella_spedita() / "analisi.mdb"));
    // The same feed database open again, with the species tables the
    // workspaces read.
    EXPECT_EQ(db_attivo, attivo);
    EXPECT_TRUE(db_alimenti.aperto() && tab_param[1].aperto() && tab_dati[1].aperto() && tab_ord_par.aperto());
    EXPECT_TRUE(tab_ord_specie.aperto() && tab_limiti_specie.aperto());
    test::fotografa(renderer, "scambio_internet.png");

    // The program goes on: a ration set with its group opens on it.
    test::nuovo_set_con_gruppo(boxes);
    EXPECT_EQ(modo_lavoro, 8);
    EXPECT_TRUE(boxes.finiti());

    // The downloaded common database opens as the active one, as
    // "Apri Data-Base" opens a chosen feed database.
    db_attivo = (programma / "database" / "DB-AB.mdb").string();
    Apri_db1();
    EXPECT_TRUE(db_alimenti.aperto() && tab_dati[1].aperto());
    EXPECT_EQ(db_alimenti.percorso(), db_attivo);
    EXPECT_GT(tab_dati[1].record_count(), 0);
    EXPECT_TRUE(boxes.finiti());
}

// "Annulla" on the wait box, from the menu command: the upload to a server
// that never answers is stopped and the user told that the file on the
// server may be incomplete; the download from a server that drips is
// stopped and nothing replaced; the feed database is open again.
TEST_F(ScambioNelProgramma, AnnullaSulBoxDiAttesaFermaInvioERicezione) {
    ASSERT_TRUE(senza_bus);
    const fs::path programma = cartella.percorso();
    fs::create_directories(programma / "database");
    fs::copy_file(programma / "analisi.mdb", programma / "database" / "Analisi.mdb");
    test::ServerMuto muto;
    test::ServerGocciola gocciola;
    test::scrivi_file_prova(programma / "imp_internet", "127.0.0.1:" + std::to_string(muto.porta()) + "\n" +
                                                             test::utente_ftp + "\n" + gocciola.indirizzo() + "\n\n");
    test::scrivi_file_prova(programma / "GruppoLavoro", "AB\n");
    int annullati = 0;
    QTimer premi_annulla;
    QObject::connect(&premi_annulla, &QTimer::timeout, [&] {
        if (QWidget* vista = QApplication::activeModalWidget())
            for (auto* b : vista->findChildren<QPushButton*>())
                if (b->text() == "Annulla" && b->isEnabled()) {
                    b->click();
                    ++annullati;
                }
    });
    premi_annulla.start(400);
    const auto inizio = std::chrono::steady_clock::now();
    boxes.ok_annulla("Attivare il collegamento Internet per procedere.", ui::risposta_ok)
        .si_no("Sono stati aggiunti nuovi alimenti nel databse dopo l'ultimo collegamento?", ui::risposta_si)
        .password("Password dell'account FTP", std::string(test::password_ftp_prova))
        .ok("Invio del DataBase utente annullato: il file sul server potrebbe essere incompleto")
        .ok("Aggiornamento del DataBase comune annullato: nessun file è stato sostituito");
    MDIalimenti.Importa_esporta_DB_Internet.Click();
    aspetta();
    premi_annulla.stop();
    EXPECT_TRUE(boxes.finiti());
    EXPECT_EQ(annullati, 2);
    EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::seconds(20));
    EXPECT_EQ(test::contenuto_cartella(programma / "database").size(), 1u);  // Analisi.mdb alone
    EXPECT_TRUE(db_alimenti.aperto() && tab_dati[1].aperto());
}

}  // namespace
}  // namespace mangora
