#include "parameters/impostazioni_modelli.h"

#include <array>

#include "analyses/stato.h"
#include "core/avvisi.h"
#include "core/stato.h"
#include "models/stato.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"
#include "ration_view/stato.h"

namespace mangora {

namespace {

FileTesto apri(const char* nome) { return FileTesto(dir_programma + nome); }

// A quotient whose divisor is 0 is an error, as it always was for these files.
double dividi(double a, double b) {
    if (b == 0) throw Errore(err::divisione_per_zero);
    return a / b;
}

}  // namespace

void param_cornell() {
    proteggi("param_cornell", [] {
        FileTesto f = apri("par_corn");
        int n = 0;
        while (!f.eof()) {
            if (++n > 40) throw Errore(err::indice_fuori_intervallo);
            nome_riga_corn[n] = f.voce();
            suffisso_riga_corn[n] = f.voce();
        }
    });
}

void impost_cornell() {
    proteggi("impost_cornell", [] {
        n_righe_modello = 0;
        FileTesto f = apri("imp_corn");
        // Items that are not numbers count as their leading number.
        auto numero = [&f] { return Val(f.voce()); };
        f.voce();  // header
        for (int i = 1; i <= 12; ++i) {
            f.voce();  // label
            aa_batteri_corn[i] = numero() / 100000;
            aa_tessuti_corn[i] = numero() / 1000;
            aa_tessuti_corn[i] = dividi(aa_tessuti_corn[i] / 100, numero() / 1000);
            aa_latte_corn[i] = numero() / 1000;
            aa_latte_corn[i] = dividi(aa_latte_corn[i] / 10, numero() / 1000);
            numero();  // D and zD: not used by any calculation
            numero();
        }
        std::array<double*, 29> costanti = {
            &cost_corn_01, &cost_corn_02, &cost_corn_03, &cost_corn_04, &cost_corn_05, &cost_corn_06,
            &cost_corn_07, &cost_corn_08, &cost_corn_09, &cost_corn_10, &cost_corn_11, &cost_corn_12,
            &cost_corn_13, &cost_corn_14, &cost_corn_15, &cost_corn_16, &cost_corn_17, &cost_corn_18,
            &cost_corn_19, &cost_corn_20, &cost_corn_21, &cost_corn_22, &cost_corn_23, &cost_corn_24,
            &cost_corn_25, &cost_corn_26, &cost_corn_27, &cost_corn_28, &cost_corn_29};
        for (double* c : costanti) {
            f.voce();  // label
            *c = numero() / 1000;
        }
    });
}

void chiama_coef_curve() {
    proteggi("chiama_coef_curve", [] {
        FileTesto f = apri("coefcurv");
        for (int i = 1; i <= 14; ++i) {
            limiti_classi_curva[i] = f.numero();
            for (int serie = 1; serie <= 2; ++serie) {
                coef_curve_a[serie][i] = f.numero() / 100000;
                coef_curve_b[serie][i] = f.numero() / 100000;
                coef_curve_c[serie][i] = f.numero() / 100000;
            }
        }
    });
}

void setta_score() {
    proteggi("setta_score", [] {
        FileTesto f = apri("score");
        int k = 0;
        while (!f.eof()) {
            if (++k > 50) throw Errore(err::indice_fuori_intervallo);
            for (int j = 1; j <= 4; ++j) regole_score[k][j] = static_cast<std::int16_t>(CInt(f.numero()));
        }
    });
}

}  // namespace mangora
