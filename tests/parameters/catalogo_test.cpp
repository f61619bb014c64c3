#include "parameters/catalogo.h"

#include "banco_parametri.h"
#include "parameters/ordine_parametri.h"
#include "platform/utf8.h"

namespace mangora {
namespace {

using namespace test;

// A feed database whose four definition tables and "ord_par" the test gives;
// the order strings are read from it as every build does.
class Catalogo : public BancoParametri {
protected:
    void costruisci(const std::vector<RigaParametro>& classe, const std::vector<RigaParametro>& inp,
                    const std::vector<RigaParametro>& puri, const std::vector<RigaParametro>& calc,
                    const std::map<int, std::string>& ordine) {
        crea_tabella_parametri(feed, "param_class", classe);
        crea_tabella_parametri(feed, "param_inp", inp);
        crea_tabella_parametri(feed, "param_puri", puri);
        crea_tabella_parametri(feed, "param_calc", calc);
        crea_ord_par(feed, ordine);
        apri();
    }
    void apri() {
        apri_tabelle_parametri(feed);
        Ord_par();
    }
    std::string parabb(int ordine) {
        db::Recordset t = feed.apri_tabella("ord_par");
        t.indice("ordine");
        t.seek("=", ordine);
        return t("parabb").testo_o_vuoto();
    }
    // ord_par rows 1..n, 101..100+n, 201..200+n holding prefix + slot.
    static std::map<int, std::string> ordine_numerato(int inp, int puri, int calc) {
        std::map<int, std::string> o;
        for (int s = 1; s <= inp; ++s) o[s] = "I" + std::to_string(s);
        for (int s = 1; s <= puri; ++s) o[100 + s] = "P" + std::to_string(s);
        for (int s = 1; s <= calc; ++s) o[200 + s] = "C" + std::to_string(s);
        return o;
    }
};

RigaParametro riga(db::Valore n, db::Valore abbreviazione, db::Valore nome = "Nome") {
    RigaParametro r;
    r.n = n;
    r.abbreviazione = abbreviazione;
    r.nome = nome;
    return r;
}

TEST_F(Catalogo, RigheAttiveContateNumeriOrdinaliEAbbreviazioniRiempite) {
    RigaParametro classe_senza = riga(2, db::Valore(), "Categoria");
    RigaParametro classe_vuota = riga(3, "", "Note");

    RigaParametro ss = riga(1, "SS", "Sostanza secca");
    ss.esp_alim = -2;
    ss.esp_concentr = 2;
    ss.campo_1 = -1;
    ss.brill = "DM";
    ss.fattore_brill = 3;
    RigaParametro pg = riga(7, "PG", "Proteina");  // third active row has number 7
    pg.unita = db::Valore();                       // Null unit after a "%" row: empty
    pg.unita_tot = db::Valore();
    pg.campo_1 = 1;  // a saved print selection, not a no-recalculation mark
    RigaParametro cento = riga(0, "Cento", "Numero zero");
    RigaParametro inattiva = riga(4, db::Valore(), "Spenta");
    RigaParametro dopo = riga(5, "Dopo", "Mai letta");

    costruisci({riga(1, "essenza", "Essenza"), classe_senza, classe_vuota},
               {ss, cento, pg, inattiva, dopo}, parametri_numerati("P", 2), {riga(1, db::Valore(), "Spenta")},
               {{1, "SS"}, {2, "PG"}, {100, "Cento"}, {101, "P1"}, {102, "P2"}});
    paramsp();

    EXPECT_EQ(n_param_tipo[1], 3);
    EXPECT_EQ(n_param_tipo[2], 3);
    EXPECT_EQ(n_param_tipo[3], 2);
    EXPECT_EQ(n_param_tipo[4], 0);

    struct Atteso {
        int k, n;
        std::string nome, breve, unita, unita_tot;
        float campo;
    } attesi[] = {
        {1, 1, "Essenza", "essenza ", "%", "g", 1},
        {1, 2, "Categoria", std::string(8, ' '), "%", "g", 2},  // a classification row without abbreviation counts
        {1, 3, "Note", std::string(8, ' '), "%", "g", 3},
        {2, 1, "Sostanza secca", "SS      ", "%", "g", 1},
        {2, 100, "Numero zero", "Cento   ", "%", "g", 2},
        {2, 7, "Proteina", "PG      ", "", "", 3},
        {3, 2, "Parametro P2", "P2      ", "%", "g", 2},
    };
    for (const auto& a : attesi) {
        SCOPED_TRACE(std::to_string(a.k) + "/" + std::to_string(a.n));
        EXPECT_EQ(nome_par[a.k][a.n], a.nome);
        EXPECT_EQ(nome_breve_par[a.k][a.n], a.breve);
        EXPECT_EQ(unita_par[a.k][a.n], a.unita);
        EXPECT_EQ(unita_par_tot[a.k][a.n], a.unita_tot);
        EXPECT_EQ(campo_dati_par[a.k][a.n], a.campo);
    }
    // Rows after the first inactive one are never read; kind 4 writes nothing.
    EXPECT_EQ(nome_par[2][4], "");
    EXPECT_EQ(nome_par[2][5], "");
    EXPECT_EQ(campo_dati_par[2][5], 0);
    EXPECT_EQ(nome_par[4][1], "");

    EXPECT_EQ(esp_alim_par[1][1], -2);
    EXPECT_EQ(esp_concentr_par[1][1], 2);
    EXPECT_EQ(par_no_ricalcolo[2][1], -1);
    EXPECT_EQ(par_no_ricalcolo[2][7], 1);
    EXPECT_EQ(par_no_ricalcolo[2][100], 0);
    EXPECT_EQ(nome_brill_par[2][1], "DM");
    EXPECT_EQ(fattore_brill_par[2][1], "3");
    EXPECT_EQ(fattore_brill_par[2][7], "");

    EXPECT_EQ(num_par_ord[1][1], 1);
    EXPECT_EQ(num_par_ord[1][2], 7);
    EXPECT_EQ(num_par_ord[1][100], 100);
    EXPECT_EQ(num_par_ord[2][1], 1);
    EXPECT_EQ(num_par_ord[2][2], 2);
}

TEST_F(Catalogo, TabellaDiDefinizioneVuotaONumeroFuoriIntervalloFermanoLaCostruzione) {
    for (bool vuota : {true, false}) {
        SCOPED_TRACE(vuota ? "param_calc vuota" : "numero 101");
        DialoghiScriptati box;
        db::Database altro = db::Database::crea(cartella.file(vuota ? "a.mdb" : "b.mdb"));
        feed = altro;
        azzera_stato_parameters();
        n_param_tipo[2] = 42;
        costruisci(parametri_numerati("K", 1), vuota ? parametri_numerati("I", 2) : std::vector{riga(101, "X")},
                   parametri_numerati("P", 1), vuota ? std::vector<RigaParametro>{} : parametri_numerati("C", 1),
                   ordine_numerato(2, 1, 1));
        box.avviso("Errore nella sub paramsp");
        paramsp();
        EXPECT_TRUE(box.finiti());
        EXPECT_EQ(n_param_tipo[2], 0);
    }
}

// Slot 12 holds an abbreviation X that no active parameter has; parameter 12
// has the abbreviation "PIÙ" (an accented letter takes one place). PIÙ
// outside the shipped order takes slot 12 in the order string, in "ord_par"
// and in the companion workbook's row; PIÙ inside it keeps its place and the
// user is warned.
struct CasoRiconciliazione {
    const char* descrizione;
    int tipo;
    bool nel_ordine_base;
};

TEST_F(Catalogo, RiconciliazioneDelloSlotScriveOppureAvvisa) {
    const CasoRiconciliazione casi[] = {
        {"input fuori dall'ordine base", 2, false},
        {"input nell'ordine base", 2, true},
        {"calcolato fuori dall'ordine base", 4, false},
        {"calcolato nell'ordine base", 4, true},
    };
    int file = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.descrizione);
        DialoghiScriptati box;
        feed = db::Database::crea(cartella.file("r" + std::to_string(file++) + ".mdb"));
        nuovo_foglio();
        azzera_stato_parameters();
        auto parametri = parametri_numerati(c.tipo == 2 ? "I" : "C", 15);
        parametri[11].abbreviazione = "PIÙ";
        parametri[11].nome = "Nuovo dodici";
        auto ordine = ordine_numerato(15, 3, 15);
        const int riga_ord = 100 * (c.tipo - 2) + 12;
        ordine[riga_ord] = "X";
        std::vector<std::string> base(15);
        base[13] = c.nel_ordine_base ? "PIÙ" : "Z";
        *ordine_base_par(c.tipo) = ordine_di(base);
        costruisci(parametri_numerati("K", 1), c.tipo == 2 ? parametri : parametri_numerati("I", 15),
                   parametri_numerati("P", 3), c.tipo == 4 ? parametri : parametri_numerati("C", 15), ordine);
        if (c.nel_ordine_base)
            box.avviso("Il parametro della configurazione ORIGINALE \rX       \rnon si trova");
        else
            scrittura_foglio(box);
        const int riga_foglio = 3 + riga_ord;

