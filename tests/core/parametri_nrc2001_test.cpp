#include "core/parametri_nrc2001.h"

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

TEST_F(ParametriNrc2001, SlotOccupatoDaAltroNonVieneToccato) {
    prepara({{146, "Altro"}});
    EXPECT_TRUE(scrivi_parametri_puri_nrc2001());
    db::Recordset t = feed.apri_tabella("ord_par");
    t.indice("ordine");
    t.seek("=", 146);
    EXPECT_EQ(t("parabb").testo(), "Altro");
    scrittura_foglio(d);
    avvia();  // the reload's reconciliation gives the slot to parameter 46
    t.seek("=", 146);
    EXPECT_EQ(t("parabb").testo_o_vuoto().substr(0, 7), "PAF-NRC");
    t.seek("=", 147);
    EXPECT_EQ(t("parabb").testo(), "P.A-NRC");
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
