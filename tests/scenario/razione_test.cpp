// The main job as a user does it, drawn off screen on a fresh copy of the
// shipped folder: from the launcher to a ration with its group, feeds,
// quantities, results, optimisation and printed report, saved and opened
// again after a new start; then the same for a formula set.
#include "scenario/programma_scenario.h"

namespace mangora::test {
namespace {

TEST_F(Scenario, RazioneDalLanciatoreAllaStampaERitorno) {
    FormMDIalimenti& m = MDIalimenti;
    // 1. The launcher; "Nuova razione"; the first group and its category
    // from the list the panel drops open.
    ASSERT_TRUE(renderer->finestra(Internet)->isVisible());
    foto_finestra(Internet, "scenario_1_lanciatore.png");
    boxes->ok_annulla("Sicuro di voler iniziare una nuova razione?", ui::risposta_ok);
    premi(Internet.Command8);
    ASSERT_EQ(m.Combo1.List(1), "2 - Vacche in lattazione");
    boxes->input_box("nome del nuovo gruppo", std::string("Vacche alta"));
    scegli(m.Combo1, 1);
    ASSERT_TRUE(boxes->finiti());
    ASSERT_EQ(modo_lavoro, 8);
    // The ration workspace, the panel offering the forages to pick from.
    EXPECT_TRUE(m.Grid1.Visible());
    foto("scenario_1_nuova_razione.png");
    // The characteristics typed into the group's mask of the requirements.
    voce("Edita_fabbisogni")->trigger();
    aspetta();
    ASSERT_EQ(modo_lavoro, 5);
    ASSERT_EQ(testi_masc[1][2], "2 - Vacche in lattazione");
    const std::pair<int, const char*> caratteristiche[] = {
        {campo_peso_vivo, "650"}, {campo_latte, "35"}, {campo_grasso_latte, "3,8"},
        {campo_proteine_latte, "3,3"}, {campo_giorni_lattazione, "100"}};
    for (auto [riga, testo] : caratteristiche) digita(2, riga, testo);
    const float attesi[] = {650, 35, 3.8f, 3.3f, 100};
    auto mostrati = [&] {
        for (int i = 0; i < 5; ++i) {
            const int riga = caratteristiche[i].first;
            EXPECT_FLOAT_EQ(valori_masc[1][riga], attesi[i]) << lab_maschera[2][riga].Caption();
            double v = 0;
            EXPECT_TRUE(leggi_numero_locale(Trim(txt_maschera[2][riga].Text()), v));
            EXPECT_FLOAT_EQ(static_cast<float>(v), attesi[i]) << lab_maschera[2][riga].Caption();
        }
    };
    mostrati();
    const float ss_richiesta = valori_masc[4][1];
    foto("scenario_1_caratteristiche.png");
    // A second group, then back to the first: its characteristics again.
    boxes->input_box("Digita il nome del gruppo", std::string("Manze"));
    voce("aggiungi_gruppo_r")->trigger();
    aspetta();
    // Its category from the list dropped open on the group's mask.
    FormMostra1& gruppo = finestre_maschera(1);
    ASSERT_EQ(gruppo.Combo1.List(2), "3 - Manze");
    scegli(gruppo.Combo1, 2);
    EXPECT_EQ(testi_masc[1][2], "3 - Manze");
    EXPECT_EQ(m.Combo2.Text(), "Manze");
    foto("scenario_1_secondo_gruppo.png");
    scegli(m.Combo2, indice_di(m.Combo2, "Vacche alta"));
    EXPECT_EQ(testi_masc[1][1], "Vacche alta");
    EXPECT_EQ(testi_masc[1][2], "2 - Vacche in lattazione");
    EXPECT_TRUE(boxes->finiti());
    mostrati();
    EXPECT_FLOAT_EQ(valori_masc[4][1], ss_richiesta);
    foto("scenario_1_di_nuovo.png");

    // 2. The requirements closed with no feed in the set: the feed search,
    // where four shipped feeds are found, each by its name chosen in the
    // criteria's list, and added with a click on its row.
    premi(m.Command5);  // "CHIUDI Fabbisogni"
    ASSERT_TRUE(Ricerca.Visible());
    ASSERT_EQ(modo_lavoro, 6);
    aggiungi_dalla_ricerca({{"F.INSILATI", "MAIS", 11}, {"F.FIENO", "MEDICA", 2}, {"C.GRANELLE", "MAIS", 23},
                            {"C.FDE.FARINE ESTR.", "SOIA", 32}});
    premi(Ricerca.Command2);  // "Esci"
    // The ration workspace of the ration set, its feeds by name.
    ASSERT_EQ(modo_lavoro, 8);
    EXPECT_EQ(modo_formula, 0);
    EXPECT_FALSE(voce("Formule")->isEnabled());
    EXPECT_EQ(m.Command5.Caption(), "CHIUDI Razione");
    ASSERT_EQ(n_alimenti, 4);
    const char* codici[] = {"SOIA-FE44", "MAIS-GR", "MEDICA-FI2", "MAIS-IN"};
    for (int r = 1; r <= 4; ++r)
        EXPECT_NE(nomi_alim[static_cast<std::size_t>(ordine_vis[r])].find(codici[r - 1]), std::string::npos) << r;
    // Their quantities as fed typed into the ration mask, the automatic
    // recalculation down.
    if (!m.GroupPush3D2.Value()) premi(m.GroupPush3D2);
    const char* kg[] = {"3", "6", "4", "25"};
    for (int r = 1; r <= 4; ++r) digita(2, riga_alimento(codici[r - 1]), kg[r - 1]);
    foto("scenario_2_quantita.png");

    // 3. The characteristics window: requirement, supply and delta with
    // their gauges; the dry matter supplied is each feed's share.
    double ss = 0;
    for (int r = 1; r <= 4; ++r) {
        const int slot = ordine_vis[r];
        EXPECT_DOUBLE_EQ(kg_tq[slot], Val(kg[r - 1])) << r;
        ss += kg_tq[slot] * valori_alimenti[slot][1];
    }
    EXPECT_NEAR(apporti[1], ss, 1e-3);
    // Dry matter, energy, crude protein and NDF: each row's supply less its
    // requirement is its delta, the gauge drawn; energy on the next page.
    auto controlla_riga = [&](const std::string& nome) {
        for (int i = 1; i <= righe_razione; ++i) {
            if (Trim(lab_grafico[i].Caption()).substr(0, nome.size()) != nome) continue;
            const double fabbisogno = numero(txt_grafico[i].Text()), apporto = numero(lab_grafico[30 + i].Caption());
            EXPECT_GT(fabbisogno, 0) << nome;
            EXPECT_GT(apporto, 0) << nome;
            EXPECT_NEAR(numero(lab_grafico[60 + i].Caption()), apporto - fabbisogno, 0.002) << nome;
            EXPECT_TRUE(gauge_grafico[i].Visible()) << nome;
            EXPECT_GT(gauge_grafico[i].Value(), 0) << nome;
            return i;
        }
        return 0;
    };
    EXPECT_NEAR(numero(lab_grafico[31].Caption()), ss, 0.001);
    for (const char* nome : {"SS", "PG", "NDF"}) EXPECT_GT(controlla_riga(nome), 0) << nome;
    foto("scenario_3_caratteristiche.png");
    int pagine = 0;
    while (controlla_riga("UFL") == 0 && ++pagine < 10) premi(grafico.Command3D1);
    EXPECT_LT(pagine, 10);
    EXPECT_GT(controlla_riga("ENl"), 0);
    foto("scenario_3_energia.png");
    // The CNCPS and NRC switches down, on the whole ration: their rows and
    // the indicator grid fill.
    premi(grafico.GroupPush3D12);  // "Rz"
    premi(grafico.GroupPush3D13);  // CNCPS
    ASSERT_TRUE(grafico.GroupPush3D13.Value());
    ASSERT_EQ(n_righe_modello, 30);
    // The model's rows follow the parameters' pages, each with its value.
    int giri = 0;
    while (par_riga_grafico[1] <= n_param_raz && ++giri < 20) premi(grafico.Command3D1);
    ASSERT_GT(par_riga_grafico[1], n_param_raz);
    int con_valore = 0;
    for (int i = 1; i <= righe_razione; ++i) {
        EXPECT_FALSE(Trim(lab_grafico[i].Caption()).empty()) << i;
        if (numero(lab_grafico[30 + i].Caption()) != 0) ++con_valore;
        // In the unit of its label, whatever the view.
        EXPECT_NEAR(numero(lab_grafico[30 + i].Caption()), apporti[static_cast<std::size_t>(par_riga_grafico[i])], 0.001)
            << lab_grafico[i].Caption();
    }
    EXPECT_EQ(con_valore, righe_razione);
    foto("scenario_3_cncps.png");
    // NRC 2001 in its place: no rows of its own, its energy in the
    // parameters' rows.
    premi(grafico.SSRibbon2);
    EXPECT_TRUE(grafico.SSRibbon2.Value());
    EXPECT_FALSE(grafico.GroupPush3D13.Value());
    while (controlla_riga("ENl") == 0 && ++giri < 40) premi(grafico.Command3D2);
    EXPECT_GT(controlla_riga("ENl"), 0);
    foto("scenario_3_nrc.png");
    premi(grafico.GroupPush3D14);  // indicators
    ASSERT_TRUE(grafico.Grid1.Visible());
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(grafico.Grid1.TextMatrix(r, 0), nomi_alim[static_cast<std::size_t>(ordine_vis[r])]) << r;
        for (int c = 1; c < grafico.Grid1.Cols(); ++c) EXPECT_GT(numero(grafico.Grid1.TextMatrix(r, c)), 0) << r << " " << c;
    }
    foto("scenario_3_indicatori.png");

