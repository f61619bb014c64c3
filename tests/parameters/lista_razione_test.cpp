#include "parameters/lista_razione.h"

#include "banco_parametri.h"
#include "parameters/catalogo.h"
#include "parameters/ordine_parametri.h"

namespace mangora {
namespace {

using namespace test;

// A catalogue of `inp` input and `calc` calculated parameters, numbered,
// ordered and with field numbers all alike (I1.., C1..), and an order table
// "ord_BOVINI" with the given rows; the profile is "Base".
class ListaRazione : public BancoParametri {
protected:
    void prepara(int inp, int calc, const std::vector<RigaOrdineSpecie>& righe,
                 std::vector<RigaParametro> parametri_inp = {}) {
        if (parametri_inp.empty()) parametri_inp = parametri_numerati("I", inp, 100);
        auto parametri_calc = parametri_numerati("C", calc, 100);
        for (int n = 1; n <= 100; ++n) {
            parametri_inp[n - 1].esp_alim = n <= 50 ? 1 : -2;
            parametri_inp[n - 1].esp_concentr = n <= 50 ? -1 : 2;
            parametri_calc[n - 1].esp_alim = 0;
            parametri_calc[n - 1].esp_concentr = 3;
        }
        crea_tabella_parametri(feed, "param_class", parametri_numerati("K", 1));
        crea_tabella_parametri(feed, "param_inp", parametri_inp);
        crea_tabella_parametri(feed, "param_puri", parametri_numerati("P", 1));
        crea_tabella_parametri(feed, "param_calc", parametri_calc);
        std::map<int, std::string> ordine;
        for (int s = 1; s <= 100; ++s) {
            ordine[s] = "I" + std::to_string(s);
            ordine[200 + s] = "C" + std::to_string(s);
        }
        crea_ord_par(feed, ordine);
        crea_ord_specie(feed, "BOVINI", righe);
        apri_tabelle_parametri(feed);
        Ord_par();
        paramsp();
        tab_ord_specie = feed.apri_tabella("ord_BOVINI");
        tecnico_attivo = "Base";
    }
};

TEST_F(ListaRazione, RigheDellaListaPoiGliAltriParametriAttivi) {
    prepara(8, 80, {{2, "ordine", "Base", {1, 6, 177, 7, 102}}, {1, "ordine", "Base", {2}}});
    ord_par_raz("2", 0, "ordine");

    EXPECT_EQ(n_param_raz, 5);
    const int attesi_slot[] = {0, 1, 6, 77, 7, 2};
    const int attesi_tipo[] = {0, 2, 2, 4, 2, 4};
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(slot_par_raz[r], attesi_slot[r]) << r;
        EXPECT_EQ(tipo_par_raz[r], attesi_tipo[r]) << r;
    }
    EXPECT_EQ(pos_par_raz[1], 1);
    EXPECT_EQ(pos_par_raz[6], 2);
    EXPECT_EQ(pos_par_raz[177], 3);
    EXPECT_EQ(pos_par_raz[7], 4);
    EXPECT_EQ(pos_par_raz[102], 5);
    EXPECT_EQ(riga_par_ottimizzazione, 2);
    EXPECT_EQ(esp_alim_raz[1], 1);
    EXPECT_EQ(esp_concentr[1], -1);
    EXPECT_EQ(esp_concentr[3], 3);

    // Appended: input 2, 3, 4, 5, 8, then calculated 1, 3, 4 ... 76, 78 ... 80.
    EXPECT_EQ(n_righe_par_raz, 5 + 5 + 78);
    EXPECT_EQ(pos_par_raz[2], 6);
    EXPECT_EQ(slot_par_raz[6], 2);
    EXPECT_EQ(tipo_par_raz[6], 2);
    EXPECT_EQ(pos_par_raz[8], 10);
    EXPECT_EQ(pos_par_raz[101], 11);
    EXPECT_EQ(tipo_par_raz[11], 4);
    EXPECT_EQ(pos_par_raz[103], 12);
    EXPECT_EQ(pos_par_raz[180], n_righe_par_raz);
    EXPECT_EQ(pos_par_raz[9], 0);    // input 9 is not active
    EXPECT_EQ(pos_par_raz[181], 0);

