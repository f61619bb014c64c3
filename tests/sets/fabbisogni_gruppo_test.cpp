#include "sets/fabbisogni_gruppo.h"

#include "core/stato.h"
#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "models/stato.h"
#include "parameters/stato.h"
#include "requirements/stato.h"
#include "set_di_prova.h"
#include "sets/stato.h"
#include "support/fixture_db.h"

namespace mangora::test {
namespace {

// One group "Vacche" (id 1, category digit 2, no species yet) of a ration set with 2
// slots, a feed database with the constraint flags and factors of BOVINI.
// Ration parameter list: r1 input code 2 (field 2), r2 calculated code 122
// (field 22), r3 input code 5 (field 60, an amino acid), r4 calculated
// code 130 (field 65); r5 input code 8 (field 8) lies beyond n_param_raz.
class FabbisogniGruppo : public SetDiProva {
protected:
    FabbisogniGruppo() {
        crea_set(2);
        apri();
        gruppo("Vacche", 1);
        id_gruppo_attivo = 1;
        nome_gruppo_attivo = "Vacche";
        specie_attiva = "BOVINI";
        tecnico_attivo = "base";
        categoria_attiva = "2 - Vacche";
        db_alimenti = crea_database(
            cartella.file("analisi.mdb"),
            {{"ord_BOVINI",
              unisci({{"Id categoria", db::Tipo::Integer}, {"tipo", db::Tipo::Text, 10}, {"nome", db::Tipo::Text, 30}},
                     campi_numerati(1, 200, db::Tipo::Integer)),
              {{"categoriatiponome", {"Id categoria", "tipo", "nome"}}},
              {{2, "vinc_r", "base"}, {2, "vinc_m", "base"}}},
             perc("percBO1"), perc("percBO3")});
        tab_ord_specie = db_alimenti.apri_tabella("ord_BOVINI");
        const int righe[][4] = {{2, 2, 2, 1}, {4, 22, 22, 2}, {2, 5, 60, 3}, {4, 30, 65, 4}, {2, 8, 8, 5}};
        for (auto [tipo, slot, campo, r] : righe) {
            tipo_par_raz[r] = static_cast<std::int16_t>(tipo);
            slot_par_raz[r] = static_cast<std::int16_t>(slot);
            campo_dati_par[tipo][slot] = static_cast<float>(campo);
            pos_par_raz[slot + (tipo == 4 ? 100 : 0)] = static_cast<std::int16_t>(r);
        }
        n_param_raz = 4;
        n_righe_par_raz = 5;
        n_voci_maschera[1] = 2;
        n_voci_maschera[2] = 2;
        testi_masc[1][1] = "Vacche";
        testi_masc[1][2] = "MEDIA";
        valori_masc[1][1] = 650;
        valori_masc[1][2] = 30;
        modo_lavoro = 8;
    }
    ~FabbisogniGruppo() override {
        EXPECT_TRUE(dialoghi.finiti());
        vista.mdi.aa_tot_byp = false;
        MDIalimenti.Combo2.Clear();
    }

