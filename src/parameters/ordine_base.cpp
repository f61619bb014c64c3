#include "parameters/ordine_base.h"

#include <array>

#include "core/avvisi.h"
#include "core/stato.h"
#include "parameters/stato.h"
#include "platform/file_testo.h"
#include "platform/utf8.h"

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
                *ordine += riempi_a(std::move(riga), 80);
            }
        }
        for (auto* o : blocchi) *o = riempi_a(std::move(*o), 800);
    });
}

}  // namespace mangora
