// The download of the group's common database from the local web space:
// the target, its one copy, and what never replaces a file.
#include <gtest/gtest.h>

#include <filesystem>

#include "exchange/internet.h"
#include "platform/file_testo.h"
#include "platform/net/net.h"
#include "scambio_di_prova.h"

namespace mangora {
namespace {

namespace fs = std::filesystem;
using test::ScambioDiProva;

class Ricezione : public ScambioDiProva {
protected:
    Ricezione() {
        avvia_http();
        scrivi_impostazioni();
    }
    fs::path obiettivo() const { return cartella_db() / "DB-AB.mdb"; }
    fs::path copia() const { return cartella_db() / "DB-ab-copia2.mdb"; }
};

TEST_F(Ricezione, PrimaSecondaETerzaVolta) {
    const fs::path sul_server = comune_sul_server("AB");
    std::string versioni[4];
    for (int v = 1; v <= 3; ++v) {
        SCOPED_TRACE(v);
        test::crea_db_comune(sul_server, v);
        versioni[v] = test::leggi_file(sul_server);
        d.avviso("DataBase comune aggiornato da Internet");
        leggi_internet("ab", 1);
        EXPECT_EQ(test::leggi_file(obiettivo()), versioni[v]);
        // The first has no previous version; then the one before is the copy.
        if (v == 1) {
            EXPECT_FALSE(fs::exists(copia()));
        } else {
            EXPECT_EQ(test::leggi_file(copia()), versioni[v - 1]);
        }
        fs::remove(sul_server);
    }
    // The address and the target in capitals, the copy as typed; no scratch file left.
    EXPECT_TRUE(http->richieste().front().starts_with("/Mangora/DataBase/DB-AB.MDB "));
    auto file = test::contenuto_cartella(cartella_db());
    EXPECT_EQ(file.size(), 3u);  // Analisi.mdb, the target, the copy
}

// A fetch that brings nothing changes nothing and says nothing; what is not
// a feed database is thrown away with a box; the files stay as they were.
TEST_F(Ricezione, CioCheNonEUnDatabaseNonSostituisceNulla) {
    test::crea_db_comune(obiettivo(), 1);
    test::crea_db_comune(copia(), 0);
    struct Caso {
        const char* nome;
        const char* sul_server;  // nullptr: no file (404)
        bool box;
    };
    for (const Caso& k : {Caso{"404", nullptr, false},
                          Caso{"pagina HTML con 200", "<html><body>Errore: pagina non trovata</body></html>", true},
                          Caso{"file vuoto", "", true}}) {
        SCOPED_TRACE(k.nome);
        fs::remove(comune_sul_server("AB"));
        if (k.sul_server) test::scrivi_file_prova(comune_sul_server("AB"), k.sul_server);
        const auto prima = test::contenuto_cartella(cartella_db());
        test::DialoghiScriptati box;
        if (k.box)
            box.ok("DataBase comune non aggiornato da Internet: il file ricevuto non è un Data-base alimenti");
        leggi_internet("ab", 1);
        EXPECT_TRUE(box.finiti());
        EXPECT_EQ(box.mostrati.size(), k.box ? 1u : 0u);
        EXPECT_EQ(test::contenuto_cartella(cartella_db()), prima);
    }
}

TEST_F(Ricezione, SenzaAvvisoConInterruttoreZeroEConLaSondaPrima) {
    test::crea_db_comune(comune_sul_server("AB"), 1);
    test::scrivi_file_prova(http->radice() / "logo.gif", "GIF89a");
    scrivi_impostazioni(http->indirizzo() + "/logo.gif");
    leggi_internet("AB", 0);
    EXPECT_TRUE(fs::exists(obiettivo()));
    auto richieste = http->richieste();
    ASSERT_EQ(richieste.size(), 2u);
    EXPECT_TRUE(richieste[0].starts_with("/logo.gif"));
    EXPECT_TRUE(richieste[1].starts_with("/Mangora/DataBase/DB-AB.MDB"));

    // A probe that fails is not reported; the download runs all the same.
    scrivi_impostazioni("http://127.0.0.1:1/logo.gif");
    d.avviso("DataBase comune aggiornato da Internet");
    leggi_internet("AB", 1);
    EXPECT_TRUE(fs::exists(copia().parent_path() / "DB-AB-copia2.mdb"));
}

TEST_F(Ricezione, LaCartellaDatabaseSiTrovaSenzaRiguardoAlleMaiuscole) {
    fs::rename(cartella_db(), cartella.percorso() / "DataBase");
    test::crea_db_comune(comune_sul_server("AB"), 1);
    d.avviso("DataBase comune aggiornato da Internet");
    leggi_internet("ab", 1);
    EXPECT_TRUE(fs::exists(cartella.percorso() / "DataBase" / "DB-AB.mdb"));
    EXPECT_FALSE(fs::exists(cartella_db()));
}

// A file that cannot take its place: the procedure's two boxes, and the
// previous version kept.
TEST_F(Ricezione, UnErroreDiScritturaHaIDueBoxELaVersionePrecedenteResta) {
    test::crea_db_comune(obiettivo(), 1);
    const std::string vecchio = test::leggi_file(obiettivo());
    test::crea_db_comune(comune_sul_server("AB"), 2);
    fs::create_directories(copia());  // a folder where the copy must go
    d.stop("ERRORE: ").avviso("Errore nella sub leggi_internet");
    leggi_internet("ab", 1);
    EXPECT_EQ(test::leggi_file(obiettivo()), vecchio);
    for (const auto& [nome, contenuto] : test::contenuto_cartella(cartella_db())) EXPECT_FALSE(e_file_temporaneo(nome)) << nome;
}

// A common database larger than the maximum is stopped with a box; the
// files stay as they were and no scratch file is left.
TEST_F(Ricezione, UnFileOltreLaDimensioneMassimaNonSostituisceNulla) {
    test::crea_db_comune(obiettivo(), 1);
    test::scrivi_file_prova(comune_sul_server("AB"), std::string(3 * 1024 * 1024, 'x'));
    const auto prima = test::contenuto_cartella(cartella_db());
    net::imposta_dimensione_massima(1024 * 1024);
    d.ok("DataBase comune non aggiornato da Internet: Il file da ricevere supera la dimensione massima di 1 MB: "
         "scaricamento interrotto");
    leggi_internet("ab", 1);
    net::imposta_dimensione_massima(net::dimensione_massima_scaricamento);
    EXPECT_TRUE(d.finiti());
    EXPECT_EQ(test::contenuto_cartella(cartella_db()), prima);
}

}  // namespace
}  // namespace mangora
