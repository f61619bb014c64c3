#include "requirements/impostazioni_gruppo.h"

#include <gtest/gtest.h>

#include "core/stato.h"
#include "engine/stato.h"
#include "gruppi_prova.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "requirements/maschere_fabbisogni.h"
#include "support/fixture_db.h"
#include "requirements/stato.h"
#include "sets/stato.h"

namespace mangora {
namespace {

// On the shipped databases, BOVINI, profile "QA - Tradizionale".
class ImpostazioniGruppo : public test::GruppiProva {
protected:
    ImpostazioniGruppo() {
        id_gruppo_attivo = 4;
        nome_gruppo_attivo = "Fresche";
        MDIalimenti.Combo2.Clear();
    }
    ~ImpostazioniGruppo() override { MDIalimenti.Combo2.Clear(); }
    void carica(int maschera) {
        masc_attiva = static_cast<std::int16_t>(maschera);
        chiamafab(0);
    }
    // Adds to a factor table row (n, active profile) with field "1" = valore.
    void riga_fattori(db::Database& d, const std::string& tabella, int n, float valore) {
        test::aggiungi_righe(d, tabella, {{n, tecnico_attivo, valore}});
    }
    // The row of the species table at `posizione` of index `indice`.
    db::Recordset riga_specie(const std::string& indice, int posizione) {
        db::Recordset t = db_par_fab.apri_tabella("BOVINI");
        t.indice(indice);
        t.seek("=", posizione);
        EXPECT_FALSE(t.nomatch());
        return t;
    }
    int riga_ss() const { return pos_par_raz[1]; }
    int riga_calcolata() const { return pos_par_raz[101]; }
};

TEST_F(ImpostazioniGruppo, PredefinitiDellaCategoriaDallaTabellaDellaSpecie) {
    gruppo_default = 1;
    carica(1);
    EXPECT_EQ(categoria_attiva, "2 - ");  // no group in the list: a ration set's category
    EXPECT_EQ(testi_masc[1][2], "2 - Vacche in lattazione");
    EXPECT_EQ(testi_masc[1][3], "MEDIA");  // default 2 reads "risp2"
    EXPECT_EQ(valori_masc[0][3], 2);
    EXPECT_EQ(testi_masc[1][10], "LATTE");
    // The rows after the last position are empty and row 1 has the group's name.
    EXPECT_EQ(testi_masc[1][1], "Fresche");
    EXPECT_EQ(testi_masc[1][11], "");
    carica(2);
    EXPECT_EQ(valori_masc[1][5], 650);
    EXPECT_EQ(valori_masc[1][21], 0.4f);
    EXPECT_EQ(valori_masc[1][22], 0);

    // Factors: the profile's default row −232, else the category's own row 2.
    ASSERT_GT(riga_ss(), 0);
    carica(3);
    EXPECT_EQ(valori_masc[2][riga_ss()], 1);
    riga_fattori(db_alimenti, "percBO1", -232, 1.5f);
    carica(3);
    EXPECT_EQ(valori_masc[2][riga_ss()], 1.5f);
    EXPECT_TRUE(d.mostrati.empty());

    modo_formula = 1;
    carica(2);
    EXPECT_EQ(categoria_attiva, "9 - ");
}

// A category whose second character is A has its own default field and key.
TEST_F(ImpostazioniGruppo, SottocategoriaConIlSuoCampoELaSuaChiave) {
    tab_fabbisogni_specie.chiudi();
    db_par_fab.aggiungi_campo("BOVINI", {"2defA", db::Tipo::Single});
    db_par_fab.esegui("UPDATE BOVINI SET \"2defA\" = \"2def0\" + 50 WHERE \"2posn\" IS NOT NULL");
    tab_fabbisogni_specie = db_par_fab.apri_tabella("BOVINI");
    riga_fattori(db_alimenti, "percBO1", -265, 0.8f);
    riga_fattori(db_alimenti, "percBO1", -232, 1.5f);
    MDIalimenti.Combo2.AddItem("Fresche");
    categoria_attiva = "2A - Fresche";
    gruppo_default = 1;
    carica(2);
    EXPECT_EQ(valori_masc[1][5], 700);
    carica(3);
    EXPECT_EQ(valori_masc[2][riga_ss()], 0.8f);
}

TEST_F(ImpostazioniGruppo, GruppoRegistratoConFattoriEFabbisogniNull) {
    registra_gruppo(4, {"Fresche", "2 - Vacche in lattazione", "GRANDE"}, {1, 100, 2, 30, 600}, {}, {21, 19});
    registra_gruppo(5, {"Altro"}, {1}, 2.0f, {7, 7});  // another group
    MDIalimenti.Combo2.AddItem("Fresche");
    gruppo_default = 0;
    for (int m = 1; m <= 3; ++m) carica(m);
    EXPECT_EQ(categoria_attiva, "2 - Vacche in lattazione");
    EXPECT_EQ(testi_masc[1][3], "GRANDE");
    EXPECT_EQ(testi_masc[1][4], "");
    EXPECT_EQ(valori_masc[1][5], 600);
    EXPECT_EQ(valori_masc[1][6], 0);
    EXPECT_EQ(valori_masc[2][riga_ss()], 1);  // Null factor

    // Mask 4: both versions; the button chooses the one shown.
    for (bool giu : {false, true}) {
        GroupPush3D1_maschera[4].Value(giu);
        valori_masc[3].fill(0);
        carica(4);
        EXPECT_EQ(fabb_alternativi[2][riga_ss()], 21);
        EXPECT_EQ(fabb_alternativi[1][riga_ss()], 19);
        EXPECT_EQ(valori_masc[3][riga_ss()], giu ? 19 : 21);
        ASSERT_GT(riga_calcolata(), 0);
        EXPECT_EQ(fabb_alternativi[2][riga_calcolata()], 21);
    }
    // A requirement stored as Null loads as 0.
    db_set.esegui("UPDATE fabcalc1 SET \"1\" = NULL");
    carica(4);
    EXPECT_EQ(fabb_alternativi[2][riga_ss()], 0);
    EXPECT_TRUE(d.mostrati.empty());
}

// Without the version-1 row the group keeps its characteristics and its
// version 2; version 1 is empty; the message says so.
TEST_F(ImpostazioniGruppo, SenzaLaVersione1IlGruppoRestaIlSuo) {
    registra_gruppo(4, {"Fresche", "2 - Vacche in lattazione", "GRANDE"}, {1, 100, 2, 30, 600}, 1.2f, {21});
    MDIalimenti.Combo2.AddItem("Fresche");
    gruppo_default = 0;
    for (int m = 1; m <= 3; ++m) carica(m);
    fabb_alternativi[1].fill(5);
    GroupPush3D1_maschera[4].Value(true);
    d.avviso("Fresche non trovato negli archivi");
    carica(4);
    EXPECT_TRUE(d.finiti());
    EXPECT_EQ(gruppo_default, 0);
    EXPECT_EQ(fabb_alternativi[2][riga_ss()], 21);
    EXPECT_EQ(fabb_alternativi[1][riga_ss()], 0);
    EXPECT_EQ(valori_masc[3][riga_ss()], 0);
    EXPECT_EQ(testi_masc[1][3], "GRANDE");
    EXPECT_EQ(valori_masc[1][5], 600);
}

// The group's settings become its category's defaults: the category's
// answer takes the new name, text defaults follow answers only, every
// numeric default and the profile's factors are written.
TEST_F(ImpostazioniGruppo, SalvaLaConfigurazioneComePredefinita) {
    registra_gruppo(4, {"Fresche", "2 - Vacche in lattazione", "GRANDE", "NEVICATA"}, {1, 100, 2, 30, 600}, 1.3f,
                    {21, 19});
    MDIalimenti.Combo2.AddItem("Fresche");
    gruppo_default = 0;
    for (int m = 1; m <= 3; ++m) carica(m);
    const float calcolato = valori_masc[2][riga_calcolata()];
    salvafabbiconfig("2 - Vacche fresche");
    EXPECT_TRUE(d.mostrati.empty());
    EXPECT_EQ(masc_attiva, 1);
    EXPECT_EQ(n_masc_nomi, 1);

    auto categoria = riga_specie("1post", 2);
    EXPECT_EQ(categoria("risp2").testo(), "2 - Vacche fresche");
    EXPECT_EQ(categoria("risp1").testo(), "1 - Vacche in asciutta");
    EXPECT_EQ(categoria("2def0").numero(), 2);
    EXPECT_EQ(categoria("1def0").numero(), 1);
    EXPECT_EQ(riga_specie("1post", 3)("2def0").numero(), 3);  // "GRANDE"
    EXPECT_EQ(riga_specie("1post", 4)("2def0").numero(), 1);  // not an answer: unchanged
    EXPECT_EQ(riga_specie("1post", 5)("2def0").numero(), 1);  // empty: unchanged
    EXPECT_EQ(riga_specie("2posn", 5)("2def0").numero(), 600);
    EXPECT_EQ(riga_specie("2posn", 6)("2def0").numero(), 0);

    for (db::Database* db : {&db_par_fab, &db_alimenti})
        for (const char* k : {"1", "3"}) {
            auto t = db->apri_tabella(std::string("percBO") + k);
            t.indice("nnome");
            t.seek("=", {-232, tecnico_attivo});
            ASSERT_FALSE(t.nomatch()) << k;
            if (std::string(k) == "1") EXPECT_EQ(t("1").numero(), 1.3f);
            else EXPECT_EQ(t(static_cast<int>(campo_dati_par[4][slot_par_raz[riga_calcolata()]]) + 1).singola(), calcolato);
        }
    // Defaults then load what was saved.
    gruppo_default = 1;
    categoria_attiva = "2 - ";
    carica(3);
    EXPECT_EQ(valori_masc[2][riga_ss()], 1.3f);
}

}  // namespace
}  // namespace mangora
