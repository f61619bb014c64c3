// The held workbook and the companion workbook of the feed database.
#include "parameters/foglio_calcolo.h"

#include <array>
#include <utility>

#include "core/avvisi.h"
#include "core/stato.h"
#include "parameters/stato.h"
#include "platform/errore.h"
#include "platform/percorsi.h"
#include "platform/ui/dialoghi.h"

namespace mangora {

namespace {

std::string percorso_foglio_compagno() { return trova_percorso(dir_programma + foglio_excel); }

}  // namespace

std::optional<int> colonna_fabbisogni_foglio(const std::string& specie, const std::string& categoria) {
    static const std::array<std::pair<const char*, int>, 5> basi = {
        {{"BOVINI", 3}, {"SUINI", 13}, {"EQUINI", 23}, {"OVINI", 33}, {"CAPRINI", 43}}};
    for (const auto& [nome, base] : basi) {
        if (specie != nome) continue;
        if (categoria.empty() || categoria[0] < '0' || categoria[0] > '9')
            throw Errore(err::tipo_non_corrispondente,
                         "La categoria \"" + categoria + "\" non inizia con il suo numero: colonna del foglio non trovata.");
        return base + (categoria[0] - '0');
    }
    return std::nullopt;
}

void Apri_foglio(int modo, const std::string& file) {
    proteggi("Apri_foglio", [&] { cambia_foglio(modo, file); });
}

void cambia_foglio(int modo, const std::string& file) {
    if (foglio_aperto == 1) {
        cartella_excel.reset();  // closed without saving
        foglio_aperto = 0;
    }
    switch (modo) {
    case 1:
        cartella_excel = sheet::Cartella::apri(percorso_foglio_compagno());
        break;
    case 2:
        cartella_excel.emplace();
        break;
    case 3:
        cartella_excel = sheet::Cartella::apri(trova_percorso(file));
        break;
    default:
        return;
    }
    foglio_aperto = 1;
}

sheet::Cartella& cartella_tenuta() {
    if (foglio_aperto != 1 || !cartella_excel) throw Errore(err::oggetto_non_impostato);
    return *cartella_excel;
}

// The spreadsheet application asked before saving over an existing file, and
// the first message tells the user to answer yes: the question stays ours.
// Whatever stops the save, the names are lost and the user is told so; the
// held workbook goes back to what external formulas want (the companion
// read again from disk, or nothing), never left half-written.
void salva_parametri_in_foglio(int riga, int prima_colonna, int quanti) {
    try {
        avviso_ok("Devo aggiornare i nomi dei parametri nel foglio di calcolo.\rRispondi SI quando ti verrà chiesto di "
                  "sostituire il file esistente.",
                  "Configurazione");
        Apri_foglio(1, "");
        const std::string non_salvati =
            "I nomi dei parametri non sono stati salvati nel foglio " + foglio_excel + ".";
        if (!cartella_excel) throw Errore(err::oggetto_non_impostato, "Il foglio non è aperto.\r" + non_salvati);
        for (int i = 1; i <= quanti; ++i) cartella_excel->scrivi(riga, prima_colonna + i - 1, testi_foglio[i]);
        if (esiste_file(cartella_excel->percorso()) &&
            avviso_si_no("Il file " + foglio_excel + " esiste già. Sostituirlo?", "Configurazione") != ui::risposta_si)
            throw Errore(err::foglio, non_salvati);
        try {
            cartella_excel->salva();
        } catch (const Errore& e) {
            throw Errore(e.numero(), std::string(e.what()) + "\r" + non_salvati);
        }
        Apri_foglio(formule_esterne_attive, "");
    } catch (...) {
        if (foglio_aperto == 1) Apri_foglio(formule_esterne_attive, "");
        throw;
    }
}

void scrivi_parametri_in_foglio(int riga, int prima_colonna, int quanti) {
    proteggi("scrivi_parametri_in_foglio", [&] { salva_parametri_in_foglio(riga, prima_colonna, quanti); });
}

}  // namespace mangora
