// The nutrition models as a user reaches them, drawn off screen on a fresh
// copy of the shipped folder: the dairy ration of four shipped feeds, the
// CNCPS and NRC switches pressed on and off in either order, the indicator
// grid and the score they feed; the ordinary ration's protein and energy.
#include "scenario/programma_scenario.h"

namespace mangora::test {
namespace {

class Modelli : public Scenario {};
class ModelliRiaperti : public Riapertura {};

// Switched on, off and on again in either order on the whole ration: no
// box but the refusal before "Rz", and after each press the window shows
// what the model whose switch is down computed. The indicator grid stays
// open throughout and follows each press.
TEST_F(Modelli, InterruttoriInOgniOrdine) {
    razione_da_latte();
    quantita({{"MAIS-IN", "25"}, {"MEDICA-FI2", "4"}, {"MAIS-GR", "6"}, {"SOIA-FE44", "3"}});
    if (HasFatalFailure()) return;
    premi(grafico.SSRibbon3);  // the indicator grid
    ASSERT_TRUE(grafico.Grid2.Visible());
    // Before "Rz" each model is refused with the program's message and its switch stays up.
    for (ui::SSRibbon* t : {&grafico.GroupPush3D13, &grafico.SSRibbon2}) {
        boxes->avviso("Attivabile solo con tasto 'Rz' premuto");
        premi(*t);
        EXPECT_TRUE(boxes->finiti());
        EXPECT_FALSE(t->Value());
    }
    premi(grafico.GroupPush3D12);  // "Rz"

    auto valore = [&](const char* etichetta) {
        const auto testo = indicatore(etichetta);
        EXPECT_TRUE(testo) << etichetta;
        double v = std::nan("");
        EXPECT_TRUE(leggi_numero_digitato(testo.value_or(""), v)) << etichetta << ": " << testo.value_or("");
        return v;
    };
    auto assente = [&](const char* etichetta) { return !indicatore(etichetta); };
    const char* rumine[] = {"Metano g/d (Pitt 1996)", "pH rumine (Pitt 1996)", "pH rumine (papille x 2.3)(Pitt 1996)",
                            " Acidità ruminale mEq/l (Pitt 1996)", " Cap.tamp.rumine mEq/l (Pitt 1996)"};
    enum Premuto { cncps, nrc };
    const Premuto sequenza[] = {nrc, cncps, cncps, cncps, nrc, nrc, nrc, cncps, nrc, cncps, cncps};
    int passo = 0;
    for (Premuto p : sequenza) {
        premi(p == cncps ? grafico.GroupPush3D13 : grafico.SSRibbon2);
        const bool c = grafico.GroupPush3D13.Value(), n = grafico.SSRibbon2.Value();
        SCOPED_TRACE(std::to_string(++passo) + (c ? " CNCPS" : "") + (n ? " NRC" : ""));
        ASSERT_TRUE(boxes->finiti());
        ASSERT_FALSE(c && n);
        EXPECT_EQ(n_righe_modello, c ? 30 : 0);
        if (c || n) {
            EXPECT_GT(apporto(187), 500);
            EXPECT_GT(valore("Latte permesso da PM kg/d"), 0);
            EXPECT_GT(valore("Latte permesso da ENl kg/d"), 0);
        } else {
            EXPECT_TRUE(assente("Latte permesso da PM kg/d"));
        }
        if (c) {
            EXPECT_GT(valore("Metano g/d (Pitt 1996)"), 0);
            for (const char* pH : {"pH rumine (Pitt 1996)", "pH rumine (papille x 2.3)(Pitt 1996)"}) {
                EXPECT_GE(valore(pH), 5) << pH;
                EXPECT_LE(valore(pH), 7) << pH;
            }
            EXPECT_GE(valore(" Acidità ruminale mEq/l (Pitt 1996)"), 0);
            EXPECT_GT(valore(" Cap.tamp.rumine mEq/l (Pitt 1996)"), 0);
            // The bacteria's rows, 29 and 30 of the model: masses, never negative.
            for (int k : {29, 30}) EXPECT_GT(apporti[static_cast<std::size_t>(n_param_raz + k)], 0) << k;
        } else {
            for (const char* r : rumine) EXPECT_TRUE(assente(r)) << r;
        }
        if (p == cncps && c && passo > 1 && sequenza[passo - 2] == nrc) {
            // The grid scrolled to its rumen rows, as a user looks at them.
            auto* t = qobject_cast<QTableWidget*>(renderer->widget(grafico.Grid2));
            ASSERT_NE(t, nullptr);
            t->scrollTo(t->model()->index(23, 0));
            foto("scenario_3_indicatori_cncps.png");
        }
    }
}

// The milk that the energy and protein supplies allow, by the traditional
// model and by CNCPS, is measured against the group's requirements in
// every view of the requirement column: the minima, where an optimisation's
// solution leaves the window and a minimum switched off is stored
// negative; the maxima; the totals view. Pressing "FT" again leaves the
// figures as they were.
TEST_F(Modelli, LattePermessoControIFabbisogniDelGruppo) {
    razione_da_latte();
    quantita({{"MAIS-IN", "25"}, {"MEDICA-FI2", "4"}, {"MAIS-GR", "6"}, {"SOIA-FE44", "3"}});
    if (HasFatalFailure()) return;
    premi(grafico.SSRibbon3);      // the indicator grid
    premi(grafico.GroupPush3D12);  // "Rz"
    // The rows the model shows, with their figures.
    auto latte_permesso = [&] {
        std::vector<std::string> righe;
        for (const char* r : {"Latte permesso da UFL kg/d", "Latte permesso da PG kg/d", "Latte permesso da ENl kg/d",
                              "Latte permesso da PM kg/d"})
            if (const auto v = indicatore(r)) righe.push_back(std::string(r) + " " + *v);
        return righe;
    };
    struct Vista {
        const char* nome;
        ui::SSRibbon& pulsante;
        ui::SSRibbon& ritorno;
    };
    for (ui::SSRibbon* modello : {&grafico.SSRibbon1, &grafico.GroupPush3D13}) {
        SCOPED_TRACE(modello->Name());
        if (!modello->Value()) premi(*modello);
        ASSERT_TRUE(modello->Value());
        ASSERT_EQ(CInt(chiave_fabcalc) % 10, 0);  // the theoretical requirements shown
        ASSERT_TRUE(boxes->finiti());
        const std::vector<std::string> teorici = latte_permesso();
        ASSERT_EQ(teorici.size(), 2u);
        for (const std::string& r : teorici) {
            double v = 0;
            EXPECT_TRUE(leggi_numero_digitato(r.substr(r.rfind(' ') + 1), v) && v > 15 && v < 60) << r;
        }
        for (const Vista& v : {Vista{"minimi", grafico.GroupPush3D5, grafico.GroupPush3D4},
                               Vista{"massimi", grafico.GroupPush3D6, grafico.GroupPush3D4},
                               Vista{"totali", grafico.GroupPush3D9, grafico.GroupPush3D9}}) {
            SCOPED_TRACE(v.nome);
            premi(v.pulsante);
            ASSERT_TRUE(v.pulsante.Value());
            quantita({{"MAIS-IN", "25"}});  // a quantity typed: the ration calculated again
            EXPECT_EQ(latte_permesso(), teorici);
            if (std::string(v.nome) == "minimi") foto("scenario_3_indicatori_fabbisogni_minimi.png");
            premi(v.ritorno);
            EXPECT_FALSE(v.pulsante.Value());
            EXPECT_EQ(latte_permesso(), teorici);
            EXPECT_TRUE(boxes->finiti());
        }
    }
}

// The net protein's supply, which no model computes, and the metabolizable
// protein's while no model is on: their rows show the requirement but no
// supply, no delta and no deficit bar, whichever model is on; the rows
// whose supply the feeds or the model gave show all of it.
TEST_F(Modelli, ApportiCheNessunModelloCalcola) {
    razione_da_latte();
    quantita({{"MAIS-IN", "25"}, {"MEDICA-FI2", "4"}, {"MAIS-GR", "6"}, {"SOIA-FE44", "3"}});
    if (HasFatalFailure()) return;
    premi(grafico.GroupPush3D12);  // "Rz"
    struct Acceso {
        const char* nome;
        ui::SSRibbon* interruttore;
    };
    for (const Acceso& m : {Acceso{"nessun modello", nullptr}, Acceso{"NRC", &grafico.SSRibbon2},
                            Acceso{"CNCPS", &grafico.GroupPush3D13}}) {
        SCOPED_TRACE(m.nome);
        if (m.interruttore) premi(*m.interruttore);
        ASSERT_TRUE(!m.interruttore || m.interruttore->Value());
        ASSERT_TRUE(boxes->finiti());
        for (int codice : {188, 187, 2}) {
            SCOPED_TRACE(codice);
            const int i = riga_del_codice(codice);
            ASSERT_GT(i, 0);
            EXPECT_GT(numero(txt_grafico[i].Text()), 0);  // the requirement
            const std::string apporto = Trim(lab_grafico[30 + i].Caption()), delta = Trim(lab_grafico[60 + i].Caption());
            if (codice == 188 || (codice == 187 && !m.interruttore)) {
                EXPECT_EQ(apporto, "");
                EXPECT_EQ(delta, "");
                EXPECT_EQ(gauge_grafico[i].Value(), 0);
            } else {
                EXPECT_GT(numero(apporto), 0);
                EXPECT_NE(numero(delta), 0);
            }
            if (codice == 188 && !m.interruttore) foto("scenario_3_proteina_netta.png");
        }
    }
}

// The score with neither model on: the metabolizable protein that no model
// computed is left out, as if its parameter were absent; with CNCPS on it
// counts again.
TEST_F(Modelli, PunteggioSenzaModello) {
    ASSERT_NO_FATAL_FAILURE(razione_da_analizzare());
    auto analizza = [&] {
        boxes->si_no("Punteggio", ui::risposta_no);
        premi(MDIalimenti.Command4);  // "Analizza"
        EXPECT_TRUE(boxes->finiti());
        return boxes->mostrati.back().testo;
    };
    const std::string senza = analizza();
    EXPECT_EQ(senza.find(" di PM"), std::string::npos) << senza;
    premi(grafico.GroupPush3D13);
    ASSERT_TRUE(grafico.GroupPush3D13.Value());
    ASSERT_GT(apporto(187), 0);
    // Both scores given: the rule counts again with its model.
    const std::string con = analizza();
    auto punteggio = [](const std::string& t) {
        const std::size_t a = t.find("Punteggio : ");
        return a == std::string::npos ? -1000 : std::atoi(t.c_str() + a + 12);
    };
    EXPECT_GT(punteggio(senza), -1000) << senza;
    EXPECT_GT(punteggio(con), -1000) << con;
}

// CNCPS on the program as it starts: the dairy ration, "Rz" and the model
// with no box, its protein and rumen rows shown, also after NRC and again;
// the same once the set is saved, the program started anew and "Apri
// ultima razione" pressed.
TEST_F(Modelli, CNCPSDallAvvio) {
    razione_da_latte();
    quantita({{"MAIS-IN", "30"}, {"MEDICA-FI2", "4"}, {"MAIS-GR", "6"}, {"SOIA-FE44", "3"}});
    if (HasFatalFailure()) return;
    cncps_sulla_razione_da_latte();
    if (HasFatalFailure()) return;
    salva_chiudi_esci("cncps.r50", "salva_razione", "Chiudi_razione");
    nuovo_avvio("ModelliRiaperti.CNCPSDopoApriUltimaRazione", {});
}

TEST_F(ModelliRiaperti, CNCPSDopoApriUltimaRazione) {
    premi(Internet.Command2);  // "Apri ultima razione"
    ASSERT_EQ(modo_lavoro, 8);
    cncps_sulla_razione_da_latte();
}

// The ordinary ration of a 650 kg cow giving 35 kg, with CNCPS: its
// bacteria find nitrogen enough, and the protein, the nitrogen balance and
// the energy are those of such a ration.
TEST_F(Modelli, RazioneOrdinariaConCNCPS) {
    razione_da_latte();
    quantita({{"MAIS-IN", "30"}, {"MEDICA-FI2", "4"}, {"MAIS-GR", "6"}, {"SOIA-FE44", "3"}});
    if (HasFatalFailure()) return;
    premi(grafico.GroupPush3D12);  // "Rz"
    premi(grafico.GroupPush3D13);
    ASSERT_TRUE(grafico.GroupPush3D13.Value());
    EXPECT_TRUE(boxes->finiti());
    ui::Grid& g = grafico.Grid1;
    EXPECT_NEAR(apporti[1], 21.4, 1.5);
    EXPECT_NEAR(apporto(2) / apporti[1] / 10, 15.4, 1.5);  // crude protein, % of the dry matter
    EXPECT_EQ(g.TextMatrix(12, 1), "");
    EXPECT_EQ(g.TextMatrix(11, 0), "Bilancio N");
    const std::string bilancio = g.TextMatrix(11, 1);
    ASSERT_TRUE(bilancio.ends_with(" g/d")) << bilancio;
    const double n = numero(bilancio.substr(0, bilancio.size() - 4));
    EXPECT_GE(n, 20);
    EXPECT_LE(n, 80);
    EXPECT_GE(apporto(187), 2200);
    EXPECT_LE(apporto(187), 2700);
    EXPECT_EQ(g.TextMatrix(37, 0), "TDN  % ss");
    const double tdn = numero(g.TextMatrix(37, 1));
    EXPECT_GE(tdn, 70);
    EXPECT_LE(tdn, 76);
    foto("scenario_3_razione_ordinaria_cncps.png");
}

}  // namespace
}  // namespace mangora::test
