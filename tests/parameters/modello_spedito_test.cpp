// The shipped feed database builds a complete parameter model for every
// shipped species, category and profile.
#include <set>

#include "avvio_spedito.h"
#include "parameters/lista_razione.h"
#include "platform/file_testo.h"

namespace mangora {
namespace {

using namespace test;

// Order slots to which the shipped data give a meaning, per kind 2..4.
std::set<int> slot_con_significato(int tipo) {
    std::set<int> s;
    auto intervallo = [&](int da, int a) {
        for (int i = da; i <= a; ++i) s.insert(i);
    };
    if (tipo == 2) {
        intervallo(1, 13);
        intervallo(15, 42);
        intervallo(44, 47);
        s.insert({52, 53});
    } else if (tipo == 3) {
        intervallo(1, 9);
        s.insert(14);
        intervallo(17, 24);
        intervallo(26, 37);
        intervallo(40, 58);
    } else {
        intervallo(1, 28);
        intervallo(31, 33);
        intervallo(39, 41);
        intervallo(47, 50);
        intervallo(55, 96);
    }
    return s;
}

std::vector<std::string> specie_spedite(const std::string& file) {
    std::vector<std::string> specie;
    FileTesto f(file);
    while (!f.eof())
        if (auto s = f.voce(); !s.empty()) specie.push_back(s);
    return specie;
}

std::vector<std::string> profili(db::Recordset& ord_specie) {
    std::set<std::string> visti;
    std::vector<std::string> r;
    for (ord_specie.indice(""), ord_specie.move_first(); !ord_specie.eof(); ord_specie.move_next()) {
        std::string nome = ord_specie("nome").testo_o_vuoto();
        if (nome != "Tempor" && visti.insert(nome).second) r.push_back(nome);
    }
    return r;
}

class ModelloSpedito : public AvvioSpedito {};

TEST_F(ModelloSpedito, OgniSpecieCategoriaEProfiloHaUnModelloCompleto) {
    if (!spedito()) GTEST_SKIP() << "shipped databases not generated in this tree";
    const auto specie = specie_spedite(cartella.file("specie"));
    ASSERT_FALSE(specie.empty());
    for (const auto& sp : specie) {
        SCOPED_TRACE(sp);
        apri_modello(sp);
        ASSERT_TRUE(d.mostrati.empty()) << d.mostrati[0].testo;

        for (int k = 2; k <= 4; ++k)
            for (int s : slot_con_significato(k)) {
                EXPECT_EQ(num_par_ord[k - 1][s], s) << "tipo " << k << " slot " << s;
                EXPECT_EQ(campo_dati_par[k][s], s) << "tipo " << k << " slot " << s;
                EXPECT_NE(nome_breve_par[k][s], std::string(8, ' ')) << "tipo " << k << " slot " << s;
            }

        const auto elenco_profili = profili(tab_ord_specie);
        ASSERT_FALSE(elenco_profili.empty());
        for (const auto& profilo : elenco_profili)
            for (int categoria = 1; categoria <= 9; ++categoria) {
                SCOPED_TRACE(profilo + " categoria " + std::to_string(categoria));
                tecnico_attivo = profilo;
                ord_par_raz(std::to_string(categoria), 1, "ordine");
                ASSERT_TRUE(d.mostrati.empty()) << d.mostrati[0].testo;
                ASSERT_GE(n_param_raz, 2);
                // Dry matter first, the price second.
                EXPECT_EQ(tipo_par_raz[1], 2);
                EXPECT_EQ(slot_par_raz[1], 1);
                EXPECT_EQ(tipo_par_raz[2], 2);
                EXPECT_EQ(slot_par_raz[2], 6);
                EXPECT_EQ(riga_par_ottimizzazione, 2);
                // Every row of the list is reached by its own code.
                for (int r = 1; r <= n_param_raz; ++r) {
                    int codice = (tipo_par_raz[r] == 4 ? 100 : 0) + slot_par_raz[r];
                    EXPECT_EQ(pos_par_raz[codice], r) << "riga " << r;
                }
                // Every active input and calculated parameter has a row, none twice.
                EXPECT_EQ(n_righe_par_raz, n_param_tipo[2] + n_param_tipo[4]);
                for (int k : {2, 4})
                    for (int n = 1; n <= n_param_tipo[k]; ++n)
                        EXPECT_NE(pos_par_raz[(k == 4 ? 100 : 0) + n], 0) << "tipo " << k << " n " << n;
                EXPECT_EQ(rapporto_righe_indicatori[8].substr(0, 4), "007-");
            }
    }
}

}  // namespace
}  // namespace mangora
