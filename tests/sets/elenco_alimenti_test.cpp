// The feed list of the open set: slots in name order with their places, the
// mix labels of the active group, and a feed edited in the masks written back.
#include "alimenti_di_prova.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "sets/chiavi_set.h"
#include "sets/elenco_alimenti.h"
#include "sets/stato.h"

namespace mangora::test {
namespace {

class ElencoAlimenti : public AlimentiDiProva {
protected:
    ~ElencoAlimenti() override {
        MDIalimenti.Combo1.Clear();
        MDIalimenti.Combo2.Clear();
    }
};

TEST_F(ElencoAlimenti, PostiInOrdineDiNomeEMisceleDelGruppoAttivo) {
    alimento(7, "A");
    alimento(1, "B");
    alimento(3, "C");
    for (int g = 1; g <= 2; ++g)
        for (int m = 1; m <= 5; ++m)
            scrivi_set("miscele", "miscela", {chiave_miscela(g, 0, m)}, "nome",
                       "G" + std::to_string(g) + "M" + std::to_string(m));
    scrivi_set("miscele", "miscela", {chiave_miscela(0, 0, 10)}, "sigla", "X");
    scrivi_set("miscele", "miscela", {chiave_miscela(0, 0, 10)}, "nome", "Comune");

    nomi_alimenti();
    ASSERT_EQ(n_alimenti, 3);
    EXPECT_EQ((std::vector<int>{pos_alimento[1], pos_alimento[2], pos_alimento[3]}), (std::vector<int>{7, 1, 3}));
    EXPECT_EQ(nomi_alim[1], "A");
    EXPECT_EQ(nomi_alim[4], "Mix 1s  G1M1");
    EXPECT_EQ(nomi_alim[9], "Mix 6  ");
    EXPECT_EQ(nomi_alim[13], "Mix 10 X Comune");

    auto& mix = MDIalimenti.Combo1;
    for (int i = 0; i <= 34; ++i) mix.AddItem("voce " + std::to_string(i));
    mix_attivo = 2;
    std::string didascalia;
    aggancio_caption_finestra = [&](int finestra, const std::string& testo) {
        EXPECT_EQ(finestra, 2);
        didascalia = testo;
    };
    id_gruppo_attivo = 2;
    Aggiorna_nomi_alimenti();
    for (int m = 1; m <= 5; ++m) {
        const std::string atteso = "Mix " + std::to_string(m) + "s  G2M" + std::to_string(m);
        EXPECT_EQ(nomi_alim[3 + m], atteso);
        EXPECT_EQ(mix.List(m), atteso);
    }
    EXPECT_EQ(nomi_alim[13], "Mix 10 X Comune");
    EXPECT_EQ(didascalia, "Mix 2s  G2M2");
    EXPECT_TRUE(dialoghi.mostrati.empty());
}

// A set without feeds keeps nothing of the set opened before: its own
// mixes from slot 1, nothing after them.
TEST_F(ElencoAlimenti, UnSetSenzaAlimentiMostraSoloLeSueMiscele) {
    n_alimenti = 4;
    nomi_alim[1] = "Fieno di prima";
    nomi_alim[14] = "Mix di prima";
    pos_alimento[1] = 7;
    nomi_alimenti();
    EXPECT_EQ(n_alimenti, 0);
    EXPECT_EQ(nomi_alim[1].substr(0, 6), "Mix 1s");
    EXPECT_EQ(nomi_alim[10].substr(0, 6), "Mix 10");
    EXPECT_EQ(nomi_alim[14], "");
    EXPECT_EQ(pos_alimento[1], 0);
}

TEST_F(ElencoAlimenti, AlimentoModificatoNelleMaschereTornaNelSet) {
    alimento(12, "Vecchio nome", 33);
    MDIalimenti.Combo2.AddItem("Vecchio nome -  12");
    alimento_selezionato = "Vecchio nome -  12";
    indice_gruppo_combo = 0;
    pos_alimento_attivo = 12;
    testi_masc[1][1] = "Mais";
    testi_masc[1][7] = "Silomais aziendale";
    valori_masc[1][1] = 35.5f;
    valori_masc[3][4] = 0;

    salva_alim_raz();
    EXPECT_EQ(set("alimenti", "posizione", {12}, "nome"), db::Valore("Silomais aziendale"));
    EXPECT_EQ(MDIalimenti.Combo2.List(0), "Silomais aziendale -  12");
    EXPECT_EQ(alimento_selezionato, "Silomais aziendale -  12");
    EXPECT_EQ(pos_alimento_attivo, 12);
    EXPECT_EQ(set("dati_class", "nrec", {12}, "1"), db::Valore("Mais"));
    EXPECT_TRUE(set("dati_class", "nrec", {12}, "2").null());
    EXPECT_FLOAT_EQ(static_cast<float>(set("dati_inp", "nrec", {12}, "1").numero()), 35.5f);
    EXPECT_EQ(set("dati_calc", "nrec", {12}, "4"), db::Valore(0.0));

    // Without a name of its own the feed is named by the rule, with its record number.
    testi_masc[1][7].clear();
    testi_masc[1][2] = "Granella";
    testi_masc[1][4] = "M1";
    testi_masc[1][3] = "M1";
    salva_alim_raz();
    EXPECT_EQ(set("alimenti", "posizione", {12}, "nome"), db::Valore("Granella Mais 33-M1"));
}

TEST(NomeAlimento, RegolaDelNome) {
    struct Caso {
        db::Valore c1, c2, c3, c4, c7;
        const char* atteso;
    } casi[] = {
        {"A", "B", "C", "D", {}, "B A 17-D C"},
        {"A", "B", "C", "D", "Proprio", "Proprio"},
        {"A", "B", "X", "X", {}, "B A 17-X"},
        {"A", "B", "C", {}, {}, "B A 17- C"},
        {"A", "B", "C", "D", "", "B A 17-D C"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.atteso);
        EXPECT_EQ(nome_alimento(std::array<db::Valore, 8>{db::Valore(), c.c1, c.c2, c.c3, c.c4, db::Valore(), db::Valore(), c.c7}, 17), c.atteso);
    }
}

}  // namespace
}  // namespace mangora::test
