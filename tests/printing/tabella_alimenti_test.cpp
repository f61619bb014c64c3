// The feed table of the ration and formula report, its three variants, the
// animal data before it, and what the report gives back when it ends.
#include <gtest/gtest.h>

#include "ration_view/stato.h"

#include "core/stato.h"
#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"
#include "platform/print/stampante.h"
#include "printing/razione_estesa.h"
#include "printing/sezioni_razione.h"
#include "razione_di_stampa.h"
#include "sets/stato.h"

namespace mangora {
namespace {

constexpr int Si = ui::risposta_si, No = ui::risposta_no;

// Oat hay 8 kg, barley only through mix 2 (half of its 4 kg), oat grain 3 kg
// and half of mix 2 and all of mix 7 (2 kg): mix columns Mix2 and Mix7.
TEST(TabellaAlimenti, RazioneConMiscele) {
    test::RazioneDiStampa r;
    const int fieno = r.slot(1), orzo = r.slot(2), avena = r.slot(3), n = n_alimenti;
    r.miscela(2, {{orzo, 50}, {avena, 50}});
    r.miscela(7, {{avena, 100}});
    r.quantita({{fieno, 8}, {orzo, 0}, {avena, 3}, {n + 2, 4}, {n + 7, 2}});
    MDIalimenti.GroupPush3D7.Value(true);  // quantities per group
    const PerSlot<double> prima = kg_tq;
    const double tot = tot_kg_tq;
    r.d.si_no("tabella 'vis2'", No);
    stampa_razione_estesa(1);
    EXPECT_TRUE(r.d.finiti());

    const auto righe = r.righe();
    auto intestazione = std::find_if(righe.begin(), righe.end(), [](const std::string& s) { return s.find(" Alimenti ") != std::string::npos; });
    ASSERT_NE(intestazione, righe.end());
    EXPECT_NE(intestazione->find("Mix2"), std::string::npos);
    EXPECT_NE(intestazione->find("Mix7"), std::string::npos);
    EXPECT_LT(intestazione->find("Mix2"), intestazione->find("Mix7"));
    EXPECT_NE(r.tutto().find("Razione totale"), std::string::npos);
    EXPECT_NE(r.tutto().find("Razione con mix"), std::string::npos);
    const double ss_avena = valori_alimenti[avena][1], ss_orzo = valori_alimenti[orzo][1];
    const auto f = [](double v) { return Format(singola(v), 2); };
    // Columns 1-4 the ration with what the mixes bring, 5-6 the feed's own
    // quantity, then its share in each mix.
    EXPECT_EQ(r.celle_alimento(nomi_alim[orzo], 2),
              (std::vector<std::string>{"", "2.00", f(2 * ss_orzo), "2.00", f(100 * 2 / tot), "", "", "50.00", ""}));
    EXPECT_EQ(r.celle_alimento(nomi_alim[avena], 2),
              (std::vector<std::string>{"", "7.00", f(7 * ss_avena), "7.00", f(100 * 7 / tot), "3.00", f(3 * ss_avena),
                                        "50.00", "100.00"}));
    // The mixes' own rows: their quantity and dry matter in columns 5 and 6.
    const auto mix2 = r.celle_alimento(nomi_alim[n + 2], 2);
    ASSERT_FALSE(mix2.empty());
    EXPECT_EQ(mix2[5], "4.00");
    EXPECT_EQ(mix2[1], "");
    // Totals: column 1 the feeds, column 5 the feeds' own and the mixes, 100 under each mix.
    const auto totali = r.celle_alimento("Totali", 2);
    EXPECT_EQ(totali[1], "17.00");
    EXPECT_EQ(totali[5], "17.00");
    EXPECT_EQ(totali[7], "100.00");
    EXPECT_EQ(totali[8], "100.00");
    // One summary line per feed listed, none for the mixes' rows.
    const auto csv = leggi_righe(dir_programma + "razione.csv");
    const std::string sep = txt_grafico[1].Text().find('.') != std::string::npos ? "," : ";";
    EXPECT_EQ(csv[5].rfind(nomi_alim[avena] + sep, 0), 0u);
    EXPECT_EQ(csv[8], "");
    // Per head afterwards; the quantities as they were.
    EXPECT_FALSE(MDIalimenti.GroupPush3D7.Value());
    EXPECT_EQ(kg_tq, prima);
}

// With six mixes in use the first five get columns and their 100. Eleven
// columns leave the names too little room: they give way, cut with "…",
// and every number stays inside the right margin. At a size where even
// twelve characters leave no room, the font-size question; OK prints the
// whole names and the numbers past the margin.
TEST(TabellaAlimenti, SeiMisceleCinqueColonne) {
    struct Caso {
        const char* dimensione;
        bool domanda;
    };
    for (const Caso& c : {Caso{"10", false}, Caso{"11", true}}) {
        SCOPED_TRACE(c.dimensione);
        test::RazioneDiStampa r;
        const int n = n_alimenti;
        std::vector<std::pair<int, double>> q{{r.slot(1), 5}};
        for (int k = 1; k <= 6; ++k) {
            r.miscela(k, {{r.slot(2), 100}});
            q.push_back({n + k, 1});
        }
        r.quantita(q);
        font_stampa_dim = c.dimensione;
        if (c.domanda) r.d.ok_annulla("Dimensione carattere eccessiva", ui::risposta_ok);
        r.d.si_no("tabella 'vis2'", No);
        stampa_razione_estesa(1);
        EXPECT_TRUE(r.d.finiti());
        const std::string tutto = r.tutto();
        for (int k = 1; k <= 5; ++k) EXPECT_NE(tutto.find("Mix" + std::to_string(k) + "\n"), std::string::npos) << k;
        EXPECT_EQ(tutto.find("Mix6\n"), std::string::npos);
        const auto totali = r.celle_alimento("Totali", 5);
        for (int j = 7; j <= 11; ++j) EXPECT_EQ(totali[static_cast<std::size_t>(j)], "100.00");
        EXPECT_EQ(r.celle_alimento(nomi_alim[r.slot(2)], 5).at(11), "100.00");
        const std::string& nome = nomi_alim[r.slot(2)];
        const auto* etichetta = r.testo(" " + Left(nome, 12));
        ASSERT_NE(etichetta, nullptr);
        const double destra = print::Printer.Width() - margine_destro * 56.7;
        double oltre = 0;
        for (const auto& t : r.stampa->testi)
            if (t.documento == r.stampa->documenti_iniziati && t.y == etichetta->y)
                oltre = std::max(oltre, t.x + print::Printer.TextWidth(t.testo) - destra);
        if (c.domanda) {
            EXPECT_EQ(etichetta->testo.rfind(" " + nome, 0), 0u) << etichetta->testo;
            EXPECT_GT(oltre, 0);
        } else {
            EXPECT_TRUE(std::string_view(etichetta->testo).ends_with("…")) << etichetta->testo;
            EXPECT_GE(Len(etichetta->testo), 1 + caratteri_nome_minimi + 1) << etichetta->testo;
            EXPECT_LE(oltre, 0);
        }
    }
}

// A total as fed of 0 leaves column 4 empty and its total "0.00".
TEST(TabellaAlimenti, TotaleTalQualeZero) {
    test::RazioneDiStampa r;
    r.quantita({{r.slot(1), 8}, {r.slot(3), 3}});
    tot_kg_tq = 0;
    r.d.si_no("tabella 'vis2'", No);
    stampa_razione_estesa(1);
    EXPECT_EQ(r.celle_alimento(nomi_alim[r.slot(1)], 0)[4], "");
    EXPECT_EQ(r.celle_alimento(nomi_alim[r.slot(3)], 0)[4], "");
    EXPECT_EQ(r.celle_alimento("Totali", 0)[4], "0.00");
}

// A formula: percentages, the feeds' limits as fed and on dry matter (a
// minimum of exactly 100 stays 100), no heads, no animal data.
TEST(TabellaAlimenti, FormulaConVincoli) {
    test::RazioneDiStampa r;
    const int fieno = r.slot(1), orzo = r.slot(2), avena = r.slot(3);
    r.quantita({{fieno, 20}, {orzo, 50}, {avena, 30}});
    r.limiti("min ", {{fieno, 100}, {orzo, 20}});
    r.limiti("max ", {{orzo, 60}});
    modo_formula = 1;
    ss_mix_default = 0.87;
    stampa_razione_estesa(1);
    EXPECT_TRUE(r.d.finiti());  // neither the animal data nor 'vis2' are offered
    EXPECT_EQ(modo_formula, 1);
    const std::string tutto = r.tutto();
    EXPECT_NE(tutto.find("Formula MCI"), std::string::npos);
    EXPECT_NE(tutto.find("Vincoli materie prime"), std::string::npos);
    EXPECT_EQ(tutto.find("Caratteristiche degli animali"), std::string::npos);
    EXPECT_EQ(tutto.find("numero capi"), std::string::npos);
    EXPECT_NE(tutto.find("Categoria : " + categoria_attiva + "\n"), std::string::npos);
    const auto f = [](double v) { return Format(singola(v), 2); };
    EXPECT_EQ(r.celle_alimento(nomi_alim[fieno], 0)[3], "100.00");
    EXPECT_EQ(r.celle_alimento(nomi_alim[fieno], 0)[5], "100.00");
    EXPECT_EQ(r.celle_alimento(nomi_alim[orzo], 0),
              (std::vector<std::string>{"", "50.00", f(kg_ss[orzo]), "20.00", "60.00", f(valori_alimenti[orzo][1] * 20 / 0.87),
                                        f(valori_alimenti[orzo][1] * 60 / 0.87)}));
    EXPECT_EQ(r.celle_alimento(nomi_alim[avena], 0)[3], "");
    // Limits are not summed.
    EXPECT_EQ(r.celle_alimento("Totali", 0), (std::vector<std::string>{"", "100.00", f(kg_ss[fieno] + kg_ss[orzo] + kg_ss[avena]),
                                                                        "0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(kg_tq[orzo], 50);  // the quantities again, not the limits
    EXPECT_EQ(prefisso_limiti, "");
}

// A mix under edit: its own title and limits, no mix columns, no animal data.
TEST(TabellaAlimenti, MisceleInModifica) {
    test::RazioneDiStampa r;
    const int orzo = r.slot(2), avena = r.slot(3);
    r.miscela(3, {{orzo, 60}, {avena, 40}});
    r.miscela(3, {{orzo, 10}}, 1);
    r.miscela(3, {{orzo, 70}, {avena, 100}}, 2);
    mix_attivo = 3;
    mix_in_modifica = 1;
    kg_tq[orzo] = 60;
    kg_tq[avena] = 40;
    kg_tq[r.slot(1)] = 0;
    ss_mix_default = 0.87;
    vista.grafico.GroupPush3D11 = false;
    stampa_razione_estesa(0);
    EXPECT_TRUE(r.d.finiti());
    const std::string tutto = r.tutto();
    EXPECT_NE(tutto.find("Formula Mix3\n"), std::string::npos);
    EXPECT_EQ(tutto.find("Caratteristiche degli animali"), std::string::npos);
    EXPECT_EQ(r.testo(" " + nomi_alim[r.slot(1)]), nullptr);
    const auto orzo_celle = r.celle_alimento(nomi_alim[orzo], 0);
    EXPECT_EQ(orzo_celle[1], "60.00");
    EXPECT_EQ(orzo_celle[3], "10.00");
    EXPECT_EQ(orzo_celle[4], "70.00");
    EXPECT_EQ(r.celle_alimento(nomi_alim[avena], 0)[6], "100.00");
    // The working state and the view toggle the mix borrowed are given back.
    EXPECT_EQ(mix_attivo, 3);
    EXPECT_EQ(mix_in_modifica, 1);
    EXPECT_FALSE(vista.grafico.GroupPush3D11);
    EXPECT_EQ(kg_tq[orzo], 60);
}

// The group's animal data: printed at once by the extended ration report,
// on request by the synthetic one.
TEST(TabellaAlimenti, DatiDegliAnimaliDellaRazione) {
    test::RazioneDiStampa r;
    r.quantita({{r.slot(1), 8}});
    struct Caso {
        int tipo;
        int risposta;  // 0: no question
        bool stampati;
    } casi[] = {{1, 0, true}, {0, Si, true}, {0, No, false}};
    for (const Caso& c : casi) {
        if (c.risposta) r.d.si_no("Vuoi stampare anche i dati degli animali?", c.risposta);
        r.d.si_no("tabella 'vis2'", No);
        stampa_razione_estesa(c.tipo);
        EXPECT_TRUE(r.d.finiti()) << c.tipo;
        EXPECT_EQ(r.testo(" Caratteristiche degli animali del gruppo") != nullptr, c.stampati) << c.tipo << c.risposta;
    }
}

// Cancel at the font-size question: the heading alone, the summary file's
// five lines, nothing of the working state left changed.
TEST(TabellaAlimenti, CarattereTroppoGrandeAnnullato) {
    test::RazioneDiStampa r;
    r.quantita({{r.slot(1), 8}, {r.slot(2), 4}});
    font_stampa_dim = "40";
    mix_attivo = 2;
    mix_in_modifica = 1;
    vista.grafico.GroupPush3D11 = false;
    const PerSlot<double> prima = kg_tq;
    const int finiti = r.stampa->documenti_finiti;
    r.d.ok_annulla("Dimensione carattere eccessiva per stampare correttamente i dati. Procedere?", ui::risposta_annulla);
    stampa_razione_estesa(1);
    EXPECT_TRUE(r.d.finiti());
    EXPECT_EQ(r.d.mostrati.back().titolo, "Avviso");
    EXPECT_EQ(r.stampa->documenti_finiti, finiti + 1);  // the heading is released
    EXPECT_NE(r.testo("Elaborazione a cura di"), nullptr);
    EXPECT_EQ(r.testo("Categoria"), nullptr);
    EXPECT_EQ(leggi_righe(dir_programma + "razione.csv").size(), 5u);
    EXPECT_EQ(mix_attivo, 2);
    EXPECT_EQ(mix_in_modifica, 1);
    EXPECT_EQ(modo_formula, 0);
    EXPECT_FALSE(vista.grafico.GroupPush3D11);
    EXPECT_EQ(prefisso_limiti, "");
    EXPECT_EQ(variante_limiti, 0);
    EXPECT_EQ(kg_tq, prima);
}

// A failure inside the report: its error box, and the report ends as when
// stopped, with the document released and the summary file as far as written.
TEST(TabellaAlimenti, ErroreNelRapporto) {
    test::RazioneDiStampa r;
    const int n = n_alimenti;
    r.miscela(2, {{r.slot(2), 100}});
    r.quantita({{r.slot(1), 8}, {n + 2, 4}});
    // Mix 2's composition row gone from the set.
    tab_miscele.indice("miscela");
    tab_miscele.seek("=", db::Valore(33 * static_cast<int>(id_gruppo_attivo) + 2));
    ASSERT_FALSE(tab_miscele.nomatch());
    tab_miscele.elimina();
    vista.grafico.GroupPush3D12 = true;
    const PerSlot<double> prima = kg_tq;
    const int finiti = r.stampa->documenti_finiti;
    r.d.avviso("Errore nella sub chiama_kg_mix_scomp");
    r.d.avviso("Errore nella sub stampa_razione_estesa");
    stampa_razione_estesa(1);
    EXPECT_TRUE(r.d.finiti());
    EXPECT_EQ(r.stampa->documenti_finiti, finiti + 1);
    EXPECT_FALSE(print::Printer.documento_aperto());
    EXPECT_NE(r.testo(" Alimenti "), nullptr);
    const auto csv = leggi_righe(dir_programma + "razione.csv");
    ASSERT_EQ(csv.size(), 6u);  // the header and the feed printed before the failure
    EXPECT_EQ(csv[5].rfind(nomi_alim[r.slot(1)], 0), 0u);
    EXPECT_EQ(kg_tq, prima);
    EXPECT_TRUE(vista.grafico.GroupPush3D12);
    EXPECT_EQ(prefisso_limiti, "");
    EXPECT_EQ(mix_attivo, 0);
}

}  // namespace
}  // namespace mangora