    EXPECT_EQ(n_voci_maschera[3], 5);
    EXPECT_EQ(n_voci_maschera[4], 5);
    EXPECT_EQ(categoria_par_raz, 2.0f);
    EXPECT_EQ(rapporto_righe_indicatori[4], "177-C77     ");
    EXPECT_EQ(rapporto_righe_indicatori[8], "007-I7-02");
    EXPECT_EQ(rapporto_righe_indicatori[9], "007-I7-02");
}

TEST_F(ListaRazione, SecondaChiamataSenzaForzaNonLeggeNulla) {
    prepara(10, 10, {{3, "ordine", "Base", {1, 6, 2}}, {3, "sintetica", "Base", {1}}});
    ord_par_raz(3, 0, "ordine");
    ASSERT_EQ(n_param_raz, 3);
    tab_ord_specie = db::Recordset();  // a read would now fail
    ord_par_raz("3", 0, "sintetica");
    EXPECT_EQ(n_param_raz, 3);
    EXPECT_TRUE(d.mostrati.empty());

    tab_ord_specie = feed.apri_tabella("ord_BOVINI");
    ord_par_raz("3", 1, "sintetica");
    EXPECT_EQ(n_param_raz, 1);
}

TEST_F(ListaRazione, TipoDiListaSenzaRiguardoAMaiuscole) {
    prepara(10, 10, {{1, "sintetica", "Base", {1, 2}}, {2, "Sintetica", "Base", {1, 2, 3}}});
    for (auto [categoria, tipo, attese] : {std::tuple{1, "Sintetica", 2}, std::tuple{2, "sintetica", 3}}) {
        ord_par_raz(categoria, 1, tipo);
        EXPECT_EQ(n_param_raz, attese) << tipo;
    }
}

struct CasoLista {
    const char* descrizione;
    std::vector<int> codici;
    int calcolati;  // active calculated parameters (100 input ones)
    int n_param_raz, n_righe_par_raz;
    std::vector<std::pair<int, int>> posizioni;  // code → row
};

TEST_F(ListaRazione, CasiLimiteDellaLista) {
    const CasoLista casi[] = {
        {"campo 1 = 0: tutto aggiunto", {0, 1, 2}, 100, 0, 200, {{1, 1}, {2, 2}, {101, 101}, {200, 200}}},
        {"codici 100 e 200", {100, 200}, 100, 2, 200, {{100, 1}, {200, 2}, {1, 3}, {101, 102}}},
        {"lo stesso codice due volte punta alla riga successiva", {1, 2, 1}, 97, 3, 198, {{1, 3}, {2, 2}, {3, 4}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.descrizione);
        feed = db::Database::crea(cartella.file(std::to_string(c.n_param_raz) + ".mdb"));
        azzera_stato_parameters();
        prepara(100, c.calcolati, {{1, "ordine", "Base", c.codici}});
        ord_par_raz(1, 1, "ordine");
        EXPECT_EQ(n_param_raz, c.n_param_raz);
        EXPECT_EQ(n_voci_maschera[3], c.n_param_raz);
        EXPECT_EQ(n_righe_par_raz, c.n_righe_par_raz);
        for (auto [codice, r] : c.posizioni) EXPECT_EQ(pos_par_raz[codice], r) << codice;
    }
}

TEST_F(ListaRazione, VoceFuoriOrdineHaUnaRigaMaNessunCodiceEVieneAggiuntaDiNuovo) {
    prepara(10, 0, {{1, "ordine", "Base", {1, 4}}});
    nome_breve_par[2][4] = "Fuori   ";  // parameter 4's abbreviation is in no slot
    ord_par_raz(1, 1, "ordine");
    EXPECT_EQ(n_param_raz, 2);
    EXPECT_EQ(slot_par_raz[2], 4);
    EXPECT_EQ(pos_par_raz[4], 5);  // appended after inputs 2 and 3
    EXPECT_EQ(slot_par_raz[5], 4);
    EXPECT_EQ(n_righe_par_raz, 11);
}

TEST_F(ListaRazione, OltreDuecentoRigheSiFermaConLErrore) {
    std::vector<int> codici;  // 150 entries, 100 parameters: 100 calculated ones still to append
    for (int c = 1; c <= 100; ++c) codici.push_back(c);
    for (int c = 1; c <= 50; ++c) codici.push_back(c);
    prepara(100, 100, {{1, "ordine", "Base", codici}});
    categoria_par_raz = 7;
    d.avviso("Errore nella sub ord_par_raz\r9");
    ord_par_raz(1, 0, "ordine");
    EXPECT_EQ(n_param_raz, 150);
    EXPECT_EQ(n_righe_par_raz, 200);
    EXPECT_EQ(pos_par_raz[150], 200);  // calculated 1..50 fill rows 151..200
    EXPECT_EQ(slot_par_raz[200], 50);
    EXPECT_EQ(tipo_par_raz[200], 4);
    EXPECT_EQ(pos_par_raz[151], 0);
    EXPECT_EQ(categoria_par_raz, 7.0f);  // the build did not complete
    EXPECT_EQ(n_voci_maschera[3], 0);
}

TEST_F(ListaRazione, RigaMancanteSiSegnalaESiUsanoTuttiIParametri) {
    prepara(5, 5, {{1, "ordine", "Base", {1, 2}}, {2, "ordine", "Altro", {3, 4}}});
    d.avviso("della categoria 2 per il profilo \"Base\"");
    ord_par_raz(2, 1, "ordine");
    ASSERT_EQ(d.mostrati.size(), 1u);
    EXPECT_EQ(d.mostrati[0].titolo, "Elenco parametri");
    EXPECT_EQ(n_param_raz, 0);
    EXPECT_EQ(n_righe_par_raz, 10);
    EXPECT_EQ(pos_par_raz[1], 1);
    EXPECT_EQ(pos_par_raz[105], 10);
    EXPECT_EQ(categoria_par_raz, 2.0f);
}

TEST_F(ListaRazione, CategoriaNonNumericaCostruisceEPoiSiFerma) {
    prepara(5, 5, {{1, "ordine", "Base", {1, 2}}});
    d.avviso("categoria 0").avviso("Errore nella sub ord_par_raz\r13");
    ord_par_raz("F", 1, "ordine");
    EXPECT_EQ(n_righe_par_raz, 10);
    EXPECT_EQ(categoria_par_raz, 0.0f);
    EXPECT_EQ(rapporto_righe_indicatori[8], "");
}

}  // namespace
}  // namespace mangora
