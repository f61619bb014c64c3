#pragma once
// The calculated nutritive values of the feed in the masks, from its input
// and pure values and its name and class text.

namespace mangora {

// The whole calculation: entry conditions, the steps below in order, the
// marking and the redisplay of the pure values.
void calcola();

// The steps, each on the values of the feed in the masks.
void calcola_efficacia_fisica();  // P40 from P50 by class code and name
void calcola_valori_comuni();     // C91, C76, C77, C86
void calcola_solo_minerali();     // a feed without CP, fat and fibre
void calcola_componenti();        // carbohydrate and protein fractions, amino acids, minerals
void calcola_punteggi();          // acid score C74 and silage score C75
void calcola_energia_bovini();    // digestible nutrients, C13, DE, ME, net energies
void calcola_unita_foraggere();   // gross energy, digestible OM, UFL, UFV, horse units
void calcola_energia_suini();     // pig DE, ME, NE
void calcola_pdi();               // PDIE, PDIN and digestible lysine and methionine
void marca_calcolati();           // three decimals and origin digit 1 on every calculated value

// NRC 2001 truly digestible fractions, TDN and DE at maintenance; reports its
// own failures and leaves the earlier values in place.
void energia_nrc_2001();
// Energy digestibility `de` from organic-matter digestibility `dmo` by the
// feed class; rewrites gross energy and digestible OM of silages. Reports its
// own failures; `de` keeps the value of the last step completed.
void conv_dmo_de(double dmo, double& de, double om);

// Sum of digestible fibre, protein, extract and fat, with the digestibility
// of fibre, extract and fat falling linearly with crude fibre.
double nutrienti_digeribili(double proteina_digeribile, double grassi);

// A negative acid input makes the acid score undefined: the message naming
// the value is shown and false returned, before anything is computed.
bool acidi_calcolabili();

}  // namespace mangora
