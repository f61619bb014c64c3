// The optimiser in the running program: started on a copy of the shipped
// folder, a new ration set with one group, three shipped feeds in it (lucerne
// hay, maize meal, soybean meal) with the prices the user enters, their
// upper limits typed in the ration mask's limit view. Then the commands as
// the menus and the panel run them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/stato.h"
#include "engine/razione.h"
#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/mostra1.h"
#include "masks/stato.h"
#include "optimiser/comandi_ottimizzazione.h"
#include "optimiser/problema.h"
#include "optimiser/stato.h"
#include "optimiser/alimenti_razione.h"
#include "optimiser/viste_razione.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "platform/numeri_locale.h"
#include "sets/alimenti_set.h"
#include "sets/chiavi_set.h"
#include "sets/modello_set.h"
#include "sets/soluzione_ottimizzazione.h"
#include "sets/stato.h"
#include "support/avvio_programma.h"
#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"
#include "core/stato_programma.h"
#include "griglia_di_prova.h"

namespace mangora::test {
namespace {

class AreaDiLavoro : public ::testing::Test {
protected:
    AreaDiLavoro() {
        azzera_stato_programma();
        imposta_decimale(',');
        avvia_programma();
        nuovo_set_con_gruppo(d);
        // Shipped feeds 1 (lucerne hay), 23 (maize meal), 33 (soybean meal)
        // with prices per quintal, which the library leaves to the user.
        const std::pair<int, double> alimenti[] = {{1, 18}, {23, 24}, {33, 45}};
        for (auto [nrec, prezzo] : alimenti) {
            modo_lavoro = 6;
            cerca_alim_vuoto();
            nrec_corrente = static_cast<std::int16_t>(nrec);
            aggiungi_alimento_raz(0);
            db_set.esegui("UPDATE dati_inp SET \"6\" = ?1 WHERE nrec = ?2", {prezzo, pos_alimento_attivo});
        }
        MDIalimenti.Calcolo_manuale.Click();
        // "Attiva/disattiva registrazione razione", pressed anew: the main
        // window outlives a test.
        MDIalimenti.GroupPush3D3.Value(false);
        MDIalimenti.GroupPush3D3.Value(true);
        finestre_maschera(2).GroupPush3D6.Value(false);  // quantities as typed, not the group's totals
        EXPECT_TRUE(d.finiti());
    }
    ~AreaDiLavoro() override { azzera_stato_programma(); }

    // Types `testo` into row r of the ration mask, as the user does.
    static void digita(int r, const std::string& testo) {
        FormMostra1& f = finestre_maschera(2);
        masc_attiva = 2;
        f.Text_GotFocus(r);
        txt_maschera[2][r].Text(testo);
        valore_modificato = 1;
        f.Text_LostFocus(r);
    }
    // The feeds' upper limits typed in the limit view (rows in name order:
    // soybean meal, maize meal, hay), then the quantities and the minimum
    // requirements shown again.
    static void limiti_massimi(const std::vector<std::string>& testi) {
        Vincoli_massimi_alimenti_Click();
        for (int r = 1; r <= static_cast<int>(testi.size()); ++r) digita(r, testi[static_cast<std::size_t>(r - 1)]);
        Vincoli_minimi_fabbisogno_Click();
    }
    // The quantity of a slot stored in the group's row "quantita".
    static double registrata(int slot) {
        db::Recordset t = db_set.apri_tabella("razione");
        t.indice("grupporazione");
        t.seek("=", {db::Valore(id_gruppo_attivo), db::Valore("quantita")});
        return t.leggi(ordinale_razione(pos_alimento[slot])).numero();
    }
    // "Avvia ottimizzazione" in the workspace: the quantities stored, the run.
    static void ottimizza() {
        kg_d_registra();
        simple();
    }

