// The parameter catalogue of the shipped feed databases: what the parameter
// model and the calculations rely on when they address parameters by slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "data/dati_spediti.h"

namespace mangora::test {
namespace {

class Catalogo : public ::testing::TestWithParam<std::string> {
protected:
    CartellaProgramma cartella;
    db::Database d = db::Database::apri(cartella.file(GetParam()));
};

INSTANTIATE_TEST_SUITE_P(DatabaseAlimenti, Catalogo, ::testing::Values("analisi.mdb", "db-vuoto.mdb"));

// Number = ordinal = order slot: the active rows are n = 1, 2, ... in stored
// order, and ord_par holds each abbreviation at row 100 (kind - 2) + n.
TEST_P(Catalogo, NumeroOrdinaleEPostoCoincidono) {
    const std::vector<std::string> ord_par = righe_ord_par(d);
    ASSERT_EQ(ord_par.size(), 300u);
    for (int tipo = 1; tipo <= 4; ++tipo) {
        SCOPED_TRACE(tabelle_parametri[tipo]);
        const auto attivi = parametri_attivi(d, tipo);
        ASSERT_FALSE(attivi.empty());
        for (std::size_t k = 0; k < attivi.size(); ++k) {
            EXPECT_EQ(attivi[k].n, static_cast<int>(k) + 1) << attivi[k].abbr;
            if (tipo > 1) {
                EXPECT_EQ(ord_par[100 * (tipo - 2) + k], attivi[k].abbr);
            }
        }
        if (tipo == 1) {
            EXPECT_LE(attivi.size(), 50u);
            continue;
        }
        for (std::size_t s = attivi.size(); s < 100; ++s) EXPECT_EQ(ord_par[100 * (tipo - 2) + s], "") << s + 1;
        // All rows n = 1..100 exist, for the parameter wizard to fill.
        db::Recordset t = d.apri_tabella(tabelle_parametri[tipo]);
        EXPECT_EQ(t.record_count(), 100);
        t.indice("n");
        for (int n = 1; n <= 100; ++n) {
            t.seek("=", db::Valore(n));
            EXPECT_FALSE(t.nomatch()) << n;
        }
    }
}

// Abbreviations: unique (the wizard refuses one found anywhere in ord_par),
// at most 8 characters, no blanks (view-filter files are blank-separated);
// the padded form found first in the order string is the parameter's own slot.
TEST_P(Catalogo, NomiBreviUniciSenzaSpaziETrovatiAlLoroPosto) {
    std::set<std::string> visti;
    for (int tipo = 2; tipo <= 4; ++tipo) {
        const auto attivi = parametri_attivi(d, tipo);
        std::string ordine;
        for (const auto& p : attivi) ordine += (p.abbr + "        ").substr(0, 8);
        ordine.resize(800, ' ');
        for (const auto& p : attivi) {
            SCOPED_TRACE(p.abbr);
            EXPECT_FALSE(p.abbr.empty());
            EXPECT_LE(p.abbr.size(), 8u);
            EXPECT_EQ(p.abbr.find(' '), std::string::npos);
            EXPECT_TRUE(visti.insert(p.abbr).second) << "ripetuto";
            EXPECT_FALSE(p.nome.empty());
            const std::string cercato = (p.abbr + "        ").substr(0, 8);
            EXPECT_EQ(ordine.find(cercato), static_cast<std::size_t>(8 * (p.n - 1)));
        }
    }
    std::set<std::string> classe;
    for (const auto& p : parametri_attivi(d, 1)) {
        EXPECT_TRUE(classe.insert(p.abbr).second) << p.abbr;
        EXPECT_EQ(p.abbr.find(' '), std::string::npos) << p.abbr;
    }
}

// Fields the program reads by position or by name, and the indexes it sets;
// "param_class" has more than 5 fields and "Brill", "Brill-Fattore", so
// opening the database upgrades nothing.
TEST_P(Catalogo, CampiEIndiciDelleDefinizioni) {
    for (int tipo = 1; tipo <= 4; ++tipo) {
        SCOPED_TRACE(tabelle_parametri[tipo]);
        db::Recordset t = d.apri_tabella(tabelle_parametri[tipo]);
        const auto campi = nomi_campi(t);
        ASSERT_GT(campi.size(), 9u);
        EXPECT_EQ(campi[0], "nome_param");
        EXPECT_EQ(campi[1], "n");
        EXPECT_EQ(campi[4], "nome_abbr");
        EXPECT_GE(t.def_campo(4).dimensione, 10);  // "categoria" has 9 characters
        for (int k = 5; k <= 8; ++k) EXPECT_NE(t.def_campo(k).tipo, db::Tipo::Text) << k;
        std::vector<std::string> per_nome{"Brill", "Brill-Fattore", "min", "max", "maxpar", "mininp"};
        for (int k = 0; k <= 14; ++k) per_nome.push_back(std::to_string(k));
        for (int k = 1; k <= 12; ++k) per_nome.push_back("maxinp" + std::to_string(k));
        for (const auto& nome : per_nome) EXPECT_TRUE(t.ha_campo(nome)) << nome;
        EXPECT_EQ(t.def_campo(t.ordinale("Brill")).dimensione, 20);
        EXPECT_TRUE(d.esiste_indice(tabelle_parametri[tipo], "n"));
        EXPECT_TRUE(d.esiste_indice(tabelle_parametri[tipo], "nome_param"));
    }
}

// maxinp lists name other active parameters of the same kind and end at their first 0.
TEST_P(Catalogo, LimitiDerivatiNominanoParametriAttivi) {
    for (int tipo = 2; tipo <= 4; ++tipo) {
        const int attivi = static_cast<int>(parametri_attivi(d, tipo).size());
        db::Recordset t = d.apri_tabella(tabelle_parametri[tipo]);
        const int primo = t.ordinale("maxinp1");
        int riga = 0;
        for (t.move_first(); !t.eof() && riga < attivi; t.move_next(), ++riga) {
            for (int m : elenco_codici(t, primo, 12)) {
                EXPECT_GE(m, 1);
                EXPECT_LE(m, attivi);
                EXPECT_NE(m, riga + 1);
            }
            for (const char* campo : {"maxpar", "mininp"}) {
                const db::Valore v = t(campo).valore();
                if (!v.null()) {
                    EXPECT_TRUE(v.numero() >= 0 && v.numero() <= attivi) << campo;
                }
            }
        }
    }
}

// Slots that the code finds by their abbreviation.
TEST_P(Catalogo, ParametriCheIlProgrammaRiconosce) {
    struct Atteso {
        int tipo, n;
        std::string prefisso;
    };
    const std::vector<Atteso> attesi{
        {2, 6, "EUR"},       // price: never counted as missing
        {4, 90, "Cal-kl"},   // heat production: basal metabolism added
        {3, 46, "PAF-NRC"},  // its presence in ord_par marks the NRC installation done
        {3, 47, "P.A-NRC"},
        {3, 48, "P.B-NRC"},
        {3, 49, "kd-NRC"},
    };
    for (const auto& a : attesi) {
        const auto attivi = parametri_attivi(d, a.tipo);
        ASSERT_GE(static_cast<int>(attivi.size()), a.n);
        EXPECT_EQ(attivi[a.n - 1].abbr.rfind(a.prefisso, 0), 0u) << a.tipo << "/" << a.n << " " << attivi[a.n - 1].abbr;
    }
}

// Exponents that give the ration the units the models presume (kg for
// fractions of dry matter, g for protein, fat and minerals, energy as is).
TEST_P(Catalogo, EsponentiDelleUnitaDellaRazione) {
    struct Esponente {
        int tipo, n, esp_alim;
    };
    const std::vector<Esponente> attesi{
        {2, 1, -2}, {2, 2, 1},  {2, 3, 1},  {2, 5, -2}, {2, 7, -2}, {2, 10, -2}, {2, 11, -2},
        {2, 15, 1}, {2, 16, 1}, {2, 17, 1}, {4, 2, -2}, {4, 3, -2}, {4, 6, -2}, {4, 9, 0},   {4, 10, -2},
        {4, 11, 0}, {4, 94, 1}, {4, 95, 1}, {4, 96, 1},
    };
    for (const auto& e : attesi) {
        db::Recordset t = d.apri_tabella(tabelle_parametri[e.tipo]);
        t.indice("n");
        t.seek("=", db::Valore(e.n));
        ASSERT_FALSE(t.nomatch());
        EXPECT_EQ(t.leggi(5).numero(), e.esp_alim) << e.tipo << "/" << e.n;
        EXPECT_EQ(t.leggi(6).numero(), -e.esp_alim) << e.tipo << "/" << e.n;
    }
}

// Values kept per quintal ("U/q", "€/q") become totals in the ration and are
// shown per kilogram of dry matter, under the "U/kg" or "€/kg" that the
// characteristics window and the requirement masks print beside them.
TEST_P(Catalogo, ValoriAlQuintaleConcentratiAlChilo) {
    int trovati = 0;
    for (int tipo = 2; tipo <= 4; ++tipo) {
        db::Recordset t = d.apri_tabella(tabelle_parametri[tipo]);
        for (t.move_first(); !t.eof(); t.move_next()) {
            const db::Valore unita = t.leggi(2);
            if (unita.null() || (unita.testo() != "U/q" && unita.testo() != "€/q")) continue;
            ++trovati;
            SCOPED_TRACE(t.leggi(4).testo());
            EXPECT_EQ(t.leggi(5).numero(), -2);
            EXPECT_EQ(t.leggi(6).numero(), 0);
        }
    }
    EXPECT_GE(trovati, 2);
}

// The base order file agrees with the catalogue: slot k of each block is the
// abbreviation of parameter n = k of that kind, read as the program reads it.
TEST(OrdineBase, OrdParTxtConcordaConIlCatalogo) {
    CartellaProgramma cartella;
    db::Database d = db::Database::apri(cartella.file("analisi.mdb"));
    const std::vector<std::string> ord_par = righe_ord_par(d);
    std::ifstream in(cartella.file("ord_par.txt"));
    ASSERT_TRUE(in) << "manca ord_par.txt";
    std::string linea;
    for (int blocco = 0; blocco < 3; ++blocco) {
        std::string ordine;
        for (int j = 0; j < 10 && std::getline(in, linea); ++j) {
            if (!linea.empty() && linea.back() == '\r') linea.pop_back();
            if (linea.empty()) continue;  // adds nothing, as the program reads it
            linea.resize(std::max<std::size_t>(80, linea.size()), ' ');
            ordine += linea;
        }
        ordine.resize(800, ' ');
        for (int s = 0; s < 100; ++s) {
            std::string voce = ordine.substr(8 * s, 8);
            voce.erase(voce.find_last_not_of(' ') + 1);
            EXPECT_EQ(voce, ord_par[100 * blocco + s]) << "blocco " << blocco + 1 << " posto " << s + 1;
        }
    }
}

}  // namespace
}  // namespace mangora::test
