// The cost and consumption estimate in the running program, on a set of
// four groups listed Asciutte, Vacche, Vitelli, Zeta manze: Asciutte 20
// head at cost factor 50 %, 10 kg of feed 1 and 4 kg of mix 1 (feeds 2 and
// 3 half each); Vacche 48 lactating cows giving 30 kg, 5 kg of feed 1 and
// 20 of feed 2; Vitelli a historical group ("No") eating feed 4; Zeta manze
// with no heads, 2 kg of feed 3. Every feed holds half dry matter, priced
// 0.25, 0.5, 0.75 and 1 € a kg of dry matter (0.125 to 0.5 a kg as fed).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "analyses/costi_consumi.h"
#include "engine/razione.h"
#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "models/razione_modelli.h"
#include "parameters/stato.h"
#include "platform/numeri_locale.h"
#include "ration_view/grafico.h"
#include "ration_view/stato.h"
#include "sets/chiavi_set.h"
#include "sets/soluzione_ottimizzazione.h"
#include "sets/stato.h"
#include "support/avvio_programma.h"
#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"
#include "core/stato_programma.h"

namespace mangora::test {
namespace {

const char* const aiuto = "Per chiudere la griglia che si è aperta clicca sul pulsante vis in basso a destra";
const char* const domanda_tipo = "Vuoi elaborare l'analisi tecnico-economica cumulando i dati di tutti i gruppi?";
using Righe = std::vector<std::vector<std::string>>;

class StimaCosti : public ::testing::Test {
protected:
    StimaCosti() {
        imposta_decimale(',');
        avvia_programma();
        nuovo_set_con_gruppo(d);
        alimenti_spediti_in_razione({1, 11, 23, 32});
        for (const char* nome : {"Asciutte", "Vitelli", "Zeta manze"}) {
            MDIalimenti.Option1.Value(true);  // the panel's group commands
            d.input_box("Digita il nome del nuovo gruppo che vuoi creare.", std::string(nome));
            MDIalimenti.Command1.Click();
            MDIalimenti.Combo1.ListIndex(0);
        }
        EXPECT_TRUE(d.finiti());
        EXPECT_EQ(MDIalimenti.Combo2.ListCount(), 4);
        gruppo("Asciutte", 20, 50, "SI", {{1, 10}}, {{202, 4}});
        gruppo("Vacche", 48, {}, "SI", {{1, 5}, {2, 20}});
        gruppo("Vitelli", 30, {}, "No", {{4, 10}});
        gruppo("Zeta manze", {}, {}, "SI", {{3, 2}});
        caratteristica("Vacche", 1, 2, "2 - Vacche in lattazione");
        caratteristica("Vacche", 2, 19, 30);
        // Mix 1 of Asciutte: feeds 2 and 3, half each.
        tab_miscele.indice("miscela");
        tab_miscele.seek("=", db::Valore(chiave_miscela(id_di("Asciutte"), 0, 1)));
        tab_miscele.edit();
        for (int k : {2, 3}) tab_miscele.scrivi(ordinale_miscele(pos_alimento[k]), 50);
        tab_miscele.update();
        // The active group's quantities as the set now holds them.
        kg_d_richiama();
        attivo = nome_gruppo_attivo;
        for (int k = 1; k <= 4; ++k) {
            valori_alimenti[k][1] = 0.5f;
            valori_alimenti[k][pos_par_raz[6]] = 0.25f * k;
        }
        griglia_ottimizzazione().TextMatrix(0, 0, "prima");
    }
    ~StimaCosti() override { azzera_stato_programma(); }

