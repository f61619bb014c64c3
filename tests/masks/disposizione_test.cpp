// Sizing and buttons of a mask window, and the list of the set's feeds.
#include <gtest/gtest.h>

#include "main_window/mdi_alimenti.h"
#include "masks/disposizione.h"
#include "masks/mostra1.h"
#include "maschera_di_prova.h"
#include "sets/stato.h"
#include "support/cartella_programma.h"
#include "support/fixture_db.h"

namespace mangora::test {
namespace {

class Disposizione : public MascheraDiProva {
protected:
    Disposizione() {
        tipo_maschere = 2;
        masc_attiva = 2;
        modo_nomi_masc[2] = 1;
        colonne_maschere[2][2][1] = 1600;
        larg_etichette_masc[2] = larg_etichette_masc[3] = 1000;
    }
};

TEST_F(Disposizione, ColonneELarghezza) {
    modo_lavoro = 2;
    Dimens_masc();
    FormMostra1& f = finestre_maschera(2);
    EXPECT_EQ(f.Width(), 2700);
    EXPECT_EQ(lab_maschera[2][5].Width(), 1600);
    EXPECT_EQ(txt_maschera[2][5].Left(), 1600);
    EXPECT_EQ(f.Label42.Left(), 1600);
    EXPECT_EQ(f.Label42.Width(), 1000);
    EXPECT_FALSE(f.Label46.Visible());
    EXPECT_EQ(f.Text42.Width(), 0);
    modo_lavoro = 8;  // the extra-rations box ends where the values column begins
    Dimens_masc();
    EXPECT_TRUE(f.Label46.Visible());
    EXPECT_EQ(f.Text42.Width(), 500);
    EXPECT_EQ(f.Text42.Left() + f.Text42.Width(), 1600);
    EXPECT_NEAR(f.Label46.Left(), 1600 - 500 - 714.29, 0.01);
}

TEST_F(Disposizione, PulsantiSecondoIConteggi) {
    FormMostra1& f = finestre_maschera(2);
    struct Caso {
        int comandi, p1, p2;
        std::vector<bool> visibili;  // Command3D1..3, GroupPush3D1..9
    } casi[] = {
        {2, 2, 1, {1, 1, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0}},
        {3, 3, 5, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    ui::Control* b[] = {&f.Command3D1,   &f.Command3D2,   &f.Command3D3,   &f.GroupPush3D1,
                        &f.GroupPush3D2, &f.GroupPush3D3, &f.GroupPush3D4, &f.GroupPush3D5,
                        &f.GroupPush3D6, &f.GroupPush3D7, &f.GroupPush3D8, &f.GroupPush3D9};
    for (const auto& c : casi) {
        n_comandi_masc = static_cast<std::int16_t>(c.comandi);
        n_pulsanti1_masc[2] = static_cast<std::int16_t>(c.p1);
        n_pulsanti2_masc[2] = static_cast<std::int16_t>(c.p2);
        f.Combo1.Visible(true);
        set_com_mostra2();
        for (int i = 0; i < 12; ++i) EXPECT_EQ(b[i]->Visible(), c.visibili[i]) << c.comandi << c.p1 << c.p2 << " " << i;
        EXPECT_FALSE(f.Combo1.Visible());
    }
}

TEST_F(Disposizione, ElencoAlimentiDelSet) {
    CartellaProgramma cartella{true};
    db_set = crea_database(cartella.file("set.mdb"),
                           {{"alimenti", {{"nome", db::Tipo::Text, 50}, {"posizione", db::Tipo::Integer}},
                             {{"nome", {"nome"}}}, {}}});
    tab_alimenti_set = db_set.apri_tabella("alimenti");
    dialoghi.avviso("NON CI SONO ALIMENTI in questa razione. Inserirli con la procedura Razione/aggiungi");
    combo_nomealim();
    EXPECT_EQ(MDIalimenti.Combo2.Text(), "Elenco Alimenti");
    aggiungi_righe(db_set, "alimenti", {{"SOIA", 7}, {"MAIS", 3}});
    combo_nomealim();
    EXPECT_EQ(MDIalimenti.Combo2.ListCount(), 2);
    EXPECT_EQ(MDIalimenti.Combo2.Text(), "MAIS - 3");
    EXPECT_TRUE(dialoghi.finiti());
    tab_alimenti_set = {};
    db_set = {};
}

}  // namespace
}  // namespace mangora::test
