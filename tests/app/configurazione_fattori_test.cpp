// The factor and min-max configuration commands on the shipped program
// folder: each menu command opens its mode on the panel and the masks,
// the lists and buttons load, save, delete and close through the real
// control models, and the feed database holds what the user saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/stato.h"
#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/memorizza.h"
#include "masks/mostra1.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "platform/ui/ambiente.h"
#include "programma_avviato.h"
#include "requirements/stato.h"

namespace mangora {
namespace {

class ConfigurazioneFattori : public test::ProgrammaAvviato {
protected:
    void SetUp() override {
        ProgrammaAvviato::SetUp();
        ASSERT_EQ(specie_attiva, "BOVINI");
    }

    // Field f of factor row n of the active profile in percBO + suffix.
    double fattore(const std::string& suffisso, int n, int f) {
        db::Recordset r = db_alimenti.query("SELECT \"" + std::to_string(f) + "\" FROM percBO" + suffisso +
                                                " WHERE n = ? AND nome = ?",
                                            {n, tecnico_attivo});
        return r.eof() ? -1 : r(0).numero();
    }
    void metti_fattore(const std::string& suffisso, int n, int f, double v) {
        db_alimenti.esegui("UPDATE percBO" + suffisso + " SET \"" + std::to_string(f) + "\" = ? WHERE n = ? AND nome = ?",
                           {v, n, tecnico_attivo});
    }
    // Rows of the limits table for a key of the active profile.
    long righe_limiti(const std::string& categoria, const std::string& essenza, const std::string& note) {
        db::Recordset r = db_alimenti.query(
            "SELECT COUNT(*) FROM limiti_BOVINI WHERE nome = ? AND categoria = ? AND essenza = ? AND note = ?",
            {tecnico_attivo, categoria, essenza, note});
        return static_cast<long>(r(0).numero());
    }
};

// Each factor command: its mode, offset and caption; the categories and
// kinds in the lists; window 2 (and 3, "Max", beside it for the min-max
// modes) loaded from the rows of category 1; the menus locked until
// "CHIUDI" gives them back with the main window idle.
TEST_F(ConfigurazioneFattori, OgniComandoFattoriApreIlSuoModoECaricaLaCategoria1) {
    struct Caso {
        ui::Menu& voce;
        int modo, base;
        const char* didascalia;
        const char* finestra2;
    } casi[] = {
        {MDIalimenti.fattore_correzione, 42, 0, "Fattore correzione fabbisogni", "Fattore correzione"},
        {MDIalimenti.Fattore_fabb_min_raz, 43, 10, "Coefficienti per calcolo fabbis. min-max per ottimizz. razione",
         "Valori Minimi"},
        {MDIalimenti.Fattore_fabb_min_mix, 44, 50, "Coefficienti per calcolo min-max per ottimizzazione MCI",
         "Valori Minimi"},
        {MDIalimenti.fattore_range_min, 45, 30, "Differenza % per visualizzazione errori", "Valori Minimi"},
    };
    const int campo1 = campo_dati_par[2][1], campo2 = campo_dati_par[2][2];
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.modo);
        const bool massimi = c.modo != 42;
        metti_fattore("1", c.base + 1, campo1, 1.25);
        metti_fattore("1", c.base + 1, campo2, 2.5);
        if (massimi) metti_fattore("1", c.base + 11, campo1, 3.75);
        ASSERT_TRUE(MDIalimenti.Configura.Enabled());
        c.voce.Click();
        EXPECT_EQ(modo_lavoro, c.modo);
        EXPECT_EQ(tot_kg_tq_mix, c.base);
        EXPECT_EQ(tot_kg_tq, 2);
        EXPECT_EQ(mix_attivo, 0);
        EXPECT_EQ(masc_max_attiva, massimi ? 1 : 0);
        EXPECT_EQ(MDIalimenti.Label2.Caption(), c.didascalia);
        EXPECT_EQ(voci(MDIalimenti.Combo1).size(), 9u);
        EXPECT_EQ(MDIalimenti.Combo1.Text(), "1 - Vacche in asciutta");
        EXPECT_EQ(voci(MDIalimenti.Combo2),
                  (std::vector<std::string>{"1 - Parametri di input", "2 - Parametri calcolati"}));
        EXPECT_EQ(MDIalimenti.Combo2.Text(), "1 - Parametri di input");
        EXPECT_FALSE(MDIalimenti.Combo3.Enabled());
        EXPECT_FALSE(MDIalimenti.Combo4.Enabled());
        for (ui::Menu* v : {&MDIalimenti.Configura, &MDIalimenti.file, &MDIalimenti.Esci, &MDIalimenti.Razioni})
            EXPECT_FALSE(v->Enabled()) << v->Name();
        EXPECT_TRUE(MDIalimenti.Picture2.Enabled());
        EXPECT_EQ(MDIalimenti.Command5.Caption(), "CHIUDI");
        EXPECT_FALSE(MDIalimenti.Command3D2.Visible());
        FormMostra1 &f2 = finestre_maschera(2), &f3 = finestre_maschera(3);
        EXPECT_EQ(f2.Caption(), c.finestra2);
        EXPECT_FLOAT_EQ(f2.Left(), 1);
        EXPECT_EQ(n_voci_maschera[2], n_param_tipo[2]);
        EXPECT_FLOAT_EQ(valori_masc[1][1], 1.25f);
        EXPECT_FLOAT_EQ(valori_masc[1][2], 2.5f);
        std::string mostrato = Trim(txt_maschera[2][1].Text());
        std::replace(mostrato.begin(), mostrato.end(), ',', '.');
        EXPECT_EQ(mostrato, "1.250");
        EXPECT_FALSE(lab_maschera[2][1].Caption().empty());
        if (massimi) {
            EXPECT_EQ(f3.Caption(), "Max");
            EXPECT_TRUE(f3.Visible());
            EXPECT_FLOAT_EQ(f3.Left(), f2.Width());
            EXPECT_FLOAT_EQ(valori_masc[2][1], 3.75f);
        } else {
            EXPECT_GE(f3.Left(), ui::Screen.Width());
        }
        EXPECT_GE(finestre_maschera(1).Left(), ui::Screen.Width());