    static int id_di(const std::string& nome) {
        tab_gruppi.indice("nome");
        tab_gruppi.seek("=", nome);
        return static_cast<int>(tab_gruppi(1).numero());
    }
    // A field of a group's classif1 (1) or classif2 (2) row.
    static void caratteristica(const std::string& nome, int tabella, int ordinale, const db::Valore& v) {
        db::Recordset& t = tab_classif[static_cast<std::size_t>(tabella)];
        t.indice("gruppo");
        t.seek("=", db::Valore(id_di(nome)));
        t.edit();
        t.scrivi(ordinale, v);
        t.update();
    }
    // Heads, cost factor, the current-group item, and the stored ration: kg
    // by feed slot, and fields of the ration row (202.. the mixes).
    static void gruppo(const std::string& nome, const db::Valore& capi, const db::Valore& fattore, const char* corrente,
                       std::vector<std::pair<int, double>> alimenti, std::vector<std::pair<int, double>> campi = {}) {
        caratteristica(nome, 2, 1, capi);
        caratteristica(nome, 2, 2, fattore);
        caratteristica(nome, 1, 9, corrente);
        tab_razione.indice("grupporazione");
        tab_razione.seek("=", {id_di(nome), "quantita"});
        tab_razione.edit();
        for (int o = 2; o <= 211; ++o) tab_razione.scrivi(o, db::Valore());
        for (auto [k, kg] : alimenti) tab_razione.scrivi(ordinale_razione(pos_alimento[k]), kg);
        for (auto [o, kg] : campi) tab_razione.scrivi(o, kg);
        tab_razione.update();
    }
    // The estimate with the answers given.
    void stima(const std::string& periodo, const std::string& prezzo, bool cumulata) {
        d.input_box("Periodo (giorni)", periodo)
            .input_box("Prezzo (Euro/kg)", prezzo)
            .si_no(domanda_tipo, cumulata ? ui::risposta_si : ui::risposta_no)
            .ok(aiuto);
        costi_consumi1_click();
        EXPECT_TRUE(d.finiti());
    }
    static Righe griglia(int righe) {
        Righe r;
        const ui::Grid& g = griglia_ottimizzazione();
        for (int i = 0; i < righe; ++i) {
            r.emplace_back();
            for (int c = 0; c < 5; ++c) r.back().push_back(g.TextMatrix(i, c));
        }
        return r;
    }
    static std::string nome(int k) { return nomi_alim[k]; }

