#include "core/scheda_pdf.h"

#include <filesystem>

#include "core/avvisi.h"
#include "core/stato.h"
#include "engine/stato.h"
#include "masks/stato.h"
#include "platform/percorsi.h"
#include "platform/ui/documenti.h"
#include "sets/stato.h"

namespace mangora {

namespace fs = std::filesystem;

std::string percorso_scheda_sicuro(const std::string& codice) {
    // The code comes from imports and downloads: it must name a file, never
    // a path that leaves the folder.
    if (codice.empty() || codice.find_first_of("/\\:") != std::string::npos ||
        codice.find("..") != std::string::npos)
        return {};
    const std::string cartella = trova_percorso(dir_programma + "DataBase");
    const std::string file = trova_percorso(dir_programma + "DataBase\\" + codice + ".pdf");
    if (!esiste_cartella(cartella) || !esiste_file(file)) return {};
    std::error_code e;
    const fs::path vera_cartella = fs::canonical(cartella, e);
    const fs::path vero_file = fs::canonical(file, e);
    if (e || vero_file.parent_path() != vera_cartella) return {};
    return vero_file.string();
}

void Visualizza_pdf(int riga) {
    proteggi("Visualizza_pdf", [&] {
        // Only the feeds shown are feeds: the mixes follow them, and with
        // hidden feeds the count of the set's feeds would reach a mix row.
        const int p = prima_voce_maschera[2] + riga - 1;
        if (p < 1 || p > n_righe_vis) return;
        auto& classi = tab_dati_set[1];
        classi.indice("nrec");
        classi.seek("=", db::Valore(pos_alimento.at(ordine_vis.at(p))));
        if (classi.nomatch()) throw Errore(err::nessun_record_corrente);
        const db::Valore codice = classi.leggi(4);
        if (codice.null()) return;
        const std::string percorso = dir_programma + "DataBase\\" + codice.testo() + ".pdf";
        const std::string scheda = percorso_scheda_sicuro(codice.testo());
        if (scheda.empty()) {
            avviso("File pdf " + percorso + " associato a questo alimento non trovato.", "Messaggio");
            return;
        }
        if (!ui::apri_documento(scheda))
            avviso("Per visualizzare il file è necessario installare un visualizzatore di PDF, come Adobe Reader.",
                   "Messaggio");
    });
}

}  // namespace mangora