        MDIalimenti.Command5.Click();
        EXPECT_EQ(modo_lavoro, 0);
        EXPECT_EQ(masc_max_attiva, 0);
        for (ui::Menu* v : {&MDIalimenti.Configura, &MDIalimenti.file, &MDIalimenti.Esci, &MDIalimenti.Razioni})
            EXPECT_TRUE(v->Enabled()) << v->Name();
        EXPECT_TRUE(MDIalimenti.Combo3.Enabled());
        EXPECT_FALSE(f2.Visible());
    }
    EXPECT_TRUE(d.finiti());
    for (auto& m : d.mostrati) ADD_FAILURE() << m.testo;
}

// With the name of category 3 empty the correction factors list the
// categories up to it, the min-max coefficients skip it: their third entry
// is category 4 and loads its rows 14 and 24.
TEST_F(ConfigurazioneFattori, UnaCategoriaSenzaNomeFermaOSaltaLElenco) {
    tab_fabbisogni_specie.indice("1post");
    tab_fabbisogni_specie.seek("=", 2);
    ASSERT_FALSE(tab_fabbisogni_specie.nomatch());
    tab_fabbisogni_specie.edit();
    tab_fabbisogni_specie("risp3") = db::Valore();
    tab_fabbisogni_specie.update();
    const int campo = campo_dati_par[2][1];
    metti_fattore("1", 14, campo, 8);
    metti_fattore("1", 24, campo, 9);

    MDIalimenti.fattore_correzione.Click();
    EXPECT_EQ(voci(MDIalimenti.Combo1),
              (std::vector<std::string>{"1 - Vacche in asciutta", "2 - Vacche in lattazione"}));
    MDIalimenti.Command6.Click();

    MDIalimenti.Fattore_fabb_min_raz.Click();
    ASSERT_EQ(MDIalimenti.Combo1.ListCount(), 8);
    EXPECT_EQ(MDIalimenti.Combo1.List(2), "4 - Manze (min./vit.)");
    MDIalimenti.Combo1.ListIndex(2);
    EXPECT_EQ(mix_attivo, 3);
    EXPECT_FLOAT_EQ(valori_masc[1][1], 8);
    EXPECT_FLOAT_EQ(valori_masc[2][1], 9);
    MDIalimenti.Command6.Click();
    EXPECT_TRUE(d.finiti());
    for (auto& m : d.mostrati) ADD_FAILURE() << m.testo;
}

