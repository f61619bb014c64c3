#include "parameters/tabelle_fattori.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "banco_parametri.h"
#include "support/fixture_db.h"

namespace mangora {
namespace {

using db::Valore;

// Factor tables of species "BOVINI": row n of profile "QA" holds n × 100 + f
// in field "f" (the other profile 0.5 everywhere), field "9" of row 13 empty.
// Input parameters 1..3 keep their values in fields 5, 2 and 9, calculated
// parameters 1..2 in fields 1 and 7. Limits: the feed class ("FIENO",
// "MEDICA", "") with minimum 10 × r and maximum 10 × r + 5 of animal
// categories r = 1..10, and animal category "3" with 20 + r and 40 + r of
// feed categories 1..14.
class TabelleFattori : public test::BancoParametri {
protected:
    TabelleFattori() {
        specie_attiva = "BOVINI";
        tecnico_attivo = "QA";
        spazi_nomi = std::string(60, ' ');
        lung_spazi_nomi = 60;
        righe_masc = 10;
        prima_voce_maschera[2] = 1;
        std::vector<db::DefCampo> perc = {{"n", db::Tipo::Integer}, {"nome", db::Tipo::Text, 30}};
        for (auto& c : test::campi_numerati(1, 100, db::Tipo::Single)) perc.push_back(c);
        std::vector<std::vector<Valore>> righe;
        for (int n : {1, 2, 3, 11, 13, 23, 33, 43, 53, 63}) {
            std::vector<Valore> r = {n, "QA"}, altro = {n, "ALTRO"};
            for (int f = 1; f <= 100; ++f) {
                r.push_back(n * 100 + f);
                altro.push_back(0.5);
            }
            if (n == 13) r[2 + 8] = Valore();
            righe.push_back(r);
            righe.push_back(altro);
        }
        std::vector<db::DefIndice> indici = {{"nnome", {"n", "nome"}}};
        std::vector<db::DefCampo> limiti = {{"nome", db::Tipo::Text, 30}, {"categoria", db::Tipo::Text, 30},
                                            {"essenza", db::Tipo::Text, 20}, {"note", db::Tipo::Text, 80}};
        std::vector<Valore> classe = {"QA", "FIENO", "MEDICA", ""}, categoria = {"QA", "3", "", ""};
        for (int r = 1; r <= 14; ++r) {
            limiti.push_back({"min" + std::to_string(r), db::Tipo::Integer});
            limiti.push_back({"max" + std::to_string(r), db::Tipo::Integer});
            classe.push_back(r <= 10 ? Valore(10 * r) : Valore());
            classe.push_back(r <= 10 ? Valore(10 * r + 5) : Valore());
            categoria.push_back(20 + r);
            categoria.push_back(40 + r);
        }
        test::crea_tabelle(feed, {{"percBO1", perc, indici, righe},
                                  {"percBO3", perc, indici, righe},
                                  {"limiti_BOVINI", limiti, {{"n_cat_ess_note", {"nome", "categoria", "essenza", "note"}}},
                                   {{"QA", "PAGLIA", "", ""}, classe, categoria}}});
        db_alimenti = feed;
        tab_limiti_specie = feed.apri_tabella("limiti_BOVINI");
        n_param_tipo[2] = 3;
        n_param_tipo[4] = 2;
        campo_dati_par[2][1] = 5, campo_dati_par[2][2] = 2, campo_dati_par[2][3] = 9;
        campo_dati_par[4][1] = 1, campo_dati_par[4][2] = 7;
        nome_breve_par[2][1] = "SS      ";
        nome_breve_par[4][1] = "UFL     ";
        for (const char* t : {"1 - Parametri di input", "2 - Parametri calcolati"}) MDIalimenti.Combo2.AddItem(t);
        aggancio_visualnum1 = [this] { mostrate.push_back(masc_attiva); };
    }
    ~TabelleFattori() override { MDIalimenti.Combo2.Clear(); }

    // The factor mode with its offset and the animal category c; kind 2 or 4.
    static void modo_fattori(int modo, int c, int tipo = 2) {
        static const std::map<int, int> offset = {{42, 0}, {43, 10}, {44, 50}, {45, 30}};
        // The kind chosen outside any mode: in a factor mode the choice loads itself.
        modo_lavoro = 0;
        MDIalimenti.Combo2.ListIndex(tipo == 4 ? 1 : 0);
        modo_lavoro = static_cast<std::int16_t>(modo);
        tot_kg_tq_mix = offset.at(modo);
        mix_attivo = static_cast<float>(c - 1);
        masc_max_attiva = modo == 42 ? 0 : 1;
        tot_kg_tq = tipo;
    }
    Valore campo(const std::string& tabella, const std::vector<Valore>& chiave, const std::string& nome,
                 const std::string& indice = "nnome") {
        db::Recordset t = feed.apri_tabella(tabella);
        t.indice(indice);
        t.seek("=", chiave);
        EXPECT_FALSE(t.nomatch());
        return t(nome).valore();
    }
    static std::vector<float> colonna(int c, int n) {
        std::vector<float> v;
        for (int i = 1; i <= n; ++i) v.push_back(valori_masc[c][i]);
        return v;
    }

