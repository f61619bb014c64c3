// Feed values into the masks and the refresh of the set's feeds: loading
// from the set or the feed database, the duplicate's mark, the record
// number a new feed reserves, the masks opened on a feed of the set, the
// recalculation of every feed and one feed refreshed from the database.
#include "alimenti_di_prova.h"
#include "core/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "sets/alimenti_set.h"
#include "sets/dati_in_maschera.h"
#include "sets/elenco_alimenti.h"
#include "sets/ricalcolo_alimenti.h"
#include "sets/stato.h"
#include "support/fixture_db.h"

namespace mangora::test {
namespace {

class DatiInMaschera : public AlimentiDiProva {
protected:
    ~DatiInMaschera() override { MDIalimenti.Combo2.Clear(); }
    static void carica(void (*caricatore)()) {
        for (int k = 1; k <= 4; ++k) {
            masc_attiva = static_cast<std::int16_t>(k);
            caricatore();
        }
    }
    // Records 1 to `ultimo` in "dati_class", in one transaction.
    void records(int ultimo, int salta = 0) {
        db::Transazione t(db_alimenti);
        for (int n = 1; n <= ultimo; ++n)
            if (n != salta) record(n, {}, {}, {}, {}, "1");
        t.conferma();
    }
};

TEST_F(DatiInMaschera, IValoriLettiSonoCopiatiComeSono) {
    alimento(7, "Fieno", 3, {{1, 88.0}, {3, 12.5}}, {}, {{2, 0.9}});
    alimento(8, "Paglia", 4, {{1, 90.0}, {3, -9.0}});
    pos_alimento_attivo = 7;
    carica(chiama_dati_raz);
    EXPECT_EQ(testi_masc[1][1], "Fieno");
    EXPECT_EQ(testi_masc[1][2], "");
    EXPECT_FLOAT_EQ(valori_masc[1][3], 12.5f);
    EXPECT_FLOAT_EQ(valori_masc[3][2], 0.9f);
    EXPECT_EQ(valori_masc[1][4], 0);
    pos_alimento_attivo = 8;
    carica(chiama_dati_raz);
    EXPECT_FLOAT_EQ(valori_masc[1][3], -9.0f);
    EXPECT_EQ(valori_masc[3][2], 0);

    pos_alimento_attivo = 9;
    dialoghi.avviso("Alimento non trovato");
    masc_attiva = 2;
    chiama_dati_raz();
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_FLOAT_EQ(valori_masc[1][1], 90.0f);
}

TEST_F(DatiInMaschera, IlDuplicatoMarcaIValoriPropri) {
    record(5, {{1, "Mais"}}, {{2, 2.34567}, {3, 0.001}, {4, 0.0005}}, {{46, 1.5}}, {{2, 3.45678}});
    modo_lavoro = 2;
    modo_formula = 1;
    nrec_corrente = 5;
    carica(chiamadati);
    EXPECT_FLOAT_EQ(valori_masc[1][2], 2.3451f);
    EXPECT_FLOAT_EQ(valori_masc[1][3], 0.001f);
    EXPECT_FLOAT_EQ(valori_masc[1][4], 0.0005f);
    EXPECT_FLOAT_EQ(valori_masc[2][46], 1.5001f);
    EXPECT_FLOAT_EQ(valori_masc[3][2], 3.45678f);

    modo_formula = 0;
    masc_attiva = 2;
    chiamadati();
    EXPECT_FLOAT_EQ(valori_masc[1][2], 2.34567f);
}

TEST_F(DatiInMaschera, UnRecordNuovoPrendeIlPrimoNumeroLibero) {
    records(402);
    modo_lavoro = 1;
    nrec_corrente = 0;
    masc_attiva = 1;
    chiamadati();
    EXPECT_EQ(nrec_corrente, 403);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(tab_dati[k].modo_modifica(), db::ModoModifica::aggiunta);

    // 401 and 402 are reserved even when missing.
    db_alimenti.esegui("DELETE FROM dati_class WHERE nrec >= 401");
    for (int k = 1; k <= 4; ++k) tab_dati[k].cancel_update();
    nrec_corrente = 0;
    chiamadati();
    EXPECT_EQ(nrec_corrente, 403);

    // Working mode 6 keeps the number.
    for (int k = 1; k <= 4; ++k) tab_dati[k].cancel_update();
    modo_lavoro = 6;
    nrec_corrente = 999;
    chiamadati();
    EXPECT_EQ(nrec_corrente, 999);
    EXPECT_EQ(tab_dati[3].modo_modifica(), db::ModoModifica::aggiunta);
}

TEST_F(DatiInMaschera, LeMaschereSiApronoSullAlimentoScelto) {
    alimento(7, "Fieno", 3, {{1, 88.0}});
    alimento(123, "Paglia", 4, {{1, 90.0}});
    MDIalimenti.Combo2.AddItem("Fieno - 7");
    MDIalimenti.Combo2.AddItem("Paglia - 123");
    titolo_file_set = "stalla.r50";
    std::vector<int> mostrate;
    aggancio_inser_dati = [&] { mostrate.push_back(masc_attiva); };
    for (const auto& [indice, posto, ss] : {std::tuple{0, 7, 88.0f}, {1, 123, 90.0f}}) {
        indice_alimento_edita = static_cast<std::int16_t>(indice);
        edita_alimenti();
        EXPECT_EQ(pos_alimento_attivo, posto);
        EXPECT_FLOAT_EQ(valori_masc[1][1], ss);
        EXPECT_EQ(tab_alimenti_set("posizione").numero(), posto);
    }
    EXPECT_EQ(mostrate, (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4}));
    EXPECT_EQ(masc_attiva, 1);
    EXPECT_EQ(MDIalimenti.Label2.Caption(), "File : stalla.r50 - Alimento : Paglia - 123");
    EXPECT_EQ(MDIalimenti.Label5.Caption(), "Paglia - 123");
    EXPECT_TRUE(dialoghi.mostrati.empty());
}

TEST_F(DatiInMaschera, IlRicalcoloCambiaSoloICalcolati) {
    // Crude protein 10 % on dry matter 90 %: the calculation writes calculated values.
    alimento(1, "Orzo", 3, {{1, 90.0}, {2, 10.0}, {3, 2.0}, {4, 5.0}, {5, 3.0}}, {{46, 1.0}}, {{1, 0.0}});
    alimento(2, "Senza calcolati", 4, {{1, 50.0}});
    scrivi_set("alimenti", "posizione", {2}, "posizione", 0);
    db_set.esegui("DELETE FROM dati_calc WHERE nrec = 2");
    alimento(3, "Monco", 5, {{1, 40.0}});
    db_set.esegui("DELETE FROM dati_puri WHERE nrec = 3");
    const auto prima = righe_tabella(db_set, "dati_inp", "nrec");
    const auto puri = righe_tabella(db_set, "dati_puri", "nrec");
    const auto alimenti = righe_tabella(db_set, "alimenti", "posizione");
    const auto calcolati = righe_tabella(db_set, "dati_calc", "nrec");
    modo_lavoro = 5;
    masc_attiva = 3;
    n_voci_maschera[2] = 7;

    dialoghi.avviso("Monco");
    ricalcola_alimenti_razione();
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_EQ(dialoghi.mostrati.at(0).testo.find("Senza"), std::string::npos);
    EXPECT_EQ(righe_tabella(db_set, "dati_inp", "nrec"), prima);
    EXPECT_EQ(righe_tabella(db_set, "dati_puri", "nrec"), puri);
    EXPECT_EQ(righe_tabella(db_set, "alimenti", "posizione"), alimenti);
    const auto dopo = righe_tabella(db_set, "dati_calc", "nrec");
    ASSERT_EQ(dopo.size(), 2u);
    EXPECT_NE(dopo[0], calcolati[0]);
    EXPECT_EQ(dopo[1], calcolati[1]);
    EXPECT_EQ(modo_lavoro, 5);
    EXPECT_EQ(masc_attiva, 3);
    EXPECT_EQ(n_voci_maschera[2], 7);
}

TEST_F(DatiInMaschera, AggiornaDaDatabaseTieneNomeEPosto) {
    alimento(4, "Formula mia", 9999, {{1, 85.0}, {100, 7.0}});
    record(12, {{1, "Erba"}}, {{1, 20.0}, {100, 3.0}}, {{1, 0.5}}, {{1, 0.8}});
    n_param_tipo[2] = 99;
    nomi_alimenti();
    pos_alimento_attivo = 4;
    attiva_alimento();
    aggiorna_dati_alimenti(1, 12);
    EXPECT_TRUE(dialoghi.mostrati.empty());
    EXPECT_EQ(set("alimenti", "posizione", {4}, "nome"), db::Valore("Formula mia"));
    EXPECT_EQ(set("alimenti", "posizione", {4}, "nrec"), db::Valore(12));
    EXPECT_EQ(set("alimenti", "posizione", {4}, "data_base"), db::Valore(db_attivo));
    EXPECT_EQ(set("dati_class", "nrec", {4}, "1"), db::Valore("Erba"));
    EXPECT_EQ(set("dati_inp", "nrec", {4}, "1"), db::Valore(20.0));
    EXPECT_EQ(set("dati_inp", "nrec", {4}, "100"), db::Valore(7.0));
    EXPECT_EQ(set("dati_calc", "nrec", {4}, "1"), db::Valore(0.8f));
}

}  // namespace
}  // namespace mangora::test
