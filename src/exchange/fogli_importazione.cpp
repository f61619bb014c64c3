// The two imports of a feed workbook, into the open set and into the feed
// database. They share the instruction box, the file choice, the end of
// the data (the first row whose column 1 is empty) and the cell rule; each
// feed is written whole or not at all.
//
// Uses the set's feeds and the ration engine's storing and activation of
// the workspace (subsystems 3 to 5).
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/avvisi.h"
#include "core/salvataggio_alimento.h"
#include "core/stato.h"
#include "engine/razione.h"
#include "engine/stato.h"
#include "exchange/fogli_alimenti.h"
#include "exchange/foglio_scambio.h"
#include "exchange/righe_messaggio.h"
#include "exchange/scelta_file.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "platform/ui/dialoghi.h"
#include "search/clessidra.h"
#include "sets/alimenti_set.h"
#include "sets/fabbisogni_gruppo.h"
#include "sets/stato.h"

namespace mangora {

namespace {

constexpr int limite_alimenti_set = 100;

// The instruction box and the file choice: the chosen workbook, or nothing
// when the user said No or cancelled.
std::optional<std::string> scegli_foglio_alimenti() {
    const std::string istruzioni = righe_messaggio(
        {"Si consiglia di preparare un foglio di calcolo partendo dal foglio di calcolo preparato dalla procedura di "
         "esportazione alimenti in foglio di calcolo. In tal modo si avranno le indicazioni corrette per "
         "l'ordinamento dei parametri.",
         "Ricorda inoltre che: ", "- la prima riga del foglio di calcolo è riservata al nome dei parametri",
         "- i dati vengono importati in maniera sequenziale senza controllare il nome dei parametri",
         "- la prima casella vuota nella prima colonna indica la fine degli alimenti da importare",
         "- obbligatorio compilare i campi ESSENZA, CATEGORIA e SOSTANZA SECCA",
         "Hai preparato il file correttamente e vuoi procedere?"});
    if (avviso_si_no(istruzioni, "Importa dati") != ui::risposta_si) return std::nullopt;
    return scegli_nome_file(1, filtro_cartelle_lette, "xlsx");
}

bool fine_dati(sheet::Cartella& foglio, int riga) { return cella_vuota(foglio.valore(riga, 1)); }

// The cell rule. A classification cell is stored as it stands, an empty one
// leaves the field empty. Any other cell is read as a number (a text that
// spells one with a point counts too) and kept only above 0: zero, a
// negative number and an empty cell leave the field empty; a text that is
// no number, or an error value, stops the import with the sheet's own word
// on that cell.
db::Valore valore_cella(sheet::Cartella& foglio, int riga, int colonna, int tipo) {
    const sheet::Valore v = foglio.valore(riga, colonna);
    if (cella_vuota(v)) return {};
    if (tipo == 1) {
        if (v.tipo == sheet::Valore::Tipo::numero) return v.numero;
        return foglio.testo(riga, colonna);
    }
    double x = 0;
    if (v.tipo == sheet::Valore::Tipo::numero) {
        x = v.numero;
    } else if (v.tipo == sheet::Valore::Tipo::testo) {
        try {
            x = CDbl(v.testo);
        } catch (const Errore&) {
            foglio.numero(riga, colonna);  // throws, naming the cell and its text
        }
    } else {
        x = foglio.numero(riga, colonna);
    }
    if (x > 0) return x;
    return {};
}

// The row's cells into a new row of each of the four value tables `tabelle`
// (1..4), keyed `chiave`, by position: the first n_param_tipo(1) columns
// are classification fields, the next the input fields, and so on.
void scrivi_valori(sheet::Cartella& foglio, int riga, std::array<db::Recordset, 5>& tabelle, const db::Valore& chiave) {
    for (int k = 1; k <= 4; ++k) {
        db::Recordset& t = tabelle[k];
        t.add_new();
        t(0) = chiave;
        for (int j = 1; j <= n_param_tipo[k]; ++j)
            if (db::Valore v = valore_cella(foglio, riga, colonna_foglio_alimenti(k, j), k); !v.null()) t(j) = v;
        t.update();
    }
}

// A new feed of the set at the first free place: named from columns 2, 1
// and 3, with no record in the feed database and the sheet as its origin.
void aggiungi_al_set(sheet::Cartella& foglio, int riga) {
    cerca_alim_vuoto();
    db::Transazione transazione(db_set);
    tab_alimenti_set.add_new();
    tab_alimenti_set("posizione") = pos_alimento_attivo;
    tab_alimenti_set("nrec") = -1;
    scrivi_nome(foglio.testo(riga, 2) + " " + foglio.testo(riga, 1) + " " + foglio.testo(riga, 3));
    scrivi_origine("Foglio");
    tab_alimenti_set.update();
    scrivi_valori(foglio, riga, tab_dati_set, pos_alimento_attivo);
    transazione.conferma();
}

// The workspace's state stored before its set changes: edited requirements
// (while "Registra razione" is down), the active group and mix, the quantities.
void registra_area_di_lavoro() {
    if (MDIalimenti.GroupPush3D3.Value() && fabbisogni_modificati == 1) salva_fab();
    gruppo_oldraz_registra();
    kg_d_registra();
}

}  // namespace

void Importa_alimenti() {
    bool scelto = false;
    int aggiunti = 0;
    int saltati = 0;
    const bool riuscito = proteggi("Importa_alimenti", [&] {
        const std::optional<std::string> file = scegli_foglio_alimenti();
        if (!file) return;
        scelto = true;
        Clessidra clessidra;
        FoglioInUso foglio(3, *file);
        sheet::Cartella& cartella = foglio.cartella();
        if (modo_lavoro == 8) registra_area_di_lavoro();
        for (int riga = 2; !fine_dati(cartella, riga); ++riga) {
            if (n_alimenti >= limite_alimenti_set) {
                ++saltati;
                continue;
            }
            aggiungi_al_set(cartella, riga);
            ++n_alimenti;
            ++aggiunti;
            set_modificato = 1;
        }
    });
    // After a failure too: the feeds added so far are shown, and the list
    // of the workspace agrees again with the feed count.
    if (scelto && modo_lavoro == 8 && (riuscito || aggiunti > 0)) attiva_razione();
    if (saltati > 0)
        avviso("Raggiunto il limite di " + std::to_string(limite_alimenti_set) + " alimenti: " +
                   std::to_string(saltati) + " righe non importate",
               "Importa dati");
}

// One transaction for the whole import and a part of it per feed: a feed
// that fails is undone alone, and the feeds completed before it are
// committed with the rest, once, whether the import ends, fails or is
// cancelled. A commit that fails undoes them all: its failure is told with
// the error that came first. The progress box stands in place of the
// hourglass.
void Importa_alimenti_db() {
    proteggi("Importa_alimenti_db", [] {
        const std::optional<std::string> file = scegli_foglio_alimenti();
        if (!file) return;
        const std::string titolo = "Importa da foglio di calcolo";
        int importati = 0;
        bool annullato = false;
        FoglioInUso foglio(3, *file);
        sheet::Cartella& cartella = foglio.cartella();
        int righe = 0;
        while (!fine_dati(cartella, righe + 2)) ++righe;
        const std::int16_t nrec_prima = nrec_corrente;
        db::Transazione transazione(db_alimenti);
        std::optional<Errore> errore;
        try {
            NrecLiberi liberi;
            const std::unique_ptr<ui::Avanzamento> avanzamento =
                ui::dialoghi().avanzamento("Importazione degli alimenti nel data-base in corso...", titolo, righe);
            for (int riga = 2; riga < righe + 2; ++riga) {
                if (!avanzamento->passo(importati)) {
                    annullato = true;
                    break;
                }
                const int nrec = liberi.prossimo();
                if (nrec == 0) {
                    avviso("Nel data-base non ci sono più numeri di record liberi (da 1 a 30000): le righe dalla " +
                               std::to_string(riga) + " in poi non sono state importate",
                           titolo);
                    break;
                }
                db::ParteDiTransazione alimento(db_alimenti);
                scrivi_valori(cartella, riga, tab_dati, nrec);
                alimento.conferma();
                nrec_corrente = static_cast<std::int16_t>(nrec);
                ++importati;
            }
        } catch (const std::exception& e) {
            errore = come_errore(e);
        }
        const auto rimasti = [](int quanti) {
            return quanti == 0 ? std::string("Nessun alimento è stato importato.")
                               : "Gli alimenti importati prima dell'errore restano nel data-base: " +
                                     std::to_string(quanti);
        };
        try {
            transazione.conferma();
        } catch (const std::exception& e) {
            nrec_corrente = nrec_prima;
            if (!errore) throw con_aggiunta(e, rimasti(0));
            const Errore registrazione = come_errore(e);
            throw con_aggiunta(*errore, "Registrazione degli alimenti nel data-base non riuscita, errore " +
                                            std::to_string(registrazione.numero()) + ": " + registrazione.what() +
                                            "\r" + rimasti(0));
        }
        if (errore) throw con_aggiunta(*errore, rimasti(importati));
        const std::string conteggio = "Importati  " + std::to_string(importati) + " alimenti";
        avviso_ok(annullato ? "Importazione annullata: gli alimenti già importati restano nel data-base.\r" + conteggio
                            : conteggio,
                  titolo);
    });
}

}  // namespace mangora
