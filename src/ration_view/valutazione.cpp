// The ration evaluation of the ration workspace. Reads the quantities,
// values, supplies, requirements and ranges of the engine, the set's
// "razione" row and feed categories, the score rules; plays the score's
// sounds; the lactation analysis through its hook.
#include "ration_view/valutazione.h"

#include <cctype>
#include <string>

#include "core/avvisi.h"
#include "core/stato.h"
#include "engine/razione.h"
#include "engine/righe_set.h"
#include "engine/stato.h"
#include "main_window/stato.h"
#include "masks/messaggi.h"
#include "masks/visualizza.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "platform/numeri_locale.h"
#include "platform/ui/dialoghi.h"
#include "ration_view/grafico.h"
#include "ration_view/stato.h"
#include "requirements/stato.h"
#include "sets/chiavi_set.h"
#include "sets/stato.h"

namespace mangora {

namespace {
constexpr char CR = '\r';

double DM(int i) { return valori_alimenti.at(i)[1]; }

// The dry matter of each feed of the complete ration into kg_ss.
void sostanza_secca_completa() {
    const int n = n_alimenti;
    const int m = static_cast<int>(mix_attivo);
    if (m == 0) {
        for (int i = 1; i <= n; ++i) kg_ss[i] = singola_finita(kg_ss[i] + DM(i) * kg_da_mix[i]);
        return;
    }
    trova_razione("quantita");
    for (int i = 1; i <= n; ++i) {
        const db::Valore v = tab_razione.leggi(ordinale_razione(pos_alimento[i]));
        kg_ss[i] = v.null() ? 0.0f : singola_finita(DM(i) * v.numero() * moltiplicatore_capi);
    }
    double T = 0;
    for (int i = 1; i <= n; ++i) {
        kg_ss[i] = singola_finita(kg_ss[i] + DM(i) * kg_da_mix[i]);
        T += kg_tq[i];
    }
    const double mix = kg_tq[n + m];
    if (T > 0 && mix != 0)
        for (int i = 1; i <= n; ++i) kg_ss[i] = singola_finita(kg_ss[i] + DM(i) * mix * kg_tq[i] / T);
}

// The category of feed slot i: the first of 1..14 whose name its text
// equals, 0 when none does (an empty text equals an unnamed category).
int categoria(int i, bool null_senza_categoria) {
    tab_dati_set[1].indice("nrec");
    trova_riga(tab_dati_set[1], {pos_alimento[i]});
    const db::Valore v = tab_dati_set[1].leggi(2);
    if (v.null() && null_senza_categoria) return 0;
    const std::string testo = v.testo_o_vuoto();
    for (int k = 1; k <= 14; ++k)
        if (nomi_categorie_alimenti[k] == testo) return k;
    return 0;
}

std::string numero(double v) { return numero_locale(v); }

// The category and feed ranges: lines of the limits passed, and the score lost.
double controllo_range(std::string& testo) {
    const double S = ss_fabbisogno, F1 = fabbisogni_attivi[1];
    double perso = 0;
    for (int k = 1; k <= 14; ++k) {
        const double T = kg_ss_categoria[k];
        const double pmax = perc_max_categoria[k] * S, pmin = perc_min_categoria[k] * S;
        if (T > pmax / 100) {
            testo += nomi_categorie_alimenti[k] + " Eccessiva (" + numero(Int(1000 * T) / 1000) + ">" +
                     numero(Int(pmax) / 100) + ")" + CR;
            if (pmax > 0) perso += 3 * T / (pmax / 100);
        }
        if (T < pmin / 100) {
            testo += nomi_categorie_alimenti[k] + " Scarsa (" + numero(Int(1000 * T) / 1000) + "<" +
                     numero(Int(pmin) / 100) + ")" + CR;
            if (pmin > 0) perso += 3 * (2 - T / (pmin / 100));
        }
    }
    for (int r = 1; r <= n_righe_vis; ++r) {
        const int s = ordine_vis[r];
        const float M = lim_max_alim.at(s), Q = kg_ss.at(s);
        if (!(Q > singola(M * F1 / 100))) continue;
        // A feed of no category is judged by its own maximum.
        const int c = categoria(s, false);
        if (c > 0 && M == static_cast<float>(perc_max_categoria[c])) continue;
        if (M * S > 0) perso += 3 * Q / (M * S / 100);
        testo += nomi_alim[s] + " Eccessivo (" + numero(singola(Int(1000.0 * Q) / 1000)) + ">" +
                 numero(singola(Int(M * F1) / 100)) + ")" + CR;
    }
    if (!testo.empty()) testo = std::string("Quantità (kg s.s.) categorie e/o alimenti fuori dai range:") + CR + testo;
    return perso;
}

std::string abbreviazione(int codice) {
    const int tipo = codice <= 100 ? 2 : 4, slot = codice <= 100 ? codice : codice - 100;
    return nome_breve_par.at(tipo).at(num_par_ord.at(tipo - 1).at(slot));
}

// The score rules: a line for each penalty above 5, the score lost.
double regole(std::string& testo) {
    double perso = 0;
    for (int k = 1; k <= 50; ++k) {
        const auto& regola = regole_score[k];
        const int c = regola[1], rf = regola[2];
        if (c == 0) break;
        const int p = pos_par_raz.at(c);
        // A supply no model computed this time is as absent as its parameter.
        if (p == 0 || fabbisogni_attivi.at(p) == 0 || apporto_senza_modello(c) || apporto_senza_modello(rf)) continue;
        double R = 0, V = 0;
        std::string nome = abbreviazione(c);
        if (rf == 0) {
            const bool per_kg = !vista.grafico.GroupPush3D9 && c != 1;
            R = fabbisogni_attivi.at(p) / (per_kg ? fabbisogni_attivi[1] : 1.0);
            V = apporti.at(p) / (per_kg ? apporti[1] : 1.0);
        } else {
            const int q = pos_par_raz.at(rf);
            if (q == 0 || fabbisogni_attivi.at(q) == 0 || apporti.at(q) == 0) continue;
            nome += "/" + abbreviazione(rf);
            R = singola(fabbisogni_attivi.at(p) / fabbisogni_attivi.at(q));
            V = apporti.at(p) / apporti.at(q);
        }
        const bool carenza = R > V;
        const double pen = carenza ? regola[3] * (1 - V / R) : regola[4] * (V / R - 1);
        if (pen > 5) testo += std::string(carenza ? "Carenza di " : "Eccesso di ") + nome + CR;
        perso += pen;
    }
    return perso;
}

bool allarme() { return aggancio_allarme ? aggancio_allarme() : true; }

void valuta() {
    const int n = n_alimenti;
    const bool senza_mix = mix_attivo == 0;
    if (senza_mix)
        for (int i = 1; i <= n; ++i) kg_tq[i] += kg_da_mix[i];
    kg_ss_categoria.fill(0);
    for (int i = 1; i <= n; ++i) kg_ss_categoria[static_cast<std::size_t>(categoria(i, true))] += kg_ss[i];
    if (!vista.grafico.GroupPush3D4) grafico.GroupPush3D4.Value(true);
    if (fabbisogni_attivi[1] != 0 && apporti[1] != 0) {
        std::string testo;
        double punteggio = 100 - controllo_range(testo);
        punteggio -= regole(testo);
        testo += "Punteggio : " + testo_numero(Int(punteggio)) + "/100";
        if (punteggio < 50) {
            const bool molto = punteggio <= 0;
            testo += CR + std::string(molto ? "Razione molto squilibrata." : "Razione squilibrata.");
            if (allarme()) Riproduci(molto ? "muggito1.wav" : "muggito2.wav");
        } else if (punteggio > 90) {
            testo += CR + std::string("Complimenti!!. La razione sembra equilibrata.");
            Riproduci("applausi.wav");
        } else if (punteggio > 80) {
            testo += CR + std::string("La razione sembra accettabile.");
        }
        std::string specie = specie_attiva;
        for (char& ch : specie) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (specie == "BOVINI" && categoria_attiva.rfind('2', 0) == 0) {
            testo += std::string(2, CR) + "Vuoi valutare le copertura dei fabbisogni con questa razione," + CR +
                     "offerta ad libitum, nei vari mesi di lattazione?";
            if (avviso_si_no(testo, "Valutazione razione") == ui::risposta_si) chiama_aggancio(aggancio_elabora_gruppi);
        } else {
            avviso(testo, "Valutazione razione");
        }
    }
    if (senza_mix) {
        visualnum1();
    } else if (mix_in_modifica == 1 && !vista.maschera.GroupPush3D2) {
        totali_da_tq();
        trasf_mix_ss(0);
    } else {
        for (int i = 1; i <= n; ++i) kg_ss[i] = singola(DM(i) * kg_tq[i]);
    }
}
}  // namespace

void quantita_totali(int flag) {
    proteggi("quantita_totali", [flag] {
        sostanza_secca_completa();
        if (flag != 1) valuta();
    });
}

}  // namespace mangora
