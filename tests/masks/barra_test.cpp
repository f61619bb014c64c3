// The ration mask's unit toggles and its extra-rations box.
#include <gtest/gtest.h>

#include <vector>

#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "masks/capi_extra.h"
#include "masks/mostra1.h"
#include "maschera_di_prova.h"
#include "requirements/stato.h"
#include "sets/stato.h"
#include "support/cartella_programma.h"
#include "support/fixture_db.h"

namespace mangora::test {
namespace {

class MascheraRazione : public MascheraDiProva {
protected:
    MascheraRazione() {
        modo_lavoro = 8;
        etichette_maschera = {"", "t.q.", "s.s.", " %", " kg", ""};
        aggancio_unita_razione = [this](int m) { modi.push_back(m); };
        aggancio_salva_capi = [this](int c) { salvati.push_back(c); };
    }
    ~MascheraRazione() override {
        masc_in_costruzione = 1;  // the toggles back up without their clicks
        for (ui::SSRibbon* t : {&f.GroupPush3D1, &f.GroupPush3D2, &f.GroupPush3D3, &f.GroupPush3D6}) t->Value(false);
        masc_in_costruzione = 0;
    }
    void invio(const std::string& testo) {
        f.Text42.Text(testo);
        int k = 13;
        f.Text42.KeyPress(k);
    }
    FormMostra1& f = finestre_maschera(2);
    std::vector<int> modi, salvati;
};

TEST_F(MascheraRazione, InterruttoriDelleUnitaEIntestazioni) {
    struct Passo {
        ui::SSRibbon& t;
        bool giu;
        int modo;
        const char* titolo;
    } passi[] = {{f.GroupPush3D2, true, 2, "t.q. kg"},
                 {f.GroupPush3D1, true, 1, "s.s. kg"},
                 {f.GroupPush3D2, false, 3, "s.s. %"},
                 {f.GroupPush3D1, false, 4, "t.q. %"}};
    for (const auto& p : passi) {
        p.t.Value(p.giu);
        EXPECT_EQ(modi.back(), p.modo);
        EXPECT_EQ(f.Label42.Caption(), p.titolo);
    }
    modo_formula = 1;  // a formula's quantities stay in percent
    std::size_t prima = modi.size();
    f.GroupPush3D2.MouseDown(1, 0, 0, 0);
    f.GroupPush3D2.Value(true);
    EXPECT_FALSE(f.GroupPush3D2.Value());
    EXPECT_EQ(modi.size(), prima);
    EXPECT_EQ(dialoghi.beep_suonati, 1);
}

// The engine's quantities rescaled: a feed (10 kg as fed, 5 on DM) and
// mix 1 (2 kg); the slot after the ten mixes is not the ration's.
TEST_F(MascheraRazione, RazioniInPiuEInMeno) {
    dati_animali[1] = 50;
    n_alimenti = 1;
    kg_tq[1] = 10;
    kg_ss[1] = 5;
    kg_tq[2] = 2;
    kg_tq[12] = 7;
    masc_in_costruzione = 1;
    f.GroupPush3D2.Value(true);  // kg
    masc_in_costruzione = 0;
    const std::pair<const char*, double> passi[] = {{"5", 11}, {"-5", 9}, {"0", 10}};
    for (const auto& [c, atteso] : passi) {
        invio(c);
        EXPECT_NEAR(kg_tq[1], atteso, 1e-9) << c;
        EXPECT_NEAR(kg_ss[1], atteso / 2, 1e-5) << c;
        EXPECT_NEAR(kg_tq[2], atteso / 5, 1e-9) << c;
    }
    EXPECT_NEAR(kg_tq[2], 2, 1e-9);
    EXPECT_EQ(kg_tq[12], 7);
    EXPECT_EQ(salvati, (std::vector<int>{5, -5, 0}));
    for (const char* rifiutato : {"-50", "-60", "2,5", "abc"}) {
        dialoghi.avviso(msg_capi_non_validi);
        invio(rifiutato);
        EXPECT_EQ(f.Text42.Text(), "0") << rifiutato;
    }
    EXPECT_NEAR(kg_tq[1], 10, 1e-9);
    mix_attivo = 1;
    dialoghi.avviso("Il valore in questo campo si può impostare solo da razione con mix");
    invio("3");
    mix_attivo = 0;
    f.GroupPush3D6.Value(true);
    dialoghi.avviso("Per usare questa funzione mentre si elabora la razione generale occorre che:");
    invio("3");
    EXPECT_NEAR(kg_tq[1], 10, 1e-9);
    EXPECT_EQ(capi_piu_meno, 0);
    f.Text42.Text("7");
    f.Text42.LostFocus();  // not confirmed with Enter: the stored number again
    EXPECT_EQ(f.Text42.Text(), "0");
    EXPECT_TRUE(dialoghi.finiti());
}

TEST_F(MascheraRazione, SuggerimentoDopoLAttesaSulloStessoPulsante) {
    using std::chrono::milliseconds;
    auto t0 = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    EXPECT_FALSE(aiuto_da_mostrare(31, t0));
    EXPECT_FALSE(aiuto_da_mostrare(31, t0 + milliseconds(1296)));
    EXPECT_TRUE(aiuto_da_mostrare(31, t0 + milliseconds(1300)));
    EXPECT_FALSE(aiuto_da_mostrare(32, t0 + milliseconds(1400)));  // another button: the wait starts again
    testi_aiuto[32] = "Quantità kg/%";
    MDIalimenti.GroupPush3D6.Value(false);  // help off: no hint
    f.mostra1_label_button_mostra();
    EXPECT_FALSE(f.Label44.Visible());
    MDIalimenti.GroupPush3D6.Value(true);
    f.mostra1_label_button_mostra();
    EXPECT_TRUE(f.Label44.Visible());
    EXPECT_EQ(f.Label44.Caption(), "Quantità kg/%");
    MDIalimenti.GroupPush3D6.Value(false);
}

TEST_F(MascheraRazione, DoppioClicSecondoMascheraEModo) {
    std::vector<int> pdf;
    int formule = 0;
    aggancio_visualizza_pdf = [&](int n) { pdf.push_back(n); };
    aggancio_par_formule = [&] { ++formule; };
    masc_attiva = 2;
    f.Text_DblClick(3);
    f.Text_DblClick(31);  // rows past 30 open no sheet
    EXPECT_EQ(pdf, std::vector<int>{3});
    modo_lavoro = 2;
    masc_attiva = 4;
    finestre_maschera(4).Text_DblClick(2);
    masc_attiva = 3;
    finestre_maschera(3).Text_DblClick(2);
    EXPECT_EQ(formule, 1);
}

TEST_F(MascheraRazione, NoteDelGruppoFinoA250Caratteri) {
    CartellaProgramma cartella{true};
    db_set = crea_database(cartella.file("set.mdb"), {{"gruppi", {{"note", db::Tipo::Memo}}, {}, {{"vecchia"}}}});
    tab_gruppi = db_set.apri_tabella("gruppi");
    tab_gruppi.move_first();
    f.Label45.Caption("Note. Completa quadro e batti enter");
    struct Caso {
        int tasto;
        std::string testo, salvato;
    } casi[] = {{27, "scartata", "vecchia"}, {13, std::string(300, 'n'), std::string(250, 'n')}};
    for (const auto& c : casi) {
        f.Text41.Visible(true);
        f.Text41.Text(c.testo);
        int k = c.tasto;
        f.Text41.KeyPress(k);
        EXPECT_FALSE(f.Text41.Visible());
        EXPECT_EQ(db_set.apri_tabella("gruppi")("note").testo(), c.salvato);
    }
    tab_gruppi = {};
    db_set = {};
}

}  // namespace
}  // namespace mangora::test
