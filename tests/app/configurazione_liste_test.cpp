// The configuration commands of parameter names, orders, flags, ratios,
// formula parameters and profiles on the shipped program folder: each menu
// command opens its mode, the main window's lists move and load, and
// "Registra", "CHIUDI" and "Abbandona" leave in the feed database what the
// user saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/stato.h"
#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/memorizza.h"
#include "masks/mostra1.h"
#include "masks/stato.h"
#include "parameters/lista_razione.h"
#include "parameters/foglio_calcolo.h"
#include "parameters/liste_configurazione.h"
#include "parameters/ordine_parametri.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "platform/sheet/foglio.h"
#include "platform/ui/ambiente.h"
#include "programma_avviato.h"
#include "requirements/stato.h"

namespace mangora {
namespace {

const char* const promemoria = "Ricorda che nell'ordine dei parametri in prima posizione ci deve essere sempre la s.s.";

class ConfigurazioneListe : public test::ProgrammaAvviato {
protected:
    void SetUp() override {
        ProgrammaAvviato::SetUp();
        ASSERT_EQ(specie_attiva, "BOVINI");
    }
    void TearDown() override { EXPECT_TRUE(d.finiti()); }

    static int indice(const ui::ComboBox& c, const std::string& testo) {
        for (int i = 0; i < c.ListCount(); ++i)
            if (c.List(i) == testo) return i;
        return -1;
    }
    // A field of a row of the species order table, of the active profile.
    db::Valore campo_ordine(int categoria, const std::string& tipo, const std::string& campo) {
        db::Recordset r = db_alimenti.query("SELECT \"" + campo +
                                                "\" FROM ord_BOVINI WHERE \"Id categoria\" = ? AND tipo = ? AND nome = ?",
                                            {categoria, tipo, tecnico_attivo});
        return r.eof() ? db::Valore("nessuna riga") : r(0).valore();
    }
    db::Valore campo_param(const std::string& tabella, const std::string& nome, const std::string& campo) {
        db::Recordset r =
            db_alimenti.query("SELECT \"" + campo + "\" FROM " + tabella + " WHERE nome_param = ?", {nome});
        return r.eof() ? db::Valore("nessuna riga") : r(0).valore();
    }
    std::vector<double> campi_interne(int chiave, int quanti) {
        std::vector<double> v;
        db::Recordset r = db_alimenti.query("SELECT * FROM interne WHERE n = ?", {chiave});
        for (int k = 1; k <= quanti; ++k) v.push_back(r.eof() ? -1 : r(std::to_string(k)).valore().null() ? -2 : r(std::to_string(k)).numero());
        return v;
    }
    // The key press that picks the selected item up, as the user's typing.
    static void premi_tasto() {
        int tasto = 32;
        MDIalimenti.Combo2.KeyPress(tasto);
    }
};

// Moves in an order list, one case each: picked item, target, resulting
// list. Onto the first item → first; onto the first "999" → 998, last
// active; onto a later "999" → 999, inactive; the "999" items keep their
// codes.
TEST_F(ConfigurazioneListe, SpostamentiNellaListaOrdine) {
    const std::vector<std::string> lista = {"005 A", "010 B", "015 C", "999 D", "999 E"};
    struct Caso {
        int preso, bersaglio;
        std::vector<std::string> atteso;
    } casi[] = {
        {2, 0, {"005 C", "010 A", "015 B", "999 D", "999 E"}},
        {0, 3, {"005 B", "010 C", "015 A", "999 D", "999 E"}},
        {0, 4, {"005 B", "010 C", "999 A", "999 D", "999 E"}},
        {3, 1, {"005 A", "010 D", "015 B", "020 C", "999 E"}},
        {1, 2, {"005 A", "010 B", "015 C", "999 D", "999 E"}},
    };
    ui::ComboBox& c = MDIalimenti.Combo2;
    for (int modo : {33, 32, 61}) {
        for (const Caso& k : casi) {
            SCOPED_TRACE(std::to_string(modo) + ": " + lista[k.preso] + " su " + lista[k.bersaglio]);
            modo_lavoro = static_cast<std::int16_t>(modo);
            c.Clear();
            for (const auto& v : lista) c.AddItem(v);
            tot_kg_ss = -1;
            c.ListIndex(k.preso);
            premi_tasto();
            EXPECT_EQ(config_modificata, 1);
            c.apri_elenco();  // keeps the picked item in these modes
            c.ListIndex(k.bersaglio);
            EXPECT_EQ(voci(c), k.atteso);
            EXPECT_EQ(tot_kg_ss, -1);
        }
    }
    // Mode 31: the drop-down forgets the picked item, the choice moves nothing.
    modo_lavoro = 31;
    c.Clear();
    for (const auto& v : lista) c.AddItem(v);
    c.ListIndex(2);
    premi_tasto();
    EXPECT_EQ(tot_kg_ss, 2);
    c.apri_elenco();
    c.ListIndex(0);
    EXPECT_EQ(voci(c), lista);
    modo_lavoro = 0;
}

// Mode 31 lists the active parameters of a kind by their row among all rows:
// with row 3 inactive the codes are 005, 010, 020. Moving the third item to
// the top and "Registra" number the listed parameters 1, 2, 3 … in the new
// order; the inactive one keeps its "n". A listed name missing from the
// table changes no "n" at all.
TEST_F(ConfigurazioneListe, OrdineMaschereAlimenti) {
    db_alimenti.esegui("UPDATE param_class SET nome_abbr = NULL WHERE n = 3");
    d.avviso(promemoria);
    MDIalimenti.maschere_alimenti.Click();
    EXPECT_EQ(d.mostrati.at(0).titolo, "Attenzione");
    EXPECT_EQ(modo_lavoro, 31);
    EXPECT_EQ(voci(MDIalimenti.Combo1),
              (std::vector<std::string>{"Parametri di classificazione", "Parametri di input", "Parametri puri",
                                        "Parametri calcolati"}));
    ui::ComboBox& c = MDIalimenti.Combo2;
    ASSERT_GE(c.ListCount(), 4);
    EXPECT_EQ(c.List(0), "005 Essenza");
    EXPECT_EQ(c.List(1), "010 Categoria");
    EXPECT_EQ(c.List(2), "020 Codice");
    EXPECT_FALSE(MDIalimenti.Combo3.Enabled());
    EXPECT_FALSE(MDIalimenti.Configura.Enabled());

    c.ListIndex(2);
    premi_tasto();
    c.ListIndex(0);
    EXPECT_EQ(c.List(0), "005 Codice");
    MDIalimenti.Command3D1.Click();
    EXPECT_EQ(campo_param("param_class", "Codice", "n"), db::Valore(1));
    EXPECT_EQ(campo_param("param_class", "Essenza", "n"), db::Valore(2));
    EXPECT_EQ(campo_param("param_class", "Categoria", "n"), db::Valore(3));
    EXPECT_EQ(campo_param("param_class", "Note", "n"), db::Valore(3));  // not listed: as it was
    EXPECT_EQ(config_modificata, 0);

    // A listed name the table lacks: refused, nothing renumbered.
    c.List(c.ListCount() - 1, "999 Parametro sconosciuto");
    c.ListIndex(1);
    premi_tasto();
    c.ListIndex(0);
    d.avviso("Parametro \"Parametro sconosciuto\" non trovato");
    MDIalimenti.Command3D1.Click();
    EXPECT_EQ(campo_param("param_class", "Codice", "n"), db::Valore(1));
    EXPECT_EQ(campo_param("param_class", "Essenza", "n"), db::Valore(2));
    MDIalimenti.Command6.Click();
    EXPECT_EQ(modo_lavoro, 0);
    EXPECT_TRUE(MDIalimenti.Configura.Enabled());
}

// Modes 32 and 33: the reminder first every time; an empty stored list
// shows only "999" items; mode 33 offers a tenth category, 32 and 36 never.
// A list of 12 items of which 9 are numbered saves their codes into fields
// "1" to "9" and 0 into "10" to "12".
TEST_F(ConfigurazioneListe, ListeRazioneEStampaSintetica) {
    tab_fabbisogni_specie.indice("1post");
    tab_fabbisogni_specie.seek("=", 2);
    ASSERT_FALSE(tab_fabbisogni_specie.nomatch());
    tab_fabbisogni_specie.edit();
    tab_fabbisogni_specie("risp10") = std::string("10 - Prova");
    tab_fabbisogni_specie.update();
    db_alimenti.esegui("UPDATE ord_BOVINI SET \"1\" = 0 WHERE \"Id categoria\" = 1 AND tipo = 'Sintetica'");

    for (ui::Menu* voce : {&MDIalimenti.maschere_fabbisogni, &MDIalimenti.stampe}) {
        d.avviso(promemoria);
        voce->Click();
        ASSERT_EQ(d.mostrati.size(), 1u);
        d.mostrati.clear();
        const bool sintetica = voce == &MDIalimenti.stampe;
        EXPECT_EQ(modo_lavoro, sintetica ? 33 : 32);
        EXPECT_EQ(MDIalimenti.Combo1.ListCount(), sintetica ? 10 : 9);
        EXPECT_EQ(indice(MDIalimenti.Combo1, "10 - Prova") >= 0, sintetica);
        const auto lista = voci(MDIalimenti.Combo2);
        ASSERT_FALSE(lista.empty());
        const bool tutte_999 = std::all_of(lista.begin(), lista.end(), [](auto& v) { return v.starts_with("999 "); });
        EXPECT_EQ(tutte_999, sintetica);
        if (!sintetica) EXPECT_TRUE(lista[0].starts_with("005 "));
        MDIalimenti.Command6.Click();
    }
    MDIalimenti.Rapporti_parametri.Click();
    EXPECT_EQ(MDIalimenti.Combo1.ListCount(), 9);
    MDIalimenti.Command6.Click();

    // Twelve items, nine numbered.
    d.avviso(promemoria);
    MDIalimenti.stampe.Click();
    ui::ComboBox& c = MDIalimenti.Combo2;
    c.Clear();
    for (int k = 1; k <= 9; ++k) c.AddItem(codice_ordine(5 * k) + " Voce" + std::to_string(k) + "    " + std::to_string(20 + k));
    for (int k = 10; k <= 12; ++k) c.AddItem("999 Altro" + std::to_string(k) + "   " + std::to_string(100 + k));
    config_modificata = 1;
    MDIalimenti.Command3D1.Click();
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(campo_ordine(1, "Sintetica", std::to_string(k)), db::Valore(k <= 9 ? 20 + k : 0)) << k;
    MDIalimenti.Command6.Click();
}

// Mode 30: the warning of four lines first; the classification parameters
// listed and the rows labelled with their table's fields; a chosen
// parameter's fields in window 1. Kind 1 writes only the record and the
// list item; kind 2 also the order string, "ord_par" and the workbook, the
// abbreviation padded to 8 there. A non-numeric text leaves an Integer
// field, a Single field is never written; an abbreviation of 10 characters
// or an old one that no slot holds is refused before anything is written.
TEST_F(ConfigurazioneListe, NomiParametri) {
    d.avviso("Procedere con molta cautela in questa procedura.");
    MDIalimenti.nomi_parametri.Click();
    ASSERT_EQ(d.mostrati.size(), 1u);
    EXPECT_EQ(d.mostrati[0].titolo, "Attenzione");
    EXPECT_EQ(std::count(d.mostrati[0].testo.begin(), d.mostrati[0].testo.end(), '\r'), 3);
    d.mostrati.clear();
    EXPECT_EQ(modo_lavoro, 30);
    EXPECT_EQ(tot_kg_tq, 1);
    EXPECT_EQ(n_voci_maschera[1], tab_param[1].numero_campi());
    ui::ComboBox& c = MDIalimenti.Combo2;
    ASSERT_GE(indice(c, "Essenza"), 0);
    EXPECT_EQ(lab_maschera[1][5].Caption(), "nome_abbr");
    FormMostra1& f1 = finestre_maschera(1);
    EXPECT_EQ(f1.Caption(), "Caratteristiche parametro");
    EXPECT_FLOAT_EQ(f1.Left(), 1);
    for (int m = 2; m <= 4; ++m) EXPECT_GE(finestre_maschera(m).Left(), ui::Screen.Width()) << m;

    // Kind 1: the record and the list item.
    const std::string ordine_prima = ordine_par_inp;
    c.ListIndex(indice(c, "Note"));
    EXPECT_EQ(testi_masc[1][1], "Note");
    EXPECT_EQ(testi_masc[1][5], "note");
    digita(1, 1, "Note lunghe");
    MDIalimenti.Command3D1.Click();
    EXPECT_EQ(campo_param("param_class", "Note lunghe", "nome_abbr"), db::Valore("note"));
    EXPECT_GE(indice(c, "Note lunghe"), 0);
    EXPECT_EQ(ordine_par_inp, ordine_prima);
    EXPECT_EQ(config_modificata, 0);

    // Kind 2: "abc" everywhere, padded in the order string and the workbook.
    MDIalimenti.Combo1.ListIndex(1);
    EXPECT_EQ(tot_kg_tq, 2);
    c.ListIndex(indice(c, "Fibra grezza"));
    const int slot = slot_di(ordine_par_inp, "FG");
    ASSERT_GT(slot, 0);
    EXPECT_EQ(campo_ordine_parametro, 8 * slot - 7);
    const db::Valore n_prima = campo_param("param_inp", "Fibra grezza", "n");
    const db::Valore min_prima = campo_param("param_inp", "Fibra grezza", "min");
    const int riga_min = tab_param[2].ordinale("min") + 1;
    digita(1, 5, "abc");
    digita(1, 2, "dieci");
    digita(1, riga_min, "7");
    d.ok("Devo aggiornare i nomi dei parametri nel foglio di calcolo.").tollera_altri();
    MDIalimenti.Command3D1.Click();
    d.tollera_altri(false);
    EXPECT_EQ(campo_param("param_inp", "Fibra grezza", "nome_abbr"), db::Valore("abc"));
    EXPECT_EQ(campo_param("param_inp", "Fibra grezza", "n"), n_prima);
    EXPECT_EQ(campo_param("param_inp", "Fibra grezza", "min"), min_prima);
    EXPECT_EQ(testo_slot(ordine_par_inp, slot), "abc     ");
    db::Recordset op = db_alimenti.query("SELECT parabb FROM ord_par WHERE ordine = ?", {slot});
    EXPECT_EQ(op(0).testo_o_vuoto(), "abc");
    sheet::Cartella foglio = sheet::Cartella::apri(dir_programma + foglio_excel);
    EXPECT_EQ(foglio.testo(riga_parametro_foglio(2, slot), 2), "abc     ");
    EXPECT_EQ(foglio.testo(riga_parametro_foglio(2, slot), 1), "Fibra grezza");

    // Refused before anything is written: too long, or an old abbreviation
    // that no slot holds.
    digita(1, 5, "abcdefghij");
    digita(1, 1, "Fibra");
    d.avviso("supera gli 8 caratteri");
    MDIalimenti.Command3D1.Click();
    EXPECT_EQ(campo_param("param_inp", "Fibra grezza", "nome_abbr"), db::Valore("abc"));
    EXPECT_EQ(testo_slot(ordine_par_inp, slot), "abc     ");
    scrivi_slot(ordine_par_inp, slot, "zz      ");
    // The change still pending is refused again before another parameter loads.
    MDIalimenti.GroupPush3D4.Value(true);
    d.avviso("supera gli 8 caratteri");
    c.ListIndex(indice(c, "Proteina grezza"));
    c.ListIndex(indice(c, "Fibra grezza"));
    EXPECT_EQ(campo_ordine_parametro, 0);
    digita(1, 1, "Fibra");
    d.avviso("non si trova nell'ordine dei parametri");
    MDIalimenti.Command3D1.Click();
    EXPECT_EQ(campo_param("param_inp", "Fibra", "n"), db::Valore("nessuna riga"));
    MDIalimenti.Command6.Click();
    EXPECT_EQ(modo_lavoro, 0);
}

// Modes 34 and 35: the categories in the selector, the flags of category
// 1 in window 2; with the save toggle down a typed flag is written into the
// row of the category shown before the next one loads.
TEST_F(ConfigurazioneListe, ParametriPerOttimizzazione) {
    struct Caso {
        ui::Menu& voce;
        int modo;
        const char* tipo;
        const char* didascalia;
    } casi[] = {
        {MDIalimenti.Par_ott_razione, 34, "vinc_r", "Scelta vincoli da attivare in automatico per razioni"},
        {MDIalimenti.Par_ott_mci, 35, "vinc_m", "Scelta vincoli da attivare in automatico per MCI"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.modo);
        k.voce.Click();
        EXPECT_EQ(modo_lavoro, k.modo);
        EXPECT_EQ(MDIalimenti.Label2.Caption(), k.didascalia);
        ui::ComboBox& c = MDIalimenti.Combo2;
        EXPECT_EQ(c.ListCount(), 9);
        EXPECT_EQ(c.Text(), c.List(0));
        EXPECT_EQ(finestre_maschera(2).Caption(), "Vincoli da attivare");
        EXPECT_FLOAT_EQ(finestre_maschera(2).Left(), 1);
        EXPECT_EQ(n_voci_maschera[2], n_param_raz);
        const std::string codice = std::to_string(codice_par_raz(2));
        MDIalimenti.GroupPush3D4.Value(true);
        digita(2, 2, "3");
        c.ListIndex(1);
        EXPECT_EQ(tot_kg_tq, c.ItemData(1));
        EXPECT_EQ(campo_ordine(1, k.tipo, codice), db::Valore(3));
        MDIalimenti.Command6.Click();
        EXPECT_EQ(modo_lavoro, 0);
    }
}

// Mode 36 from its submenu: category 1 and "Rapporti 1", window 1 alone at
// the left edge. Saving: an emptied cell relates to nothing (0), a cell of
// one character too, a code of 250 leaves the field as it was.
TEST_F(ConfigurazioneListe, RapportiFraParametri) {
    MDIalimenti.ordine_parametri.Click();
    MDIalimenti.Rapporti_parametri.Click();
    EXPECT_EQ(modo_lavoro, 36);
    EXPECT_EQ(tot_kg_tq, 1);
    EXPECT_EQ(etichette_maschera[1], "1");
    EXPECT_EQ(MDIalimenti.Combo1.ListCount(), 9);
    EXPECT_EQ(voci(MDIalimenti.Combo2), (std::vector<std::string>{"Rapporti 1", "Rapporti 2"}));
    EXPECT_EQ(MDIalimenti.Combo2.Text(), "Rapporti 1");
    EXPECT_EQ(MDIalimenti.Label2.Caption(), "Impostazione dei rapporti fra parametri");
    FormMostra1& f1 = finestre_maschera(1);
    EXPECT_TRUE(f1.Visible());
    EXPECT_FLOAT_EQ(f1.Left(), 1);
    EXPECT_EQ(f1.Caption(), "Impostazione rapporti");
    for (int m = 2; m <= 4; ++m) EXPECT_GE(finestre_maschera(m).Left(), ui::Screen.Width()) << m;
    ASSERT_GE(n_param_raz, 3);
    EXPECT_EQ(n_voci_maschera[1], n_param_raz);
    MDIalimenti.Command6.Click();

    const std::string codici[] = {std::to_string(codice_par_raz(1)), std::to_string(codice_par_raz(2)),
                                  std::to_string(codice_par_raz(3))};
    for (int k = 0; k < 3; ++k)
        db_alimenti.esegui("UPDATE ord_BOVINI SET \"" + codici[k] +
                               "\" = ? WHERE \"Id categoria\" = 1 AND tipo = 'rapporti1' AND nome = ?",
                           {7 + k, tecnico_attivo});
    MDIalimenti.Rapporti_parametri.Click();
    EXPECT_TRUE(testi_masc[1][1].starts_with("7  ")) << testi_masc[1][1];
    testi_masc[1][1].clear();
    testi_masc[1][2] = "250  xx";
    testi_masc[1][3] = "x";
    config_modificata = 1;
    MDIalimenti.Command3D1.Click();
    EXPECT_EQ(campo_ordine(1, "rapporti1", codici[0]), db::Valore(0));
    EXPECT_EQ(campo_ordine(1, "rapporti1", codici[1]), db::Valore(8));
    EXPECT_EQ(campo_ordine(1, "rapporti1", codici[2]), db::Valore(0));
    // "Rapporti 2" loads its own row.
    MDIalimenti.Combo2.ListIndex(1);
    EXPECT_EQ(etichette_maschera[1], "2");
    MDIalimenti.Command6.Click();
}

// Mode 54: the calculated parameter of field 7 with "Formula 3" is row 72
// of "interne", with "Formula 1" row 70; 30 rows always. Saving writes the
// filled rows in order, then 0: with row 5 empty, fields 2 to 5 and 0 in
// field 6; row 3 of 5 emptied closes up. A calculated parameter without
// its row shows the error box and empty cells.
TEST_F(ConfigurazioneListe, ParametriNelleFormule) {
    db_alimenti.esegui("UPDATE interne SET \"1\" = 101, \"2\" = 0 WHERE n = 70");
    db_alimenti.esegui("UPDATE interne SET \"1\" = 102, \"2\" = 203, \"3\" = 0 WHERE n = 72");
    MDIalimenti.parametri_formule.Click();
    EXPECT_EQ(modo_lavoro, 54);
    EXPECT_EQ(MDIalimenti.Combo1.Text(), "Formula 1");
    EXPECT_EQ(MDIalimenti.Label2.Caption(), "Indicazione dei parametri usati nelle formule");
    EXPECT_EQ(n_voci_maschera[1], 30);
    ui::ComboBox& c = MDIalimenti.Combo2;
    int i7 = -1;
    for (int i = 0; i < c.ListCount(); ++i)
        if (c.List(i).ends_with("   7")) i7 = i;
    ASSERT_GE(i7, 0);
    c.ListIndex(i7);
    EXPECT_TRUE(testi_masc[1][1].ends_with("101")) << testi_masc[1][1];
    EXPECT_TRUE(testi_masc[1][2].empty());
    MDIalimenti.Combo1.ListIndex(2);
    EXPECT_EQ(n_voci_maschera[1], 30);
    EXPECT_TRUE(testi_masc[1][1].ends_with("102"));
    EXPECT_TRUE(testi_masc[1][2].ends_with("203"));

    struct Caso {
        std::vector<std::string> righe;
        std::vector<double> campi;  // fields "1" to "6"
    } casi[] = {
        {{"A   101", "B   102", "C   103", "D   104", ""}, {101, 102, 103, 104, 0, -2}},
        {{"A   101", "B   102", "", "D   104", "E   105"}, {101, 102, 104, 105, 0, -2}},
    };
    for (const Caso& k : casi) {
        db_alimenti.esegui("UPDATE interne SET \"1\" = NULL, \"2\" = NULL, \"3\" = NULL, \"4\" = NULL, \"5\" = NULL, "
                           "\"6\" = NULL WHERE n = 72");
        for (int r = 1; r <= 30; ++r) testi_masc[1][r] = r <= 5 ? k.righe[r - 1] : "";
        config_modificata = 1;
        MDIalimenti.Command3D1.Click();
        EXPECT_EQ(campi_interne(72, 6), k.campi);
    }

    // A parameter without its rows: the error box, empty cells.
    MDIalimenti.GroupPush3D4.Value(false);
    db_alimenti.esegui("DELETE FROM interne WHERE n = 72");
    MDIalimenti.Combo1.ListIndex(0);
    d.avviso("Manca la riga 72 della tabella interne");
    MDIalimenti.Combo1.ListIndex(2);
    for (int r = 1; r <= 30; ++r) EXPECT_TRUE(testi_masc[1][r].empty()) << r;
    MDIalimenti.Command6.Click();
}

// Profiles: deleting the active one makes the first one left active;
// "Abbandona" does not bring it back; with two profiles the one left
// cannot be deleted; a single item in the list asks nothing.
TEST_F(ConfigurazioneListe, EliminazioneTecnici) {
    auto righe = [](const std::string& nome) {
        db::Recordset r = db_alimenti.query("SELECT COUNT(*) FROM ord_BOVINI WHERE nome = ?", {nome});
        return static_cast<long>(r(0).numero());
    };
    std::vector<std::string> nomi;
    for (int p = 1; p <= 10 && !nomi_tecnici[p].empty(); ++p) nomi.push_back(nomi_tecnici[p]);
    ASSERT_EQ(nomi.size(), 3u);
    MDIalimenti.Tecnico.Click();
    MDIalimenti.Elimina_tecnic.Click();
    EXPECT_EQ(modo_lavoro, 29);
    ui::ComboBox& c = MDIalimenti.Combo2;
    EXPECT_EQ(c.Text(), "Tecnici");
    EXPECT_EQ(c.ListCount(), 3);
    EXPECT_FALSE(MDIalimenti.Combo4.Enabled());
    EXPECT_FALSE(MDIalimenti.Configura.Enabled());
    for (int m = 1; m <= 4; ++m) EXPECT_GE(finestre_maschera(m).Left(), ui::Screen.Width()) << m;
    const std::string attivo = tecnico_attivo;
    d.ok_annulla("Sicuro di voler cancellare il tecnico " + attivo, ui::risposta_ok);
    c.ListIndex(indice(c, attivo));
    EXPECT_EQ(d.mostrati.back().titolo, "Avvertimento");
    EXPECT_EQ(righe(attivo), 0);
    EXPECT_EQ(tecnico_attivo, c.List(0));
    EXPECT_EQ(nomi_tecnici[1], c.List(0));
    EXPECT_EQ(nomi_tecnici[2], c.List(1));
    EXPECT_TRUE(nomi_tecnici[3].empty());
    MDIalimenti.Command6.Click();
    EXPECT_EQ(righe(attivo), 0);

    // Two left: one can go, then a list of one asks nothing.
    MDIalimenti.Elimina_tecnic.Click();
    ASSERT_EQ(c.ListCount(), 2);
    const std::string secondo = c.List(1);
    d.ok_annulla("Sicuro di voler cancellare il tecnico " + secondo, ui::risposta_ok);
    c.ListIndex(1);
    EXPECT_EQ(c.ListCount(), 1);
    c.ListIndex(0);
    MDIalimenti.Command6.Click();
    d.avviso("Solo un Tecnico nell'elenco. Non si può eliminare");
    MDIalimenti.Elimina_tecnic.Click();
    EXPECT_EQ(modo_lavoro, 0);
}

// End to end: the ration list of category 2 edited in "Maschere
// fabbisogni/razioni" (the fifth parameter moved to third place) and
// registered; a new group of category 2 shows it third. "Righe maschere"
// at 12 lays the masks out with 12 rows and "colori" keeps 12.
TEST_F(ConfigurazioneListe, OrdineRazioneDellaCategoria2FinoAllaMaschera) {
    d.avviso(promemoria);
    MDIalimenti.maschere_fabbisogni.Click();
    ui::ComboBox& k = MDIalimenti.Combo1;
    int i2 = -1;
    for (int i = 0; i < k.ListCount(); ++i)
        if (k.ItemData(i) == 2) i2 = i;
    ASSERT_GE(i2, 0);
    k.ListIndex(i2);
    EXPECT_EQ(tot_kg_tq, 2);
    ui::ComboBox& c = MDIalimenti.Combo2;
    ASSERT_GE(c.ListCount(), 5);
    ASSERT_TRUE(c.List(4).starts_with("025 "));
    const std::string quinto = c.List(4).substr(4);
    const int codice = static_cast<int>(Val(Right(quinto, 3)));
    c.ListIndex(4);
    premi_tasto();
    c.ListIndex(2);
    EXPECT_EQ(c.List(2), "015 " + quinto);
    MDIalimenti.Command3D1.Click();
    EXPECT_EQ(campo_ordine(2, "ordine", "3"), db::Valore(codice));
    MDIalimenti.Command5.Click();
    EXPECT_EQ(modo_lavoro, 0);

    d.ok_annulla("Sicuro di voler iniziare una nuova razione?", ui::risposta_ok);
    MDIalimenti.Nuova_razione.Click();
    ASSERT_GT(MDIalimenti.Combo1.ListCount(), 1);
    d.input_box("nome del nuovo gruppo", std::string("Manze"));
    MDIalimenti.Combo1.ListIndex(1);
    EXPECT_EQ(categoria_par_raz, 2);
    EXPECT_EQ(pos_par_raz[codice], 3);
    const std::string abbreviazione = Trim(nome_breve_par[codice > 100 ? 4 : 2][codice > 100 ? codice - 100 : codice]);
    EXPECT_TRUE(lab_maschera[3][3].Caption().starts_with(abbreviazione + " ")) << lab_maschera[3][3].Caption();

    d.input_box("", std::string("12")).input_box("", std::nullopt);
    MDIalimenti.righe_maschere.Click();
    EXPECT_EQ(righe_masc, 12);
    EXPECT_TRUE(txt_maschera[2][12].Visible());
    EXPECT_FALSE(txt_maschera[2][13].Visible());
    std::ifstream f(dir_programma + "colori");
    std::string l;
    for (int n = 1; n <= 33; ++n) std::getline(f, l);
    EXPECT_TRUE(l.starts_with("12,")) << l;
}

}  // namespace
}  // namespace mangora
