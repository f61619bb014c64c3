// The herd dialog of the lactating-cow groups: message boxes and input
// boxes only; the requirement engine writes the answers into the group.
#include "masks/mandria.h"

#include "core/avvisi.h"
#include "platform/numeri_locale.h"
#include "platform/ui/dialoghi.h"

namespace mangora {

namespace {
struct Domanda {
    double ValoriMandria::*campo;
    const char* titolo;
    const char* riga1;
    const char* riga2;
    double minimo, massimo, predefinito;
};
const Domanda domande[] = {
    {&ValoriMandria::produzione, "Imposta produzione media mandria", "Produzione media di latte della mandria (q/capo/anno)",
     "Min.30 - Max.120", 30, 120, 90},
    {&ValoriMandria::peso, "Imposta peso vivo medio", "Peso vivo medio delle bovine in lattazione kg)", "Min.450 - Max.750",
     450, 750, 650},
    {&ValoriMandria::grasso, "Imposta grasso medio mandria", "Grasso medio del latte di massa (% p/v)", "Min.2.5 - Max.8",
     2.5, 8, 3.5},
    {&ValoriMandria::proteine, "Imposta proteine medie mandria", "Proteine medie del latte di massa (% p/v)",
     "Min.2.5 - Max.4", 2.5, 4, 3.25},
};
}  // namespace

double peso_vivo_al_bcs(double peso_bcs3, double bcs) { return peso_bcs3 / (1 + 0.137 * (3 - bcs)); }

std::optional<ValoriMandria> dialogo_mandria(ValoriMandria v) {
    for (const Domanda& d : domande)
        if (!(v.*d.campo > 0)) v.*d.campo = d.predefinito;
    std::string testo = "Valori di gruppo attualmente impostati:\r\r"
                        "Produzione di latte della mandria :             " + numero_locale(v.produzione) + " q/anno\r"
                        "Peso vivo medio in lattazione (BCS=3) :    " + numero_locale(v.peso) + " kg\r"
                        "Grasso medio latte massa :                       " + numero_locale(v.grasso) + "%\r"
                        "Proteine medie latte massa :                     " + numero_locale(v.proteine) + " %\r\r"
                        "Vuoi cambiare i valori?";
    if (avviso_si_no(testo, "Imposta dati di gruppo bovine in lattazione") != ui::risposta_si) return v;
    for (const Domanda& d : domande) {
        for (;;) {
            auto risposta = ui::dialoghi().input_box(std::string(d.riga1) + "\r" + d.riga2, d.titolo,
                                                     numero_locale(v.*d.campo));
            if (!risposta || risposta->empty()) return std::nullopt;  // cancelled: nothing is written
            double x = 0;
            if (leggi_numero_locale(*risposta, x) && x >= d.minimo && x <= d.massimo) {
                v.*d.campo = x;
                break;
            }
        }
    }
    return v;
}

}  // namespace mangora