    // 4. Optimisation.
    // The feeds' prices per quintal typed in their input mask, one feed
    // after the other through the list; the workspace again.
    voce("Edita_alimenti")->trigger();
    aspetta();
    ASSERT_EQ(modo_lavoro, 7);
    ASSERT_EQ(m.Combo2.ListCount(), 4);
    ASSERT_TRUE(m.GroupPush3D4.Value());  // "Registra"
    const char* prezzi[] = {"45", "24", "18", "5"};
    for (int r = 0; r < 4; ++r) {
        if (r > 0) scegli(m.Combo2, r);
        ASSERT_EQ(Trim(lab_maschera[2][6].Caption()).substr(0, 5), "EUR/q");
        digita(2, 6, prezzi[r]);
        if (r == 0) foto("scenario_4_prezzo.png");
    }
    premi(m.Command5);  // "CHIUDI Alimento"
    ASSERT_EQ(modo_lavoro, 8);
    // The price reaches the ration per kg of dry matter.
    for (int r = 1; r <= 4; ++r) {
        const int slot = ordine_vis[r];
        EXPECT_NEAR(valori_alimenti[slot][2], Val(prezzi[r - 1]) / 100 / valori_alimenti[slot][1], 1e-4) << r;
    }

    // The feeds' upper limits in the limit view of the ration mask.
    voce("Vincoli_massimi_alimenti")->trigger();
    aspetta();
    const char* massimi[] = {"5", "10", "8", "40"};
    for (int r = 1; r <= 4; ++r) digita(2, riga_alimento(codici[r - 1]), massimi[r - 1]);
    foto("scenario_4_limiti.png");
    // At least 3 kg of maize meal.
    voce("Vincoli_minimi_alimenti")->trigger();
    aspetta();
    digita(2, riga_alimento("MAIS-GR"), "3");
    voce("Vincoli_minimi_fabbisogno")->trigger();
    aspetta();
    // The minimum requirements: only dry matter and crude protein kept,
    // the others typed to 0 in the characteristics window.
    for (const char* nome : {"UFL", "PDIE", "PDIN", "Ca", "P"}) {
        giri = 0;
        int i = 0;
        auto riga_di = [&] {
            for (int k = 1; k <= righe_razione; ++k)
                if (Trim(lab_grafico[k].Caption()).substr(0, std::string(nome).size() + 1) == std::string(nome) + " ") return k;
            return 0;
        };
        premi(grafico.Command3D2);
        while ((i = riga_di()) == 0 && ++giri < 10) premi(grafico.Command3D1);
        ASSERT_GT(i, 0) << nome;
        txt_grafico[i].SetFocus();
        aspetta();
        ui::SendKeys("0{ENTER}");
        aspetta();
        EXPECT_EQ(numero(txt_grafico[i].Text()), 0) << nome;
    }
    foto("scenario_4_vincoli.png");
    voce("Ottimizza")->trigger();
    aspetta();
    EXPECT_TRUE(boxes->finiti());
    // Two constraints: dry matter within its range, protein above its minimum.
    std::vector<int> vincolati;
    for (int j = 1; j <= n_param_raz; ++j)
        if (fab_min_ott[j] > 0 || fab_max_ott[j] > 0) vincolati.push_back(j);
    EXPECT_EQ(vincolati, (std::vector<int>{1, pos_par_raz[2]}));
    ui::Grid& g = griglia_ottimizzazione();
    double soluzione[5] = {};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(g.TextMatrix(r, 0), std::to_string(r) + "  " + nomi_alim[static_cast<std::size_t>(ordine_vis[r])]);
        ASSERT_TRUE(leggi_numero_raggruppato(g.TextMatrix(r, 1), soluzione[r])) << g.TextMatrix(r, 1);
        EXPECT_LE(soluzione[r], Val(massimi[r - 1]) + 1e-6) << r;
        EXPECT_GE(soluzione[r], r == 2 ? 3 : 0) << r;
    }
    EXPECT_EQ(g.TextMatrix(5, 0), "EUR/q tot");
    foto("scenario_4_ottimizzazione.png");
    // The optimal column into the ration, computed again.
    voce("Analizza_ottimizzazione")->trigger();
    aspetta();
    EXPECT_TRUE(boxes->finiti());
    for (int r = 1; r <= 4; ++r) EXPECT_NEAR(kg_tq[ordine_vis[r]], soluzione[r], 1e-9) << r;
    for (int j : vincolati) {
        SCOPED_TRACE(j);
        if (fab_min_ott[j] > 0) {
            EXPECT_GE(apporti[j], fab_min_ott[j] * (1 - toll_min[j] / 100) - 1e-3);
        }
        if (fab_max_ott[j] > 0) {
            EXPECT_LE(apporti[j], fab_max_ott[j] * (1 + toll_max[j] / 100) + 1e-3);
        }
    }
    foto("scenario_4_razione_ottimizzata.png");

