#include "core/parametri_nrc2001.h"

#include "parameters/avvio_spedito.h"
#include "parameters/banco_parametri.h"
#include "parameters/catalogo.h"
#include "parameters/ordine_parametri.h"

namespace mangora {
namespace {

using namespace test;

// A feed database of an older layout: pure rows 1..100 of which 1..45 are
// active and 46..49 are free rows holding old texts; "ord_par" with the pure
// slots 1..45 and the slots given.
class ParametriNrc2001 : public BancoParametri {
protected:
    void prepara(std::map<int, std::string> ordine, std::vector<RigaParametro> puri = {}) {
        if (puri.empty()) {
            puri = parametri_numerati("P", 45, 100);
            for (int n = 46; n <= 49; ++n) {
                puri[n - 1].nome = "Vecchio " + std::to_string(n);
                puri[n - 1].unita = "x";
            }
        }
        for (int s = 1; s <= 45; ++s) ordine.emplace(100 + s, "P" + std::to_string(s));
        crea_tabella_parametri(feed, "param_class", parametri_numerati("K", 1));
        crea_tabella_parametri(feed, "param_inp", parametri_numerati("I", 3));
        crea_tabella_parametri(feed, "param_puri", puri);
        crea_tabella_parametri(feed, "param_calc", parametri_numerati("C", 3));
        crea_ord_par(feed, ordine);
        avvia();
    }
    // What a start does up to the installation.
    void avvia() {
        apri_tabelle_parametri(feed);
        Ord_par();
        paramsp();
    }
    db::Recordset riga_pura(int n) {
        db::Recordset t = feed.apri_tabella("param_puri");
        t.indice("n");
        t.seek("=", n);
        return t;
    }
};

TEST_F(ParametriNrc2001, InstallaLeQuattroRigheEGliDaUnoSlot) {
    prepara({});
    EXPECT_TRUE(scrivi_parametri_puri_nrc2001());
    avvia();

    struct {
        int n;
        const char *nome, *abbreviazione, *unita;
    } attese[] = {{46, "Fatt.Tratt.Fisico NRC01", "PAF-NRC", "U"},
                  {47, "PG.Fraz.A bags NRC01", "P.A-NRC", "%PG"},
                  {48, "PG.Fraz.B bags NRC01", "P.B-NRC", "%PG"},
                  {49, "PG.kd(Fraz.B)NRC01", "kd-NRC", "%/h"}};
    for (const auto& a : attese) {
        SCOPED_TRACE(a.n);
        db::Recordset t = riga_pura(a.n);
        ASSERT_FALSE(t.nomatch());
        EXPECT_EQ(t(0).testo(), a.nome);
        EXPECT_EQ(t(4).testo(), a.abbreviazione);
        EXPECT_EQ(t(2).testo(), a.unita);
        EXPECT_EQ(t(3).testo(), "g");
        EXPECT_EQ(t(5).numero(), 1);
        EXPECT_EQ(t(6).numero(), -1);
        EXPECT_EQ(t(7).numero(), 0);
        EXPECT_EQ(t(8).numero(), 100);
        // The reloaded catalogue knows them at their own slots.
        EXPECT_EQ(num_par_ord[2][a.n], a.n);
        EXPECT_EQ(nome_par[3][a.n], a.nome);
    }
    EXPECT_EQ(n_param_tipo[3], 49);
    EXPECT_EQ(testo_slot(ordine_par_puri, 46), "PAF-NRC ");
}

// Slot 46 is blank in the database's order: the installation itself puts
// the abbreviations there, so the next start finds it done and changes nothing.
TEST_F(ParametriNrc2001, DopoUnaInstallazioneIlRiavvioNonInstallaPiu) {
    prepara({});
    EXPECT_TRUE(scrivi_parametri_puri_nrc2001());
    avvia();
    {
        db::Recordset t = riga_pura(46);
        t.edit();
        t(0) = "Nome scelto dall'utente";
        t.update();
    }
    avvia();
    EXPECT_FALSE(scrivi_parametri_puri_nrc2001());
    EXPECT_EQ(riga_pura(46)(0).testo(), "Nome scelto dall'utente");
    EXPECT_EQ(nome_par[3][46], "Nome scelto dall'utente");
}

// Slots 146 and 148 name other parameters, whose rows the installation
// overwrites: it takes those slots too, so the next start finds it done and
// shows no box, though the base order holds the four abbreviations (as the
// shipped one does) and the reconciliation may not move them.
TEST_F(ParametriNrc2001, SlotOccupatiDaAltriPassanoAiParametriInstallati) {
    std::vector<std::string> base(49);
    base[45] = "PAF-NRC";
    base[46] = "P.A-NRC";
    base[47] = "P.B-NRC";
    base[48] = "kd-NRC";
    ordine_base_par_puri = ordine_di(base);
    prepara({{146, "Altro"}, {148, "Terzo"}});
    EXPECT_TRUE(scrivi_parametri_puri_nrc2001());
    db::Recordset t = feed.apri_tabella("ord_par");
    t.indice("ordine");
    for (int n = 46; n <= 49; ++n) {
        t.seek("=", 100 + n);
        EXPECT_EQ(t("parabb").testo(), base[n - 1]);
    }
    avvia();
    for (int n = 46; n <= 49; ++n) EXPECT_EQ(num_par_ord[2][n], n);
    {
        db::Recordset r = riga_pura(46);
        r.edit();
        r(0) = "Nome scelto dall'utente";
        r.update();
    }
    EXPECT_FALSE(scrivi_parametri_puri_nrc2001());
    EXPECT_EQ(riga_pura(46)(0).testo(), "Nome scelto dall'utente");
    EXPECT_TRUE(d.mostrati.empty());
}

TEST_F(ParametriNrc2001, GiaInstallatiNonCambiaNullaENonRicarica) {
    prepara({{146, "PAF-NRC"}});
    n_param_tipo[3] = 77;  // a reload would rebuild it
    esci_verifica_parametri_puri();
    EXPECT_EQ(riga_pura(46)(0).testo(), "Vecchio 46");
    EXPECT_EQ(n_param_tipo[3], 77);
    EXPECT_TRUE(d.mostrati.empty());
}

TEST_F(ParametriNrc2001, RigaMancanteFermaDopoLeRigheGiaScritteSenzaRicaricare) {
    auto puri = parametri_numerati("P", 45, 100);
    puri.erase(puri.begin() + 47);  // no row 48
    prepara({}, puri);
    n_param_tipo[3] = 77;
    d.avviso("Non posso completare la procedura perchè non si trova il numero del parametro.\r"
             "Rivedere il numer dei singoli parametri attraverso configura/nomi parametri");
    esci_verifica_parametri_puri();
    ASSERT_EQ(d.mostrati.size(), 1u);
    EXPECT_EQ(d.mostrati[0].titolo, "Messaggio");
    EXPECT_EQ(riga_pura(46)(4).testo(), "PAF-NRC");
    EXPECT_EQ(riga_pura(47)(4).testo(), "P.A-NRC");
    EXPECT_TRUE(riga_pura(49)(4).null());
    EXPECT_EQ(n_param_tipo[3], 77);
    db::Recordset t = feed.apri_tabella("ord_par");
    t.indice("parabb");
    t.seek("=", "PAF-NRC");
    EXPECT_TRUE(t.nomatch());  // so the next start tries again
}

}  // namespace
}  // namespace mangora

