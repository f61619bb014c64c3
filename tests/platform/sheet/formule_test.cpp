// The functions users write, against the values LibreOffice Calc gives.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "platform/sheet/foglio.h"

namespace mangora::sheet {
namespace {

Valore N(double v) { return {Valore::Tipo::numero, v, {}}; }
Valore T(const char* t) { return {Valore::Tipo::testo, 0, t}; }
Valore L(bool b) { return {Valore::Tipo::logico, b ? 1.0 : 0.0, {}}; }
Valore E(const char* nome) { return {Valore::Tipo::errore, 0, nome}; }

// Data the formulas read: numbers in A, a sorted lookup table in E1:G4, a
// table keyed by text in H1:I3, a descending list in J, a row table in K1:N2.
Cartella cartella_dati() {
    Cartella c;
    c.scrivi(1, 1, 2.675);
    c.scrivi(2, 1, -7.0);
    c.scrivi(3, 1, 3.0);
    c.scrivi(4, 1, "Mais");
    c.scrivi(4, 3, 10.0);  // C4
    c.scrivi(5, 3, 20.0);
    c.scrivi(6, 3, 3.14159);
    const char* nomi[] = {"uno", "tre", "cinque", "sette"};
    for (int r = 1; r <= 4; ++r) {
        c.scrivi(r, 5, 2.0 * r - 1);  // E: 1 3 5 7
        c.scrivi(r, 6, nomi[r - 1]);
        c.scrivi(r, 7, 20.0 * r - 10);  // G: 10 30 50 70
        c.scrivi(r, 10, 50.0 - 10 * r);  // J: 40 30 20 10
        c.scrivi(1, 10 + r, double(r));  // K1:N1
        c.scrivi(2, 10 + r, std::string(1, char('a' + r - 1)));
    }
    c.scrivi(1, 8, "Fieno");
    c.scrivi(1, 9, 86.0);
    c.scrivi(2, 8, "mais");
    c.scrivi(2, 9, 88.0);
    c.scrivi(3, 8, "Orzo");
    c.scrivi(3, 9, 87.0);
    return c;
}

struct Caso {
    const char* formula;
    Valore atteso;
};

void controlla(Cartella& c, const Caso& k) {
    c.scrivi_formula(20, 1, k.formula);
    Valore v = c.valore(20, 1);
    ASSERT_EQ(v.tipo, k.atteso.tipo) << k.formula << " gave \"" << v.testo << "\" " << v.numero;
    if (v.tipo == Valore::Tipo::numero || v.tipo == Valore::Tipo::logico)
        EXPECT_NEAR(v.numero, k.atteso.numero, 1e-12 * std::max(1.0, std::fabs(k.atteso.numero))) << k.formula;
    else
        EXPECT_EQ(v.testo, k.atteso.testo) << k.formula;
}

TEST(Formule, FunzioniMatematicheComeCalc) {
    Cartella c = cartella_dati();
    const Caso casi[] = {
        {"=LN(C4)", N(std::log(10.0))},
        {"=EXP(C5/10)", N(std::exp(2.0))},
        {"=LOG(100)", N(2)},
        {"=LOG(8,2)", N(3)},
        {"=LOG10(1000)", N(3)},
        {"=POWER(2,10)", N(1024)},
        {"=SQRT(16)", N(4)},
        {"=ABS(-3)", N(3)},
        {"=PI()", N(std::numbers::pi)},
        // Half away from zero, on the number as the cell shows it: 2.675 lies below in binary.
        {"=ROUND(C6,2)", N(3.14)},
        {"=ROUND(A1,2)", N(2.68)},
        {"=ROUND(-2.5,0)", N(-3)},
        {"=ROUND(1234.5,-2)", N(1200)},
        {"=ROUND(2.5)", N(3)},
        {"=ROUNDUP(3.2,0)", N(4)},
        {"=ROUNDUP(-3.2,0)", N(-4)},
        {"=ROUNDUP(0.1*3,1)", N(0.3)},
        {"=ROUNDDOWN(-3.7,0)", N(-3)},
        {"=TRUNC(8.99,1)", N(8.9)},
        {"=TRUNC(-8.99)", N(-8)},
        {"=INT(-1.5)", N(-2)},
        {"=INT(1.5)", N(1)},
        // MOD takes the divisor's sign.
        {"=MOD(A2,A3)", N(2)},
        {"=MOD(7,-3)", N(-2)},
        {"=MOD(7.5,2)", N(1.5)},
        {"=MOD(1,0)", E("#DIV/0!")},
        // FLOOR and CEILING to a significance.
        {"=FLOOR(7,2)", N(6)},
        {"=FLOOR(-2.5,2)", N(-4)},
        {"=FLOOR(-11,-2)", N(-10)},
        {"=FLOOR(0.7,0.1)", N(0.7)},
        {"=CEILING(7,2)", N(8)},
        {"=CEILING(-2.5,2)", N(-2)},
        {"=CEILING(2.5,-2)", E("#NUM!")},
        {"=LN(0)", E("#NUM!")},
        {"=SQRT(-1)", E("#NUM!")},
        {"=LOG(10,1)", E("#DIV/0!")},
        {"=-2^2", N(4)},
        {"=2^3^2", N(64)},
        {"=50%", N(0.5)},
        {"=2+3*4", N(14)},
        {"=(2+3)*4", N(20)},
        {"=0.3-0.2-0.1", N(0)},
    };
    for (const auto& k : casi) controlla(c, k);
}

TEST(Formule, AreeLogicaTestiEdErroriComeCalc) {
    Cartella c = cartella_dati();
    const Caso casi[] = {
        // Over areas texts and empty cells are passed over.
        {"=SUM(E1:E4)", N(16)},
        {"=SUM(E1:F4)", N(16)},
        {"=SUM(E1:E4,G1,1)", N(27)},
        {"=MIN(E1:E4)", N(1)},
        {"=MAX(G1:G4)", N(70)},
        {"=MAX(F1:F4)", N(0)},
        {"=AVERAGE(E1:E4)", N(4)},
        {"=AVERAGE(B1:B4)", E("#DIV/0!")},
        {"=COUNT(E1:F4)", N(4)},
        {"=COUNTA(E1:F4)", N(8)},
        {"=COUNTA(A1:A9)", N(4)},
        // An empty cell is 0 in arithmetic and "" in text.
        {"=B1+1", N(1)},
        {"=B1", N(0)},
        {"=\"<\"&B1&\">\"", T("<>")},
        {"=\"3\"+1", N(4)},
        {"=\"abc\"+1", E("#VALUE!")},
        {"=IF(C4>5,\"alto\",\"basso\")", T("alto")},
        {"=IF(C4>50,1)", L(false)},
        {"=IF(\"x\",1,2)", E("#VALUE!")},
        {"=AND(C4>5,C5>5)", L(true)},
        {"=AND(E1:E4)", L(true)},
        {"=OR(C4>50,C5>50)", L(false)},
        {"=NOT(0)", L(true)},
        // Texts compare without regard to case; numbers sort before texts.
        {"=\"abc\"=\"ABC\"", L(true)},
        {"=\"a\"<\"B\"", L(true)},
        {"=1<\"a\"", L(true)},
        {"=0.1+0.2=0.3", L(true)},
        {"=\"a\"&\"b\"", T("ab")},
        {"=A4&\" \"&C4", T("Mais 10")},
        {"=CONCATENATE(\"x\",1.5,\"y\")", T("x1.5y")},
        {"=0.1+0.2&\"\"", T("0.3")},
        // Errors travel up until IFERROR takes them.
        {"=1/0", E("#DIV/0!")},
        {"=LN(1/0)+1", E("#DIV/0!")},
        {"=SUM(E1:E4,1/0)", E("#DIV/0!")},
        {"=IFERROR(1/0,\"x\")", T("x")},
        {"=IFERROR(C4,0)", N(10)},
        {"=IFERROR(VLOOKUP(0,E1:G4,2),-1)", N(-1)},
        {"=ISERROR(1/0)", L(true)},
        {"=ISERROR(C4)", L(false)},
        {"=ISNUMBER(C4)", L(true)},
        {"=ISNUMBER(A4)", L(false)},
        {"=ISNUMBER(1/0)", L(false)},
        {"=CHOOSE(2,\"a\",\"b\",\"c\")", T("b")},
        {"=CHOOSE(4,\"a\",\"b\")", E("#VALUE!")},
        {"=FUNZIONEIGNOTA(C4)", E("#NAME?")},
        {"=C4*nome_ignoto", E("#NAME?")},
    };
    for (const auto& k : casi) controlla(c, k);
}

TEST(Formule, RicercheComeCalc) {
    Cartella c = cartella_dati();
    const Caso casi[] = {
        // Approximate on sorted data: the last key not above the value.
        {"=VLOOKUP(4,E1:G4,3)", N(30)},
        {"=VLOOKUP(9,E1:G4,2)", T("sette")},
        {"=VLOOKUP(1,E1:G4,2,TRUE)", T("uno")},
        {"=VLOOKUP(0,E1:G4,2)", E("#N/A")},
        // Exact with 0 or FALSE; texts without regard to case.
        {"=VLOOKUP(5,$E$1:$G$4,2,0)", T("cinque")},
        {"=VLOOKUP(4,E1:G4,2,FALSE)", E("#N/A")},
        {"=VLOOKUP(\"MAIS\",H1:I3,2,0)", N(88)},
        {"=VLOOKUP(1,E1:G4,4)", E("#REF!")},
        {"=VLOOKUP(1,E1:G4,0)", E("#VALUE!")},
        {"=HLOOKUP(2.5,K1:N2,2)", T("b")},
        {"=HLOOKUP(3,K1:N2,2,0)", T("c")},
        // MATCH types 1, 0 and -1.
        {"=MATCH(4,E1:E4)", N(2)},
        {"=MATCH(4,E1:E4,1)", N(2)},
        {"=MATCH(5,E1:E4,0)", N(3)},
        {"=MATCH(\"orzo\",H1:H3,0)", N(3)},
        {"=MATCH(25,J1:J4,-1)", N(2)},
        {"=MATCH(99,E1:E4,0)", E("#N/A")},
        {"=MATCH(3,K1:N1,0)", N(3)},
        {"=INDEX(E1:G4,3,2)", T("cinque")},
        {"=INDEX(E1:E4,2)", N(3)},
        {"=INDEX(K1:N1,3)", N(3)},
        {"=SUM(INDEX(E1:G4,0,3))", N(160)},
        {"=INDEX(E1:G4,5,1)", E("#REF!")},
        {"=INDEX(G1:G4,MATCH(\"sette\",F1:F4,0))", N(70)},
        {"=SUMPRODUCT(E1:E4,G1:G4)", N(840)},
        {"=SUMPRODUCT(E1:E4,G1:G3)", E("#VALUE!")},
    };
    for (const auto& k : casi) controlla(c, k);
}

// A change reaches formulas of formulas and areas; a formula that reaches
// itself is an error value, and stops being one once the circle is broken.
TEST(Formule, RicalcoloDaCatenaAreeECircoli) {
    Cartella c;
    c.scrivi(1, 1, 2.0);
    c.scrivi_formula(1, 2, "=A1*10");
    c.scrivi_formula(1, 3, "=B1+1");
    c.scrivi_formula(5, 1, "=SUM(A1:A4)");
    c.scrivi_formula(6, 1, "=A5+C1");
    EXPECT_EQ(c.numero(6, 1), 2 + 21);
    c.scrivi(1, 1, 3.0);
    EXPECT_EQ(c.numero(1, 3), 31);
    c.scrivi(3, 1, 4.0);  // into the area
    EXPECT_EQ(c.numero(6, 1), 7 + 31);
    c.svuota(1, 1);
    EXPECT_EQ(c.numero(6, 1), 4 + 1);

    c.scrivi_formula(1, 1, "=C1");  // A1 → B1 → C1 → A1
    EXPECT_EQ(c.valore(1, 3).tipo, Valore::Tipo::errore);
    EXPECT_EQ(c.valore(6, 1).tipo, Valore::Tipo::errore);
    c.scrivi(1, 1, 1.0);
    EXPECT_EQ(c.numero(1, 3), 11);
    EXPECT_EQ(c.numero(6, 1), 5 + 11);
    // The same input written again computes from the order kept.
    for (double v : {2.0, 3.0, 2.0}) {
        c.scrivi(1, 1, v);
        EXPECT_EQ(c.numero(6, 1), v + 4 + v * 10 + 1);
    }
}

}  // namespace
}  // namespace mangora::sheet