// Mode 43: with the save toggle down a typed minimum is saved under the
// category shown before the next category loads; with it up the typed
// value is dropped. The kind list switches to the calculated parameters'
// table.
TEST_F(ConfigurazioneFattori, CambiareCategoriaSalvaPrimaSoloColPulsanteRegistraGiu) {
    const int campo = campo_dati_par[2][1];
    metti_fattore("1", 12, campo, 4);
    MDIalimenti.Fattore_fabb_min_raz.Click();
    MDIalimenti.GroupPush3D4.Value(true);
    digita(2, 1, "3");
    EXPECT_EQ(config_modificata, 1);
    MDIalimenti.Combo1.ListIndex(1);
    EXPECT_DOUBLE_EQ(fattore("1", 11, campo), 3);
    EXPECT_EQ(mix_attivo, 1);
    EXPECT_FLOAT_EQ(valori_masc[1][1], 4);

    MDIalimenti.GroupPush3D4.Value(false);
    digita(2, 1, "9");
    MDIalimenti.Combo1.ListIndex(0);
    EXPECT_DOUBLE_EQ(fattore("1", 12, campo), 4);
    EXPECT_FLOAT_EQ(valori_masc[1][1], 3);

    metti_fattore("3", 11, campo_dati_par[4][1], 6);
    MDIalimenti.Combo2.ListIndex(1);
    EXPECT_EQ(tot_kg_tq, 4);
    EXPECT_EQ(n_voci_maschera[2], n_param_tipo[4]);
    EXPECT_FLOAT_EQ(valori_masc[1][1], 6);
    MDIalimenti.Command6.Click();
    EXPECT_EQ(modo_lavoro, 0);
    EXPECT_TRUE(d.finiti());
    for (auto& m : d.mostrati) ADD_FAILURE() << m.testo;
}