    CartellaProgramma cartella;
    DialoghiScriptati d;
};

// A ration optimised on shipped feeds, the hay (the cheapest) limited to
// 8 kg: the result grid lists every feed of the problem in kilograms as fed
// with the cost analysis and the total price; "Analizza risultato
// ottimizzazione" takes column 1 into the ration, which then meets the
// dry-matter minimum the run used.
TEST_F(AreaDiLavoro, OttimizzaEAnalizzaIlRisultato) {
    ASSERT_EQ(modo_lavoro, 8);
    ASSERT_EQ(n_alimenti, 3);
    ASSERT_EQ(nomi_alim[ordine_vis[3]].substr(0, 14), "F.FIENO MEDICA");
    limiti_massimi({"100", "100", "8"});
    for (int s = 1; s <= 3; ++s) EXPECT_DOUBLE_EQ(kg_tq[s], 0);
    ottimizza();
    EXPECT_TRUE(d.finiti());
    EXPECT_EQ(riga_griglia(0, 0, 5), (Testi{"Alimento :", "kg tq", "Entrata", "minimo", "massimo", "Reale"}));
    double quantita[4] = {};
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(cella(s, 0), std::to_string(s) + "  " + nomi_alim[s]);
        ASSERT_TRUE(leggi_numero_raggruppato(cella(s, 1), quantita[s])) << cella(s, 1);
        EXPECT_GE(quantita[s], 0);
    }
    EXPECT_EQ(cella(ordine_vis[3], 1), "8,000");  // the hay at its limit
    EXPECT_GT(quantita[ordine_vis[1]] + quantita[ordine_vis[2]], 0);
    EXPECT_EQ(cella(4, 0), "EUR/q tot");
    double totale = 0;
    ASSERT_TRUE(leggi_numero_locale(cella(4, 1), totale));
    EXPECT_GT(totale, 0);
    // The run changed no quantity; the window shows the minimum requirements.
    for (int s = 1; s <= 3; ++s) EXPECT_DOUBLE_EQ(kg_tq[s], 0);
    EXPECT_TRUE(vista.grafico.GroupPush3D5);

