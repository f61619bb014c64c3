#include "requirements/caratteristiche_gruppo.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/stato.h"
#include "gruppi_prova.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "requirements/stato.h"
#include "sets/stato.h"
#include "core/stato_programma.h"

namespace mangora {
namespace {

// Every position by name.
const std::map<std::string, std::int16_t*> posizioni = {
    {"taglia", &campo_taglia}, {"stagione", &campo_stagione}, {"stabulazione", &campo_stabulazione},
    {"tecnica", &campo_tecnica_alim}, {"disponibilita", &campo_disponibilita}, {"sesso", &campo_sesso},
    {"mix", &campo_mix_comuni}, {"razza", &campo_razza}, {"parto", &campo_ordine_parto},
    {"primipare", &campo_perc_primipare}, {"peso", &campo_peso_vivo}, {"var", &campo_var_peso},
    {"giorni", &campo_giorni_lattazione}, {"latte", &campo_latte}, {"grasso", &campo_grasso_latte},
    {"proteine", &campo_proteine_latte}, {"x1", &campo_ingestione_x1}, {"x2", &campo_ingestione_x2},
    {"dim_min", &campo_dim_min}, {"dim_max", &campo_dim_max}, {"classe", &campo_classe_curva},
    {"grasso_c", &campo_grasso_curva}, {"proteine_c", &campo_proteine_curva}, {"bcs", &campo_bcs},
    {"latte_p", &campo_latte_prodotto}, {"prezzo", &campo_prezzo_latte}, {"cav1", &campo_cavalli_x1},
    {"cav2", &campo_cavalli_x2}, {"cav3", &campo_cavalli_x3}, {"cav4", &campo_cavalli_x4},
    {"cav5", &campo_cavalli_x5}};

using Attese = std::map<std::string, int>;
Attese con(Attese a, const Attese& b) {
    for (auto& [k, v] : b) a[k] = v;
    return a;
}
const Attese testo_bovini = {{"taglia", 3}, {"stagione", 4}, {"stabulazione", 5}, {"tecnica", 6},
                             {"disponibilita", 7}, {"sesso", 8}, {"mix", 9}, {"razza", 10}};
const Attese testo_altri = {{"taglia", 3}, {"stagione", 4}, {"stabulazione", 5}, {"tecnica", 6},
                            {"disponibilita", 7}, {"mix", 9}, {"razza", 8}};
const Attese b16 = {{"parto", 3}, {"primipare", 4}, {"peso", 5}, {"var", 6}, {"giorni", 7}, {"dim_min", 8},
                    {"dim_max", 9}, {"classe", 10}, {"grasso_c", 11}, {"proteine_c", 12}, {"bcs", 14}};
const Attese b27 = con(b16, {{"latte", 8}, {"grasso", 9}, {"proteine", 10}, {"x1", 11}, {"x2", 12}, {"dim_min", 13},
                             {"dim_max", 14}, {"classe", 15}, {"grasso_c", 16}, {"proteine_c", 17}, {"bcs", 20},
                             {"latte_p", 19}, {"prezzo", 21}});
const Attese e12 = con(testo_altri, {{"parto", 3}, {"primipare", 5}, {"peso", 4}, {"var", 6}, {"giorni", 7},
                                     {"latte", 8}, {"grasso", 9}});
const Attese e3 = con(e12, {{"var", 5}, {"x1", 6}, {"cav1", 6}, {"cav2", 7}, {"cav3", 8}, {"cav4", 9}, {"cav5", 10}});
const Attese ovini = con(testo_altri, {{"parto", 3}, {"primipare", 7}, {"peso", 4}, {"var", 5}, {"giorni", 6},
                                       {"latte", 7}, {"grasso", 8}, {"proteine", 9}});

// Each case starts from every position at 99: what is not assigned keeps it.
TEST(PosizCampi, PosizioniPerSpecieECategoria) {
    struct Caso {
        const char* specie;
        const char* categoria;
        Attese attese;
    };
    const Caso casi[] = {
        {"BOVINI", "1 - ", con(testo_bovini, b16)},
        {"bovini", "6 - ", con(con(testo_bovini, b16), {{"bcs", 8}})},
        {"BOVINI", "2 - ", con(testo_bovini, b27)},
        {"Bovini", "7 - ", con(con(testo_bovini, b27), {{"bcs", 11}})},
        {"BOVINI", "3 - ", con(testo_bovini, {{"parto", 3}, {"peso", 4}, {"var", 5}, {"bcs", 6}})},
        {"BOVINI", "8 - ", con(testo_bovini, {{"parto", 3}, {"peso", 4}, {"var", 5}, {"bcs", 6}})},
        {"BOVINI", "9 - Formula", con(testo_bovini, {{"parto", 3}})},
        {"SUINI", "2 - ", con(testo_altri, {{"disponibilita", 6}, {"parto", 4}, {"peso", 5}, {"var", 6},
                                             {"giorni", 7}, {"latte", 8}, {"proteine", 9}, {"x2", 3}})},
        {"EQUINI", "1 - ", e12},
        {"EQUINI", "X - ", e12},
        {"equini", "3 - ", e3},
        {"EQUINI", "6 - ", con(e3, {{"x1", 5}})},
        {"OVINI", "1 - ", ovini},
        {"OVINI", "2 - ", con(ovini, {{"x1", 7}, {"latte", 8}, {"grasso", 9}})},
        {"OVINI", "5 - ", con(ovini, {{"sesso", 8}, {"mix", 10}})},
        {"CAPRINI", "2 - ", {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.specie) + " " + c.categoria);
        for (auto& [nome, p] : posizioni) *p = 99;
        specie_attiva = c.specie;
        categoria_attiva = c.categoria;
        Posiz_campi();
        for (auto& [nome, p] : posizioni) {
            auto a = c.attese.find(nome);
            EXPECT_EQ(*p, a == c.attese.end() ? 99 : a->second) << nome;
        }
    }
    azzera_stato_requirements();
}

// From a lactating cow to a heifer only weight, its change and BCS move.
TEST(PosizCampi, DaVaccaInLattazioneAManza) {
    specie_attiva = "BOVINI";
    categoria_attiva = "2 - ";
    Posiz_campi();
    std::map<std::string, int> prima;
    for (auto& [nome, p] : posizioni) prima[nome] = *p;
    categoria_attiva = "3 - ";
    Posiz_campi();
    for (auto& [nome, p] : posizioni) {
        if (nome == "peso" || nome == "var" || nome == "bcs") continue;
        EXPECT_EQ(*p, prima[nome]) << nome;
    }
    EXPECT_EQ(campo_peso_vivo, 4);
    EXPECT_EQ(campo_var_peso, 5);
    EXPECT_EQ(campo_bcs, 6);
    azzera_stato_requirements();
}

class ChiamafabInpu : public test::GruppiProva {
protected:
    ChiamafabInpu() {
        id_gruppo_attivo = 4;
        nome_gruppo_attivo = "Fresche";
        categoria_attiva = "2 - ";
        dati_animali.fill(123);
    }
};

TEST_F(ChiamafabInpu, UnGruppoRegistratoConCampiNull) {
    registra_gruppo(4, {"Fresche", "2 - Vacche in lattazione", {}, "INVERNO"}, {12, {}, 3}, 1, {});
    testi_masc[1][0] = "riga 0";
    chiamafab_inpu();
    EXPECT_EQ(testi_masc[1][1], "Fresche");
    EXPECT_EQ(testi_masc[1][3], "");
    EXPECT_EQ(testi_masc[1][4], "INVERNO");
    EXPECT_EQ(testi_masc[1][20], "");
    EXPECT_EQ(testi_masc[1][0], "riga 0");
    EXPECT_EQ(dati_animali[1], 12);
    EXPECT_EQ(dati_animali[2], 0);
    EXPECT_EQ(dati_animali[3], 3);
    EXPECT_EQ(dati_animali[30], 0);
    EXPECT_EQ(dati_animali[0], 123);
}

// A group without its rows: the message, then the defaults of its category,
// the numbers included: never those of the group loaded before.
TEST_F(ChiamafabInpu, UnGruppoMancanteHaIValoriPredefiniti) {
    for (bool testi : {false, true}) {
        SCOPED_TRACE(testi);
        registra_gruppo(4, testi ? std::vector<db::Valore>{"Fresche", "2 - Vacche in lattazione"} : std::vector<db::Valore>{},
                        {}, 1, {});
        dati_animali.fill(123);
        gruppo_default = 0;
        d.avviso("Fresche non trovato negli archivi. Ripristino condizioni di default");
        chiamafab_inpu();
        ASSERT_TRUE(d.finiti());
        EXPECT_EQ(d.mostrati.back().titolo, "Messaggio errore");
        EXPECT_EQ(d.mostrati.back().icona, ui::Icona::esclamazione);
        EXPECT_EQ(gruppo_default, 1);
        EXPECT_EQ(masc_attiva, 1);
        EXPECT_EQ(testi_masc[1][2], "2 - Vacche in lattazione");
        EXPECT_EQ(dati_animali[1], 1);    // heads
        EXPECT_EQ(dati_animali[5], 650);  // live weight of a cow
        EXPECT_EQ(dati_animali[22], 0);   // past the last row of the category
    }
}

}  // namespace
}  // namespace mangora
