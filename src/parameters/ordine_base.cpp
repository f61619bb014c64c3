#include "parameters/ordine_base.h"

#include <array>

#include "core/avvisi.h"
#include "core/stato.h"
#include "parameters/stato.h"
#include "platform/file_testo.h"

namespace mangora {

void Ord_par_base() {
    std::array<std::string*, 3> blocchi = {&ordine_base_par_inp, &ordine_base_par_puri, &ordine_base_par_calc};
    for (auto* o : blocchi) o->clear();
    proteggi("Ord_par_base", [&] {
        FileTesto f(dir_programma + "ord_par.txt");
        for (auto* ordine : blocchi) {
            for (int j = 1; j <= 10; ++j) {
                // A file that ends early leaves the strings as read, unfilled.
                if (f.eof()) return;
                std::string riga = f.riga();
                // An empty line adds no slots, yet counts as one of the block's ten.
                if (riga.empty()) continue;
                if (riga.size() < 80) riga.resize(80, ' ');
                *ordine += riga;
            }
        }
        for (auto* o : blocchi)
            if (o->size() < 800) o->resize(800, ' ');
    });
}

}  // namespace mangora