namespace mangora {
namespace {

// The shipped feed database made older: its order without the four
// abbreviations and its pure rows 46..49 free again.
class ParametriNrc2001Spediti : public test::AvvioSpedito {
protected:
    void togli_parametri_nrc2001() {
        db::Database feed = db::Database::apri(db_attivo);
        db::Recordset ord = feed.apri_tabella("ord_par");
        ord.indice("ordine");
        db::Recordset puri = feed.apri_tabella("param_puri");
        puri.indice("n");
        for (int n = 46; n <= 49; ++n) {
            ord.seek("=", 100 + n);
            ord.edit();
            ord("parabb") = "";
            ord.update();
            puri.seek("=", n);
            puri.edit();
            puri(0) = "Libero";
            puri(4) = db::Valore();
            puri.update();
        }
    }
    std::string nome_puro(int n) {
        tab_param[3].indice("n");
        tab_param[3].seek("=", n);
        return tab_param[3](0).testo();
    }
};

TEST_F(ParametriNrc2001Spediti, IlDatabaseSpeditoLiHaGia) {
    if (!spedito()) GTEST_SKIP() << "shipped databases not generated in this tree";
    apri_modello("BOVINI");
    esci_verifica_parametri_puri();
    EXPECT_TRUE(d.mostrati.empty());
    EXPECT_EQ(nome_puro(46), "Fatt.Tratt.Fisico NRC01");
    EXPECT_EQ(num_par_ord[2][49], 49);
}

TEST_F(ParametriNrc2001Spediti, InstallaRicaricaEAlRiavvioNonRipete) {
    if (!spedito()) GTEST_SKIP() << "shipped databases not generated in this tree";
    togli_parametri_nrc2001();
    apri_modello("BOVINI");
    ASSERT_EQ(n_param_tipo[3], 45);
    tab_ord_specie = {};

    esci_verifica_parametri_puri();
    EXPECT_TRUE(d.mostrati.empty());
    EXPECT_GT(n_param_tipo[3], 49);  // the rows after 49 are active again
    for (int n = 46; n <= 49; ++n) EXPECT_EQ(num_par_ord[2][n], n);
    EXPECT_EQ(nome_par[3][47], "PG.Fraz.A bags NRC01");
    EXPECT_TRUE(tab_ord_specie.aperto());  // the species configuration was opened again

    {
        tab_param[3].indice("n");
        tab_param[3].seek("=", 46);
        tab_param[3].edit();
        tab_param[3](0) = "Nome dell'utente";
        tab_param[3].update();
    }
    apri_modello("BOVINI");
    esci_verifica_parametri_puri();
    EXPECT_EQ(nome_puro(46), "Nome dell'utente");
    EXPECT_TRUE(d.mostrati.empty());
}

}  // namespace
}  // namespace mangora