    Analizza_ottimizzazione();
    EXPECT_TRUE(d.finiti());
    double ss = 0;
    for (int s = 1; s <= 3; ++s) {
        EXPECT_NEAR(kg_tq[s], quantita[s], 1e-9);
        ss += kg_tq[s] * valori_alimenti[s][1];
    }
    EXPECT_GE(ss, fab_min_ott[1] - 1e-3);
    EXPECT_NEAR(apporti[1], ss, 1e-3);
    EXPECT_EQ(set_modificato, 1);
}


// A parameter subset: its item alone of its menu checked, its names read
// from its file; "Tutti i parametri" reads none. The formula menu's marks
// stay as they were.
TEST_F(AreaDiLavoro, SottoinsiemiDiParametri) {
    FormMDIalimenti& m = MDIalimenti;
    m.fibra.Click();
    EXPECT_EQ(filtro_parametri, 1);
    for (ui::Menu* v : {&m.tutti_i_parametri, &m.parametri_fondamentali, &m.parametri_energetici,
                        &m.parametri_proteici, &m.fibra, &m.minerali})
        EXPECT_EQ(v->Checked(), v == &m.fibra) << v->Name();
    for (ui::Menu* v : {&m.tutti_i_parametri_f, &m.parametri_fondamentali_f, &m.parametri_energetici_f,
                        &m.parametri_proteici_f, &m.fibra_f, &m.minerali_f})
        EXPECT_FALSE(v->Checked()) << v->Name();
    // The fibre file's names: fibres, no protein.
    EXPECT_NE(lista_par_filtro.find(" ADF "), std::string::npos);
    EXPECT_EQ(lista_par_filtro.find(" PG "), std::string::npos);
    lista_par_filtro = "letta prima";
    m.tutti_i_parametri.Click();
    EXPECT_EQ(filtro_parametri, 0);
    EXPECT_TRUE(m.tutti_i_parametri.Checked());
    EXPECT_FALSE(m.fibra.Checked());
    EXPECT_EQ(lista_par_filtro, "letta prima");
    EXPECT_TRUE(d.finiti());
}

// The constraint views: from the quantities the maximum limits (the
// quantity typed stored first), then the minimum ones, then the minimum
// requirements with the quantities again.
TEST_F(AreaDiLavoro, VisteDeiVincoli) {
    FormMostra1& f = finestre_maschera(2);
    digita(1, "5");
    const int slot = ordine_vis[1];
    Vincoli_massimi_alimenti_Click();
    EXPECT_DOUBLE_EQ(registrata(slot), 5);
    EXPECT_TRUE(f.GroupPush3D3.Value() && f.GroupPush3D4.Value());
    EXPECT_EQ(prefisso_limiti, "max ");
    Vincoli_minimi_alimenti_Click();
    EXPECT_TRUE(f.GroupPush3D3.Value());
    EXPECT_FALSE(f.GroupPush3D4.Value());
    EXPECT_EQ(prefisso_limiti, "min ");
    Vincoli_minimi_fabbisogno_Click();
    EXPECT_FALSE(f.GroupPush3D3.Value());
    EXPECT_EQ(prefisso_limiti, "");
    EXPECT_DOUBLE_EQ(kg_tq[slot], 5);
    EXPECT_TRUE(vista.grafico.GroupPush3D5);
    Vincoli_massimi_fabbisogni_Click();
    EXPECT_TRUE(vista.grafico.GroupPush3D6);
    EXPECT_FALSE(vista.grafico.GroupPush3D5);
    EXPECT_TRUE(d.finiti());
}

// Substitution: a row of the ration mask without a feed is refused; on the
// last feed's row the confirmation names it, and the search opens for it.
TEST_F(AreaDiLavoro, SostituzioneDiUnAlimento) {
    int ricerche = 0;
    aggancio_apri_ricerca_sostituzione = [&] { ++ricerche; };
    prima_voce_maschera[2] = 1;
    riga_maschera = 4;  // below the last feed
    d.avviso("Attivare prima la casella contenente la quantità dell'alimento da sostituire");
    MDIalimenti.Sostituisci_alimento.Click();
    EXPECT_EQ(d.mostrati.back().titolo, "Errore");
    riga_maschera = 3;
    const int slot = ordine_vis[3];
    const std::string domanda =
        "Vuoi procedere nella sostituzione delle caratteristiche chimico-nutritive dell'alimento : " + nomi_alim[slot];
    d.ok_annulla(domanda, ui::risposta_annulla);
    MDIalimenti.Sostituisci_alimento_f.Click();
    EXPECT_EQ(ricerche, 0);
    EXPECT_EQ(modo_lavoro, 8);
    d.ok_annulla(domanda, ui::risposta_ok);
    MDIalimenti.Sostituisci_alimento.Click();
    EXPECT_TRUE(d.finiti());
    EXPECT_EQ(ricerche, 1);
    EXPECT_EQ(modo_lavoro, 10);
    EXPECT_EQ(pos_alimento_attivo, pos_alimento[slot]);
}

// The recalculation of the set's feeds gives back the mode it found and the
// values of mask 2 behind the ration.
TEST_F(AreaDiLavoro, RicalcoloNelModoTrovato) {
    for (int r = 1; r <= 13; ++r) valori_masc[2][r] = static_cast<float>(r);
    for (int modo : {8, 5, 0}) {
        SCOPED_TRACE(modo);
        modo_lavoro = static_cast<std::int16_t>(modo);
        Mdi_ricalcola_alimenti_Click();
        EXPECT_EQ(modo_lavoro, modo);
        for (int r = 1; r <= 13; ++r) EXPECT_EQ(valori_masc[2][r], r);
    }
    EXPECT_TRUE(d.finiti());
}

// The group's consumption: 40 head eat 500 kg where one eats 12.5; a store
// meanwhile keeps 12.5 per head; the release brings 12.5 back. A group
// without head is refused and the toggle goes back up.
TEST_F(AreaDiLavoro, ConsumiDelGruppo) {
    FormMostra1& f = finestre_maschera(2);
    db_set.esegui("UPDATE classif2 SET \"1\" = 40 WHERE gruppo = ?1", {id_gruppo_attivo});
    digita(1, "12,5");
    const int slot = ordine_vis[1];
    kg_d_registra();
    f.GroupPush3D6.Value(true);
    MDIalimenti.GroupPush3D7.Value(true);
    EXPECT_FALSE(f.GroupPush3D6.Value());
    EXPECT_DOUBLE_EQ(kg_tq[slot], 500);
    EXPECT_EQ(Trim(txt_maschera[2][1].Text()), "500,000");
    EXPECT_NEAR(apporti[1], 500 * valori_alimenti[slot][1], 1e-3);
    kg_d_registra();
    EXPECT_DOUBLE_EQ(registrata(slot), 12.5);
    MDIalimenti.GroupPush3D7.Value(false);
    EXPECT_DOUBLE_EQ(kg_tq[slot], 12.5);
    EXPECT_DOUBLE_EQ(moltiplicatore_capi, 1);

    db_set.esegui("UPDATE classif2 SET \"1\" = 0 WHERE gruppo = ?1", {id_gruppo_attivo});
    d.avviso("non si possono mostrare i consumi del gruppo");
    MDIalimenti.GroupPush3D7.Value(true);
    EXPECT_TRUE(d.finiti());
    EXPECT_FALSE(MDIalimenti.GroupPush3D7.Value());
    EXPECT_FALSE(vista.mdi.GroupPush3D7);
    EXPECT_DOUBLE_EQ(kg_tq[slot], 12.5);
    EXPECT_DOUBLE_EQ(moltiplicatore_capi, 1);
}

// The panel's grid of found feeds: a click on a record number, or Enter on
// its row, adds the feed to the set and the workspace shows it; a click on
// a column heading opens the parameter list and keeps the grid; a
// selection of the whole grid does both; leaving the grid ends the search.
TEST_F(AreaDiLavoro, GrigliaDegliAlimentiTrovati) {
    ui::Grid& g = MDIalimenti.Grid1;
    g.Rows(4);
    g.Cols(3);
    g.TextMatrix(1, 0, "27");  // wheat
    g.TextMatrix(2, 0, "15");  // barley
    g.TextMatrix(3, 0, "11");  // maize
    g.Visible(true);
    sottostato = 6;
    avviso_nrc = 1;
    auto seleziona = [&](int r1, int r2, int c1, int c2) {
        g.SelStartRow(r1);
        g.SelEndRow(r2);
        g.SelStartCol(c1);
        g.SelEndCol(c2);
    };
    seleziona(1, 1, 1, 2);
    g.Click();
    EXPECT_EQ(n_alimenti, 4);
    EXPECT_EQ(modo_lavoro, 8);
    EXPECT_EQ(n_voci_maschera[2], 4 + 10);
    seleziona(2, 2, 1, 1);
    int invio = 13;
    g.KeyPress(invio);
    EXPECT_EQ(n_alimenti, 5);

    seleziona(1, 3, 1, 1);  // a column heading
    g.Click();
    EXPECT_TRUE(MDIalimenti.Combo5.Visible());
    EXPECT_EQ(n_alimenti, 5);
    MDIalimenti.Combo5.Visible(false);
    seleziona(1, 3, 1, 2);  // the whole grid: both
    g.Click();
    EXPECT_TRUE(MDIalimenti.Combo5.Visible());
    EXPECT_EQ(n_alimenti, 6);
    g.LostFocus();
    EXPECT_TRUE(g.Visible());
    MDIalimenti.Combo5.Visible(false);
    g.LostFocus();
    EXPECT_FALSE(g.Visible());
    EXPECT_EQ(sottostato, 0);
    EXPECT_EQ(avviso_nrc, 0);
    EXPECT_TRUE(d.finiti());
}

// "Inserisci formula" works on a copy of the chosen set file: a file
// without formulas says so and the working set is open again; a file with
// formulas offers them in the ration mask's list, where leaving without a
// choice reopens the working set and a choice imports the formula as a
// feed. The chosen file never changes.
class InserisciFormula : public AreaDiLavoro {
protected:
    InserisciFormula() {
        // The main window's fill of the list, as the panel wires it.
        aggancio_combo_nomegr_imp = [] {
            ui::ComboBox& elenco = finestre_maschera(2).Combo1;
            elenco.Clear();
            for (tab_gruppi.move_first(); !tab_gruppi.eof(); tab_gruppi.move_next())
                elenco.AddItem(tab_gruppi(0).testo_o_vuoto());
        };
    }
    static std::string contenuto(const std::string& file) {
        std::ifstream f(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    std::string lavoro() const { return cartella.file("alfarazi.mdb"); }
};

TEST_F(InserisciFormula, FileSenzaFormule) {
    const std::string scelto = cartella.file("vuoto.r50");
    crea_set_vuoto(scelto, 3);
    const std::string prima = contenuto(scelto);
    d.file(scelto).avviso("Non ci sono formule nel file scelto");
    inser_formula();
    EXPECT_TRUE(d.finiti());
    EXPECT_EQ(d.file_chiesti.back().filtro, " (m50)(r50)|*.m50;*.r50");
    EXPECT_EQ(db_set.percorso(), lavoro());
    EXPECT_EQ(contenuto(scelto), prima);
    EXPECT_EQ(modo_inser_formula, 0);
    EXPECT_FALSE(finestre_maschera(2).Combo1.Visible());
}

TEST_F(InserisciFormula, SceltaOUscitaDallElenco) {
    digita(1, "4");
    digita(2, "6");
    kg_d_registra();
    const std::string scelto = cartella.file("altre.r50");
    std::filesystem::copy_file(lavoro(), scelto);
    const std::string prima = contenuto(scelto);
    ui::ComboBox& elenco = finestre_maschera(2).Combo1;

    d.file(scelto);
    inser_formula();
    EXPECT_EQ(modo_inser_formula, 1);
    EXPECT_TRUE(elenco.Visible());
    EXPECT_EQ(elenco.Text(), "Scegli formula da importare");
    EXPECT_EQ(elenco.Top(), txt_maschera[2][1].Top());
    EXPECT_NE(db_set.percorso(), scelto);  // a copy is open, not the file
    appoggio.clear();
    elenco.LostFocus();
    EXPECT_EQ(db_set.percorso(), lavoro());
    EXPECT_EQ(modo_inser_formula, 0);

    d.file(scelto);
    inser_formula();
    ASSERT_EQ(elenco.ListCount(), 1);
    elenco.ListIndex(0);  // "Vacche"
    EXPECT_TRUE(d.finiti());
    EXPECT_EQ(db_set.percorso(), lavoro());
    EXPECT_EQ(modo_inser_formula, 0);
    EXPECT_EQ(n_alimenti, 4);
    EXPECT_EQ(contenuto(scelto), prima);
}
}  // namespace
}  // namespace mangora::test
