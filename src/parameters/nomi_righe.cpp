// Row labels of the mask windows. Reads the mask state, the parameter
// catalogue and definition tables, and in the workspace the ration's feeds
// (sets), their values and missing-data marks (engine) and the nutrition
// view of the characteristics window; measures text on MDIalimenti.Picture1.
#include "parameters/nomi_righe.h"

#include <algorithm>

#include "core/avvisi.h"
#include "core/stato.h"
#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/mostra1.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "sets/stato.h"

namespace mangora {

namespace {

// Text colour of a parameter that the feed calculation leaves as typed.
constexpr ui::ColoreBGR grigio_no_ricalcolo = 0x404040;

void colora(ui::Label& l, int slot) {
    l.BackColor(colori_sfondo.at(slot));
    l.ForeColor(colori_carattere.at(slot));
}

// The missing-data bit of the nutrition view shown: traditional 2, CNCPS 8,
// NRC 4 (NRC wins when both switches are down).
int bit_dati_mancanti() {
    int bit = 2;
    if (vista.grafico.GroupPush3D13) bit = 8;
    if (vista.grafico.SSRibbon2) bit = 4;
    return bit;
}

// Workspace: the feed or mix of display row i.
void riga_razione(ui::Label& l, int i, int bit) {
    const int s = ordine_vis.at(i);
    if (valori_alimenti.at(s)[1] == 0) colora(l, 19);
    const bool alimento = s <= n_alimenti;
    if (alimento && dati_mancanti_alim.at(s) > 0 && (dati_mancanti_alim[s] & bit) != 0) l.FontBold(false);
    l.Caption(nomi_alim.at(s));
    l.ToolTipText(alimento ? "Doppio Click per visualizzare i dati dell'alimento"
                           : "Doppio Click per visualizzare la formula di questo mix");
}

// Name column of mask m: its own kind; in the factor modes the calculated
// parameters when they are configured (a twin mask 3 stays on them).
int colonna_nomi(int m) {
    if (modo_lavoro >= 42 && modo_lavoro <= 50 && tot_kg_tq == 4) return std::min(m + 2, 4);
    return m;
}

}  // namespace

std::string nome_con_unita(int m, const std::string& nome, const std::string& unita) {
    ui::PictureBox& misura = MDIalimenti.Picture1;
    const ui::Label& l1 = lab_maschera.at(m)[1];
    misura.FontSize(l1.FontSize());
    larg_spazi_nomi = static_cast<std::int16_t>(CInt(misura.TextWidth(spazi_nomi)));
    const double libero = l1.Width() - misura.TextWidth(nome + unita) - 100;
    std::string spazi;
    if (libero > 0) {
        if (larg_spazi_nomi == 0) throw Errore(err::divisione_per_zero);
        const int k = CInt(libero * lung_spazi_nomi / larg_spazi_nomi);
        spazi = spazi_nomi.substr(0, static_cast<std::size_t>(std::clamp(k, 0, static_cast<int>(spazi_nomi.size()))));
    }
    return nome + spazi + unita;
}

std::string unita_al_chilo(const std::string& unita) {
    if (unita == "U/q") return "U/kg";
    if (unita == "€/q") return "€/kg";
    return unita;
}

void parametri() {
    proteggi("parametri", [] {
        const int m = masc_attiva;
        const int c = colonna_nomi(m);
        const bool gemella = masc_max_attiva == 1;
        if (finestra_maschera_creata(m)) {
            ui::Label& titolo = finestre_maschera(m).Label41;
            titolo.ToolTipText({});
            if (modo_lavoro == 8)
                titolo.ToolTipText(mix_in_modifica == 1 ? "Doppio click per uscire dal mix ed elaborare la razione globale"
                                                        : "Doppio click per visualizzare i dati analitici di tutti gli "
                                                          "alimenti in una griglia");
        }
        const int bit = bit_dati_mancanti();
        const int prima = prima_voce_maschera.at(m);
        for (int i = prima; i <= prima + righe_masc - 1; ++i) {
            const int riga = i - prima + 1;
            if (riga > 40) throw Errore(err::indice_fuori_intervallo);
            ui::Label& l = lab_maschera.at(m)[riga];
            l.FontBold(true);
            l.ToolTipText({});
            colora(l, 6 + m);
            if (i > n_voci_maschera.at(m)) {
                l.Caption({});
                if (gemella) lab_maschera.at(m + 1)[riga].Caption({});
                continue;
            }
            if (modo_lavoro == 8) {
                riga_razione(l, i, bit);
                continue;
            }
            if (modo_lavoro == 30) {
                l.Caption(tab_param.at(static_cast<int>(tot_kg_tq)).nome_campo(i - 1));
                continue;
            }
            const std::string& nome = modo_nomi_masc.at(m) == 2 ? nome_par.at(c).at(i) : nome_breve_par.at(c).at(i);
            if (par_no_ricalcolo[c][i] != 0) l.ForeColor(grigio_no_ricalcolo);
            l.Caption(nome_con_unita(m, nome, unita_par[c][i]));
            if (gemella) lab_maschera.at(m + 1)[riga].Caption(l.Caption());
            if (modo_lavoro == 54) l.Caption(std::to_string(i));
        }
    });
}

}  // namespace mangora
