// The forecast command: what it refuses, what it asks, and what it puts
// back. Reaches the characteristics window (its model switches, its CNCPS
// and "vis" toggles), the stored requirements of the set and the ration
// engine's recall of the requirements; the calculation is previsione_classi.cpp.
#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "analyses/griglia_previsione.h"
#include "analyses/previsione_lattazione.h"
#include "core/avvisi.h"
#include "engine/razione.h"
#include "engine/stato.h"
#include "main_window/stato.h"
#include "masks/formato.h"
#include "masks/stato.h"
#include "models/razione_modelli.h"
#include "platform/numeri.h"
#include "platform/numeri_locale.h"
#include "platform/ui/dialoghi.h"
#include "ration_view/grafico.h"
#include "requirements/stato.h"
#include "sets/fabbisogni_gruppo.h"
#include "sets/stato.h"

namespace mangora {

namespace {

constexpr char CR = '\r';
const char* const titolo = "Avvertimento";

// The ration parameter codes the forecast reads and writes.
constexpr int codici_previsione[] = {2, 102, 110, 112, 114, 121, 122, 187};

// What the forecast refuses before it changes anything: a box, and false.
bool accettata(ModelliPrevisione attivi) {
    if (apporti[1] <= 0 || fabbisogni_attivi[1] <= 0) {
        avviso("Ricalcolo possibile solo se apporti di ss e fabbisogno ss >0", titolo);
        return false;
    }
    if (dati_animali[campo_classe_curva] == 0) {
        avviso(std::string("Non posso procedere. Manca la produzione media della mandria") + CR +
                   "Probabilmente è un file sviluppato con la versione antecedente alla 5.3" + CR +
                   "Occorre accedere ai fabbisogni ed impostare i valori",
               titolo);
        return false;
    }
    // Energy and protein come from one of the two models; without either
    // the protein rows and the charts would have nothing to read.
    if (!attivi.tradizionale && !attivi.nrc) {
        avviso(std::string("Previsione non possibile senza un modello di calcolo.") + CR +
                   "Attivare il modello tradizionale o il modello NRC nella finestra delle caratteristiche.",
               titolo);
        return false;
    }
    std::string mancanti;
    for (int c : codici_previsione)
        if (modelli::pos(c) == 0) mancanti += modelli::nome_codice(c) + CR;
    if (!mancanti.empty()) {
        avviso("Previsione non possibile. Mancano fra i parametri della razione:" + std::string(1, CR) + mancanti,
               titolo);
        return false;
    }
    return true;
}

// The intake the classes are aligned with: asked until it is above 0 and
// below 30 kg (an empty answer, Cancel or a text that is no number count 0).
double ingestione_impostata(double T0) {
    const double S1 = apporti[1], R1 = fabbisogni_attivi[1];
    // The intake as the ration's supply of dry matter is kept, in single
    // precision: the digits the user would have typed, not a double's tail.
    const std::string testo_S1 = in_locale(testo_singola(singola(S1)));
    const std::string prompt =
        "Ingestione teorica prevista di s.s.: " + numero_locale(R1) + CR +
        "Ingestione s.s. attuale del gruppo attivo: " + testo_S1 + CR + CR +
        "Batti enter per fare simulazione su ingestione del gruppo" + CR +
        "o imposta nuovo valore di ingestione del gruppo per fare simulazione." + CR + CR +
        "L'ingestione nelle varie classi di DIM verrà allineata " + CR +
        "con l'ingestione impostata nella casella sottostante." + CR + CR +
        "In pratica l'ingestione teorica nelle varie classi verrà" + CR +
        "ricalcolata in base all'ingestione impostata utilizzando il" + CR +
        "fattore ottenuto dal rapporto ss impostata/ss teorica." + CR +
        "Ora il rapporto è: " + numero_locale(Int(100 * S1) / 100) + "/" + numero_locale(Int(100 * T0) / 100) +
        " = " + numero_locale(Int(1000 * (S1 / R1)) / 1000);
    for (;;) {
        double v = 0;
        if (!leggi_numero_locale(ui::InputBox(prompt, "Setta nuovo parametro", testo_S1), v)) v = 0;
        if (v > 0 && v < 30) return v;
    }
}

// The group's items that the classes overwrite, put back when the forecast
// ends however it ends: the weight change and the lactation model's
// estimates in dati_animali, the herd items it copies into column 1 of
// valori_masc.
class ElementiGruppo {
public:
    ElementiGruppo() {
        for (int p : {campo_var_peso, campo_latte, campo_latte_prodotto, campo_grasso_latte, campo_proteine_latte})
            animali_.emplace_back(p, dati_animali[p]);
        for (int p : {campo_classe_curva, campo_perc_primipare, campo_grasso_curva, campo_proteine_curva})
            maschera_.emplace_back(p, valori_masc[1][p]);
    }
    ~ElementiGruppo() {
        for (auto [p, v] : animali_) dati_animali[p] = v;
        for (auto [p, v] : maschera_) valori_masc[1][p] = v;
    }
    ElementiGruppo(const ElementiGruppo&) = delete;
    ElementiGruppo& operator=(const ElementiGruppo&) = delete;

private:
    std::vector<std::pair<int, double>> animali_;
    std::vector<std::pair<int, float>> maschera_;
};

// The ration as it was before the scaling, and the requirements of the
// whole ration in the view the window shows.
void ripristina_razione() {
    for (int i = 1; i <= n_alimenti; ++i) kg_ss[i] = singola(valori_alimenti[i][1] * kg_tq[i]);
    if (mix_in_modifica == 1 && !vista.maschera.GroupPush3D2) {
        totali_da_tq();
        trasf_mix_ss(0);
    }
    int tipo = -1;
    fabb_raz(0, tipo);
}

}  // namespace

void elabora_gruppi() {
    proteggi("elabora_gruppi", [] {
        const ModelliPrevisione attivi{vista.grafico.SSRibbon1, vista.grafico.SSRibbon2};
        if (!accettata(attivi)) return;
        grafico.GroupPush3D13.Value(false);
        grafico.GroupPush3D14.Value(true);
        if (fabbisogni_modificati == 1) salva_fab();
        const double peso_iniziale = dati_animali[campo_peso_vivo];
        Previsione p;
        {
            ElementiGruppo elementi;
            prepara_griglia_previsione(attivi);
            const auto& d = dati_animali;
            const VaccheIngestione vacche{d[campo_perc_primipare], d[campo_ingestione_x1], d[campo_ingestione_x2],
                                          d[campo_peso_vivo], d[campo_bcs]};
            const double fi =
                fattori_stabulazione(testi_masc[1][campo_stabulazione], testi_masc[1][campo_stagione]).fi;
            const double T0 = ingestione_ss(vacche, fi, d[campo_giorni_lattazione], d[campo_latte]);
            const double rapporto = ingestione_impostata(T0) / T0;
            try {
                calcola_previsione(rapporto, attivi, p);
            } catch (...) {
                scrivi_previsione(p);
                ripristina_razione();
                throw;
            }
            scrivi_previsione(p);
            ripristina_razione();
        }
        mostra_previsione(peso_iniziale, attivi);
    });
}

}  // namespace mangora
