// Cattle requirement model: the activity factors of housing and season, the
// allowances for growth and for the change of weight, the maintenance
// protein, the category models and the rows all categories fill alike.
#include "requirements/modelli/bovini.h"

#include <cmath>

#include "core/avvisi.h"
#include "platform/numeri.h"
#include "requirements/modelli/fabbisogni.h"
#include "requirements/stato.h"

namespace mangora {

using namespace fabbisogni;

namespace bovini {

// Score 3 makes the divisor 1 and leaves W unchanged; each further point adds 0.137 to it. W = 600
// at score 4 gives 600 / 1.137, about 528.
double Bovino::peso_corretto() const { return dividi(W, (BCS - 3) * 0.137 + 1); }

// The floor reads R(1), so the intake must be final before the call. With R(1) = 8 and 120 g per
// kg, a requirement of 900 becomes 960.
void minimo_proteina(Bovino& b, double g_per_kg) {
    const float minimo = singola(g_per_kg * R(1));
    if (b.pg_fabbisogno < minimo) b.pg_fabbisogno = g_per_kg * R(1);
}

// Zero passes. A negative gain is refused because the growth relations raise G to fractional
// powers, which have no real value for a negative base.
bool incremento_calcolabile(const Bovino& b) {
    if (b.G >= 0) return true;
    avviso("La variazione di peso giornaliera del gruppo è negativa: i fabbisogni di accrescimento richiedono un "
           "incremento di 0 o maggiore.",
           "Fabbisogni");
    return false;
}

// Both factors start at 1 and stay there for every combination not listed, such as "LIBERA"
// outside winter.
void fattori_attivita(Bovino& b) {
    const bool inverno = b.stagione == "INVERNO";
    auto imposta = [&b](double mantenimento, double ingestione) {
        b.fatt_mantenimento = mantenimento;
        b.fatt_ingestione = ingestione;
    };
    if (b.stabulazione.starts_with("LIBERA") && inverno) imposta(1.1, 1.03);
    else if (b.stabulazione.starts_with("PASCOLO NON TURNATO")) inverno ? imposta(1.4, 1.1) : imposta(1.3, 1.08);
    else if (b.stabulazione.starts_with("PASCOLO TURNATO")) inverno ? imposta(1.3, 1.08) : imposta(1.2, 1.05);
}

namespace {

// The share s is scaled by the activity factor, so fattori_attivita must have run; uf, pd and pm
// are fixed amounts that housing and season do not change.
void crescita(Bovino& b, double s, double uf, double pd, double pm) {
    const double f = s * b.fatt_mantenimento;
    b.crescita_nel = f * 0.08 * potenza(b.W, 0.75);
    b.crescita_tdn = f * 0.0352 * potenza(b.W, 0.75);
    b.crescita_em = f * (potenza(b.W, 0.73) * 0.36 / 0.782 * 1.05);
    b.crescita_uf = uf;
    b.crescita_pd = pd;
    b.crescita_pm = pm;
}

}  // namespace

void quote_crescita(Bovino& b) {
    const double A = b.A;
    if (A >= 2 && A <= 3) {
        if (b.T < 80) return;
        crescita(b, 0.2, 1, 120, 130);
    } else if (A > 3 && A < 5) {
        if (b.T < 80) return;
        crescita(b, 0.1, 0.5, 60, 75);
    }
    // Both lines would reach zero at A = 6 but are cut at 5; A = 4 gives 0.7 and 56. Below A = 2
    // they apply whatever T is, as the day test belongs to the branches above.
    if (A < 5) {
        b.crescita_ufl = 2.1 - 0.35 * A;
        b.crescita_pdi = 168 - 28 * A;
    }
}

namespace {

Bovino leggi_gruppo() {
    Bovino b;
    b.W = N(campo_peso_vivo);
    b.BCS = N(campo_bcs);
    b.G = N(campo_var_peso);
    b.A = N(campo_ordine_parto);
    b.T = N(campo_giorni_lattazione);
    b.M = N(campo_latte);
    b.F = N(campo_grasso_latte);
    b.P = N(campo_proteine_latte);
    b.Pr = N(campo_perc_primipare);
    b.X1 = N(campo_ingestione_x1);
    b.X2 = N(campo_ingestione_x2);
    b.stabulazione = T(campo_stabulazione);
    b.stagione = T(campo_stagione);
    b.tecnica = T(campo_tecnica_alim);
    b.taglia = T(campo_taglia);
    b.razza = T(campo_razza);
    b.disponibilita = T(campo_disponibilita);
    return b;
}

// A loss gives negative terms, which credit energy, and leaves the two protein terms at 0; a gain
// uses its own coefficients. For the net energy term, 0.5 lost gives -2.46 and 0.5 gained gives
// 2.555.
void variazione_peso(Bovino& b) {
    const double g = std::fabs(b.G);
    if (b.G < 0) {
        b.var_peso_uf = -3 * g;
        b.var_peso_nel = -4.92 * g;
        b.var_peso_tdn = -2.17 * g;
        b.var_peso_em = -26.5 * g;
        b.var_peso_ufl = -3 * g;
    } else if (b.G > 0) {
        b.var_peso_uf = 3.5 * g;
        b.var_peso_nel = 5.11 * g;
        b.var_peso_tdn = 2.26 * g;
        b.var_peso_em = 34 * g;
        b.var_peso_ufl = 3.4 * g;
        b.var_peso_pd = 300 * g;
        b.var_peso_pdi = 310 * g;
    }
}

void proteine_mantenimento(Bovino& b) {
    b.pn_desquamazione = 0.2 * potenza(b.W, 0.67);
    b.pm_desquamazione = 0.3 * potenza(b.W, 0.6);
    b.pn_urinaria = 2.75 * potenza(b.W, 0.5);
    b.pm_urinaria = 4.1 * potenza(b.W, 0.5);
}

// Values go into b.valore when righe_comuni copies that code to R later, since a direct write to R
// would be overwritten there. Codes 15 and 16 are left to the category model.
void minerali_manze_carne(Bovino& b) {
    const double DM = R(1);
    b.valore[17] = 1.8 * DM;
    b.valore[18] = 1.8 * DM;
    b.valore[22] = 10 * DM;
    b.valore[23] = 40 * DM;
    b.valore[24] = 55 * DM;
    per_ss({{26, 1.2}, {27, 0.25}, {28, 0.15}});
    b.valore[29] = 60;
    b.valore[30] = 10;
    b.valore[31] = 250;
}

void righe_comuni(const Bovino& b, char categoria) {
    for (int c : {29, 30, 31}) R(c) = b.valore[c];
    const double DM = R(1);
    // The category model must already have set R(1), R(102) and R(121). The guard prevents a
    // division by a zero intake; without intake the rows inside keep their earlier contents.
    if (DM > 0) {
        const double f = R(102) / DM;
        R(106) = (0.0048 - 0.0014 * f) * R(121);
        R(105) = R(106) / 1.1;
        R(11) = (0.75 - 0.3 * f) * R(106);
        R(10) = 0.1 * R(106);
        R(3) = 30 * DM;
        R(101) = 1.5 * R(105);
        if (b.pg_fabbisogno > 0) {
            const double quota = R(121) / b.pg_fabbisogno > 0.3 ? b.pg_fabbisogno * 0.3 : R(121) * 0.5;
            R(118) = quota * 0.2;
            R(117) = quota * 0.8;
        }
        // With f = 0.5 the share is 0.48 - 0.4 * 0.3 = 0.36 of DM, and 0.414 for categories 1 and
        // 6.
        double ndf = (0.48 - (0.9 - f) * 0.3) * DM;
        if (categoria == '1' || categoria == '6') ndf *= 1.15;
        R(7) = ndf;
        R(103) = 0.65 * R(7);
    }
    R(2) = b.pg_fabbisogno;
    // The floor of 100 g per kg of DM acts on the shown row only; the split into codes 117 and 118
    // above used the protein before it.
    if (singola(100 * DM) > R(2)) R(2) = 100 * DM;
    // A code the model left at 0 is written as 0, clearing any earlier figure.
    for (int c : {116, 4, 113, 114, 112, 111, 110, 15, 16, 17, 18, 22, 23, 24}) R(c) = b.valore[c];
    R(127) = b.valore[127];
    R(128) = b.valore[127];
    per_ss({{19, 12}, {20, 2.5}, {25, 50}});
    R(177) = R(11) + R(10);
    R(186) = R(118) + R(117);
    R(178) = R(103);
    R(109) = 4.4 * R(110);
}

}  // namespace
}  // namespace bovini

double modello_bovini(bool aa_bypass) {
    using namespace bovini;
    Bovino b = leggi_gruppo();
    fattori_attivita(b);
    const char c = cifra_categoria();
    if (c == '2') {
        if (!ingestione_calcolabile(b)) return 0;
        // Category 2 needs its estimate here, before the two corrections below: 20 kg without
        // unifeed and with an activity factor of 1.1 becomes 21.34.
        R(1) = ingestione_lattazione(b);
    }
    if (!b.unifeed()) R(1) = R(1) * 0.97;
    R(1) = R(1) * b.fatt_ingestione;
    quote_crescita(b);
    variazione_peso(b);
    proteine_mantenimento(b);

    if (c == '1' || c == '6') {
        vacche_asciutte(b);
    } else {
        if ((c == '3' || c == '4') && !manze(b)) return 0;
        if (c == '5' && !bovini_carne(b)) return 0;
        // Category 3 takes neither branch and returns after manze, without the common rows.
        if (c == '4' || c == '5') minerali_manze_carne(b);
        else if (c == '2' || c == '7') vacche_lattazione(b, aa_bypass);
        else return b.pm_endogena;
    }
    righe_comuni(b, c);
    Energia_nrc();
    return b.pm_endogena;
}

}  // namespace mangora
