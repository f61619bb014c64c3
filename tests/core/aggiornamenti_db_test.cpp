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

// A definition table takes the print-selection fields only while it has
// fewer than 6 fields; the other two upgrades look for their field by name.
TEST_F(AggiornamentiDb, LaLarghezzaDiOgniTabellaDecideICampiDiStampa) {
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
            const bool stretta = std::string(t) != "param_class" || c.campi_stampa;
            EXPECT_EQ(ha(campi, "0") && ha(campi, "14"), stretta) << t;
            ASSERT_GE(campi.size(), 2u);
            EXPECT_EQ(campi[campi.size() - 2], "Brill") << t;
            EXPECT_EQ(campi.back(), "Brill-Fattore") << t;
        }
    }
    EXPECT_TRUE(dialoghi.mostrati.empty());
}

// An upgrade that stopped half way (some definition tables with the new
// fields, others without) is completed at the next opening: each table
// gets what it lacks, once.
TEST_F(AggiornamentiDb, UnAggiornamentoAMetaVieneCompletato) {
    const auto stampa = campi_numerati(0, 14, db::Tipo::Integer);
    const std::vector<db::DefCampo> brill = {{"Brill", db::Tipo::Text, 20}};
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, std::vector<db::DefCampo>>> gia_aggiunti;
    };
    const Caso casi[] = {
        {"campi di stampa a meta in param_calc", {{"param_calc", {stampa.begin(), stampa.begin() + 8}}}},
        {"param_class aggiornata, le altre no", {{"param_class", stampa}, {"param_class", brill}}},
        {"Brill in param_inp soltanto", {{"param_inp", stampa}, {"param_inp", brill}}},
    };
    int n = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto file = cartella.file("m" + std::to_string(++n) + ".mdb");
        crea_db_vecchio(file);
        {
            auto d = db::Database::apri(file);
            for (const auto& [tabella, campi] : c.gia_aggiunti)
                for (const auto& campo : campi) d.aggiungi_campo(tabella, campo);
        }
        db_attivo = file;
        Apri_db1();
        for (int k = 1; k <= 4; ++k) EXPECT_TRUE(tab_param[k].aperto()) << k;
        for (const char* t : {"param_class", "param_inp", "param_puri", "param_calc"}) {
            auto campi = nomi_campi(db_alimenti, t);
            for (const std::string nome : {"0", "7", "8", "14", "Brill", "Brill-Fattore"})
                EXPECT_EQ(std::count(campi.begin(), campi.end(), nome), 1) << t << " " << nome;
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
// then fails where it reads the closed "param_class". A field named "brill"
// holds the place of "Brill": the engine compared field names without
// regard to case.
TEST_F(AggiornamentiDb, UnAggiornamentoFallitoNonLasciaTabelleAMeta) {
    crea_db_vecchio(cartella.file("a.mdb"));
    {
        auto d = db::Database::apri(cartella.file("a.mdb"));
        for (const char* t : {"param_class", "param_inp", "param_puri", "param_calc"})
            for (const auto& c : campi_numerati(0, 14, db::Tipo::Integer)) d.aggiungi_campo(t, c);
        d.aggiungi_campo("param_calc", {"brill", db::Tipo::Text, 20});
    }
    db_attivo = cartella.file("a.mdb");
    dialoghi.avviso("Errore nella sub add_field_brill\r3191").avviso("Errore nella sub Apri_db1\r");
    Apri_db1();
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_FALSE(tab_param[1].aperto());
    for (const char* t : {"param_class", "param_inp", "param_puri"})
        EXPECT_FALSE(ha(nomi_campi(db_alimenti, t), "Brill")) << t;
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
