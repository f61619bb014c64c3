#include <gtest/gtest.h>

#include <algorithm>

#include "core/aggiornamenti_db.h"
#include "core/database_alimenti.h"
#include "core/stato.h"
#include "platform/errore.h"
#include "database_archivi_prova.h"
#include "support/fixture_db.h"
#include "parameters/stato.h"

namespace mangora {
namespace {

using test::ConDatabase;
using test::crea_db_vecchio;
using test::nomi_campi;
using test::righe_tabella;

bool ha(const std::vector<std::string>& campi, const std::string& nome) {
    return std::find(campi.begin(), campi.end(), nome) != campi.end();
}

using AggiornamentiDb = ConDatabase;

// Only the width of "param_class" decides on the print-selection fields; the
// other two upgrades look for their field by name.
TEST_F(AggiornamentiDb, LaLarghezzaDiParamClassDecideICampiDiStampa) {
    struct Caso {
        int campi_param_class;
        bool campi_stampa;
    };
    for (auto c : {Caso{5, true}, Caso{6, false}, Caso{8, false}}) {
        SCOPED_TRACE(c.campi_param_class);
        test::OpzioniDbVecchio o;
        o.campi_param_class = c.campi_param_class;
        const auto file = cartella.file("p" + std::to_string(c.campi_param_class) + ".mdb");
        crea_db_vecchio(file, o);
        db_attivo = file;
        Apri_db1();
        for (const char* t : {"param_class", "param_inp", "param_puri", "param_calc"}) {
            auto campi = nomi_campi(db_alimenti, t);
            EXPECT_EQ(ha(campi, "0") && ha(campi, "14"), c.campi_stampa) << t;
            ASSERT_GE(campi.size(), 2u);
            EXPECT_EQ(campi[campi.size() - 2], "Brill") << t;
            EXPECT_EQ(campi.back(), "Brill-Fattore") << t;
        }
    }
    EXPECT_TRUE(dialoghi.mostrati.empty());
}

TEST_F(AggiornamentiDb, DatiClassVieneAllargataFinoAlCampo50) {
    struct Caso {
        int campi;
        std::size_t dopo;
    };
    for (auto c : {Caso{20, 51}, Caso{51, 51}, Caso{55, 55}}) {
        SCOPED_TRACE(c.campi);
        test::OpzioniDbVecchio o;
        o.campi_dati_class = c.campi;
        const auto file = cartella.file("d" + std::to_string(c.campi) + ".mdb");
        crea_db_vecchio(file, o);
        db_attivo = file;
        Apri_db1();
        auto campi = nomi_campi(db_alimenti, "dati_class");
        ASSERT_EQ(campi.size(), c.dopo);
        for (std::size_t f = 1; f < campi.size(); ++f) EXPECT_EQ(campi[f], std::to_string(f));
    }
    EXPECT_TRUE(dialoghi.mostrati.empty());
}

TEST_F(AggiornamentiDb, OrdParSenzaOrdineBaseHa300RigheVuote) {
    crea_db_vecchio(cartella.file("a.mdb"));
    db_attivo = cartella.file("a.mdb");
    Apri_db1();  // the base order strings were never loaded
    auto ord = righe_tabella(db_alimenti, "ord_par");
    ASSERT_EQ(ord.size(), 300u);
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(ord[i][0].numero(), i + 1);
        EXPECT_EQ(ord[i][1], db::Valore(""));
    }
}

// A failure half-way through an upgrade of the definition tables leaves them
// as they were, so the next opening tries the upgrade again; this opening
// then fails where it reads the closed "param_class".
TEST_F(AggiornamentiDb, UnAggiornamentoFallitoNonLasciaTabelleAMeta) {
    crea_db_vecchio(cartella.file("a.mdb"));
    {
        auto d = db::Database::apri(cartella.file("a.mdb"));
        d.aggiungi_campo("param_calc", {"7", db::Tipo::Integer});
    }
    db_attivo = cartella.file("a.mdb");
    dialoghi.avviso("Errore nella sub add_field_db_campistampa\r3191").avviso("Errore nella sub Apri_db1\r");
    Apri_db1();
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_FALSE(tab_param[1].aperto());
    EXPECT_EQ(db_alimenti.campi("param_class").size(), 5u);
    EXPECT_EQ(db_alimenti.campi("param_inp").size(), 5u);
    EXPECT_EQ(db_alimenti.campi("param_calc").size(), 6u);
}

TEST_F(AggiornamentiDb, UnaTabellaCheNonSiRiempieNonRestaNelDatabase) {
    auto d = db::Database::crea(cartella.file("t.mdb"));
    EXPECT_THROW(crea_tabella_riempita(d, "prova", {{"n", db::Tipo::Integer}}, {{"n", {"n"}}},
                                       [](db::Recordset& rs) {
                                           for (int i = 1; i <= 5; ++i) {
                                               rs.add_new();
                                               rs("n") = i;
                                               rs.update();
                                           }
                                           throw Errore(err::campo_troppo_piccolo);
                                       }),
                 Errore);
    EXPECT_FALSE(d.esiste_tabella("prova"));
    auto rs = crea_tabella_riempita(d, "prova", {{"n", db::Tipo::Integer}}, {}, [](db::Recordset& rs) {
        rs.add_new();
        rs("n") = 7;
        rs.update();
    });
    EXPECT_TRUE(rs.aperto());
    EXPECT_EQ(righe_tabella(d, "prova").size(), 1u);
}

}  // namespace
}  // namespace mangora
