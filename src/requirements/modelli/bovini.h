#pragma once
// The cattle model's notation and shared terms, and its category models.
#include <array>
#include <string>

#include "requirements/modelli/modelli.h"

namespace mangora::bovini {

struct Bovino {
    // The group's items.
    double W = 0, BCS = 0, G = 0, A = 0, T = 0, M = 0, F = 0, P = 0, Pr = 0, X1 = 0, X2 = 0;
    std::string stabulazione, stagione, tecnica, taglia, razza, disponibilita;  // upper case

    double fatt_mantenimento = 1, fatt_ingestione = 1;
    double crescita_nel = 0, crescita_tdn = 0, crescita_em = 0, crescita_uf = 0, crescita_pd = 0, crescita_pm = 0;
    double crescita_ufl = 0, crescita_pdi = 0;
    double var_peso_uf = 0, var_peso_nel = 0, var_peso_tdn = 0, var_peso_em = 0, var_peso_ufl = 0, var_peso_pd = 0,
           var_peso_pdi = 0;
    double pn_desquamazione = 0, pm_desquamazione = 0, pn_urinaria = 0, pm_urinaria = 0;

    // What the category model leaves for the common rows: the value of each
    // code it computes one for (0 = none), the crude protein and the
    // endogenous protein.
    std::array<double, 201> valore{};
    double pg_fabbisogno = 0;
    double pm_endogena = 0;

    // W corrected to condition score 3; fat-corrected milk.
    double peso_corretto() const;
    double latte_corretto() const { return (0.4 + 0.15 * F) * M; }
    bool unifeed() const { return tecnica.starts_with("UNIFEED"); }
};

// Steps shared by the categories: the activity factors of housing and
// season; the growth allowances of young cows (a share of the maintenance
// energy from the 80th day on, and the age terms of the feed-unit and PDI
// systems).
void fattori_attivita(Bovino& b);
void quote_crescita(Bovino& b);

// Categories 1 and 6: cows in gestation without milk.
void vacche_asciutte(Bovino& b);
// Categories 2 and 7: lactating cows. The intake estimate of category 2
// (before the unifeed and activity factors), which needs milk, the second
// regressor and the days above 0: false, with a message naming what is
// missing, when they are not.
bool ingestione_calcolabile(const Bovino& b);
double ingestione_lattazione(const Bovino& b);
void vacche_lattazione(Bovino& b, bool aa_bypass);
// Categories 3 and 4: heifers; 5: beef cattle. False, with a message, for a
// weight loss, which the growth relations cannot take.
bool manze(Bovino& b);
bool bovini_carne(Bovino& b);
bool incremento_calcolabile(const Bovino& b);

// The heifers' energy relations (Mcal/day, Mcal/kg DM) by weight, gain and
// breed size text (upper case).
struct EnergiaManze {
    double Ng, Wm, r, X, Cm, Cg;
};
EnergiaManze energia_manze(double W, double G, const std::string& taglia);

// The crude-protein requirement raised to `g_per_kg` grams per kg of DM.
void minimo_proteina(Bovino& b, double g_per_kg);

}  // namespace mangora::bovini