    // Factor rows: minimum 10/50 + digit, maximum 20/60 + digit, for the
    // fields 2, 22, 60, 65, 8.
    static TabellaFixture perc(const std::string& nome) {
        std::vector<std::vector<db::Valore>> righe;
        for (auto [n, f] : {std::pair{12, 0.9}, std::pair{22, 1.1}, std::pair{52, 0.8}, std::pair{62, 1.2}}) {
            std::vector<db::Valore> riga(102);
            riga[0] = n;
            riga[1] = "base";
            for (int c : {2, 22, 60, 65, 8}) riga[c + 1] = f;
            righe.push_back(riga);
        }
        return {nome, unisci({{"n", db::Tipo::Integer}, {"nome", db::Tipo::Text, 30}}, campi_numerati(1, 100, db::Tipo::Single)),
                {{"nnome", {"n", "nome"}}}, righe};
    }
    void flag(const std::string& tipo, int codice, const db::Valore& v) {
        db_alimenti.esegui("UPDATE ord_BOVINI SET \"" + std::to_string(codice) + "\" = ?1 WHERE tipo = ?2", {v, tipo});
    }
    // Field `campo` of a "fabcalc" row of group 1.
    db::Valore fabcalc(const std::string& tabella, int miscela, int campo) {
        auto r = db_set.query("SELECT \"" + std::to_string(campo) + "\" FROM " + tabella +
                                  " WHERE gruppo = 1 AND miscela = ?1",
                              {miscela});
        return r(0).valore();
    }
    void segna_fabcalc(double v) {
        for (const char* t : {"fabcalc1", "fabcalc3"})
            db_set.esegui(std::string("UPDATE ") + t + " SET \"2\" = ?1, \"8\" = ?1, \"22\" = ?1, \"60\" = ?1, \"65\" = ?1",
                          {v});
    }
    static void requisiti(double r1, double r2, double r3, double r4) {
        for (auto [r, v] : {std::pair{1, r1}, std::pair{2, r2}, std::pair{3, r3}, std::pair{4, r4}})
            valori_masc[3][r] = static_cast<float>(v);
    }
};

TEST_F(FabbisogniGruppo, LimitiConSegnoDaiVincoli) {
    struct Caso {
        db::Valore flag;
        double R, minimo, massimo;
    };
    const Caso casi[] = {{3, 10, 9, 11},   {1, 10, 9, -11},  {2, 10, -9, 11},  {db::Valore{}, 10, -9, -11},
                         {3, 0, 0, 0},     {1, 0, 0, 0},     {2, 0, 0, 0},     {db::Valore{}, 0, 0, 0}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.flag.testo_o_vuoto() + " R=" + std::to_string(k.R));
        flag("vinc_r", 5, k.flag);
        requisiti(20, 4, k.R, 0);
        salvafabbi(0, 0);
        EXPECT_FLOAT_EQ(fabcalc("fabcalc1", 0, 60).numero(), k.R);
        EXPECT_FLOAT_EQ(fabcalc("fabcalc1", 1, 60).numero(), k.minimo);
        EXPECT_FLOAT_EQ(fabcalc("fabcalc1", 2, 60).numero(), k.massimo);
    }
}

TEST_F(FabbisogniGruppo, InUnSetDiFormuleVincoliEFattoriDelleMiscele) {
    modo_formula = 1;
    flag("vinc_r", 5, 3);
    flag("vinc_m", 5, 1);
    requisiti(20, 4, 10, 0);
    salvafabbi(0, 0);
    EXPECT_FLOAT_EQ(fabcalc("fabcalc1", 1, 60).numero(), 8);
    EXPECT_FLOAT_EQ(fabcalc("fabcalc1", 2, 60).numero(), -12);
    EXPECT_DOUBLE_EQ(fabb_alternativi[1][3], 10);
    EXPECT_DOUBLE_EQ(fabb_alternativi[2][3], 10);
    modo_formula = 0;
}

TEST_F(FabbisogniGruppo, UnaMisceleScriveSoloLeSueChiavi) {
    segna_fabcalc(-5);
    db_set.esegui("UPDATE classif1 SET \"1\" = 'vecchio'");
    requisiti(20, 4, 10, 7);
    salvafabbi(3, 0);
    for (int chiave : {30, 31, 32}) EXPECT_NE(fabcalc("fabcalc1", chiave, 60).numero(), -5) << chiave;
    for (int chiave : {33, 0, 1, 2, 3, 40}) EXPECT_EQ(fabcalc("fabcalc1", chiave, 60).numero(), -5) << chiave;
    EXPECT_EQ(db_set.query("SELECT \"1\" FROM classif1 WHERE gruppo = 1")(0).testo(), "vecchio");
}

TEST_F(FabbisogniGruppo, FattoreBypassSoloSugliAminoacidi) {
    vista.mdi.aa_tot_byp = true;
    cost_corn_29 = 0.1;
    flag("vinc_r", 5, 3);
    flag("vinc_r", 130, 3);
    struct Caso {
        int modo;
        double r2;                  // requirement of code 2
        double tipo0, tipo1, tipo3;  // field 60 of kinds 0, 1, 3
    };
    // F = (4 / 20) / 0.1 = 2; the versions hold 100 (version 1) and 50 (version 2).
    const Caso casi[] = {{8, 20, 5, 4.5, -1}, {5, 20, 50, 4.5, 100}, {8, 0, 10, 9, -1}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.modo);
        segna_fabcalc(-1);
        modo_lavoro = static_cast<std::int16_t>(k.modo);
        requisiti(k.r2, 4, 10, 30);
        fabb_alternativi[1][3] = 100;
        fabb_alternativi[2][3] = 50;
        if (k.modo == 5) MDIalimenti.Combo2.AddItem("Vacche");
        salvafabbi(0, 1);
        EXPECT_FLOAT_EQ(fabcalc("fabcalc1", 0, 60).numero(), k.tipo0);
        EXPECT_FLOAT_EQ(fabcalc("fabcalc1", 1, 60).numero(), k.tipo1);
        EXPECT_FLOAT_EQ(fabcalc("fabcalc1", 3, 60).numero(), k.tipo3);
        // Other fields never carry the factor (code 2 has no flag: off, negative).
        EXPECT_FLOAT_EQ(fabcalc("fabcalc1", 1, 2).numero(), -k.r2 * 0.9);
        if (k.modo == 8) EXPECT_FLOAT_EQ(fabcalc("fabcalc3", 2, 65).numero(), 30 * 1.1 / (k.r2 > 0 ? 2 : 1));
    }
}

