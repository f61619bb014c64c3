// Groups of the set: the name checks, the active group and its fallback,
// one more slot when all are taken, and the category list.
#include <filesystem>

#include "core/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "requirements/stato.h"
#include "set_di_prova.h"
#include "sets/database_set.h"
#include "sets/gruppi.h"
#include "sets/stato.h"
#include "platform/file_testo.h"
#include "support/fixture_db.h"

namespace mangora::test {
namespace {

namespace fs = std::filesystem;

class Gruppi : public SetDiProva {
protected:
    Gruppi() { specie_configurata = "BOVINI"; }
    ~Gruppi() override { MDIalimenti.Combo2.Clear(); }
};

TEST_F(Gruppi, ControlliDelNomeDiUnNuovoGruppo) {
    crea_set(3);
    apri();
    gruppo("A", 1);
    gruppo("Vacche", 2);
    combo_nomegr();
    struct Caso {
        const char* nome;
        int spazi, doppio;
        const char* avviso;
    } casi[] = {
        {"", 0, 1, "Non si può mettere un nome composto da soli spazi"},
        {"   ", 0, 1, "Non si può mettere un nome composto da soli spazi"},
        {" A ", 1, 0, "Esiste già un gruppo con tale nome. Non si può ripetere"},
        {"vacche", 1, 0, "Esiste già un gruppo con tale nome. Non si può ripetere"},
        {"Manze", 1, 1, nullptr},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.avviso) dialoghi.avviso(c.avviso);
        EXPECT_EQ(controlla_nome_spazi(c.nome), c.spazi);
        if (c.spazi) EXPECT_EQ(controlla_gruppo_doppio(c.nome), c.doppio);
        EXPECT_TRUE(dialoghi.finiti());
    }

    gruppo("C", 3);
    combo_nomegr();
    indice_gruppo_combo = 1;
    MDIalimenti.Combo2.Text("Manze");
    dialoghi.avviso("Raggiunto max n. di gruppi. Usa configura per espanderlo");
    EXPECT_EQ(controlla_gruppo_doppio("Manze"), 0);
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_EQ(MDIalimenti.Combo2.Text(), "C");
}

TEST_F(Gruppi, UnNomeAttivoScompersoRendeAttivoIlPrimoGruppo) {
    crea_set(3);
    apri();
    gruppo("Vacche", 1, "BOVINI");
    gruppo("Manze", 3);
    tab_gruppi.indice("nome");
    tab_gruppi.seek("=", "Manze");
    tab_gruppi.edit();
    tab_gruppi("Capipm") = 2;
    tab_gruppi.update();
    nome_gruppo_attivo = "Tori";
    capi_piu_meno = 9;

    dialoghi.avviso("Gruppo Tori non trovato");
    cerca_gruppo_attivo(0);
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_EQ(id_gruppo_attivo, 3);
    EXPECT_EQ(nome_gruppo_attivo, "Manze");
    EXPECT_EQ(capi_piu_meno, 2);
    EXPECT_EQ(specie_attiva, "BOVINI");
    for (const auto& r : righe_tabella(db_set, "gruppi"))
        if (r[0] == db::Valore("Manze")) EXPECT_EQ(r[3], db::Valore("BOVINI"));

    nome_gruppo_attivo = "vacche";
    cerca_gruppo_attivo(1);
    EXPECT_EQ(id_gruppo_attivo, 1);
    EXPECT_EQ(capi_piu_meno, 0);

    combo_nomegr();
    EXPECT_EQ(MDIalimenti.Combo2.ListCount(), 2);
    EXPECT_EQ(MDIalimenti.Combo2.Text(), "Manze");
    MDIalimenti.Combo2.Text("Vacche");
    cerca_indice_gruppo();
    EXPECT_EQ(indice_gruppo_combo, 1);
}

TEST_F(Gruppi, UnSetSenzaGruppi) {
    crea_set(2);
    apri();
    nome_gruppo_attivo = "";
    id_gruppo_attivo = 5;
    cerca_gruppo_attivo(1);
    EXPECT_EQ(id_gruppo_attivo, 0);
    combo_nomegr();
    EXPECT_EQ(MDIalimenti.Combo2.ListCount(), 0);
    EXPECT_EQ(MDIalimenti.Combo2.Text(), "Elenco Gruppi");
    gruppo("A", 1);
    gruppo("B", 2);
    gruppo("D", 4);
    cerca_gruppo_vuoto();
    EXPECT_EQ(id_gruppo_attivo, 3);
    EXPECT_TRUE(dialoghi.mostrati.empty());
}

// One slot more in the working copy, compacted through "tempor.mdb", which an
// earlier failed run may have left behind.
TEST_F(Gruppi, AggiungereUnGruppoCompattaLaCopiaDiLavoro) {
    crea_set(2, "alfarazi.mdb");
    file_set_uso = "alfarazi.mdb";
    apri("alfarazi.mdb");
    gruppo("A", 1);
    gruppo("B", 2);
    combo_nomegr();
    for (bool residuo : {false, true}) {
        SCOPED_TRACE(residuo);
        if (residuo) scrivi_file(cartella.file("tempor.mdb"), "resto di una compattazione fallita");
        const int prima = numero_slot();
        EXPECT_TRUE(aggiungi_gruppo());
        EXPECT_FALSE(fs::exists(cartella.file("tempor.mdb")));
        EXPECT_EQ(numero_slot(), prima + 1);
        EXPECT_EQ(db_set.percorso(), cartella.file("alfarazi.mdb"));
        EXPECT_TRUE(tab_dati_set[4].aperto());
        EXPECT_EQ(righe(db_set, "razione"), (prima + 1) * 27);
    }
    EXPECT_TRUE(dialoghi.mostrati.empty());
}

TEST_F(Gruppi, NonPiuDi500Gruppi) {
    crea_set(1);
    apri();
    aggiungi_righe(db_set, "classif1", {{500}});  // the last row tells the slot count
    const std::string prima = istantanea(db_set);
    dialoghi.avviso("500 gruppi");
    EXPECT_FALSE(aggiungi_gruppo());
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_EQ(istantanea(db_set), prima);
}

TEST_F(Gruppi, CategorieDellaSpecieAttiva) {
    std::vector<db::DefCampo> campi{{"nome", db::Tipo::Text, 50}, {"1post", db::Tipo::Integer}};
    for (int k = 1; k <= 5; ++k) campi.push_back({"risp" + std::to_string(k), db::Tipo::Text, 30});
    auto p = crea_database(cartella.file("par_fab.mdb"),
                           {{"OVINI", campi, {{"1post", {"1post"}}},
                             {{"peso", 1, "x"}, {"categoria", 2, "Pecora", "Agnello", "Montone", db::Valore(), "Ariete"}}},
                            {"SUINI", campi, {{"1post", {"1post"}}}, {{"peso", 1, "x"}}}});
    tab_fabbisogni_specie = p.apri_tabella("OVINI");
    riempi_combo1_categorie();
    auto& lista = MDIalimenti.Combo1;
    ASSERT_EQ(lista.ListCount(), 3);
    EXPECT_EQ(lista.List(0), "Pecora");
    EXPECT_EQ(lista.List(2), "Montone");
    EXPECT_TRUE(lista.Enabled());

    tab_fabbisogni_specie = p.apri_tabella("SUINI");
    dialoghi.avviso("Errore nella sub riempi_combo1_categorie");
    riempi_combo1_categorie();
    EXPECT_TRUE(dialoghi.finiti());
    lista.Clear();
}

}  // namespace
}  // namespace mangora::test
