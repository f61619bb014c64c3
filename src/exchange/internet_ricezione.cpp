// The download of the work group's common feed database into the program's
// database folder, the previous one kept as one copy. What arrives lands in
// a scratch file and takes the common database's name only once it has
// proved to be a feed database, so an error page never replaces the file.
#include <algorithm>
#include <cctype>

#include "core/avvisi.h"
#include "core/database_alimenti.h"
#include "exchange/internet.h"
#include "exchange/internet_comune.h"
#include "exchange/internet_impostazioni.h"
#include "platform/db/db.h"
#include "platform/file_testo.h"
#include "platform/net/net.h"
#include "platform/percorsi.h"
#include "platform/ui/ambiente.h"

namespace mangora {

void leggi_internet(const std::string& acronimo, int avviso_switch) {
    proteggi_internet("leggi_internet", [&] {
        const ImpostazioniInternet imp = leggi_impostazioni_internet();
        if (!indirizzo_web_impostato(imp))
            throw Errore(err::chiamata_non_valida, "Indirizzo web non impostato nel file " +
                                                       std::string(file_impostazioni_internet));
        if (!acronimo_valido(acronimo)) throw Errore(err::chiamata_non_valida, "Acronimo non valido: " + acronimo);
        // The user's "Annulla" and a file past the maximum size are said;
        // any other failure of a fetch changes nothing silently.
        auto fermato = [](const net::Esito& e) {
            if (!e.annullato && !e.troppo_grande) return false;
            ui::Screen.MousePointer(ui::vbDefault);
            avviso_internet(e.annullato ? "Aggiornamento del DataBase comune annullato: nessun file è stato sostituito"
                                        : "DataBase comune non aggiornato da Internet: " + e.testo);
            return true;
        };
        // The probe: its outcome is not used, but the user may stop there.
        if (net::indirizzo_web_valido(imp.indirizzo_sonda) && fermato(net::scarica_http(imp.indirizzo_sonda, "")))
            return;
        bool arrivato = false;
        ui::Screen.MousePointer(ui::vbHourglass);
        std::string maiuscolo = acronimo;
        std::transform(maiuscolo.begin(), maiuscolo.end(), maiuscolo.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        const std::string url = imp.indirizzo_web + "/Mangora/DataBase/DB-" + maiuscolo + ".MDB";
        const std::string cartella = cartella_database();
        const std::string obiettivo = trova_percorso(cartella + "DB-" + maiuscolo + ".mdb");
        const std::string scaricato = crea_file_temporaneo(obiettivo);
        const net::Esito e = net::scarica_http(url, scaricato);
        if (fermato(e)) return;
        if (e.riuscito) {
            if (!e_database_alimenti(scaricato)) {
                db::Database::elimina(scaricato);
                ui::Screen.MousePointer(ui::vbDefault);
                avviso_internet(
                    "DataBase comune non aggiornato da Internet: il file ricevuto non è un Data-base alimenti");
                return;
            }
            arrivato = true;
            try {
                if (esiste_file(obiettivo))
                    db::Database::sostituisci(obiettivo, trova_percorso(cartella + "DB-" + acronimo + "-copia2.mdb"));
                db::Database::sostituisci(scaricato, obiettivo);
            } catch (...) {
                db::Database::elimina(scaricato);
                throw;
            }
            db::Database::elimina(scaricato);
        }
        ui::Screen.MousePointer(ui::vbDefault);
        if (avviso_switch == 1 && arrivato) avviso("DataBase comune aggiornato da Internet", "DB");
    });
}

}  // namespace mangora
