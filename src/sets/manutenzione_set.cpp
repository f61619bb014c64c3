#include "sets/manutenzione_set.h"

#include <algorithm>

#include "core/avvisi.h"
#include "core/stato.h"
#include "main_window/stato.h"
#include "platform/numeri.h"
#include "platform/ui/ambiente.h"
#include "platform/ui/dialoghi.h"
#include "sets/comandi_set.h"
#include "sets/chiavi_set.h"
#include "sets/database_set.h"
#include "sets/slot_gruppi.h"
#include "sets/stato.h"

namespace mangora {

namespace {

const std::string avvertimento = "Avvertimento";
const std::string modello = "alfavuot.mdb";

// The groups in use of the open set; no fewer slots may remain (and at least 1).
int gruppi_in_uso() {
    tab_gruppi.indice("nome");
    return static_cast<int>(tab_gruppi.record_count());
}

// While a workspace shows the set its groups are held by their ids: fewer
// slots would renumber them under it.
bool area_di_lavoro_aperta() {
    if (modo_lavoro != 8 && modo_lavoro != 5) return false;
    avviso("Chiudere prima l'area di lavoro aperta (razione, formula o fabbisogni)", avvertimento);
    return true;
}

}  // namespace

std::string chiedi_numero_slot(int attivi, int minimo) {
    const std::string prompt = "Numero gruppi \rMin=" + std::to_string(minimo) + " Max=500\rAttivi: " +
                               std::to_string(attivi);
    for (;;) {
        const std::string r = ui::InputBox(prompt, "Setta numero gruppi in file", std::to_string(attivi));
        if (r.empty()) return r;
        const double n = Val(r);
        if (n >= minimo && n < max_slot + 1) return r;
    }
}

void Setta_num_raz_uso() {
    proteggi("Mdi_Setta_num_raz_uso_Click", [] {
        if (area_di_lavoro_aperta()) return;
        if (avviso_ok_annulla("Vuoi procedere nell'impostazione del numero di gruppi per il file in uso?. Questa "
                              "impostazione riguarda solo il file attivo (in uso). Ogni gruppo occupa cira 80 Kb.",
                              avvertimento) != ui::risposta_ok)
            return;
        const int attivi = numero_slot();
        const int gruppi = gruppi_in_uso();
        const std::string r = chiedi_numero_slot(attivi, std::max(1, gruppi));
        if (r.empty()) return;
        ui::Screen.MousePointer(ui::vbHourglass);
        numrazi(db::Valore(r), attivi, gruppi);
        compatta_copia_lavoro(file_set_uso);
        ui::Screen.MousePointer(ui::vbDefault);
    });
}

void Setta_num_raz_base() {
    proteggi("Mdi_Setta_num_raz_base_Click", [] {
        if (avviso_ok_annulla("Vuoi procedere nell'impostazione del numero di gruppi per il file di base?. Tieni "
                              "presente che ogni volta che si imposaterà una razione nuova (nuovo file) verrà "
                              "utilizzata questa impostazione. Ogni gruppo occupa cira 80 Kb.",
                              avvertimento) != ui::risposta_ok)
            return;
        // The template is the set database only while it is read or
        // changed: any failure opens the working copy again.
        try {
            Chiudi_alfavinc();
            Apri_alfavinc(dir_programma, modello);
            const int attivi = numero_slot();
            const int gruppi = gruppi_in_uso();
            Chiudi_alfavinc();
            Apri_alfavinc(dir_programma, file_set_uso);
            const std::string r = chiedi_numero_slot(attivi, std::max(1, gruppi));
            if (r.empty()) return;
            Chiudi_alfavinc();
            Apri_alfavinc(dir_programma, modello);
            ui::Screen.MousePointer(ui::vbHourglass);
            numrazi(db::Valore(r), attivi, gruppi);
            compatta_copia_lavoro(modello);
            ui::Screen.MousePointer(ui::vbDefault);
        } catch (...) {
            Chiudi_alfavinc();
            Apri_alfavinc(dir_programma, file_set_uso);
            throw;
        }
        Chiudi_alfavinc();
        Apri_alfavinc(dir_programma, file_set_uso);
    });
}

namespace {

// The compact and repair commands of a kind: the question, then `opera`
// on the kind's working copy, which is then the open set.
template <class F>
void lavora_copia(const TipoSet& t, const std::string& comando, const std::string& verbo, const std::string& titolo,
                  F opera) {
    const std::string tipo = t.formula == 1 ? "formule" : "razioni";
    proteggi("mdi_" + comando + "_file_" + tipo + "_uso", [&] {
        if (avviso_ok_annulla("Vuoi " + verbo + " il file del set di " + tipo + " in uso??", titolo) !=
            ui::risposta_ok)
            return;
        ui::Screen.MousePointer(ui::vbHourglass);
        file_set_uso = t.copia;
        opera();
        ui::Screen.MousePointer(ui::vbDefault);
    });
}

}  // namespace

void compatta_set_uso(const TipoSet& t) {
    lavora_copia(t, "compatta", "compattare", "Compattazione", [&] { compatta_copia_lavoro(t.copia); });
}

// The repair works on the closed file; the working copy is opened again
// whatever its outcome.
void ripara_set_uso(const TipoSet& t) {
    lavora_copia(t, "ripara", "riparare", "Riparazione", [&] {
        Chiudi_alfavinc();
        try {
            db::Database::ripara(dir_programma + t.copia);
        } catch (...) {
            Apri_alfavinc(dir_programma, t.copia);
            throw;
        }
        Apri_alfavinc(dir_programma, t.copia);
    });
}

}  // namespace mangora
