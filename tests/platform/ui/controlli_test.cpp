#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/errore.h"
#include "platform/ui/controlli.h"
#include "platform/ui/elenchi.h"
#include "platform/ui/form.h"
#include "platform/ui/griglia.h"
#include "platform/ui/matrice_controlli.h"
#include "support/numero_errore.h"

namespace mangora::ui {
namespace {

using test::numero_errore;

// A small form with a list, a text, toggles on two containers and a
// control array; it counts the events it receives.
class FormProva : public Form {
public:
    FormProva() : Form("prova") {
        aggiungi(Combo1, "Combo1");
        aggiungi(Text1, "Text1");
        aggiungi(Frame1, "Frame1");
        aggiungi(Option1, "Option1", &Frame1);
        aggiungi(Option2, "Option2", &Frame1);
        aggiungi(Option3, "Option3");
        aggiungi(GroupPush3D1, "GroupPush3D1");
        aggiungi(Check1, "Check1");
        aggiungi(Command1, "Command1");
        Etichette.crea(*this, "Etichette", &Frame1, {0, 1, 2});
        Combo1.Click = [this] { eventi.push_back("Combo1_Click " + Combo1.Text()); };
        Combo1.Change = [this] { eventi.push_back("Combo1_Change"); };
        Text1.Change = [this] { eventi.push_back("Text1_Change " + Text1.Text()); };
        Option1.Click = [this] { eventi.push_back("Option1_Click"); };
        Option2.Click = [this] { eventi.push_back("Option2_Click"); };
        Option3.Click = [this] { eventi.push_back("Option3_Click"); };
        GroupPush3D1.Click = [this] { eventi.push_back(GroupPush3D1.Value() ? "giu" : "su"); };
        Check1.Click = [this] { eventi.push_back("Check1_Click " + std::to_string(Check1.Value())); };
        // A handler that runs another: the button chooses the second item.
        Command1.Click = [this] {
            eventi.push_back("Command1_Click");
            Combo1.ListIndex(1);
        };
        Etichette.collega(&Label::Click, [this](int i) { eventi.push_back("Etichette_Click " + std::to_string(i)); });
        Etichette.collega(&Label::KeyPress, [](int i, int& tasto) { tasto = i == 1 ? 0 : tasto; });
    }
    ComboBox Combo1;
    TextBox Text1;
    Frame Frame1;
    OptionButton Option1, Option2, Option3;
    SSRibbon GroupPush3D1;
    CheckBox Check1;
    CommandButton Command1;
    MatriceControlli<Label> Etichette;
    std::vector<std::string> eventi;
};

TEST(Elenchi, ListIndexDaCodiceScatenaClickUnaVoltaSola) {
    FormProva f;
    for (const char* v : {"Bovini", "Ovini", "Suini"}) f.Combo1.AddItem(v);
    f.Combo1.ListIndex(1);
    EXPECT_EQ(f.eventi, (std::vector<std::string>{"Combo1_Click Ovini"}));
    EXPECT_EQ(f.Combo1.Text(), "Ovini");

    // Choosing nothing raises no Click; an index past the end is error 380
    // and changes nothing.
    f.eventi.clear();
    f.Combo1.ListIndex(-1);
    EXPECT_EQ(numero_errore([&] { f.Combo1.ListIndex(3); }), 380);
    EXPECT_TRUE(f.eventi.empty());
    EXPECT_EQ(f.Combo1.ListIndex(), -1);
    EXPECT_EQ(f.Combo1.Text(), "");
}

TEST(Elenchi, TestoDaCodiceScatenaChangeMaiClick) {
    FormProva f;
    f.Combo1.AddItem("SUINI");
    f.Combo1.ListIndex(0);
    f.eventi.clear();
    f.Combo1.Text("BOVINI");
    f.Combo1.Text("BOVINI");
    EXPECT_EQ(f.eventi, (std::vector<std::string>{"Combo1_Change"}));
    EXPECT_EQ(f.Combo1.ListIndex(), -1);
    // The text of an item chooses it, quietly: setting a text is no choice.
    f.Combo1.AddItem("OVINI");
    f.Combo1.Text("OVINI");
    EXPECT_EQ(f.Combo1.ListIndex(), 1);
    f.Combo1.Text("ovini");
    EXPECT_EQ(f.Combo1.ListIndex(), -1);
    EXPECT_EQ(f.eventi, (std::vector<std::string>{"Combo1_Change", "Combo1_Change", "Combo1_Change"}));

    // A list-only combo takes only its items' texts, and chooses the item.
    f.Combo1.Style(2);
    f.Combo1.Text("suini");
    EXPECT_EQ(f.Combo1.ListIndex(), 0);
    EXPECT_EQ(numero_errore([&] { f.Combo1.Text("EQUINI"); }), 383);
}

TEST(Elenchi, ElencoOrdinatoConDatiEIndiciCheSeguonoLeVoci) {
    ListBox l;
    l.Sorted(true);
    for (auto [t, d] : {std::pair{"mais", 3L}, std::pair{"Fieno", 2L}, std::pair{"orzo", 4L}, std::pair{"Crusca", 1L}}) {
        l.AddItem(t);
        l.ItemData(l.NewIndex(), d);
    }
    ASSERT_EQ(l.ListCount(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(l.ItemData(i), i + 1) << l.List(i);
    EXPECT_EQ(l.List(0), "Crusca");
    EXPECT_EQ(l.List(4), "");  // past the end: empty, as the platform read it

    // The chosen item keeps being chosen while others come and go.
    l.ListIndex(2);  // mais
    l.AddItem("Avena");
    EXPECT_EQ(l.List(l.ListIndex()), "mais");
    l.RemoveItem(0);
    EXPECT_EQ(l.List(l.ListIndex()), "mais");
    l.RemoveItem(l.ListIndex());
    EXPECT_EQ(l.ListIndex(), -1);
    EXPECT_EQ(numero_errore([&] { l.RemoveItem(7); }), 5);
}

TEST(Interruttori, ValoreDaCodiceScatenaClickSoloSeCambia) {
    FormProva f;
    f.GroupPush3D1.Value(true);
    f.GroupPush3D1.Value(true);
    f.GroupPush3D1.Value(false);
    f.Check1.Value(1);
    f.Check1.Value(1);
    EXPECT_EQ(f.eventi, (std::vector<std::string>{"giu", "su", "Check1_Click 1"}));
    EXPECT_EQ(numero_errore([&] { f.Check1.Value(3); }), 380);
}

TEST(Interruttori, UnaSceltaSpegneSoloLeOpzioniDelloStessoContenitore) {
    FormProva f;
    f.Option3.Value(true);
    f.Option1.Value(true);
    f.Option2.Value(true);
    EXPECT_FALSE(f.Option1.Value());
    EXPECT_TRUE(f.Option2.Value());
    EXPECT_TRUE(f.Option3.Value());  // on another container
    EXPECT_EQ(f.eventi, (std::vector<std::string>{"Option3_Click", "Option1_Click", "Option2_Click"}));
}

TEST(CaselleDiTesto, TestoESelezioneContanoCaratteri) {
    FormProva f;
    f.Text1.Text("Proteína grezza");
    f.Text1.Text("Proteína grezza");
    EXPECT_EQ(f.eventi, (std::vector<std::string>{"Text1_Change Proteína grezza"}));
    EXPECT_EQ(f.Text1.SelStart(), 0);
    f.Text1.SelStart(6);
    f.Text1.SelLength(2);
    EXPECT_EQ(f.Text1.SelText(), "na");
    f.Text1.SelText("no");
    EXPECT_EQ(f.Text1.Text(), "Proteíno grezza");
    EXPECT_EQ(f.Text1.SelStart(), 8);
    f.Text1.SelStart(100);
    EXPECT_EQ(f.Text1.SelStart(), 15);

    f.Text1.MaxLength(4);
    f.Text1.Text("123456");
    EXPECT_EQ(f.Text1.Text(), "1234");
}

TEST(Gestori, UnGestoreNeEsegueUnAltro) {
    FormProva f;
    f.Combo1.AddItem("a");
    f.Combo1.AddItem("b");
    f.Command1.Value(true);
    EXPECT_EQ(f.eventi, (std::vector<std::string>{"Command1_Click", "Combo1_Click b"}));
}

TEST(MatriciDiControlli, IlGestoreRiceveLIndice) {
    FormProva f;
    f.Etichette(2).Click();
    f.Etichette(0).Click();
    int tasto = 'a';
    f.Etichette(1).KeyPress(tasto);
    EXPECT_EQ(tasto, 0);
    EXPECT_EQ(f.eventi, (std::vector<std::string>{"Etichette_Click 2", "Etichette_Click 0"}));
    EXPECT_EQ(f.Etichette(2).Name(), "Etichette");
    EXPECT_EQ(f.Etichette(2).Index(), 2);
    EXPECT_EQ(numero_errore([&] { f.Etichette(5); }), 340);
}

TEST(MatriciDiControlli, UnElementoCaricatoCopiaIlPrimoNascostoECollegato) {
    FormProva f;
    f.Etichette(0).Caption("riga");
    f.Etichette(0).Move(100, 200, 300, 400);
    f.Etichette.Load(7);
    Label& nuova = f.Etichette(7);
    EXPECT_EQ(nuova.Caption(), "riga");
    EXPECT_EQ(nuova.Width(), 300);
    EXPECT_FALSE(nuova.Visible());
    EXPECT_EQ(nuova.Container(), &f.Frame1);
    EXPECT_EQ(f.Etichette.UBound(), 7);
    nuova.Click();
    EXPECT_EQ(f.eventi.back(), "Etichette_Click 7");
    f.Etichette.Unload(7);
    EXPECT_FALSE(f.Etichette.esiste(7));
    EXPECT_EQ(f.controlli().size(), 12u);
}

// A loaded element runs the array's handlers with its own index, never the
// handlers that the first element was given on its own.
TEST(MatriciDiControlli, UnElementoCaricatoNonEreditaIGestoriDelPrimo) {
    Form f("righe");
    MatriceControlli<TextBox> Text;
    Text.crea(f, "Text", nullptr, {0});
    std::vector<std::string> eventi;
    Text(0).Change = [&] { eventi.push_back("Change del primo"); };
    Text.collega(&Control::GotFocus, [&](int i) { eventi.push_back("GotFocus " + std::to_string(i)); });
    Text.collega(&Control::KeyDown, [&](int i, int& codice, int) { eventi.push_back("KeyDown " + std::to_string(i)); });
    Text.Load(3);
    Text(3).Text("12");
    Text(3).GotFocus();
    int codice = 40;
    Text(3).KeyDown(codice, 0);
    Text(0).Text("1");
    EXPECT_EQ(eventi, (std::vector<std::string>{"GotFocus 3", "KeyDown 3", "Change del primo"}));
}

TEST(Griglia, CelleRigheESceltaDellaCella) {
    Grid g;
    g.Rows(3);
    g.Cols(3);
    int cambi = 0;
    g.RowColChange = [&] { ++cambi; };
    g.Row(2);
    g.Col(2);
    g.Col(2);
    EXPECT_EQ(cambi, 2);
    g.Text("12,5");
    EXPECT_EQ(g.TextMatrix(2, 2), "12,5");
    g.AddItem("a\tb\tc\td");
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(3, 2), "c");
    g.RemoveItem(0);
    EXPECT_EQ(g.TextMatrix(1, 2), "12,5");
    EXPECT_EQ(numero_errore([&] { g.TextMatrix(3, 0); }), 381);
    EXPECT_EQ(numero_errore([&] { g.Col(-1); }), 381);

    // A click on a row heading selects that row and moves the current cell into it.
    std::vector<std::string> eventi;
    g.RowColChange = [&] { eventi.push_back("RowColChange"); };
    g.Click = [&] { eventi.push_back("Click " + std::to_string(g.MouseRow()) + "," + std::to_string(g.MouseCol())); };
    g.clic_da_utente(2, 0);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 1);
    g.clic_da_utente(1, 1);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(eventi, (std::vector<std::string>{"RowColChange", "Click 2,0", "RowColChange", "Click 1,1"}));

    // Down to the headings alone: the current cell stays inside.
    g.Rows(1);
    EXPECT_EQ(g.Row(), 0);
    EXPECT_EQ(g.TopRow(), 0);
    EXPECT_EQ(numero_errore([&] { g.Rows(0); }), 380);
}

// The search window's grid: three heading rows, the record number column,
// rows 3 to 7 of feeds. Each user gesture leaves the current cell and the
// selection where the platform's grid left them, and raises RowColChange
// and SelChange only when they change.
struct GrigliaRicerca {
    GrigliaRicerca() {
        g.Rows(8);
        g.Cols(5);
        g.FixedRows(3);
        g.Row(4);
        g.Col(2);
        g.SelStartRow(4);
        g.SelEndRow(4);
        g.SelStartCol(2);
        g.SelEndCol(2);
        g.RowColChange = [this] { eventi.push_back("RowColChange"); };
        g.SelChange = [this] { eventi.push_back("SelChange"); };
        g.Click = [this] { eventi.push_back("Click"); };
    }
    // Row, Col, SelStartRow, SelEndRow, SelStartCol, SelEndCol.
    std::vector<int> stato() const {
        return {g.Row(), g.Col(), g.SelStartRow(), g.SelEndRow(), g.SelStartCol(), g.SelEndCol()};
    }
    Grid g;
    std::vector<std::string> eventi;
};

TEST(GrigliaUtente, ClicTrascinamentiETastiMuovonoCellaESelezione) {
    using E = std::vector<std::string>;
    const E cella_e_selezione{"RowColChange", "SelChange"};
    struct Caso {
        const char* gesto;
        std::function<void(Grid&)> fai;
        std::vector<int> atteso;
        E eventi;
    } casi[] = {
        {"clic su una cella", [](Grid& g) { g.clic_da_utente(6, 3); }, {6, 3, 6, 6, 3, 3}, {"RowColChange", "SelChange", "Click"}},
        {"clic sulla cella corrente", [](Grid& g) { g.clic_da_utente(4, 2); }, {4, 2, 4, 4, 2, 2}, {"Click"}},
        {"clic sull'intestazione di una colonna", [](Grid& g) { g.clic_da_utente(0, 3); }, {3, 3, 3, 7, 3, 3},
         {"RowColChange", "SelChange", "Click"}},
        {"clic sul numero record", [](Grid& g) { g.clic_da_utente(5, 0); }, {5, 1, 5, 5, 1, 4},
         {"RowColChange", "SelChange", "Click"}},
        {"clic sull'angolo", [](Grid& g) { g.clic_da_utente(1, 0); }, {3, 1, 3, 7, 1, 4}, {"RowColChange", "SelChange", "Click"}},
        {"trascinamento sui numeri record",
         [](Grid& g) {
             g.premuto_da_utente(6, 0);
             g.trascinato_da_utente(5, 0);
             g.trascinato_da_utente(3, 0);
             g.rilasciato_da_utente();
         },
         {6, 1, 3, 6, 1, 4}, {"RowColChange", "SelChange", "SelChange", "SelChange", "Click"}},
        {"trascinamento fino alle intestazioni",
         [](Grid& g) {
             g.premuto_da_utente(5, 2);
             g.trascinato_da_utente(0, 4);
         },
         {5, 2, 3, 5, 2, 4}, {"RowColChange", "SelChange", "SelChange"}},
        {"Maiusc+clic estende dalla cella corrente", [](Grid& g) { g.premuto_da_utente(6, 4, true); }, {4, 2, 4, 6, 2, 4},
         {"SelChange"}},
        {"freccia giù", [](Grid& g) { EXPECT_TRUE(g.tasto_da_utente(40, 0)); }, {5, 2, 5, 5, 2, 2}, cella_e_selezione},
        {"freccia su fino alle intestazioni",
         [](Grid& g) {
             for (int i = 0; i < 3; ++i) g.tasto_da_utente(38, 0);
         },
         {3, 2, 3, 3, 2, 2}, cella_e_selezione},
        {"Maiusc+freccia giù due volte",
         [](Grid& g) {
             g.tasto_da_utente(40, 1);
             g.tasto_da_utente(40, 1);
         },
         {4, 2, 4, 6, 2, 2}, {"SelChange", "SelChange"}},
        {"Fine e Ctrl+Inizio",
         [](Grid& g) {
             g.tasto_da_utente(35, 0);
             g.tasto_da_utente(36, 2);
         },
         {3, 1, 3, 3, 1, 1}, {"RowColChange", "SelChange", "RowColChange", "SelChange"}},
        {"un tasto che non muove", [](Grid& g) { EXPECT_FALSE(g.tasto_da_utente(46, 0)); }, {4, 2, 4, 4, 2, 2}, {}},
    };
    for (const Caso& c : casi) {
        GrigliaRicerca f;
        c.fai(f.g);
        EXPECT_EQ(f.stato(), c.atteso) << c.gesto;
        EXPECT_EQ(f.eventi, c.eventi) << c.gesto;
    }
}

// The search window walks the rows from code and asks each whether it is
// selected: moving the current cell keeps the user's selection.
TEST(GrigliaUtente, IlCodiceMuoveLaCellaELaSelezioneResta) {
    GrigliaRicerca f;
    Grid& g = f.g;
    g.premuto_da_utente(4, 0);
    g.trascinato_da_utente(5, 0);
    f.eventi.clear();
    std::vector<int> selezionate;
    for (int r = 3; r < g.Rows(); ++r) {
        g.Row(r);
        g.Col(1);
        if (g.CellSelected()) selezionate.push_back(r);
    }
    EXPECT_EQ(selezionate, (std::vector<int>{4, 5}));
    EXPECT_EQ(f.stato(), (std::vector<int>{7, 1, 4, 5, 1, 4}));
    EXPECT_EQ(std::count(f.eventi.begin(), f.eventi.end(), "SelChange"), 0);
}

// Keys scroll the grid so that the current row shows.
TEST(GrigliaUtente, IlTastoPaginaGiuScorreLaGriglia) {
    GrigliaRicerca f;
    Grid& g = f.g;
    g.Rows(40);
    g.Height(3 * 240 + 5 * 240);  // headings and five rows
    g.tasto_da_utente(34, 0);
    EXPECT_EQ(g.Row(), 9);
    EXPECT_EQ(g.TopRow(), 5);
    g.tasto_da_utente(36, 2);
    EXPECT_EQ(g.TopRow(), 3);
}

}  // namespace
}  // namespace mangora::ui
