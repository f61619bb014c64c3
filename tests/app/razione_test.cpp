// The program started on the shipped folder, a new ration set made through
// its command and panel, and a quantity typed in the ration mask: the road
// from the row's box to the ration engine's quantities and supplies.
#include <gtest/gtest.h>

#include "core/stato.h"
#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "main_window/vuota_mdi.h"
#include "masks/memorizza.h"
#include "masks/mostra1.h"
#include "masks/ricalcolo.h"
#include "masks/stato.h"
#include "platform/numeri.h"
#include "platform/numeri_locale.h"
#include "platform/ui/ambiente.h"
#include "parameters/stato.h"
#include "requirements/maschere_fabbisogni.h"
#include "masks/visualizza.h"
#include "requirements/stato.h"
#include "sets/alimenti_set.h"
#include "sets/chiavi_set.h"
#include "sets/comandi_set.h"
#include "sets/stato.h"
#include "support/avvio_programma.h"
#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"
#include "core/stato_programma.h"

namespace mangora {
namespace {

// Start-up lays the four mask windows side by side under the panel, sized
// from the screen and the main window, and leaves them disabled.
TEST(AvvioRazione, LeQuattroMaschereAffiancateEDisabilitate) {
    azzera_stato_programma();
    test::CartellaProgramma cartella;
    test::DialoghiScriptati d;
    test::avvia_programma();
    EXPECT_EQ(masc_attiva, 4);
    EXPECT_EQ(tipo_maschere, 2);
    EXPECT_GT(alt_riga_maschere, 0);
    float sinistra = 1;
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        FormMostra1& f = finestre_maschera(k);
        EXPECT_EQ(f.Caption(), k == 1 ? "Testo" : "Dati");
        EXPECT_EQ(f.Tag(), std::to_string(k));
        EXPECT_FALSE(f.Enabled());
        EXPECT_FLOAT_EQ(f.Left(), sinistra);
        EXPECT_FLOAT_EQ(f.Width(), CInt(1000 / 12.0 + colonne_maschere[2][k][1] + larg_etichette_masc[k]));
        EXPECT_FLOAT_EQ(f.Height(), alt_maschera);
        sinistra += f.Width();
    }
    EXPECT_GT(alt_maschera, 0);
}

TEST(AvvioRazione, LaQuantitaDigitataArrivaAlMotoreEAgliApporti) {
    azzera_stato_programma();
    test::CartellaProgramma cartella;
    test::DialoghiScriptati d;
    imposta_decimale(',');
    test::avvia_programma();

    test::nuovo_set_con_gruppo(d);
    EXPECT_TRUE(d.finiti());
    ASSERT_EQ(modo_lavoro, 8);
    EXPECT_TRUE(finestre_maschera(2).Visible());
    EXPECT_TRUE(finestre_maschera(2).Enabled());
    // The tool strip of the ration workspace: no shown button without its picture.
    EXPECT_TRUE(MDIalimenti.Command3D3.Picture().ends_with("ottimiz.bmp"));
    EXPECT_TRUE(MDIalimenti.GroupPush3D5.PictureDn().ends_with("maxd.bmp"));
    EXPECT_EQ(MDIalimenti.Command5.Caption(), "CHIUDI Razione");
    for (ui::SSCommand* c : {&MDIalimenti.Command3D1, &MDIalimenti.Command3D2, &MDIalimenti.Command3D3})
        EXPECT_TRUE(c->Visible() && !c->Picture().empty()) << c->Name();
    for (ui::SSRibbon* g : {&MDIalimenti.GroupPush3D3, &MDIalimenti.GroupPush3D4, &MDIalimenti.GroupPush3D5,
                            &MDIalimenti.GroupPush3D7, &MDIalimenti.GroupPush3D1, &MDIalimenti.GroupPush3D2,
                            &MDIalimenti.GroupPush3D6})
        EXPECT_TRUE(!g->PictureUp().empty() && !g->PictureDn().empty()) << g->Name();
    for (ui::SSCommand* c : {&MDIalimenti.Command3D5, &MDIalimenti.Command3D6})
        EXPECT_FALSE(c->Picture().empty()) << c->Name();

    // A feed added to the feed database (50 % dry matter), past the shipped
    // library, put into the set; the workspace entered again.
    db_alimenti.esegui("INSERT INTO dati_class (nrec, \"1\") VALUES (300, 'FIENO')");
    db_alimenti.esegui("INSERT INTO dati_inp (nrec, \"1\") VALUES (300, 50)");
    for (const char* t : {"dati_puri", "dati_calc"}) db_alimenti.esegui(std::string("INSERT INTO ") + t + " (nrec) VALUES (300)");
    modo_lavoro = 6;
    cerca_alim_vuoto();
    nrec_corrente = 300;
    aggiungi_alimento_raz(0);
    MDIalimenti.Calcolo_manuale.Click();
    ASSERT_EQ(modo_lavoro, 8);
    FormMostra1& f = finestre_maschera(2);
    ASSERT_GT(n_alimenti, 0);
    ASSERT_GT(n_voci_maschera[2], 0);
    const int slot = ordine_vis[1];
    ASSERT_GT(valori_alimenti[slot][1], 0);

    MDIalimenti.GroupPush3D2.Value(true);  // automatic recalculation
    f.Text_GotFocus(1);
    txt_maschera[2][1].Text("12,5");
    valore_modificato = 1;
    f.Text_LostFocus(1);
    EXPECT_DOUBLE_EQ(kg_tq[slot], 12.5);
    EXPECT_FLOAT_EQ(kg_ss[slot], static_cast<float>(12.5 * valori_alimenti[slot][1]));
    EXPECT_NEAR(apporti[1], kg_ss[slot], 1e-4);
    EXPECT_EQ(Trim(txt_maschera[2][1].Text()), "12,500");

    // The limit view of the ration mask: minimum, then maximum limits; back
    // to the quantities, the typed one as it was stored.
    MDIalimenti.GroupPush3D3.Value(true);  // "Registra razione"
    f.GroupPush3D3.Value(true);
    EXPECT_EQ(prefisso_limiti, "min ");
    EXPECT_EQ(variante_limiti, 1);
    EXPECT_DOUBLE_EQ(kg_tq[slot], 0);
    f.GroupPush3D4.Value(true);
    EXPECT_EQ(prefisso_limiti, "max ");
    EXPECT_EQ(variante_limiti, 2);
    f.GroupPush3D3.Value(false);
    EXPECT_EQ(prefisso_limiti, "");
    EXPECT_EQ(variante_limiti, 0);
    EXPECT_DOUBLE_EQ(kg_tq[slot], 12.5);
    f.GroupPush3D4.Value(false);  // outside the limit view: nothing
    EXPECT_DOUBLE_EQ(kg_tq[slot], 12.5);
    EXPECT_EQ(ui::Screen.MousePointer(), ui::vbDefault);
    EXPECT_TRUE(d.finiti());

    // A lactating-cow category typed for the group: the herd dialog answered
    // No writes its starting values into the group's rows.
    categoria_attiva = "2";
    d.si_no("Vuoi cambiare i valori?", ui::risposta_no);
    categoria_cambiata();
    EXPECT_TRUE(d.finiti());
    ASSERT_GT(campo_classe_curva, 0);
    EXPECT_FLOAT_EQ(valori_masc[1][campo_classe_curva], 90);
    EXPECT_FLOAT_EQ(valori_masc[1][campo_proteine_curva], 3.25f);
    EXPECT_FLOAT_EQ(valori_masc[1][campo_peso_vivo],
                    static_cast<float>(650 / (1 + 0.137 * (3 - valori_masc[1][campo_bcs]))));
    EXPECT_EQ(peso_vivo_mandria, 650);
    EXPECT_EQ(masc_attiva, 1);

    // The feed editor from the workspace: the ration's quantities stored
    // first, then the set's feed in the four feed masks, left to right as
    // classification, input, calculated, pure, window 1 current.
    indice_alimento_edita = static_cast<std::int16_t>(n_alimenti);  // left over: the first feed
    MDIalimenti.Edita_alimenti.Click();
    EXPECT_TRUE(d.finiti());
    EXPECT_EQ(modo_lavoro, 7);
    EXPECT_EQ(masc_in_costruzione, 0);
    EXPECT_EQ(indice_alimento_edita, 0);
    EXPECT_DOUBLE_EQ(tab_razione(ordinale_razione(pos_alimento[slot])).numero(), 12.5);
    EXPECT_EQ(MDIalimenti.Combo2.Text(), MDIalimenti.Combo2.List(0));
    EXPECT_NE(MDIalimenti.Combo2.Text().find("FIENO"), std::string::npos);
    EXPECT_EQ(testi_masc[1][1], "FIENO");
    EXPECT_EQ(masc_attiva, 1);
    float sinistra = 0;
    for (int k : {1, 2, 4, 3}) {
        FormMostra1& w = finestre_maschera(k);
        EXPECT_TRUE(w.Visible() && w.Enabled()) << k;
        EXPECT_GT(w.Left(), sinistra) << k;
        sinistra = w.Left();
    }
}

// A new set's first group takes the category chosen on the panel with that
// category's defaults and requirements: a dry cow's gestation day and
// lactation length stand in the rows its names say, stored and read again.
TEST(AvvioRazione, PrimoGruppoConIValoriDellaCategoriaScelta) {
    azzera_stato_programma();
    test::CartellaProgramma cartella;
    test::DialoghiScriptati d;
    test::avvia_programma();
    test::nuovo_set_con_gruppo(d);
    EXPECT_TRUE(d.finiti());
    MDIalimenti.Edita_fabbisogni.Click();
    ASSERT_EQ(modo_lavoro, 5);
    EXPECT_EQ(testi_masc[1][2].substr(0, 4), "1 - ");
    EXPECT_EQ(lab_maschera[2][7].Caption().substr(0, 20), "Giorno di gestazione");
    EXPECT_FLOAT_EQ(valori_masc[1][7], 250);
    EXPECT_EQ(lab_maschera[2][9].Caption().substr(0, 21), "Giorni lattazione max");
    EXPECT_FLOAT_EQ(valori_masc[1][9], 305);
    // The requirements stored with the group are the category's own: a
    // fresh calculation gives the same dry matter.
    const float ss = valori_masc[3][1];
    ASSERT_GT(ss, 0);
    dispcalcolati(1);
    EXPECT_FLOAT_EQ(valori_masc[3][1], ss);
}

// The group's category typed in its row of the requirement masks: stored
// through the row's ordinary path, the masks follow the new category, and
// for lactating cows the herd dialog's answers reach the group.
TEST(AvvioRazione, CategoriaDigitataNeiFabbisogni) {
    azzera_stato_programma();
    test::CartellaProgramma cartella;
    test::DialoghiScriptati d;
    imposta_decimale(',');
    test::avvia_programma();
    test::nuovo_set_con_gruppo(d);
    MDIalimenti.Edita_fabbisogni.Click();
    ASSERT_EQ(modo_lavoro, 5);
    ASSERT_EQ(specie_attiva, "BOVINI");
    int analisi = 0;
    aggancio_elabora_gruppo = [&] { ++analisi; };
    FormMostra1& f = finestre_maschera(1);
    masc_attiva = 1;
    f.Text_GotFocus(2);
    auto digita_categoria = [&](const std::string& testo) {
        txt_maschera[1][2].Text(testo);
        valore_modificato = 1;
        f.Text_LostFocus(2);
    };
    digita_categoria("3 - Manze");  // no herd dialog for heifers
    EXPECT_EQ(categoria_attiva, "3 - Manze");
    EXPECT_TRUE(d.finiti());
    const std::string categoria = "2 - Vacche in lattazione";
    d.si_no("Vuoi cambiare i valori?", ui::risposta_si)
        .input_box("Produzione media", std::string("100"))
        .input_box("Peso vivo medio", std::string("600"))
        .input_box("Grasso medio", std::string("3,8"))
        .input_box("Proteine medie", std::string("3,3"));
    f.Text_GotFocus(2);
    digita_categoria(categoria);
    EXPECT_TRUE(d.finiti());
    EXPECT_EQ(categoria_attiva, categoria);
    EXPECT_EQ(testi_masc[1][2], categoria);
    EXPECT_EQ(gruppo_default, 1);
    EXPECT_EQ(masc_attiva, 1);
    EXPECT_EQ(riga_maschera, 2);
    ASSERT_GT(campo_peso_vivo, 0);
    EXPECT_FLOAT_EQ(valori_masc[1][campo_classe_curva], 100);
    EXPECT_FLOAT_EQ(valori_masc[1][campo_grasso_curva], 3.8f);
    EXPECT_FLOAT_EQ(valori_masc[1][campo_peso_vivo],
                    static_cast<float>(600 / (1 + 0.137 * (3 - valori_masc[1][campo_bcs]))));
    EXPECT_EQ(peso_vivo_mandria, 600);
    EXPECT_EQ(analisi, 1);
}

// The requirement masks side by side (1, 2, 4, 3) with their captions and
// row names; the names toggle of one of them: the parameters' full names in
// a wider column, then the abbreviated ones again.
TEST(AvvioRazione, MaschereDeiFabbisogniENomiEstesi) {
    azzera_stato_programma();
    test::CartellaProgramma cartella;
    test::DialoghiScriptati d;
    test::avvia_programma();
    test::nuovo_set_con_gruppo(d);
    MDIalimenti.Edita_fabbisogni.Click();
    ASSERT_EQ(modo_lavoro, 5);
    ASSERT_EQ(tipo_maschere, 1);
    const char* titoli[] = {"", "Caratteristiche gruppo", "Caratteristiche di gruppo", "Fattore di correzione",
                            "Fabbisogni calcolati"};
    for (int m = 1; m <= 4; ++m) {
        EXPECT_EQ(finestre_maschera(m).Caption(), titoli[m]);
        EXPECT_FALSE(lab_maschera[m][1].Caption().empty()) << m;
    }
    EXPECT_EQ(lab_maschera[1][1].Caption(), "Nome del gruppo");
    for (auto [sinistra, destra] : {std::pair{1, 2}, std::pair{2, 4}, std::pair{4, 3}})
        EXPECT_FLOAT_EQ(finestre_maschera(destra).Left(),
                        finestre_maschera(sinistra).Left() + finestre_maschera(sinistra).Width());
    EXPECT_EQ(masc_attiva, 1);
    masc_attiva = 3;
    FormMostra1& f = finestre_maschera(3);
    const std::string breve = lab_maschera[3][1].Caption();
    const float larga = f.Width();
    ASSERT_FALSE(breve.empty());
    f.GroupPush3D5.Value(true);
    EXPECT_EQ(modo_nomi_masc[3], 2);
    EXPECT_NE(lab_maschera[3][1].Caption(), breve);
    EXPECT_EQ(lab_maschera[3][1].Width(), colonne_maschere[1][3][2]);
    f.GroupPush3D5.Value(false);
    EXPECT_EQ(lab_maschera[3][1].Caption(), breve);
    EXPECT_EQ(f.Width(), larga);
    EXPECT_TRUE(d.finiti());
}

// The program started on the shipped folder, a new ration set made with its
// first group: the ration workspace open.
class RazioneNuova : public ::testing::Test {
protected:
    struct Azzera {
        Azzera() { azzera_stato_programma(); }
    } azzera;
    test::CartellaProgramma cartella;
    test::DialoghiScriptati d;
    void SetUp() override {
        test::avvia_programma();
        test::nuovo_set_con_gruppo(d);
        ASSERT_EQ(modo_lavoro, 8);
    }
};

// The ration mask's caption is its own, also when the window comes to the
// workspace from the requirement masks or the feed masks.
TEST_F(RazioneNuova, LaMascheraRazioneHaIlSuoTitolo) {
    EXPECT_EQ(finestre_maschera(2).Caption(), "Razione con mix");
    modo_lavoro = 6;
    cerca_alim_vuoto();
    nrec_corrente = 1;
    aggiungi_alimento_raz(0);
    for (ui::Menu* prima : {&MDIalimenti.Edita_fabbisogni, &MDIalimenti.Edita_alimenti}) {
        SCOPED_TRACE(prima->Caption());
        prima->Click();
        EXPECT_NE(finestre_maschera(2).Caption(), "Razione con mix");
        MDIalimenti.Calcolo_manuale.Click();
        ASSERT_EQ(modo_lavoro, 8);
        EXPECT_EQ(finestre_maschera(2).Caption(), "Razione con mix");
    }
    EXPECT_TRUE(d.finiti());
}

// "chiudi set di razioni" while a mode shows the set in the mask windows
// (the workspace, the groups, the set's feeds) does nothing and asks
// nothing: the set stays open under its windows. From the idle main window
// it closes the set.
TEST_F(RazioneNuova, ChiudereIlSetConLeSueMaschereAperteNonFaNulla) {
    modo_lavoro = 6;
    cerca_alim_vuoto();
    nrec_corrente = 1;
    aggiungi_alimento_raz(0);
    set_modificato = 1;
    for (ui::Menu* apri : {&MDIalimenti.Calcolo_manuale, &MDIalimenti.Edita_fabbisogni, &MDIalimenti.Edita_alimenti}) {
        SCOPED_TRACE(apri->Caption());
        apri->Click();
        const int modo = modo_lavoro;
        ASSERT_TRUE(modo == 5 || modo == 7 || modo == 8) << modo;
        const std::string chiudi = MDIalimenti.Command5.Caption();
        MDIalimenti.Chiudi_razione.Click();
        EXPECT_TRUE(d.finiti());
        EXPECT_EQ(modo_lavoro, modo);
        EXPECT_EQ(set_modificato, 1);
        EXPECT_TRUE(MDIalimenti.Aggiungi_alimenti.Enabled());  // the set still open
        EXPECT_TRUE(finestre_maschera(2).Visible() && finestre_maschera(2).Enabled());
        EXPECT_EQ(MDIalimenti.Command5.Caption(), chiudi);
    }
    // Back to the idle main window as the user gets there: the set's feeds
    // closed (back to the workspace), then the workspace.
    while (modo_lavoro != 0) MDIalimenti.Command5.Click();
    d.si_no_annulla("Razione modificata e non salvata. Salvare", ui::risposta_no);
    MDIalimenti.Chiudi_razione.Click();
    EXPECT_TRUE(d.finiti());
    EXPECT_EQ(set_modificato, 0);
    EXPECT_FALSE(MDIalimenti.Aggiungi_alimenti.Enabled() || MDIalimenti.Calcolo_manuale.Enabled());
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(finestre_maschera(k).Visible() || finestre_maschera(k).Enabled()) << k;
    EXPECT_EQ(MDIalimenti.Command5.Caption(), "");
}

// The requirement mask of the calculated requirements, per kilogram of dry
// matter: each feed unit row shows the requirement divided by the dry
// matter, under the unit "U/kg" that it is, as the unit rows of a feed show
// theirs per quintal.
TEST_F(RazioneNuova, LeUnitaForaggereDelFabbisognoAlKgDiSostanzaSecca) {
    imposta_decimale(',');
    MDIalimenti.Edita_fabbisogni.Click();
    ASSERT_EQ(modo_lavoro, 5);
    FormMostra1& f = finestre_maschera(4);
    // The heading names the basis the requirements are shown on.
    EXPECT_EQ(f.Label42.Caption(), masc_su_ss[4] == 0 ? "% s.s." : "Totale");
    masc_attiva = 4;
    f.GroupPush3D1.Value(false);  // per kilogram of dry matter
    ASSERT_EQ(masc_su_ss[4], 0);
    EXPECT_EQ(f.Label42.Caption(), "% s.s.");
    const float ss = valori_masc[3][1];
    ASSERT_GT(ss, 0);
    int righe = 0;
    for (int i = 2; i <= n_voci_maschera[4]; ++i) {
        const std::string abbr = nome_breve_par[tipo_par_raz[i]][slot_par_raz[i]];
        if (abbr.rfind("UF", 0) != 0) continue;
        SCOPED_TRACE(abbr);
        masc_attiva = 4;
        prima_voce_maschera[4] = static_cast<std::int16_t>(i);  // the row on top of the page
        parfab();
        visualnum1();
        EXPECT_TRUE(lab_maschera[4][1].Caption().ends_with("U/kg")) << lab_maschera[4][1].Caption();
        if (valori_masc[3][i] == 0) continue;  // no requirement of this unit: an empty row
        ++righe;
        double mostrato = 0;
        ASSERT_TRUE(leggi_numero_locale(Trim(txt_maschera[4][1].Text()), mostrato)) << txt_maschera[4][1].Text();
        EXPECT_NEAR(mostrato, valori_masc[3][i] / ss, 0.0006);
        EXPECT_GT(mostrato, 0.3);  // a plausible unit per kilogram
        EXPECT_LT(mostrato, 1.5);
    }
    EXPECT_GE(righe, 1);
    EXPECT_TRUE(d.finiti());
}

// The feed editor on a set without feeds: the message, and the main window
// left empty with no working mode.
TEST(AvvioRazione, EditareAlimentiDiUnSetVuoto) {
    azzera_stato_programma();
    test::CartellaProgramma cartella;
    test::DialoghiScriptati d;
    test::avvia_programma();
    test::nuovo_set_con_gruppo(d);
    ASSERT_EQ(modo_lavoro, 8);
    d.avviso("NON CI SONO ALIMENTI in questa razione. Inserirli con la procedura Razione/aggiungi");
    MDIalimenti.Edita_alimenti.Click();
    EXPECT_TRUE(d.finiti());
    EXPECT_EQ(modo_lavoro, 0);
    EXPECT_EQ(masc_in_costruzione, 0);
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(finestre_maschera(k).Visible() || finestre_maschera(k).Enabled()) << k;
    EXPECT_FALSE(MDIalimenti.Picture2.Enabled());
    EXPECT_EQ(MDIalimenti.Label2.Caption(), "DB attivo : " + db_attivo);
}

}  // namespace
}  // namespace mangora