    struct Azzera {
        Azzera() { azzera_stato_programma(); }
    } azzera;
    CartellaProgramma cartella;
    DialoghiScriptati d;
    std::string attivo;
};

TEST_F(StimaCosti, AnalisiCumulata) {
    stima("30", "0,35", true);
    const Righe attese = {
        {"Analisi complessiva", "Tot. (30d)", "/capo/30d", "/kg latte", "/kg s.s."},
        {"   Ingestione kg", "22.200,00", "326,47", "0,514", ""},
        {"   Produzione kg", "43.200,00", "635,29", "", "1,946"},
        {"   Ricavi €", "15.120,00", "222,35", "0,350", "0,681"},
        {"   Costi €", "8.850,00", "130,15", "0,205", "0,399"},
        {"   Ricavi-Costi €", "6.270,00", "92,21", "0,145", "0,282"},
        {"   Costi/Ricavi %", "58,53", "", "", ""},
        {"Gruppi analizzati", "", "", "", ""},
        {"1) Asciutte (20capi)", "8,5", "% costo tot", "", ""},
        {"2) Vacche (48capi)", "91,5", "% costo tot", "", ""},
        {"4) Zeta manze (0capi)", "0,0", "% costo tot", "", ""},
        {"Consumi_totali", "in 30 d", "", "", ""},
        {"Alimenti", "€/t tq", "% costo", "q tq", "€/30 d"},
        // Feed 2 directly (Vacche) and through the mix (Asciutte): one row;
        // feed 4 only in the historical group: none. Costs at list price.
        {nome(1), "125,00", "17,19", "132,00", "1.650,00"},
        {nome(2), "250,00", "78,13", "300,00", "7.500,00"},
        {nome(3), "375,00", "4,69", "12,00", "450,00"},
        {"", "", "", "", ""},
    };
    EXPECT_EQ(griglia(17), attese);
    // The group that was active is active again, the grid shown over the window.
    EXPECT_EQ(nome_gruppo_attivo, attivo);
    EXPECT_TRUE(grafico.GroupPush3D14.Value() && grafico.Grid1.Visible());
    EXPECT_FALSE(grafico.GroupPush3D13.Value());
    EXPECT_EQ(riga_razione, 1);
    EXPECT_EQ(d.mostrati.back().titolo, "Messaggio di aiuto");
    // The grid holds no solution to take into the ration.
    const auto prima = kg_tq;
    griglia_ottimizzazione().SelStartCol(1);
    griglia_ottimizzazione().SelEndCol(1);
    trasferisci_ottimizzazione();
    EXPECT_EQ(kg_tq, prima);
}

TEST_F(StimaCosti, ConfrontoFraGruppi) {
    stima("30", "0,35", false);
    const Righe attese = {
        {"Gruppo", "Tot. (30d)", "/capo/30d", "/kg latte", "/kg s.s."},
        {"1) Asciutte (20capi)", "", "", "", ""},
        {"   Ingestione kg", "4.200,00", "210,00", "", ""},
        {"   Produzione kg", "0,00", "0,00", "", "0,000"},
        {"   Ricavi €", "0,00", "0,00", "0,350", "0,000"},
        {"   Costi €", "750,00", "37,50", "", "0,179"},  // the cost factor halves it
        {"   Ricavi-Costi €", "-750,00", "-37,50", "", "-0,179"},
        {"   Costi/Ricavi %", "", "", "", ""},
        {"2) Vacche (48capi)", "", "", "", ""},
        {"   Ingestione kg", "18.000,00", "375,00", "0,417", ""},
        {"   Produzione kg", "43.200,00", "900,00", "", "2,400"},
        {"   Ricavi €", "15.120,00", "315,00", "0,350", "0,840"},
        {"   Costi €", "8.100,00", "168,75", "0,188", "0,450"},
        {"   Ricavi-Costi €", "7.020,00", "146,25", "0,163", "0,390"},
        {"   Costi/Ricavi %", "53,57", "", "", ""},
        {"4) Zeta manze (0capi)", "", "", "", ""},
        {"   Ingestione kg", "0,00", "30,00", "", ""},
        {"   Produzione kg", "0,00", "0,00", "", "0,000"},
        {"   Ricavi €", "0,00", "0,00", "0,350", "0,000"},
        {"   Costi €", "0,00", "", "", "0,750"},
        {"   Ricavi-Costi €", "0,00", "-22,50", "", "-0,750"},
        {"   Costi/Ricavi %", "", "", "", ""},
        {"Consumi_totali", "in 30 d", "", "", ""},
        {"Gruppo & Alimenti", "€/t tq", "% costo", "q tq", "€/30 d"},
        {"1) Asciutte (20capi)", "", "", "", ""},
        // At list prices: 1500 €, twice the figure rows' cost.
        {"   " + nome(1), "125,00", "50,00", "60,00", "750,00"},
        {"   " + nome(2), "250,00", "20,00", "12,00", "300,00"},
        {"   " + nome(3), "375,00", "30,00", "12,00", "450,00"},
        {"2) Vacche (48capi)", "", "", "", ""},
        {"   " + nome(1), "125,00", "11,11", "72,00", "900,00"},
        {"   " + nome(2), "250,00", "88,89", "288,00", "7.200,00"},
        {"4) Zeta manze (0capi)", "", "", "", ""},
        {"", "", "", "", ""},
    };
    EXPECT_EQ(griglia(33), attese);
    const auto prima = kg_tq;
    trasferisci_ottimizzazione();
    EXPECT_EQ(kg_tq, prima);
}

// The period read once as a number of days above 0 and below 1000, the
// price above 0 and below 100000; the headings keep the period as typed.
TEST_F(StimaCosti, PeriodoEPrezzoChiestiDiNuovo) {
    const std::size_t prima = d.predefiniti_input.size();
    for (const char* periodo : {"0", "-3", "abc", "1000", "30abc", "12.5", "999"})
        d.input_box("Periodo (giorni)", std::string(periodo));
    for (const char* prezzo : {"0", "100000", "99999"}) d.input_box("Prezzo (Euro/kg)", std::string(prezzo));
    d.si_no(domanda_tipo, ui::risposta_si).ok(aiuto);
    costi_consumi1_click();
    EXPECT_TRUE(d.finiti());
    ASSERT_EQ(d.predefiniti_input.size(), prima + 10);
    for (std::size_t i = prima; i < prima + 7; ++i) EXPECT_EQ(d.predefiniti_input[i], "1");
    for (std::size_t i = prima + 7; i < prima + 10; ++i) EXPECT_EQ(d.predefiniti_input[i], "0,35");
    const ui::Grid& g = griglia_ottimizzazione();
    EXPECT_EQ(g.TextMatrix(0, 1), "Tot. (999d)");
    EXPECT_EQ(g.TextMatrix(3, 3), "99999,000");  // revenue per kg of milk: the price, ungrouped
}

// Cancel or an empty text in either box: nothing stored, nothing shown.
TEST_F(StimaCosti, AnnullatoONullaDigitatoNonCambiaNulla) {
    const int slot = 1;
    const auto memorizzato = [slot] {
        tab_razione.indice("grupporazione");
        tab_razione.seek("=", {id_gruppo_attivo, "quantita"});
        const db::Valore v = tab_razione(ordinale_razione(pos_alimento[slot])).valore();
        return v.null() ? 0 : v.numero();
    };
    const double prima = memorizzato();
    kg_tq[slot] = prima + 7;  // typed, not stored
    struct Caso {
        std::optional<std::string> periodo, prezzo;
    };
    const Caso casi[] = {{std::nullopt, {}}, {std::string(""), {}}, {std::string("30"), std::nullopt},
                         {std::string("30"), std::string("")}};
    for (const Caso& c : casi) {
        d.input_box("Periodo (giorni)", c.periodo);
        if (c.periodo && !c.periodo->empty()) d.input_box("Prezzo (Euro/kg)", c.prezzo);
        costi_consumi1_click();
        EXPECT_TRUE(d.finiti());
    }
    EXPECT_EQ(griglia_ottimizzazione().TextMatrix(0, 0), "prima");
    EXPECT_EQ(nome_gruppo_attivo, attivo);
    EXPECT_DOUBLE_EQ(memorizzato(), prima);
}

// A price that is no number: the error box, then nothing else.
TEST_F(StimaCosti, PrezzoNonNumerico) {
    d.input_box("Periodo (giorni)", std::string("30"))
        .input_box("Prezzo (Euro/kg)", std::string("abc"))
        .avviso("Errore nella sub costi_consumi1_click\r13");
    costi_consumi1_click();
    EXPECT_TRUE(d.finiti());
    EXPECT_EQ(d.mostrati.back().titolo, "Errore");
    EXPECT_EQ(griglia_ottimizzazione().TextMatrix(0, 0), "prima");
    EXPECT_EQ(nome_gruppo_attivo, attivo);
}

// No current group: the headings only, the group back, the hint.
TEST_F(StimaCosti, TuttiStoriciSoloIntestazione) {
    for (const char* n : {"Asciutte", "Vacche", "Zeta manze"}) caratteristica(n, 1, 9, "No");
    stima("30", "0,35", true);
    EXPECT_EQ(griglia_ottimizzazione().TextMatrix(0, 0), "Analisi complessiva");
    for (int r = 1; r < griglia_ottimizzazione().Rows(); ++r)
        for (int c = 0; c < 5; ++c) EXPECT_EQ(griglia_ottimizzazione().TextMatrix(r, c), "") << r << "," << c;
    EXPECT_EQ(nome_gruppo_attivo, attivo);
}

// Without the price among the ration's parameters nothing is asked or stored.
TEST_F(StimaCosti, PrezzoNonFraIParametriDellaRazione) {
    pos_par_raz[6] = 0;
    d.avviso("Stima non possibile: il prezzo degli alimenti (" + modelli::nome_codice(6) +
             ") non è fra i parametri della razione.");
    costi_consumi1_click();
    EXPECT_TRUE(d.finiti());
    EXPECT_TRUE(d.prompt_input.empty() || d.prompt_input.back().find("Periodo") == std::string::npos);
    EXPECT_EQ(griglia_ottimizzazione().TextMatrix(0, 0), "prima");
}

// The working table holds 200 groups and the grid 219 rows below its
// headings: more is an error, and the group that was active comes back.
TEST_F(StimaCosti, LimitiDeiGruppiEDelleRighe) {
    ui::ComboBox& lista = MDIalimenti.Combo2;
    for (int i = lista.ListCount(); i < 201; ++i) lista.AddItem("Vacche");
    d.input_box("Periodo (giorni)", std::string("30"))
        .input_box("Prezzo (Euro/kg)", std::string("0,35"))
        .si_no(domanda_tipo, ui::risposta_si)
        .avviso("Errore nella sub costi_consumi1_click\r9");
    costi_consumi1_click();
    EXPECT_TRUE(d.finiti());
    EXPECT_EQ(nome_gruppo_attivo, attivo);

    // 30 entries of the lactating group compared: 7 rows each, then the two
    // feed headings, then a label and two feeds each: the third label is
    // row 219, its first feed would be row 220.
    lista.Clear();
    for (int i = 0; i < 30; ++i) lista.AddItem("Vacche");
    d.input_box("Periodo (giorni)", std::string("30"))
        .input_box("Prezzo (Euro/kg)", std::string("0,35"))
        .si_no(domanda_tipo, ui::risposta_no)
        .avviso("Errore nella sub costi_consumi1_click\r381");
    costi_consumi1_click();
    EXPECT_TRUE(d.finiti());
    EXPECT_EQ(griglia_ottimizzazione().TextMatrix(219, 0), "3) Vacche (48capi)");
    EXPECT_EQ(nome_gruppo_attivo, attivo);
}

}  // namespace
}  // namespace mangora::test
