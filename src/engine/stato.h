#pragma once
// Shared state of the ration engine.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/ui/griglia.h"

namespace mangora {

// Feed slots 0..230 (feeds 1..n ≤ 200, mix k at n + k, its forage values at
// n + 10 + k) and ration positions 0..230 (the list ≤ 200 plus the model
// rows that the loader and the nutrition models write after it).
inline constexpr int ultimo_slot = 230;
inline constexpr int ultima_posizione = 230;
template <class T>
using PerSlot = std::array<T, ultimo_slot + 1>;
template <class T>
using PerPosizione = std::array<T, ultima_posizione + 1>;

// Category text of the active group; its first character is the category digit.
inline std::string categoria_attiva;

// The plain states of the controls the engine reads, named after the
// controls; the windows mirror them both ways. Column 4 of the indicator
// grid is `rapporto_righe_indicatori` (ration_view/stato.h).
struct VistaRazione {
    struct Maschera {  // the ration mask, finestre_maschera(2)
        bool GroupPush3D1 = false;  // down: quantities on dry matter
        bool GroupPush3D2 = false;  // down: kilograms, up: percent
        bool GroupPush3D3 = false;  // down: the limits view
        bool GroupPush3D4 = false;  // down: the maximum limits
        bool GroupPush3D6 = false;  // down: the total-quantities view
        bool GroupPush3D7 = false;  // down: feeds with no quantity hidden
        bool GroupPush3D8 = false;  // down: feeds the group does not use hidden
        bool GroupPush3D9 = false;  // down: feeds kept sorted by quantity
        std::string Label42;        // caption of the quantity column
        std::string Text42;         // extra rations beyond the heads present
    } maschera;
    std::array<std::string, 6> Label41;  // caption strip of each mask window
    bool Text1_fuoco = false;            // the ration mask's first row box has the focus
    struct Grafico {  // the ration characteristics window
        bool GroupPush3D4 = false;   // theoretical requirements
        bool GroupPush3D5 = false;   // minimum requirements
        bool GroupPush3D6 = false;   // maximum requirements
        bool GroupPush3D9 = false;   // totals
        bool GroupPush3D10 = false;  // the complete ration with a mix active
        bool GroupPush3D11 = false;  // the 'ad hoc' concentrate's requirements
        bool GroupPush3D12 = false;  // the complete ration while a mix is under edit
        bool GroupPush3D13 = false;  // CNCPS
        bool GroupPush3D2 = false;   // rows as ratios to their reference parameter
        bool GroupPush3D3 = false;   // forage supply as a share
        bool GroupPush3D7 = false;   // percent of the dry matter
        bool GroupPush3D8 = false;   // percent of the ration as fed
        bool GroupPush3D15 = false;  // amino acids in percent of lysine
        bool GroupPush3D14 = false;  // the result grid shown over the window
        bool SSRibbon1 = false;      // traditional model
        bool SSRibbon2 = false;      // NRC
        std::string Combo2 = "Delta";
        std::string Combo1 = "Feci-g";  // the kind of excretion shown
        // Indicator grid Grid2, rows 0..29, columns 0..3 (see rapporto_righe_indicatori).
        std::array<std::array<std::string, 4>, 30> Grid2;
    } grafico;
    struct Mdi {  // the main window
        bool GroupPush3D3 = false;  // down: the ration's quantities are stored
        bool GroupPush3D4 = false;  // down: mix compositions and 'ad hoc' results are stored
        bool GroupPush3D7 = false;  // down: quantities per group
        bool aa_tot_byp = false;    // menu check: by-pass amino acids
        bool Stampa_certificato = true;  // menu item enabled
        std::string Command5, Command6;  // panel captions
        bool clessidra = false;          // hourglass pointer
    } mdi;
};
inline VistaRazione vista;

// Supplies of the active ration (or of the mix under edit) per head and day,
// per ration position; position 1 is the kg of dry matter, the positions
// after n_param_raz the model rows.
inline PerPosizione<double> apporti{};
// The requirement of the active group in the view shown, by the same
// positions (1 = kg of dry matter); single, as the set stores it.
inline std::array<float, 211> fabbisogni_attivi{};
// The part of each supply that comes from forages, and the excretion rows
// that the models fill.
inline PerPosizione<double> apporti_foraggi{};
inline PerPosizione<double> escrezione_feci{};
inline PerPosizione<double> escrezione_urine{};
// The excretion of the kind chosen above the window's excretion column.
inline PerPosizione<double> escrezione_vista{};
// Base ration: the supplies of the ration's own feeds, without any mix.
inline PerPosizione<double> apporti_base{};
inline PerPosizione<double> apporti_base_foraggi{};

// Value of ration position j in feed slot i, per kg of dry matter in the
// ration unit; position 1 is the dry-matter fraction (single).
inline std::array<PerPosizione<float>, ultimo_slot + 1> valori_alimenti{};
// Quantities per slot: as fed (as typed) and on dry matter (single); the
// kilograms of each feed that reach the ration through the mixes.
inline PerSlot<double> kg_tq{};
inline PerSlot<float> kg_ss{};
inline PerSlot<float> kg_da_mix{};

// Totals of the quantities: scratch results, recomputed before use.
inline double tot_kg_tq = 0, tot_kg_ss = 0, tot_kg_tq_mix = 0, tot_kg_tq_base = 0;
inline double ss_totale_mix = 0;  // dry matter of the ration with its mixes
inline double divisore_apporti = 0;  // divisor of the shown supplies of a mix

// Input modes: 1 kg DM, 2 kg as fed, 3 % DM, 4 % as fed.
inline float modo_quantita_raz = 2, modo_quantita_mix = 2;
inline float modo_quantita_vecchio = 0, modo_quantita_nuovo = 0;

// Selection: the mix left out of the mix supplies (0 none), the stored
// active mix, the limit rows ("" / "min " / "max ", 0 / 1 / 2), the head
// multiplier (1 per head, the head count per group).
inline int mix_escluso = 0;
inline float mix_attivo_salvato = 0;
inline std::string prefisso_limiti;
inline int variante_limiti = 0;
inline double moltiplicatore_capi = 1;
// Run flags: the base-ration sum, the mask rebuild, the activation's recall of the mixes.
inline int solo_somma = 0;
inline float masc_in_costruzione = 0;
inline int richiamo_mix_in_corso = 0;
inline float avviso_cornell = 0, avviso_nrc = 0;
// The model whose results the supplies of the last ration calculation hold.
// A supply that only a model computes, and the indicators drawn from the
// models, count only while it is not `nessuno`: a switch down does not mean
// that its model ran to the end.
enum class Modello { nessuno, cncps, nrc };
inline Modello modello_calcolato = Modello::nessuno;
// 1 while the optimiser's run fills the characteristics window's result
// grid (grafico.Grid1): the models then leave that grid alone.
inline std::int16_t griglia_occupata = 0;

// Display order of the ration mask: item k → slot (feeds, then the ten mixes).
inline std::array<std::int16_t, 221> ordine_vis{};
inline std::int16_t n_righe_vis = 0;

// Feed values of the set: inclusion limits (% of the DM intake), missing
// values per position and per feed (school bits 2, 4, 8), the basal-metabolism row.
inline PerSlot<float> lim_min_alim{};
inline PerSlot<float> lim_max_alim{};
inline PerPosizione<std::int16_t> par_dato_mancante{};
inline PerSlot<std::int16_t> dati_mancanti_alim{};
inline int riga_cal_kl = 0;

// Tolerated deficit and excess per ration position (%), share of each feed
// category 1..14 in the ration's dry matter (%).
inline std::array<float, 201> toll_min{};
inline std::array<float, 201> toll_max{};
inline std::array<std::int16_t, 15> perc_min_categoria{};
inline std::array<std::int16_t, 15> perc_max_categoria{};

// Requirements of the active group: the key of the last load, the DM intake
// of the theoretical requirements, the edited-not-stored flag, the group's
// live weight and herd milk values.
inline float chiave_fabcalc = 0;
inline double ss_fabbisogno = 0;
inline int fabbisogni_modificati = 0;
inline double peso_vivo_gruppo = 0;
inline double produzione_latte_mandria = 0, grasso_latte_mandria = 0, proteine_latte_mandria = 0;

// Procedures of other subsystems; each call does nothing until its owner
// installs it (collega_sottosistemi): the active group and mix of
// "generale", the requirement engine, the nutrition models, the
// characteristics window and the mask windows.
inline std::function<void()> aggancio_gruppo_oldraz_attivi;
inline std::function<void()> aggancio_Posiz_campi;
inline std::function<void()> aggancio_chiamafab_inpu;
inline std::function<void()> aggancio_salva_fab;
inline std::function<void()> aggancio_fabbis_ricalc;
inline std::function<void()> aggancio_cornell;
inline std::function<void(int)> aggancio_Calcola_nrc_2001;
// (pH, fattore, acidita, tampone, metano)
inline std::function<void(double&, double, double&, double&, double&)> aggancio_Calcola_cncp_rumine;
inline std::function<void()> aggancio_Param_output;
// Redraws every result row of the characteristics window (aggiorna_risultati).
inline std::function<void()> aggancio_aggiorna_risultati;
inline std::function<void()> aggancio_Label_fabbis;
// The dry matter of every feed of the complete ration, mixes included, into
// kg_ss (quantita_totali(1)); any other flag also judges the ration.
inline std::function<void(int)> aggancio_quantita_totali;
inline std::function<void()> aggancio_parametri;
inline std::function<void()> aggancio_visualnum1;
inline std::function<void()> aggancio_visualtext;
inline std::function<void()> aggancio_passad_formatta;  // passad then formatta_dato on riga_maschera
inline int riga_param_output = 0;  // where the last labelling of the results stopped

// Engine procedures that the set's feed commands (a lower floor) call,
// installed with the others: the stored quantities of the active group into
// `apporti` unconverted, a mix's share spread over its feeds in `apporti`,
// the store of the active group's quantities, the reopening of the open
// set's working copy and the activation of the ration.
inline std::function<void()> aggancio_chiama_kg_importa;
inline std::function<void(int)> aggancio_chiama_kg_mix_importa;
inline std::function<void()> aggancio_kg_d_registra;
// The feed values of the open set loaded for the engine (dss_alimenti).
inline std::function<void()> aggancio_dss_alimenti;
inline std::function<void()> aggancio_riapri_set_razioni;
inline std::function<void()> aggancio_attiva_razione;

// The result grid of the characteristics window (`grafico.Grid1`), one for
// everyone who fills it in turn: the optimisation (row 0 the headings, one
// row per slot, the optimum in column 1 and the solutions met on the way in
// columns 6 to 14), the CNCPS table (rows 0 to 41, columns 0 to 3), the NRC
// table, the print and the herd analyses. It lives as long as the program;
// a reset puts it back to its design (220 rows, two columns, one fixed of
// each).
ui::Grid& griglia_ottimizzazione();
// The highest row of the result grid the current cell has reached since
// the grid was last emptied (the extended print prints the grid above 0).
inline std::int16_t riga_max_griglia = 0;
// Empties every cell of the result grid and leaves it with no fixed row,
// one fixed column and the selection ending at row 1, column 1; rows and
// columns keep their number. riga_max_griglia becomes 0.
void svuota_griglia_grafico();

// Calls a hook when it is installed.
template <class F, class... A>
void chiama_aggancio(const F& f, A&&... a) {
    if (f) f(std::forward<A>(a)...);
}

void azzera_stato_engine();  // tests start from here

}  // namespace mangora
