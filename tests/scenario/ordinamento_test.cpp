// The ration mask's order and views as a user changes them: the feeds
// sorted by quantity, typed into once sorted, the unit toggles, the
// heading's double click and the pointer over the rows.
#include "scenario/programma_scenario.h"

namespace mangora::test {
namespace {

// A new ration with shipped feeds 1, 2 and 3 taken by their record number
// in the search window and their quantities as fed typed into the rows
// that name them.
class RazioneOrdinata : public Scenario {
protected:
    void SetUp() override {
        Scenario::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        nuova_razione_con({"1", "2", "3"});
        if (HasFatalFailure()) return;
        if (!MDIalimenti.GroupPush3D2.Value()) premi(MDIalimenti.GroupPush3D2);
        for (int slot = 1; slot <= 3; ++slot) {
            nomi[slot] = nomi_alim[static_cast<std::size_t>(slot)];
            digita(2, riga_di(nomi[slot]), kg[slot]);
        }
        for (int slot = 1; slot <= 3; ++slot) ASSERT_DOUBLE_EQ(kg_tq[slot], Val(kg[slot])) << nomi[slot];
    }
    // The ration mask's row whose label names the feed.
    static int riga_di(const std::string& nome) {
        for (int r = 1; r <= righe_masc; ++r)
            if (Trim(lab_maschera[2][r].Caption()) == Trim(nome)) return r;
        ADD_FAILURE() << nome;
        return 1;
    }
    // Each shown feed row: its name and the quantity beside it.
    static std::vector<std::pair<std::string, double>> righe() {
        std::vector<std::pair<std::string, double>> v;
        for (int r = 1; r <= 3; ++r) v.emplace_back(Trim(lab_maschera[2][r].Caption()), numero_o_zero(r));
        return v;
    }
    static double numero_o_zero(int r) {
        const std::string t = Trim(txt_maschera[2][r].Text());
        return t.empty() ? 0 : numero(t);
    }

    const char* kg[4] = {"", "1", "5", "3"};
    std::string nomi[4];
};

TEST_F(RazioneOrdinata, IlRiordinoTieneNomiEQuantitaInsieme) {
    premi(finestre_maschera(2).Command3D3);  // "Riordino decrescente"
    const std::vector<std::pair<std::string, double>> attese{
        {Trim(nomi[2]), 5}, {Trim(nomi[3]), 3}, {Trim(nomi[1]), 1}};
    EXPECT_EQ(righe(), attese);
    foto("ordinamento_riordino.png");
    // Typed into a sorted row: the feed it names changes, no other.
    digita(2, riga_di(nomi[1]), "2");
    EXPECT_DOUBLE_EQ(kg_tq[1], 2);
    EXPECT_DOUBLE_EQ(kg_tq[2], 5);
    EXPECT_DOUBLE_EQ(kg_tq[3], 3);
    EXPECT_TRUE(boxes->finiti());
}

TEST_F(RazioneOrdinata, IlCambioDiUnitaRicalcolaLaRazione) {
    premi(MDIalimenti.GroupPush3D2);  // the automatic recalculation up
    ASSERT_FALSE(MDIalimenti.GroupPush3D2.Value());
    digita(2, riga_di(nomi[1]), "4");
    ASSERT_DOUBLE_EQ(kg_tq[1], 4);
    const double prima = apporti[1];
    double ss = 0;
    for (int slot = 1; slot <= 3; ++slot) ss += kg_tq[slot] * valori_alimenti[slot][1];
    ASSERT_GT(std::abs(prima - ss), 0.1);  // not worked out yet
    premi(finestre_maschera(2).GroupPush3D1);  // quantities on dry matter
    EXPECT_NEAR(apporti[1], ss, 1e-3);
}

TEST_F(RazioneOrdinata, IlPuntatoreSulleRigheNascondeGliAiuti) {
    FormMostra1& f = finestre_maschera(2);
    struct Caso {
        ui::Control* c;
        bool nasconde;
    };
    const Caso casi[] = {{f.Text[10], true},  {f.Text[11], false}, {f.Text[20], true}, {f.Text[19], false},
                         {f.Label[12], true}, {f.Label[13], false}, {f.Label[9], false}, {f.Label[20], true}};
    for (const Caso& c : casi) {
        f.Label44.Visible(true);
        mouse(*c.c, QEvent::MouseMove);
        EXPECT_EQ(f.Label44.Visible(), !c.nasconde) << c.c->Name();
    }
    // Rows beyond the 20 shown here, as the pointer over them would.
    for (ui::Control* c : {static_cast<ui::Control*>(f.Text[24]), static_cast<ui::Control*>(f.Label[25]),
                           static_cast<ui::Control*>(f.Label[40])}) {
        f.Label44.Visible(true);
        c->MouseMove(0, 0, 0, 0);
        EXPECT_FALSE(f.Label44.Visible()) << c->Name();
    }
    // Over the heading, the main window's hint.
    for (ui::Label* l : {&f.Label41, &f.Label42}) {
        MDIalimenti.Label10.Visible(true);
        mouse(*l, QEvent::MouseMove);
        EXPECT_FALSE(MDIalimenti.Label10.Visible()) << l->Name();
    }
}

TEST_F(RazioneOrdinata, UnDoppioClicSullIntestazioneMostraIDatiDegliAlimenti) {
    // The whole ration is the list's chosen entry from the start.
    EXPECT_EQ(MDIalimenti.Combo1.ListIndex(), 0);
    FormMostra1& f = finestre_maschera(2);
    mouse(f.Label41, QEvent::MouseButtonDblClick);
    EXPECT_FALSE(f.Enabled());
    ASSERT_TRUE(MDIalimenti.Grid1.Visible());
    foto("ordinamento_dati_alimenti.png");
}

}  // namespace
}  // namespace mangora::test
