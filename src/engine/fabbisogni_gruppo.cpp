// Requirements of the active group as the set stores them, placed on the
// ration positions in the view the characteristics window shows; for the
// whole ration also the group's category, live weight and herd values, and
// the parameter list rebuilt when the category changes it.
#include <array>

#include "core/avvisi.h"
#include "core/stato.h"
#include "core/valori_nutritivi/notazione.h"
#include "engine/razione.h"
#include "engine/righe_set.h"
#include "engine/stato.h"
#include "main_window/stato.h"
#include "models/stato.h"
#include "parameters/lista_razione.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "requirements/stato.h"
#include "sets/chiavi_set.h"
#include "sets/stato.h"

namespace mangora {

namespace {

int tipo_dai_pulsanti() {
    if (fabbisogni_modificati == 1) chiama_aggancio(aggancio_salva_fab);
    int tipo = 0;
    if (vista.grafico.GroupPush3D5) tipo = 1;
    if (vista.grafico.GroupPush3D6) tipo = 2;
    if (vista.grafico.GroupPush3D9) tipo = 3;
    return tipo;
}

void leggi_gruppo() {
    tab_classif[1].indice("gruppo");
    trova_riga(tab_classif[1], {id_gruppo_attivo});
    const std::string categoria = tab_classif[1](2).testo_o_vuoto();
    if (modo_formula == 0) {
        tab_classif[2].indice("gruppo");
        trova_riga(tab_classif[2], {id_gruppo_attivo});
    }
    categoria_attiva = categoria;
    if (modo_formula == 0) {
        chiama_aggancio(aggancio_Posiz_campi);
        peso_vivo_gruppo = numero_o_zero(tab_classif[2], campo_peso_vivo);
        if (specie_attiva == "BOVINI" && categoria_attiva.rfind('2', 0) == 0) {
            produzione_latte_mandria = numero_o_zero(tab_classif[2], campo_classe_curva);
            grasso_latte_mandria = numero_o_zero(tab_classif[2], campo_grasso_curva);
            proteine_latte_mandria = numero_o_zero(tab_classif[2], campo_proteine_curva);
        }
    }
    const std::string cifra = categoria_attiva.substr(0, 1);
    if (Val(cifra) != categoria_par_raz) {
        ord_par_raz(cifra, 0, "ordine");
        range_minmax();
        dss_alimenti();
        chiama_aggancio(aggancio_Param_output);
    }
}

}  // namespace

std::array<float, 211> fabbisogni_memorizzati(int mix, int tipo) {
    std::array<float, 211> nuovi = fabbisogni_attivi;
    const int chiave = miscela_fabcalc(mix, tipo);
    for (auto [f, genere] : {std::pair{1, 2}, std::pair{2, 4}}) {
        db::Recordset& t = tab_fabcalc[static_cast<std::size_t>(f)];
        t.indice("gruppomiscela");
        trova_riga(t, {id_gruppo_attivo, chiave});
        for (int j = 1; j <= n_param_raz; ++j) {
            if (tipo_par_raz[j] != genere) continue;
            nuovi[j] = 0;
            const int campo = CInt(campo_dati_par[genere][slot_par_raz[j]]);
            const db::Valore r = t.leggi(ordinale_fabcalc(campo));
            double fattore = 1;
            // By-pass amino acids: the protein requirements as this load has left them so far.
            const float pg = nuovi[pos_par_raz[2]], pnd = nuovi[pos_par_raz[122]];
            if (vista.mdi.aa_tot_byp && campo > 58 && campo < 71 && pg > 0 && pnd > 0)
                fattore = notazione::dividi(pnd / pg, cost_corn_29);
            if (!r.null()) nuovi[j] = singola_finita(fattore * r.numero());
        }
    }
    if (nuovi[1] == 0) nuovi[1] = 100;
    return nuovi;
}

void fabb_raz(int mix, int& tipo) {
    proteggi("fabb_raz", [&] {
        if (tipo == -1) tipo = tipo_dai_pulsanti();
        chiave_fabcalc = static_cast<float>(miscela_fabcalc(mix, tipo));
        if (mix == 0) leggi_gruppo();
        fabbisogni_attivi = fabbisogni_memorizzati(mix, tipo);
        if (mix == 0 && tipo == 0) ss_fabbisogno = fabbisogni_attivi[1];
        if (tipo == 0 && modo_formula == 0 && mix_attivo == 0) chiama_aggancio(aggancio_chiamafab_inpu);
    });
}

}  // namespace mangora