TEST_F(FabbisogniGruppo, NomeVuotoRipristinatoERegistrazioneProsegue) {
    modo_lavoro = 5;
    MDIalimenti.Combo2.AddItem("Vacche");
    testi_masc[1][1] = "   ";
    valori_masc[2][1] = 1.5;
    dialoghi.avviso("Non è stato impostato un nome al gruppo. Ripristino il nome originale");
    salvafabbi(0, 1);
    EXPECT_EQ(testi_masc[1][1], "Vacche");
    EXPECT_EQ(db_set.query("SELECT \"1\", \"2\" FROM classif1 WHERE gruppo = 1")(1).testo(), "MEDIA");
    EXPECT_FLOAT_EQ(db_set.query("SELECT \"2\" FROM fabperc1 WHERE gruppo = 1")(0).numero(), 1.5);

    testi_masc[1][1] = "Manze";
    salvafabbi(0, 0);
    auto g = db_set.query("SELECT nome, Specie FROM gruppi WHERE posizione = 1");
    EXPECT_EQ(g(0).testo(), "Manze");
    EXPECT_EQ(g(1).testo(), "BOVINI");
    EXPECT_EQ(MDIalimenti.Combo2.List(0), "Manze");
    EXPECT_EQ(nome_gruppo_attivo, "Manze");
}

TEST_F(FabbisogniGruppo, GruppoSenzaRigheNonSalva) {
    id_gruppo_attivo = 7;
    dialoghi.avviso("Nome gruppo non trovato. Non posso salvare");
    salvafabbi(0, 1);
}

TEST_F(FabbisogniGruppo, SalvaFabRiscriveSoloLaListaDellaRazione) {
    segna_fabcalc(-1);
    chiave_fabcalc = 12;
    fabbisogni_modificati = 1;
    for (int r = 1; r <= 5; ++r) fabbisogni_attivi[r] = static_cast<float>(r * 10);
    salva_fab();
    EXPECT_EQ(fabbisogni_modificati, 0);
    EXPECT_FLOAT_EQ(fabcalc("fabcalc1", 12, 2).numero(), 10);
    EXPECT_FLOAT_EQ(fabcalc("fabcalc3", 12, 22).numero(), 20);
    EXPECT_FLOAT_EQ(fabcalc("fabcalc1", 12, 60).numero(), 30);
    EXPECT_FLOAT_EQ(fabcalc("fabcalc1", 12, 8).numero(), -1);  // beyond n_param_raz
    EXPECT_FLOAT_EQ(fabcalc("fabcalc1", 11, 2).numero(), -1);
}

TEST_F(FabbisogniGruppo, GeneraleAndataERitorno) {
    mix_attivo = 3;
    gruppo_oldraz_registra();
    nome_gruppo_attivo = "altro";
    gruppo_oldraz_attivi();
    EXPECT_EQ(nome_gruppo_attivo, "Vacche");
    EXPECT_EQ(mix_attivo_salvato, 3);

    db_set.esegui("UPDATE generale SET oldraz = NULL, gruppoattivo = NULL");
    mix_attivo_salvato = 7;
    gruppo_oldraz_attivi();
    EXPECT_EQ(mix_attivo_salvato, 7);
    EXPECT_EQ(nome_gruppo_attivo, "");
}

TEST_F(FabbisogniGruppo, SalvaOnlineRegistraQuantitaEGenerale) {
    int quantita = 0;
    aggancio_kg_d_registra = [&] { ++quantita; };
    chiave_fabcalc = 0;
    fabbisogni_modificati = 1;
    fabbisogni_attivi[1] = 42;
    mix_attivo = 2;
    salva_online();  // "Registra razione" up: the edited requirements stay in memory
    EXPECT_EQ(fabbisogni_modificati, 1);
    MDIalimenti.GroupPush3D3.Value(true);
    salva_online();
    MDIalimenti.GroupPush3D3.Value(false);
    EXPECT_EQ(fabbisogni_modificati, 0);
    EXPECT_FLOAT_EQ(fabcalc("fabcalc1", 0, 2).numero(), 42);
    EXPECT_EQ(quantita, 2);
    EXPECT_EQ(db_set.query("SELECT oldraz FROM generale")(0).numero(), 2);
}

}  // namespace
}  // namespace mangora::test