    // 5. "Stampa razione estesa" into a PDF file (the file the user chose
    // in the printer dialog): the group, the feeds and the quantities the
    // ration mask shows.
    const std::string pdf = cartella.file("razione.pdf");
    print::imposta_file_pdf(pdf);
    voce("Stampa_razioneestesa")->trigger();
    aspetta();
    ASSERT_TRUE(Impparstmp.Visible());
    foto_finestra(Impparstmp, "scenario_5_stampa.png");
    // The long names of the shipped feeds fit with the shipped settings; the
    // print ends naming its file.
    boxes->si_no("tabella 'vis1'", ui::risposta_no).si_no("tabella 'vis2'", ui::risposta_no).ok(pdf);
    premi(Impparstmp.Command3);  // "Stampa"
    print::imposta_file_pdf("");
    EXPECT_TRUE(boxes->finiti());
    copia_in_uscita(pdf, "scenario_5_razione.pdf");
    for (const std::string& d : difetti_impaginazione(pdf)) ADD_FAILURE() << d;
    const std::string testo = testo_pdf(pdf);
    EXPECT_NE(testo.find("Gruppo : Vacche alta"), std::string::npos) << testo;
    // Each feed's row: its name, then as fed, dry matter, wagon, share, and
    // as fed and dry matter again (no mixes).
    for (int r = 1; r <= 4; ++r) {
        const std::string nome = nomi_alim[static_cast<std::size_t>(ordine_vis[r])].substr(0, 12);
        const std::size_t a = testo.find(nome);
        ASSERT_NE(a, std::string::npos) << nome << "\n" << testo;
        std::istringstream riga(testo.substr(a, testo.find('\n', a) - a));
        std::vector<std::string> parole{std::istream_iterator<std::string>(riga), {}};
        ASSERT_GE(parole.size(), 7u) << nome;
        const std::size_t c1 = parole.size() - 6;
        EXPECT_EQ(parole[c1], in_locale(Format(numero(txt_maschera[2][r].Text()), 2))) << nome;
        EXPECT_EQ(parole[c1 + 4], parole[c1]) << nome;
        EXPECT_EQ(parole[c1 + 5], parole[c1 + 1]) << nome;
    }