// "Registra" saves whatever the toggle; "CHIUDI" saves only with the toggle
// down; "Abbandona" never saves.
TEST_F(ConfigurazioneFattori, RegistraChiudiEAbbandona) {
    const int campo = campo_dati_par[2][1];
    struct Caso {
        const char* nome;
        bool giu;
        ui::Control& pulsante;
        double atteso;
        bool chiude;
    } casi[] = {
        {"Registra", false, MDIalimenti.Command3D1, 5, false},
        {"CHIUDI, toggle su", false, MDIalimenti.Command5, 1, true},
        {"CHIUDI, toggle giu", true, MDIalimenti.Command5, 5, true},
        {"Abbandona", true, MDIalimenti.Command6, 1, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        metti_fattore("1", 1, campo, 1);
        MDIalimenti.fattore_correzione.Click();
        MDIalimenti.GroupPush3D4.Value(c.giu);
        digita(2, 1, "5");
        c.pulsante.Click();
        EXPECT_DOUBLE_EQ(fattore("1", 1, campo), c.atteso);
        EXPECT_EQ(modo_lavoro, c.chiude ? 0 : 42);
        if (!c.chiude) MDIalimenti.Command6.Click();
    }
    EXPECT_TRUE(d.finiti());
    for (auto& m : d.mostrati) ADD_FAILURE() << m.testo;
}

// An empty correction factor counts as 1 where requirements are computed:
// mode 42 shows it as 1 and "Registra" writes 1, never 0.
TEST_F(ConfigurazioneFattori, FattoreVuotoMostratoERegistratoComeUno) {
    const int campo = campo_dati_par[2][1];
    db_alimenti.esegui("UPDATE percBO1 SET \"" + std::to_string(campo) + "\" = NULL WHERE n = 1 AND nome = ?",
                       {tecnico_attivo});
    MDIalimenti.fattore_correzione.Click();
    EXPECT_FLOAT_EQ(valori_masc[1][1], 1);
    digita(2, 2, "2");
    MDIalimenti.Command3D1.Click();
    EXPECT_DOUBLE_EQ(fattore("1", 1, campo), 1);
    EXPECT_DOUBLE_EQ(fattore("1", 1, campo_dati_par[2][2]), 2);
    MDIalimenti.Command6.Click();
    for (auto& m : d.mostrati) ADD_FAILURE() << m.testo;
}

// Opened from the workspace of a formula set, "CHIUDI" reopens it through
// the formula command, "Abbandona" through the ration command.
TEST_F(ConfigurazioneFattori, DalPianoDiLavoroSiTornaAlPianoDiLavoro) {
    std::vector<std::string> aperti;
    ui::Evento<> razione(std::move(MDIalimenti.Calcolo_manuale.Click)),
        formula(std::move(MDIalimenti.Calcolo_manuale_f.Click));
    MDIalimenti.Calcolo_manuale.Click = [&] { aperti.push_back("razione"); };
    MDIalimenti.Calcolo_manuale_f.Click = [&] { aperti.push_back("formula"); };
    for (ui::Control* pulsante : {static_cast<ui::Control*>(&MDIalimenti.Command5),
                                  static_cast<ui::Control*>(&MDIalimenti.Command6)}) {
        MDIalimenti.fattore_range_min.Click();
        modo_precedente = 8;
        modo_formula = 1;
        pulsante->Click();
        EXPECT_EQ(masc_max_attiva, 0);
    }
    MDIalimenti.Calcolo_manuale.Click = std::move(razione);
    MDIalimenti.Calcolo_manuale_f.Click = std::move(formula);
    EXPECT_EQ(aperti, (std::vector<std::string>{"formula", "razione"}));
    for (auto& m : d.mostrati) ADD_FAILURE() << m.testo;
}

// Mode 52: the feed classes of the shipped feeds in the selector; a class
// without its row offers to add it; "Delete record" asks, deletes and the
// reload offers the row again, which Cancel leaves out.
TEST_F(ConfigurazioneFattori, ValoriMinMaxAlimentiAggiungeECancellaLaRigaDellaClasse) {
    prima_voce_maschera[2] = 5;
    MDIalimenti.alimenti_config.Click();
    EXPECT_EQ(prima_voce_maschera[2], 1);
    MDIalimenti.Valori_minmax_alimenti.Click();
    EXPECT_EQ(modo_lavoro, 52);
    EXPECT_EQ(masc_max_attiva, 1);
    EXPECT_EQ(n_voci_maschera[2], 10);
    EXPECT_TRUE(MDIalimenti.Command3D2.Visible());
    EXPECT_FALSE(MDIalimenti.Combo1.Enabled());
    EXPECT_EQ(lab_maschera[2][1].Caption(), "1 - Vacche in asciutta");
    EXPECT_EQ(lab_maschera[2][9].Caption(), "9 - Formula");
    const ui::ComboBox& c = MDIalimenti.Combo2;
    ASSERT_GT(c.ListCount(), 10);
    const std::string scelta = c.List(0);
    const std::size_t a = scelta.find('@'), b = scelta.find('@', a + 1);
    ASSERT_NE(b, std::string::npos);
    const std::string essenza = scelta.substr(0, a), categoria = scelta.substr(a + 1, b - a - 1),
                      note = scelta.substr(b + 1);
    ASSERT_EQ(righe_limiti(categoria, essenza, note), 0);

    d.ok_annulla("Record non trovato. Vuoi aggiungere vincoli per alimento con tali caratteristiche", ui::risposta_ok);
    MDIalimenti.Combo2.ListIndex(0);
    EXPECT_EQ(MDIalimenti.Label2.Caption(), categoria + " " + essenza + " " + note);
    EXPECT_EQ(righe_limiti(categoria, essenza, note), 1);
    digita(3, 2, "80");
    MDIalimenti.Command3D1.Click();
    db::Recordset r = db_alimenti.query("SELECT max2 FROM limiti_BOVINI WHERE nome = ? AND categoria = ? AND essenza = ?",
                                        {tecnico_attivo, categoria, essenza});
    EXPECT_DOUBLE_EQ(r(0).numero(), 80);

    // Cancel at the question keeps the row.
    d.ok_annulla("Sicuro di voler cancellare il record", ui::risposta_annulla);
    MDIalimenti.Command3D2.Click();
    EXPECT_EQ(righe_limiti(categoria, essenza, note), 1);
    d.ok_annulla("Sicuro di voler cancellare il record", ui::risposta_ok)
        .ok_annulla("Record non trovato", ui::risposta_annulla);
    MDIalimenti.Command3D2.Click();
    EXPECT_EQ(righe_limiti(categoria, essenza, note), 0);
    // Nothing left to delete: no question.
    MDIalimenti.Command3D2.Click();
    // A text chosen in a mask's value list becomes the class's categoria
    // and loads its row, here missing: declined, nothing is added.
    FormMostra1& f = finestre_maschera(2);
    f.Combo1.Clear();
    f.Combo1.AddItem("FIENO");
    f.Combo1.Visible(true);
    d.ok_annulla("Record non trovato", ui::risposta_annulla);
    f.Combo1.ListIndex(0);
    EXPECT_EQ(etichette_maschera[1], "FIENO");
    EXPECT_EQ(righe_limiti("FIENO", essenza, note), 0);
    EXPECT_FALSE(f.Combo1.Visible());
    MDIalimenti.Command5.Click();
    EXPECT_EQ(modo_lavoro, 0);
    EXPECT_TRUE(d.finiti());
}

// Mode 53: the feed categories label the rows, the animal category "1"
// loads first; choosing another category loads the row of its code, and a
// save with the toggle down writes the category shown before.
TEST_F(ConfigurazioneFattori, ValoriMinMaxCategorieCaricaLaRigaDelCodice) {
    db_alimenti.esegui("UPDATE limiti_BOVINI SET min3 = 7, max3 = 60 WHERE nome = ? AND categoria = '2'", {tecnico_attivo});
    MDIalimenti.valori_minmax_categorie.Click();
    EXPECT_EQ(modo_lavoro, 53);
    EXPECT_EQ(MDIalimenti.Label2.Caption(), "Imposta range tolleranza per categorie alimenti (in % ss ingerita)");
    EXPECT_EQ(etichette_maschera[2], "1");
    EXPECT_EQ(n_voci_maschera[2], 14);
    EXPECT_EQ(lab_maschera[2][1].Caption(), "F.FIENO");
    EXPECT_EQ(lab_maschera[2][14].Caption(), "C.MELASSI LIQUIDI");
    EXPECT_EQ(MDIalimenti.Combo2.Text(), "1 - Vacche in asciutta");
    EXPECT_EQ(finestre_maschera(3).Caption(), "Max");

    MDIalimenti.GroupPush3D4.Value(true);
    digita(2, 1, "5");
    MDIalimenti.Combo2.ListIndex(1);
    EXPECT_EQ(etichette_maschera[2], "2");
    EXPECT_FLOAT_EQ(valori_masc[1][3], 7);
    EXPECT_FLOAT_EQ(valori_masc[2][3], 60);
    db::Recordset r =
        db_alimenti.query("SELECT min1 FROM limiti_BOVINI WHERE nome = ? AND categoria = '1'", {tecnico_attivo});
    EXPECT_DOUBLE_EQ(r(0).numero(), 5);
    MDIalimenti.Command5.Click();
    EXPECT_EQ(modo_lavoro, 0);
    EXPECT_TRUE(d.finiti());
    for (auto& m : d.mostrati) ADD_FAILURE() << m.testo;
}

}  // namespace
}  // namespace mangora
