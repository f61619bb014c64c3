// Writing a feed of the feed database: the whole feed of the masks (twice
// without a second row) and one cell of the search grid, as fed or on dry
// matter.
#include "alimenti_di_prova.h"
#include "core/salvataggio_alimento.h"
#include "core/stato.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "platform/numeri_locale.h"
#include "search/ricerca.h"
#include "search/stato.h"
#include "sets/dati_in_maschera.h"

namespace mangora::test {
namespace {

class RecordAlimento : public AlimentiDiProva {
protected:
    ~RecordAlimento() override { imposta_decimale(decimale_iniziale); }
    // The search grid with its current cell at row 3, column 1.
    static ui::Grid& griglia() {
        auto& g = griglia_risultati();
        g.Cols(3);
        g.Rows(5);
        g.Row(3);
        g.Col(1);
        return g;
    }
    const char decimale_iniziale = separatore_decimale();
};

TEST_F(RecordAlimento, SalvareDueVolteUnNuovoAlimentoNonRaddoppiaLeRighe) {
    record(1, {{1, "Primo"}});
    modo_lavoro = 1;
    masc_attiva = 1;
    chiamadati();
    ASSERT_EQ(nrec_corrente, 2);
    testi_masc[1][1] = "Nuovo";
    testi_masc[1][13] = "";
    valori_masc[1][1] = 88;
    valori_masc[1][2] = 0;
    salvarec();
    valori_masc[1][1] = 87;
    salvarec();
    EXPECT_TRUE(dialoghi.mostrati.empty());
    for (const char* t : {"dati_class", "dati_inp", "dati_puri", "dati_calc"}) EXPECT_EQ(righe_nrec(db_alimenti, t, 2), 1) << t;
    EXPECT_EQ(tab_dati[2](1).valore(), db::Valore(87.0));
    EXPECT_EQ(tab_dati[2](2).valore(), db::Valore(0.0));
    EXPECT_TRUE(tab_dati[1](13).null());
    EXPECT_EQ(tab_dati[1](1).valore(), db::Valore("Nuovo"));
    EXPECT_EQ(tab_dati[4].modo_modifica(), db::ModoModifica::modifica);
}

TEST_F(RecordAlimento, CellaDellaGrigliaSulTalQualeOSulSecco) {
    auto& g = griglia();
    // A cell's number is read with the decimal sign of the user's locale.
    struct Caso {
        const char* nome;
        db::Valore ss;
        bool tal_quale;
        int tipo, campo;
        char decimale;
        const char* testo;
        db::Valore atteso;
    } casi[] = {
        {"tal quale", 88.0, true, 2, 2, ',', "10", 10 / 0.88},
        {"la sostanza secca stessa", 88.0, true, 2, 1, ',', "90", 90.0},
        {"calcolato tal quale", 88.0, true, 4, 5, ',', "1,1", 1.1 / 0.88},
        {"sul secco", 88.0, false, 2, 2, ',', "10", 10.0},
        {"senza sostanza secca", {}, true, 3, 4, ',', "10", 10.0},
        {"virgola decimale", 88.0, false, 2, 2, ',', "12,5", 12.5},
        {"punto decimale", 88.0, false, 2, 2, '.', "12.5", 12.5},
        {"cella vuota", 88.0, false, 2, 2, ',', "", 0.0},
        {"testo tagliato", 88.0, true, 1, 3, ',', "Un testo lungo più dei quaranta caratteri del campo",
         "Un testo lungo più dei quaranta caratter"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        imposta_decimale(c.decimale);
        db_alimenti.esegui("DELETE FROM dati_class");
        db_alimenti.esegui("DELETE FROM dati_inp");
        db_alimenti.esegui("DELETE FROM dati_puri");
        db_alimenti.esegui("DELETE FROM dati_calc");
        record(5, {}, {{1, c.ss}});
        nrec_corrente = 5;
        masc_attiva = static_cast<std::int16_t>(c.tipo);
        Ricerca.GroupPush3D1.Value(c.tal_quale);
        g.TextMatrix(3, 1, c.testo);
        salva_alimento(c.campo);
        EXPECT_TRUE(dialoghi.mostrati.empty());
        db::Recordset& t = tab_dati[c.tipo];
        t.seek("=", 5);
        if (c.atteso.testuale())
            EXPECT_EQ(t(c.campo).valore(), c.atteso);
        else
            EXPECT_FLOAT_EQ(t(c.campo).singola(), c.atteso.singola());
    }
}

TEST_F(RecordAlimento, CellaCheNonENumeroNonCambiaIlValore) {
    auto& g = griglia();
    imposta_decimale(',');
    record(5, {}, {{1, 88.0}, {2, 14.0}});
    nrec_corrente = 5;
    masc_attiva = 2;
    Ricerca.GroupPush3D1.Value(false);
    for (const char* testo : {"12a", "1,2,3"}) {
        SCOPED_TRACE(testo);
        g.TextMatrix(3, 1, testo);
        dialoghi.avviso("Errore nella sub salva_alimento\r13");
        salva_alimento(2);
        EXPECT_TRUE(dialoghi.finiti());
        tab_dati[2].seek("=", 5);
        EXPECT_FLOAT_EQ(tab_dati[2](2).singola(), 14.0f);
    }
    // A point is a decimal sign too, as the grid's keys take it.
    g.TextMatrix(3, 1, "12.5");
    salva_alimento(2);
    EXPECT_EQ(dialoghi.mostrati.size(), 2u);  // no box more
    tab_dati[2].seek("=", 5);
    EXPECT_FLOAT_EQ(tab_dati[2](2).singola(), 12.5f);
}

}  // namespace
}  // namespace mangora::test