    // 6. "Salva" under a name, the set closed, "Esci"; a new start and
    // "Apri ultima razione": everything shown as it was.
    premi(grafico.GroupPush3D4);  // the theoretical requirements again
    const std::vector<std::string> prima = mostrato();
    salva_chiudi_esci("vacche.r50", "salva_razione", "Chiudi_razione");
    nuovo_avvio("Riapertura.UltimaRazione", prima);
}

TEST_F(Riapertura, UltimaRazione) {
    ASSERT_TRUE(renderer->finestra(Internet)->isVisible());
    premi(Internet.Command2);  // "Apri ultima razione"
    ASSERT_EQ(modo_lavoro, 8);
    EXPECT_EQ(mostrato(), mostrato_prima());
    EXPECT_TRUE(boxes->finiti());
    foto("scenario_6_riaperta.png");
    // The group's characteristics as typed.
    voce("Edita_fabbisogni")->trigger();
    aspetta();
    EXPECT_EQ(testi_masc[1][1], "Vacche alta");
    EXPECT_EQ(testi_masc[1][2], "2 - Vacche in lattazione");
    const std::pair<int, float> caratteristiche[] = {{campo_peso_vivo, 650}, {campo_latte, 35}, {campo_grasso_latte, 3.8f},
                                                     {campo_proteine_latte, 3.3f}, {campo_giorni_lattazione, 100}};
    for (auto [riga, valore] : caratteristiche) EXPECT_FLOAT_EQ(valori_masc[1][riga], valore) << lab_maschera[2][riga].Caption();
    foto("scenario_6_caratteristiche.png");
}

