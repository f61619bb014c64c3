// Every category of every shipped species computed from its shipped
// defaults, as a new group of that category starts: no requirement, and no
// share of the dry matter (forage, fibre, ...), below zero.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "parameters/avvio_spedito.h"
#include "requirements/fabbis.h"
#include "requirements/impostazioni_gruppo.h"

namespace mangora {
namespace {

class CategorieSpedite : public test::AvvioSpedito {
protected:
    ~CategorieSpedite() override { MDIalimenti.Combo2.Clear(); }
    // The species of the shipped list, one a line.
    std::vector<std::string> specie_spedite() const {
        std::ifstream f(cartella.file("specie"));
        std::vector<std::string> specie;
        for (std::string riga; std::getline(f, riga);) {
            while (!riga.empty() && (riga.back() == '\r' || riga.back() == ' ')) riga.pop_back();
            if (!riga.empty()) specie.push_back(riga);
        }
        return specie;
    }
    // The categories the active species' table offers: the answers of its item 2.
    static std::vector<std::string> categorie() {
        db::Recordset& t = tab_fabbisogni_specie;
        t.indice("1post");
        t.seek("=", 2);
        std::vector<std::string> elenco;
        for (int k = 1; !t.nomatch() && k <= 100 && t.ha_campo("risp" + std::to_string(k)); ++k) {
            const std::string risposta = t("risp" + std::to_string(k)).testo_o_vuoto();
            if (risposta.empty()) break;
            elenco.push_back(risposta);
        }
        return elenco;
    }
    // A new group of the category: masks 1 to 3 from its defaults, then the engine.
    static void nuovo_gruppo(const std::string& categoria) {
        categoria_attiva = categoria;
        gruppo_default = 1;
        n_voci_maschera[1] = 20;
        n_voci_maschera[2] = 30;
        for (masc_attiva = 1; masc_attiva <= 3; ++masc_attiva) chiamafab(0);
        categoria_attiva = testi_masc[1][2];
        fabbis();
    }
};

TEST_F(CategorieSpedite, NessunFabbisognoNegativo) {
    const std::vector<std::string> specie = specie_spedite();
    ASSERT_FALSE(specie.empty());
    apri_modello(specie.front());
    // A group in the list: the category is the group's, not a new set's.
    MDIalimenti.Combo2.AddItem("Gruppo");
    for (const std::string& s : specie) {
        specie_attiva = s;
        Apri_conf_specie();
        const std::vector<std::string> elenco = categorie();
        EXPECT_FALSE(elenco.empty()) << s;
        for (const std::string& categoria : elenco) {
            SCOPED_TRACE(s + " " + categoria);
            nuovo_gruppo(categoria);
            ASSERT_EQ(categoria_attiva, categoria);
            for (int r = 1; r <= n_param_raz; ++r)
                for (int v : {1, 2})
                    EXPECT_GE(fabb_alternativi[v][r], 0)
                        << nome_breve_par[tipo_par_raz[r]][slot_par_raz[r]] << " (versione " << v << ")";
        }
    }
}

}  // namespace
}  // namespace mangora