        paramsp();

        EXPECT_TRUE(box.finiti());
        if (c.nel_ordine_base) {
            ASSERT_EQ(box.mostrati.size(), 1u);
            EXPECT_EQ(box.mostrati[0].titolo, "Indicizzazione parametri");
            EXPECT_EQ(box.mostrati[0].testo,
                      "Il parametro della configurazione ORIGINALE \rX       \r"
                      "non si trova nell'elenco dei parametri indicizzati per il riordino\r"
                      "Questo potrebbe compromettere le procedure di calcolo fabbisogni e valori nutritivi alimenti.\r"
                      "Ricontrollare i nomi abbreviati dei parametri originali mediante il menu configura");
            EXPECT_EQ(num_par_ord[c.tipo - 1][12], 100);
            EXPECT_EQ(testo_slot(*ordine_par(c.tipo), 12), "X       ");
            EXPECT_EQ(parabb(riga_ord), "X");
            EXPECT_EQ(cella_foglio(riga_foglio, 1), "");
            EXPECT_EQ(cella_foglio(riga_foglio, 2), "");
        } else {
            EXPECT_EQ(num_par_ord[c.tipo - 1][12], 12);
            EXPECT_EQ(testo_slot(*ordine_par(c.tipo), 12), "PIÙ     ");
            EXPECT_EQ(testo_slot(*ordine_par(c.tipo), 13), (c.tipo == 2 ? "I13" : "C13") + std::string(5, ' '));
            EXPECT_EQ(lunghezza_caratteri(*ordine_par(c.tipo)), 800);
            EXPECT_EQ(parabb(riga_ord), "PIÙ     ");
            EXPECT_EQ(cella_foglio(riga_foglio, 1), "Nuovo dodici");
            EXPECT_EQ(cella_foglio(riga_foglio, 2), "PIÙ     ");
        }
        // Every other slot kept its parameter.
        EXPECT_EQ(num_par_ord[c.tipo - 1][11], 11);
        EXPECT_EQ(num_par_ord[c.tipo - 1][13], 13);
    }
}