// 7. A formula set: "Nuova formula", five raw materials, a 100 % total,
// stored and reopened after a new start.
TEST_F(Scenario, FormulaDalLanciatoreERitorno) {
    FormMDIalimenti& m = MDIalimenti;
    boxes->ok_annulla("Sicuro di voler iniziare una nuova formula?", ui::risposta_ok)
        .input_box("nome del nuovo gruppo", std::string("Nucleo vacche"));
    premi(Internet.Command3);  // "Nuova formula"
    ASSERT_TRUE(boxes->finiti());
    ASSERT_EQ(modo_lavoro, 8);
    ASSERT_EQ(modo_formula, 1);
    foto("scenario_7_nuova_formula.png");
    voce("Aggiungi_alimenti_db_f")->trigger();
    aspetta();
    ASSERT_TRUE(Ricerca.Visible());
    aggiungi_dalla_ricerca({{"C.GRANELLE", "MAIS", 23}, {"C.GRANELLE", "ORZO", 26}, {"C.FDE.FARINE ESTR.", "SOIA", 32},
                            {"C.INTEGRATORI", "CARBONATO DI CALCIO", 55}, {"C.INTEGRATORI", "BICARBONATO DI SODIO", 59}});
    if (HasFatalFailure()) return;
    premi(Ricerca.Command2);  // "Esci"
    ASSERT_EQ(modo_lavoro, 8);
    ASSERT_EQ(modo_formula, 1);
    ASSERT_EQ(n_alimenti, 5);
    foto("scenario_7_materie_prime.png");
    // The recipe in percent, rows in name order: soybean meal, maize meal,
    // barley, sodium bicarbonate, calcium carbonate.
    if (!m.GroupPush3D2.Value()) premi(m.GroupPush3D2);
    const char* percentuali[] = {"30", "40", "25", "2", "3"};
    const char* materie[] = {"SOIA-FE44", "MAIS-GR", "ORZO-GR", "NA-BICARB", "CA-CARB"};
    for (int r = 1; r <= 5; ++r) digita(2, riga_alimento(materie[r - 1]), percentuali[r - 1]);
    EXPECT_DOUBLE_EQ(tot_kg_tq, 100);
    double ss = 0;
    for (int r = 1; r <= 5; ++r) ss += Val(percentuali[r - 1]) * valori_alimenti[ordine_vis[r]][1];
    EXPECT_NEAR(apporti[1], ss, 1e-3);
    EXPECT_TRUE(boxes->finiti());
    foto("scenario_7_formula.png");

    // Saved, closed, "Esci"; a new start and "Apri ultima formula".
    const std::vector<std::string> prima = mostrato(5);
    salva_chiudi_esci("nucleo.m50", "Salva_formula", "Chiudi_formula");
    nuovo_avvio("Riapertura.UltimaFormula", prima);
}

TEST_F(Riapertura, UltimaFormula) {
    premi(Internet.Command5);  // "Apri ultima formula"
    ASSERT_EQ(modo_lavoro, 8);
    ASSERT_EQ(modo_formula, 1);
    EXPECT_EQ(mostrato(5), mostrato_prima());
    EXPECT_DOUBLE_EQ(tot_kg_tq, 100);
    EXPECT_TRUE(boxes->finiti());
    foto("scenario_7_riaperta.png");
}

}  // namespace
}  // namespace mangora::test
