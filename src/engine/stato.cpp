#include "engine/stato.h"

#include "platform/ui/form.h"

namespace mangora {

namespace {
// The design of the result grid: 220 rows (row 0 the headings) and two
// columns of the default width and height, one fixed row and column, the
// first cell current.
void griglia_di_progetto(ui::Grid& g) {
    g.FixedRows(0);
    g.FixedCols(0);
    g.Rows(0);
    g.Cols(0);
    g.Rows(220);
    g.Cols(2);
    g.FixedRows(1);
    g.FixedCols(1);
    ui::Grid nuova;
    for (int c = 0; c < 2; ++c) {
        g.ColWidth(c, nuova.ColWidth(c));
        g.ColAlignment(c, nuova.ColAlignment(c));
        g.RowHeight(c, nuova.RowHeight(c));
    }
    g.Row(1);
    g.Col(1);
    g.SelStartRow(1);
    g.SelEndRow(1);
    g.SelStartCol(1);
    g.SelEndCol(1);
    g.TopRow(1);
}
}  // namespace

ui::Grid& griglia_ottimizzazione() {
    static ui::Grid griglia;
    return griglia;
}

void svuota_griglia_grafico() {
    ui::Grid& g = griglia_ottimizzazione();
    g.FixedRows(0);
    g.FixedCols(0);
    if (g.Rows() > 0) g.SelStartRow(0);
    if (g.Cols() > 0) g.SelStartCol(0);
    g.Clear();
    if (g.Rows() > 1) g.SelEndRow(1);
    if (g.Cols() > 1) g.SelEndCol(1);
    g.FixedCols(1);
    riga_max_griglia = 0;
}

void azzera_stato_engine() {
    categoria_attiva.clear();
    apporti.fill(0);
    fabbisogni_attivi.fill(0);
    vista = {};
    for (auto* a : {&apporti_foraggi, &escrezione_feci, &escrezione_urine, &escrezione_vista, &apporti_base, &apporti_base_foraggi})
        a->fill(0);
    for (auto& riga : valori_alimenti) riga.fill(0);
    kg_tq.fill(0);
    kg_ss.fill(0);
    kg_da_mix.fill(0);
    tot_kg_tq = tot_kg_ss = tot_kg_tq_mix = tot_kg_tq_base = 0;
    ss_totale_mix = divisore_apporti = 0;
    modo_quantita_raz = modo_quantita_mix = 2;
    modo_quantita_vecchio = modo_quantita_nuovo = 0;
    mix_escluso = 0;
    mix_attivo_salvato = 0;
    prefisso_limiti.clear();
    variante_limiti = 0;
    moltiplicatore_capi = 1;
    solo_somma = richiamo_mix_in_corso = 0;
    masc_in_costruzione = avviso_cornell = avviso_nrc = 0;
    modello_calcolato = Modello::nessuno;
    griglia_occupata = 0;
    ordine_vis.fill(0);
    n_righe_vis = 0;
    lim_min_alim.fill(0);
    lim_max_alim.fill(0);
    par_dato_mancante.fill(0);
    dati_mancanti_alim.fill(0);
    riga_cal_kl = 0;
    toll_min.fill(0);
    toll_max.fill(0);
    perc_min_categoria.fill(0);
    perc_max_categoria.fill(0);
    chiave_fabcalc = 0;
    ss_fabbisogno = 0;
    fabbisogni_modificati = 0;
    peso_vivo_gruppo = produzione_latte_mandria = grasso_latte_mandria = proteine_latte_mandria = 0;
    for (auto* f : {&aggancio_gruppo_oldraz_attivi, &aggancio_chiama_kg_importa, &aggancio_kg_d_registra, &aggancio_dss_alimenti,
                    &aggancio_riapri_set_razioni, &aggancio_attiva_razione, &aggancio_Posiz_campi,
                    &aggancio_chiamafab_inpu, &aggancio_salva_fab, &aggancio_fabbis_ricalc, &aggancio_cornell,
                    &aggancio_Param_output, &aggancio_aggiorna_risultati, &aggancio_Label_fabbis, &aggancio_parametri,
                    &aggancio_visualnum1, &aggancio_passad_formatta})
        *f = nullptr;
    aggancio_Calcola_nrc_2001 = nullptr;
    aggancio_visualtext = nullptr;
    aggancio_chiama_kg_mix_importa = nullptr;
    aggancio_Calcola_cncp_rumine = nullptr;
    aggancio_quantita_totali = nullptr;
    ui::riporta_al_progetto(griglia_ottimizzazione());
    griglia_di_progetto(griglia_ottimizzazione());
    riga_max_griglia = 0;
    riga_param_output = 0;
}

}  // namespace mangora