    std::vector<int> mostrate;  // the windows redrawn, in order
};

// Modes 42 to 45 read column 1 from the row offset + c and, where the
// maxima show, column 2 from 10 rows further, each parameter from its own
// value field; mode 42 leaves column 2 alone. Window 3 is drawn first.
TEST_F(TabelleFattori, ModiFattoriLeggonoLeRigheDelModo) {
    struct Caso {
        int modo, c, riga1, riga2;
    };
    for (const Caso& k : {Caso{42, 2, 2, 0}, Caso{43, 3, 13, 23}, Caso{44, 3, 53, 63}, Caso{45, 3, 33, 43}}) {
        valori_masc[2].fill(-1);
        mostrate.clear();
        modo_fattori(k.modo, k.c);
        fill_fattori();
        const float r1 = k.riga1 * 100.f;
        EXPECT_EQ(colonna(1, 3), (std::vector<float>{r1 + 5, r1 + 2, k.riga1 == 13 ? 0 : r1 + 9})) << k.modo;
        const float r2 = k.riga2 * 100.f;
        const std::vector<float> attesa2 = k.riga2 ? std::vector<float>{r2 + 5, r2 + 2, r2 + 9} : std::vector<float>(3, -1);
        EXPECT_EQ(colonna(2, 3), attesa2) << k.modo;
        EXPECT_EQ(n_voci_maschera[2], 3);
        EXPECT_EQ(n_voci_maschera[3], 3);
        EXPECT_EQ(mostrate, (std::vector<int>{3, 2}));
        EXPECT_EQ(masc_attiva, 2);
        EXPECT_EQ(lab_maschera[2][1].Caption().substr(0, 8), "SS      ");
    }
    EXPECT_TRUE(d.mostrati.empty());
}

// The second kind reads the table with suffix "3", over the calculated
// parameters; window 2 that paged beyond them starts again from row 1.
TEST_F(TabelleFattori, ParametriCalcolatiDallaTabella3) {
    prima_voce_maschera[2] = 3;
    modo_fattori(43, 3, 4);
    fill_fattori();
    EXPECT_EQ(colonna(1, 2), (std::vector<float>{1301, 1307}));
    EXPECT_EQ(colonna(2, 2), (std::vector<float>{2301, 2307}));
    EXPECT_EQ(n_voci_maschera[2], 2);
    EXPECT_EQ(prima_voce_maschera[2], 1);
    EXPECT_EQ(tab_perc_specie.nome_tabella(), "percBO3");
    EXPECT_EQ(lab_maschera[2][1].Caption().substr(0, 8), "UFL     ");
}

// The save writes every row of both columns into the rows the load read; an
// empty factor loaded as 0 is stored as 0; the other profile stays.
TEST_F(TabelleFattori, SalvataggioFattori) {
    modo_fattori(43, 3);
    fill_fattori();
    valori_masc[1][1] = 1.25f;
    valori_masc[2][2] = 7;
    salva_fattori();
    EXPECT_EQ(campo("percBO1", {13, "QA"}, "5"), Valore(1.25));
    EXPECT_EQ(campo("percBO1", {13, "QA"}, "9"), Valore(0.0));
    EXPECT_EQ(campo("percBO1", {13, "QA"}, "2"), Valore(1302));
    EXPECT_EQ(campo("percBO1", {23, "QA"}, "2"), Valore(7));
    EXPECT_EQ(campo("percBO1", {13, "ALTRO"}, "5"), Valore(0.5));

    // The shared handle reopened on the calculated kind's table in between:
    // the save still goes where the load read.
    tab_perc_specie = feed.apri_tabella("percBO3");
    valori_masc[1][1] = 2.5f;
    salva_fattori();
    EXPECT_EQ(campo("percBO1", {13, "QA"}, "5"), Valore(2.5));
    EXPECT_EQ(campo("percBO3", {13, "QA"}, "5"), Valore(1305));
    EXPECT_TRUE(d.mostrati.empty());
}

// A factor row that is missing: the load reports it and the save writes nothing.
TEST_F(TabelleFattori, RigaFattoriMancante) {
    test::DialoghiScriptati box;
    box.tollera_altri();
    modo_fattori(43, 5);
    fill_fattori();
    test::solo_errore_di(box, "fill_fattori");
    const std::string prima = test::istantanea(feed);
    box.mostrati.clear();
    salva_fattori();
    test::solo_errore_di(box, "salva_fattori");
    EXPECT_EQ(test::istantanea(feed), prima);
}

// Mode 52 loads the ten pairs of the feed class and titles the main window;
// the save stores them back, a fraction rounded to the whole number.
TEST_F(TabelleFattori, LimitiDellaClasseDiAlimento) {
    modo_lavoro = 52;
    masc_max_attiva = 1;
    etichette_maschera[1] = "FIENO", etichette_maschera[2] = "MEDICA", etichette_maschera[3] = "";
    fill_fattori();
    EXPECT_EQ(MDIalimenti.Label2.Caption(), "FIENO MEDICA ");
    EXPECT_EQ(n_voci_maschera[2], 10);
    EXPECT_EQ(valori_masc[1][1], 10);
    EXPECT_EQ(valori_masc[2][10], 105);
    EXPECT_EQ(mostrate, (std::vector<int>{3, 2}));
    valori_masc[1][2] = 12.6f;
    salva_fattori();
    EXPECT_EQ(campo("limiti_BOVINI", {"QA", "FIENO", "MEDICA", ""}, "min2", "n_cat_ess_note"), Valore(13));
    EXPECT_EQ(campo("limiti_BOVINI", {"QA", "FIENO", "MEDICA", ""}, "max10", "n_cat_ess_note"), Valore(105));

    // No class chosen: only the caption changes.
    etichette_maschera[1] = etichette_maschera[2] = "";
    valori_masc[1][1] = -1;
    mostrate.clear();
    fill_fattori();
    EXPECT_EQ(MDIalimenti.Label2.Caption(), "  ");
    EXPECT_EQ(valori_masc[1][1], -1);
    EXPECT_TRUE(mostrate.empty());
    EXPECT_TRUE(d.mostrati.empty());
}

// A feed class without a row: Cancel leaves the table as it was; OK adds a
// row of its four keys, shows minima 0 and maxima 100 (what the empty
// fields mean to the ration engine), and the next save fills the pairs of
// animal categories 1..10 so and leaves 11..14 empty. Deleted again, the row is
// skipped by a save without a word.
TEST_F(TabelleFattori, ClasseSenzaRigaOffertaECreata) {
    modo_lavoro = 52;
    masc_max_attiva = 1;
    etichette_maschera[1] = "SILO", etichette_maschera[2] = "MAIS", etichette_maschera[3] = "ceroso";
    const std::string prima = test::istantanea(feed);
    const char* domanda = "Record non trovato. Vuoi aggiungere vincoli per alimento con tali caratteristiche";
    d.ok_annulla(domanda, ui::risposta_annulla);
    fill_fattori();
    EXPECT_EQ(test::istantanea(feed), prima);
    EXPECT_TRUE(mostrate.empty());

    valori_masc[1].fill(-1);
    d.ok_annulla(domanda, ui::risposta_ok);
    fill_fattori();
    EXPECT_EQ(d.mostrati.back().titolo, "Vincoli");
    EXPECT_EQ(colonna(1, 10), std::vector<float>(10, 0));
    EXPECT_EQ(colonna(2, 10), std::vector<float>(10, 100));
    const std::vector<Valore> chiave = {"QA", "SILO", "MAIS", "ceroso"};
    EXPECT_TRUE(campo("limiti_BOVINI", chiave, "min1", "n_cat_ess_note").null());
    valori_masc[2][3] = 30;
    salva_fattori();
    for (int r = 1; r <= 14; ++r) {
        EXPECT_EQ(campo("limiti_BOVINI", chiave, "min" + std::to_string(r), "n_cat_ess_note"),
                  r <= 10 ? Valore(0) : Valore()) << r;
        EXPECT_EQ(campo("limiti_BOVINI", chiave, "max" + std::to_string(r), "n_cat_ess_note"),
                  r == 3 ? Valore(30) : r <= 10 ? Valore(100) : Valore()) << r;
    }

    feed.esegui("DELETE FROM limiti_BOVINI WHERE categoria = ?", {"SILO"});
    const std::string senza = test::istantanea(feed);
    salva_fattori();
    EXPECT_EQ(test::istantanea(feed), senza);
}

// Mode 53 loads the fourteen pairs of the animal category and saves them
// into that row, even when the table's cursor moved in between.
TEST_F(TabelleFattori, LimitiDelleCategorieDiAlimento) {
    modo_lavoro = 53;
    masc_max_attiva = 1;
    etichette_maschera[2] = "3";
    fill_fattori();
    EXPECT_EQ(n_voci_maschera[3], 14);
    EXPECT_EQ(colonna(1, 3), (std::vector<float>{21, 22, 23}));
    EXPECT_EQ(valori_masc[2][14], 54);
    valori_masc[1][14] = 9;
    tab_limiti_specie.indice("");
    tab_limiti_specie.move_first();
    salva_fattori();
    EXPECT_EQ(campo("limiti_BOVINI", {"QA", "3", "", ""}, "min14", "n_cat_ess_note"), Valore(9));
    EXPECT_TRUE(campo("limiti_BOVINI", {"QA", "PAGLIA", "", ""}, "min14", "n_cat_ess_note").null());

    // A category without a row: the load reports it, and the save after it writes nothing.
    test::DialoghiScriptati box;
    box.tollera_altri();
    etichette_maschera[2] = "7";
    fill_fattori();
    test::solo_errore_di(box, "fill_fattori");
    const std::string prima = test::istantanea(feed);
    salva_fattori();
    EXPECT_EQ(test::istantanea(feed), prima);
}

}  // namespace
}  // namespace mangora