TEST_F(Catalogo, SlotVuotoSenzaParametroNonCambiaNulla) {
    auto ordine = ordine_numerato(5, 1, 1);
    ordine.erase(3);
    costruisci(parametri_numerati("K", 1), parametri_numerati("I", 5), parametri_numerati("P", 1),
               parametri_numerati("C", 1), ordine);
    paramsp();
    EXPECT_EQ(num_par_ord[1][3], 0);  // parameter 3 exists but has no slot until the user sets the order
    EXPECT_EQ(testo_slot(ordine_par_inp, 3), std::string(8, ' '));
    EXPECT_EQ(parabb(3), "");
    EXPECT_TRUE(d.mostrati.empty());
}

// A rebuild on another database keeps nothing of the previous catalogue, and
// a slot flagged in the first build is checked (and flagged) again.
TEST_F(Catalogo, UnaNuovaCostruzioneRiparteDaArrayVuoti) {
    auto parametri = parametri_numerati("I", 6);
    parametri[1].abbreviazione = "Y";
    auto ordine = ordine_numerato(6, 1, 1);
    ordine_base_par_inp = ordine_di({"I1", "Y"});
    costruisci(parametri_numerati("K", 1), parametri, parametri_numerati("P", 1), parametri_numerati("C", 1),
               ordine);
    d.avviso("ORIGINALE \rI2").avviso("ORIGINALE \rI2");
    paramsp();
    EXPECT_EQ(num_par_ord[1][2], 100);
    EXPECT_EQ(nome_par[2][6], "Parametro I6");

    feed = db::Database::crea(cartella.file("altro.mdb"));
    auto meno = parametri_numerati("I", 3);
    meno[1].abbreviazione = "Y";
    costruisci(parametri_numerati("K", 1), meno, parametri_numerati("P", 1), parametri_numerati("C", 1),
               ordine_numerato(3, 1, 1));
    paramsp();
    EXPECT_EQ(n_param_tipo[2], 3);
    EXPECT_EQ(num_par_ord[1][2], 100);
    EXPECT_EQ(nome_par[2][6], "");
    EXPECT_EQ(nome_breve_par[2][6], "");
    EXPECT_EQ(campo_dati_par[2][6], 0);
    EXPECT_EQ(num_par_ord[1][6], 0);
    EXPECT_EQ(num_par_ord[1][3], 3);
}

TEST_F(Catalogo, IlPrimoPassoSegueLOrdineDiMemorizzazioneQualunqueIndiceSiaScelto) {
    costruisci(parametri_numerati("K", 1), {riga(2, "B"), riga(1, "A")}, parametri_numerati("P", 1),
               parametri_numerati("C", 1), {{1, "A"}, {2, "B"}, {101, "P1"}, {201, "C1"}});
    tab_param[2].indice("n");
    paramsp();
    EXPECT_EQ(campo_dati_par[2][2], 1);
    EXPECT_EQ(campo_dati_par[2][1], 2);
}

}  // namespace
}  // namespace mangora
