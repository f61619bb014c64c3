// Activation of the ration workspace: everything derived from the set is
// rebuilt (feeds and their values, the active group with its requirements,
// quantities, mixes and base ration, the masks and the results); and the
// recall of the active group alone, which rebuilds every mix's values and
// the feeds' shares through the mixes.
#include "core/avvisi.h"
#include "core/stato.h"
#include "engine/razione.h"
#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "sets/database_set.h"
#include "sets/elenco_alimenti.h"
#include "sets/stato.h"

namespace mangora {

namespace {

void richiama_miscele() {
    const int n = n_alimenti;
    richiamo_mix_in_corso = 1;
    chiama_kg(2);
    mix_in_modifica = 1;
    imposta_colonne_quantita();
    for (int m = 1; m <= 10; ++m) {
        mix_attivo = static_cast<float>(m);
        kg_d_richiama();
        if (tot_kg_tq <= 0) continue;
        Calcola_raz();
        kg_ss[n + m] = singola_finita(valori_alimenti[n + m][1] * kg_tq[n + m]);
        for (int k = 1; k <= n; ++k) somma_singola(kg_da_mix[k], kg_tq[n + m] * kg_tq[k] / tot_kg_tq);
    }
    richiamo_mix_in_corso = 0;
}

void richiama() {
    const auto& gruppi = MDIalimenti.Combo2;
    for (int i = 0; i < gruppi.ListCount(); ++i)
        if (gruppi.List(i) == nome_gruppo_attivo) {
            indice_gruppo_combo = static_cast<float>(i);
            break;
        }
    vista.maschera.Text42 = testo_numero(capi_piu_meno);
    prima_voce_maschera[1] = prima_voce_maschera[2] = prima_voce_maschera[4] = 1;
    if (prima_voce_maschera[3] <= 0 || prima_voce_maschera[3] > n_param_raz) prima_voce_maschera[3] = 1;
    prefisso_limiti.clear();
    variante_limiti = 0;
    masc_in_costruzione = 1;
    vista.mdi.clessidra = true;
    vista.maschera.GroupPush3D6 = vista.maschera.GroupPush3D3 = false;
    vista.mdi.GroupPush3D7 = false;
    moltiplicatore_capi = 1;
    const int n = n_alimenti;
    for (int j = 1; j <= n_param_raz; ++j) apporti_base[j] = 0;
    for (int i = 1; i <= n + 10; ++i) kg_da_mix[i] = 0;
    for (int s = n + 1; s <= n + 10; ++s) kg_tq[s] = kg_ss[s] = valori_alimenti[s][1] = 0;
    int tipo = -1;
    fabb_raz(0, tipo);
    mix_attivo = 0;
    mix_in_modifica = 0;
    masc_attiva = 2;
    imposta_colonne_quantita();
    richiama_miscele();
    mix_attivo = 0;
    mix_in_modifica = 0;
    kg_d_richiama();
    memorizza_razione_base();
    tot_kg_tq_base = tot_kg_tq;
    ss_totale_mix = apporti[1];
    for (int m = 1; m <= 10; ++m) ss_totale_mix += valori_alimenti[n + m][1] * kg_tq[n + m];
    vista.mdi.clessidra = false;
    masc_in_costruzione = 0;
    if (vista.maschera.GroupPush3D3) {
        const bool massimi = vista.maschera.GroupPush3D4;
        prefisso_limiti = massimi ? "max " : "min ";
        variante_limiti = massimi ? 2 : 1;
    }
}

}  // namespace

void Richiama_gruppo() {
    proteggi("Richiama_gruppo", richiama);
    // Also after a failure: the masks must not stay deaf to their toggles.
    vista.mdi.clessidra = false;
    masc_in_costruzione = 0;
    richiamo_mix_in_corso = 0;
}

void attiva_razione() {
    vista.mdi.Stampa_certificato = false;
    if (modo_formula == 1) vista.mdi.Command5 = "CHIUDI Formula";
    vista.mdi.Command6 = "Abbandona";
    avviso_cornell = avviso_nrc = 0;
    nomi_alimenti();
    dss_alimenti();
    masc_attiva = 2;
    chiama_aggancio(aggancio_gruppo_oldraz_attivi);
    Richiama_gruppo();
    mix_attivo = mix_attivo_salvato;
    mix_in_modifica = mix_attivo_salvato > 0 && mix_attivo_salvato < 11 ? 1 : 0;
    kg_d_richiama();
    imposta_colonne_quantita();
    Setta_gap_salta();
    masc_attiva = 2;
    chiama_aggancio(aggancio_parametri);
    chiama_aggancio(aggancio_visualnum1);
    Calcola_raz();
    prima_voce_maschera[3] = static_cast<std::int16_t>(riga_param_output);
    chiama_aggancio(aggancio_aggiorna_risultati);
    if (sottostato == 0) vista.Text1_fuoco = true;
}

void richiama_area_lavoro(bool valori_dopo_il_gruppo) {
    dss_alimenti();
    mix_attivo_salvato = mix_attivo;
    const auto in_modifica = mix_in_modifica;
    Richiama_gruppo();
    if (valori_dopo_il_gruppo) dss_alimenti();
    mix_attivo = mix_attivo_salvato;
    mix_in_modifica = in_modifica;
    kg_d_richiama();
    Calcola_raz();
}

void riapri_set_razioni() {
    Chiudi_alfavinc();
    Apri_alfavinc(dir_programma, file_set_uso);
}

}  // namespace mangora
