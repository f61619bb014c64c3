// NRC relations of cattle: intake discount, lactation energy, protein,
// heifer growth and the protein recalculation from the supplies.
#include <cmath>

#include "gruppo.h"
#include "models/stato.h"

namespace mangora::test {
namespace {

TEST(CalcolaDiscount, SogliaDi60EDiscountPerLivelloDiAssunzione) {
    struct Caso {
        double tdn, assunzione, atteso;
    } casi[] = {
        {59.9, 3, 1},
        {75, 3, (75 - 6.4) / 75},
        {61, 3, 60.0 / 61},   // D = 1.36 would take it below 60: held at 60
        {60, 3, (60 - 1.0) / 60},  // exactly 60: no hold at 60
        {75, 0.5, 1},         // intake below maintenance: no discount
    };
    for (const auto& c : casi) EXPECT_NEAR(Calcola_discount(c.tdn, c.assunzione), c.atteso, 1e-12) << c.tdn;
}

class EnergiaNrc : public Gruppo {
protected:
    EnergiaNrc() {
        gruppo("BOVINI", "2 - Vacche in lattazione");
        numero(campo_peso_vivo, 600);
        numero(campo_ordine_parto, 5);
        numero(campo_grasso_latte, F);
        numero(campo_proteine_latte, P);
    }
    // The energy density of the diet, from TDN and NEl with no weight change
    // and no pregnancy: TDN = (c + 0.12) / 2.45 × NEl / c.
    static double densita() { return 0.12 / (2.45 * R(110) / R(112) - 1); }
    static constexpr double F = 3.5, P = 3.2;
    const double e = 0.0929 * F + 0.0547 * (P * 0.95 / 0.93) + 0.192;  // at 600 kg the scale is 1
    const double T10 = 10 * e / 0.74, T40 = 40 * e / 0.74;
};

TEST_F(EnergiaNrc, DensitaPerLatteESoglieT10T40) {
    struct Caso {
        double latte, densita;
    } casi[] = {
        {0, 1.25},
        {T10 - 0.01, 1.42},
        {T10 + 0.5, 1.42 + 0.01 * 0.5 * e / 0.74},
        {T40 - 0.01, 1.42 + 0.01 * (T40 - 0.01 - T10) * e / 0.74},
        {T40 + 0.01, 1.72},
    };
    for (const auto& c : casi) {
        numero(campo_latte, c.latte);
        Energia_nrc();
        EXPECT_NEAR(densita(), c.densita, 2e-4) << c.latte;
        EXPECT_NEAR(R(109), 4.409 * R(110), 1e-3);
    }
}

TEST_F(EnergiaNrc, GravidanzaDopoIl210Giorno) {
    numero(campo_latte, 20);
    numero(campo_giorni_lattazione, 210);
    Energia_nrc();
    const double nel_210 = R(112), tdn_210 = R(110);
    numero(campo_giorni_lattazione, 211);
    Energia_nrc();
    const double W75 = std::pow(600, 0.75);
    EXPECT_NEAR(R(112) - nel_210, 0.024 * W75, 1e-4);
    EXPECT_NEAR(R(110) - tdn_210, 0.0106 * W75, 1e-4);
}

TEST_F(EnergiaNrc, VacheAsciutteSenzaVociDiLatte) {
    // The milk rows hold another category's values; the dry cow has none.
    numero(8, 30);
    numero(9, 4);
    numero(10, 3.4);
    gruppo("BOVINI", "1 - Vacche in asciutta");
    campo_latte = 8, campo_grasso_latte = 9, campo_proteine_latte = 10;
    numero(campo_peso_vivo, 600);
    numero(campo_ordine_parto, 5);
    Energia_nrc();
    EXPECT_NEAR(R(112), 0.08 * std::pow(600, 0.75), 1e-4);
    EXPECT_NEAR(densita(), 1.25, 2e-4);
}

TEST_F(EnergiaNrc, SoloBoviniScrittoComeTaleECategorieConModello) {
    numero(campo_latte, 20);
    for (const char* c : {"3 - Manze", "4 - Manze", "5 - Vitelloni", "8 - Altro"}) {
        categoria_attiva = c;
        Energia_nrc();
        EXPECT_EQ(R(112), 0) << c;
    }
    categoria_attiva = "2 - Vacche";
    specie_attiva = "Bovini";
    Energia_nrc();
    EXPECT_EQ(R(112), 0);
}

TEST_F(EnergiaNrc, PesoNegativoSegnalatoConIlSuoNome) {
    numero(campo_peso_vivo, -1);
    dialoghi.avviso("Errore nella sub Energia_nrc\r5");
    Energia_nrc();
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_EQ(R(112), 0);
}

class ProteinaNrc : public Gruppo {
protected:
    ProteinaNrc() {
        gruppo("BOVINI", "2 - Vacche");
        p.proteina_latte = 670;
        p.pn_gravidanza = 33;
        p.pm_endogena = 100;
    }
    ProteineNrc p;
};

TEST_F(ProteinaNrc, CasoCalcolato) {
    // B = 0.64 × 130 × 5 = 416; faecal 300 − 0.5 × (520 − 416) = 248;
    // MP = 248 + 670 / 0.67 + 33 / 0.33 = 1348.
    valori_masc[3][1] = 10;
    const double pg = fabb_pgnrc(p, 5);
    EXPECT_NEAR(R(187), 1348, 1e-3);
    EXPECT_NEAR(R(188), 703, 1e-3);
    EXPECT_NEAR(R(121), 764.7, 1e-3);
    EXPECT_NEAR(R(122), (1348 - 416 - 67) / 0.75, 1e-3);
    EXPECT_NEAR(pg, R(121) + R(122), 1e-9);
}

TEST_F(ProteinaNrc, CodiciFuoriListaLettiDaQuantoCalcolato) {
    valori_masc[3][1] = 10;
    fuori_lista(121);
    fuori_lista(122);
    EXPECT_NEAR(fabb_pgnrc(p, 5), 764.7 + (1348 - 416 - 67) / 0.75, 1e-3);
    EXPECT_EQ(valori_masc[3][0], 0);
}

TEST_F(ProteinaNrc, RicalcoloDagliApportiConRapportoPmRup) {
    apporti[1] = 10;
    apporti[110] = 5;
    Fabb_pgnrc_ricalc(p);
    EXPECT_EQ(rapporto_pm_rup, 0.75);
    EXPECT_FLOAT_EQ(fabbisogni_ricalc[122], (1348 - 416 - 67) / 0.75);
    EXPECT_EQ(fabbisogni_ricalc[2], fabbisogni_ricalc[122] + fabbisogni_ricalc[121]);
    EXPECT_FLOAT_EQ(fabbisogni_ricalc[121], 764.7);
    rapporto_pm_rup = 0.8;
    Fabb_pgnrc_ricalc(p);
    EXPECT_FLOAT_EQ(fabbisogni_ricalc[122], (1348 - 416 - 67) / 0.8);
    EXPECT_EQ(R(122), 0);  // the requirement column is not touched
}

class Manze : public Gruppo {
protected:
    Manze() { gruppo("BOVINI", "4 - Manze"); }
};

TEST_F(Manze, SenzaIncrementoNessunaCrescita) {
    numero(campo_peso_vivo, 300);
    const CrescitaManze c = fabb_manze();
    EXPECT_EQ(R(171), 0);
    EXPECT_EQ(c.pn_crescita, 0);
    EXPECT_EQ(c.pm_crescita, 0);
}

TEST_F(Manze, EfficienzaSopraIlPesoDiRiferimento) {
    struct Caso {
        double peso, efficienza;
    } casi[] = {
        {650, (83.4 - 0.114 * 478) / 100},  // EQSBW 478: the relation still applies
        {700, 0.28908},
    };
    numero(campo_var_peso, 0.8);
    for (const auto& c : casi) {
        numero(campo_peso_vivo, c.peso);
        const CrescitaManze g = fabb_manze();
        EXPECT_GT(g.pn_crescita, 0);
        EXPECT_NEAR(g.pn_crescita / g.pm_crescita, c.efficienza, 1e-12) << c.peso;
    }
}

}  // namespace
}  // namespace mangora::test
