// The feed search query: which feeds the criteria find and in which order,
// what a search that finds nothing leaves, and the failures it reports.
#include "core/stato.h"
#include "main_window/stato.h"
#include "platform/numeri_locale.h"
#include "ricerca_di_prova.h"
#include "search/interrogazione.h"
#include "search/ricerca.h"
#include "search/stato.h"
#include "sets/stato.h"

namespace mangora::test {
namespace {

class Interrogazione : public RicercaDiProva {
protected:
    Interrogazione() {
        imposta_decimale(',');
        db::Transazione t(db_alimenti);
        alimento(1, {{1, "Fieno di prato"}, {2, "F.FIENO"}, {3, "secco"}, {5, "10/01/2020"}}, {{1, 88}, {2, 10}});
        alimento(2, {{1, "FIENO medica"}, {2, "F.FIENO"}, {5, "31/01/2020 12:00:00"}}, {{1, 90}, {2, 18}});
        alimento(3, {{1, "Mais granella"}, {2, "C.GRANELLE"}, {5, "01/02/2020"}}, {{1, 87}, {2, 9}});
        alimento(4, {{1, "Orzo"}, {2, "C.GRANELLE"}, {3, "secco"}}, {{1, 89}, {2, 11}});
        alimento(5, {{1, "L'erba"}, {2, "F.F.VERDE"}}, {{1, 20}, {2, 2.5}});
        alimento(6, {{1, "Àvena"}, {2, "C.GRANELLE"}}, {{1, 88}});
        alimento(7, {{1, "Fieno senza puri"}, {2, "F.FIENO"}}, {{1, 85}}, {}, {}, "124");
        alimento(8, {{1, "Soia 44"}, {2, "C.PROTEICI"}, {3, " secco"}}, {{1, 89}, {2, 44}});
        alimento(9, {{1, "Soia x"}, {2, "C.PROTEICI"}, {3, "*"}}, {{1, 89}});
        t.conferma();
    }
    std::vector<int> cerca() {
        Ricerca.Command1_Click();
        return n_trovati > 0 ? elencati() : std::vector<int>{};
    }
};

TEST_F(Interrogazione, IVincoliTrovanoGliAlimentiAttesi) {
    struct Caso {
        const char* nome;
        int riga;             // classification row, 0 for none
        const char* vincolo;
        const char* minimo;   // nullptr: no numeric row
        const char* massimo;
        std::vector<int> trovati;
    } casi[] = {
        {"nessun vincolo: solo chi ha le quattro righe", 0, "", nullptr, nullptr, {1, 2, 3, 4, 5, 6, 8, 9}},
        {"quattro lettere, maiuscole o no", 1, "fIEn", nullptr, nullptr, {1, 2}},
        {"qualunque sequenza", 1, "*medica", nullptr, nullptr, {2}},
        {"un carattere qualsiasi", 1, "Or?o", nullptr, nullptr, {4}},
        {"una cifra", 1, "Soia #", nullptr, nullptr, {8}},
        {"un elenco di caratteri", 1, "[MO]", nullptr, nullptr, {3, 4}},
        {"fuori da un elenco", 1, "[!FMOS]", nullptr, nullptr, {5, 6}},
        {"una stella fra parentesi è una stella", 3, "[*]", nullptr, nullptr, {9}},
        {"due valori", 2, "F.FIENO,C.PROTEICI", nullptr, nullptr, {1, 2, 8, 9}},
        {"tre valori, senza riguardo alle maiuscole", 2, "f.fieno,c.proteici,F.F.VERDE", nullptr, nullptr,
         {1, 2, 5, 8, 9}},
        {"il blank dopo la virgola resta nel valore", 3, "umido, secco", nullptr, nullptr, {8}},
        {"l'apostrofo è un carattere come gli altri", 1, "L'erba", nullptr, nullptr, {5}},
        {"una sequenza che chiude la query", 1, "x') OR ('1'='1", nullptr, nullptr, {}},
        {"accentate senza riguardo alle maiuscole", 1, "àv", nullptr, nullptr, {6}},
        {"un intervallo di date, estremi compresi", 5, "10/01/20-31/01/20", nullptr, nullptr, {1, 2}},
        {"un giorno solo", 5, "01/02/20", nullptr, nullptr, {3}},
        {"Max vuoto: nessuna condizione", 0, "", "50", "", {1, 2, 3, 4, 5, 6, 8, 9}},
        {"Max 0: nessuna condizione", 0, "", "50", "0", {1, 2, 3, 4, 5, 6, 8, 9}},
        {"Min vuoto e Max 10: da 0 a 10", 0, "", "", "10", {1, 3, 5}},
        {"limite con la virgola decimale", 0, "", "", "9,5", {3, 5}},
        {"limiti compresi", 0, "", "10", "11", {1, 4}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (int r = 1; r <= 5; ++r) vincolo(r, "");
        for (int col = 0; col <= 4; ++col) Ricerca.Grid2.TextMatrix(1, col, "");
        if (c.riga) vincolo(c.riga, c.vincolo);
        if (c.minimo) vincolo_numerico(1, 2, 2, c.minimo, c.massimo);
        if (c.trovati.empty()) dialoghi.avviso("Record non trovati con tali vincoli");
        EXPECT_EQ(cerca(), c.trovati);
        EXPECT_EQ(n_trovati, static_cast<float>(c.trovati.size()));
    }
}

TEST_F(Interrogazione, OrdinePerColonnaEVerso) {
    auto girare = [](bool su) { su ? Ricerca.SpinButton1.SpinUp() : Ricerca.SpinButton1.SpinDown(); };
    // Column 0 by record number, both ways.
    EXPECT_EQ(Ricerca.Label3.Caption().substr(0, 8), "Sort(A):");
    EXPECT_EQ(cerca(), (std::vector<int>{1, 2, 3, 4, 5, 6, 8, 9}));
    girare(false);
    EXPECT_EQ(Ricerca.Label3.Caption(), "Sort(D):N.");
    EXPECT_EQ(cerca(), (std::vector<int>{9, 8, 6, 5, 4, 3, 2, 1}));
    girare(false);  // already descending: nothing changes
    EXPECT_EQ(Ricerca.Label3.Caption(), "Sort(D):N.");
    // By the PG column (7), descending; feeds without PG (Null) come last, ties by record number the same way.
    for (int i = 0; i < 7; ++i) Ricerca.Spin1.SpinUp();
    EXPECT_EQ(colonna_ordinamento, 7);
    EXPECT_EQ(Ricerca.Label3.Caption(), "Sort(D):PG");
    EXPECT_EQ(Ricerca.Grid3.Row(), 0);
    EXPECT_EQ(Ricerca.Grid3.Col(), 7);
    EXPECT_EQ(cerca(), (std::vector<int>{8, 2, 4, 1, 3, 5, 9, 6}));
    girare(true);
    EXPECT_EQ(Ricerca.Label3.Caption(), "Sort(A):PG");
    // The spin button stops at the last column.
    for (int i = 0; i < 20; ++i) Ricerca.Spin1.SpinUp();
    EXPECT_EQ(colonna_ordinamento, Ricerca.Grid3.Cols() - 1);
    for (int i = 0; i < 20; ++i) Ricerca.Spin1.SpinDown();
    EXPECT_EQ(colonna_ordinamento, 0);
}

TEST_F(Interrogazione, UnaColonnaDOrdinamentoOltreLUltimaOrdinaPerLUltima) {
    colonne({{"essenza", 1, 1}, {"PG", 2, 2}});
    colonna_ordinamento = 9;  // from a layout with more columns
    EXPECT_EQ(cerca(), (std::vector<int>{6, 9, 5, 3, 1, 4, 2, 8}));
    EXPECT_EQ(colonna_ordinamento, 2);
}

TEST_F(Interrogazione, NienteTrovatoLasciaLeRigheDiPrimaEIlConteggioAZero) {
    EXPECT_EQ(cerca().size(), 8u);
    EXPECT_EQ(Ricerca.Grid3.TextMatrix(2, 0), "8");  // the count of found feeds
    EXPECT_TRUE(Ricerca.Command3D1.Enabled());
    vincolo(1, "Nessuno");
    dialoghi.avviso("Record non trovati con tali vincoli");
    Ricerca.Command1_Click();
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].titolo, "Ricerca Data-Base");
    EXPECT_EQ(n_trovati, 0);
    EXPECT_FALSE(dyn_ricerca.aperto());
    EXPECT_FALSE(Ricerca.Command3D1.Enabled());
    EXPECT_FALSE(Ricerca.Command3D2.Enabled());
    EXPECT_EQ(elencati(), (std::vector<int>{1, 2, 3, 4, 5, 6, 8, 9}));
    EXPECT_EQ(Ricerca.Grid3.TextMatrix(2, 0), "nrec");
}

// Adding feeds: the ration's feeds over the right-hand heading; a ration
// without feeds leaves the heading.
TEST_F(Interrogazione, NellAggiuntaMostraGliAlimentiDellaRazione) {
    modo_lavoro = 6;
    for (bool con_alimenti : {false, true}) {
        Ricerca.Combo1.Clear();
        Ricerca.Combo1.Visible(false);
        if (con_alimenti) Ricerca.Combo1.AddItem("Fieno");
        cerca();
        EXPECT_EQ(Ricerca.Combo1.Visible(), con_alimenti);
    }
}

// A column or criterion naming no field of the four tables ends the search
// in its error box; nothing of it reaches the query's text.
TEST_F(Interrogazione, UnCampoCheLeTabelleNonHannoFermaLaRicerca) {
    struct Caso {
        const char* nome;
        const char* tipo;
        const char* campo;
    } casi[] = {{"tipo vuoto", "", "1"},          {"tipo fuori dai quattro", "7", "1"},
                {"campo assente", "2", "99"},     {"campo non numerico", "2", "1) OR (1"},
                {"campo zero", "4", "0"}};
    cerca();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Ricerca.Grid3.TextMatrix(1, 3, c.tipo);
        Ricerca.Grid3.TextMatrix(2, 3, c.campo);
        dialoghi.avviso("Errore nella sub cerca_alim");
        cerca_alim(0);
        EXPECT_TRUE(dialoghi.finiti());
        EXPECT_EQ(n_trovati, 0);
        EXPECT_TRUE(dyn_ricerca.aperto());  // the earlier result stays as it was
    }
}

TEST_F(Interrogazione, UnaDataNonValidaFermaLaRicerca) {
    vincolo(5, "31/02/20");
    dialoghi.avviso("Errore nella sub cerca_alim");
    cerca_alim(0);
    EXPECT_EQ(n_trovati, 0);
}

TEST_F(Interrogazione, SulSetCercaNelleCopieDelSet) {
    db_set = db::Database::apri(db_attivo);  // a set's copy has the same four tables
    db_alimenti.esegui("DELETE FROM dati_calc WHERE nrec > 2");
    db::Database altro = db_alimenti;
    db_alimenti = db::Database();
    cerca_alim(1);
    db_alimenti = altro;
    EXPECT_EQ(n_trovati, 2);
    db_set.chiudi();
}

}  // namespace
}  // namespace mangora::test
