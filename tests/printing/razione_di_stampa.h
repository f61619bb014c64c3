#pragma once
// A ration to print: the program started on a copy of the shipped folder, a
// new ration set with the group "Vacche" (first category), shipped feeds
// put into it and the ration workspace open with "Registra razione" down
// (the quantities are stored); the printer records what it
// is given and knows the font "DejaVu Sans" (printing at 10 points with 15
// lines on top and every column in the extended parameter tables). The
// decimal sign is ".".
// Helpers read the recorded report. The default feeds have short names
// (oat hay, barley and oat grain), so the feed table fits the page.
#include <string>
#include <vector>

#include "platform/print/stampante_registrata.h"
#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"

namespace mangora::test {

class RazioneDiStampa {
public:
    // Feeds of the shipped library by record number.
    explicit RazioneDiStampa(std::vector<int> alimenti = {5, 26, 28});
    ~RazioneDiStampa();

    // The slot of the k-th feed given (1-based), in the set's name order.
    int slot(int k) const;
    // Quantities per head of the feed slots (as fed) stored and recalculated.
    void quantita(const std::vector<std::pair<int, double>>& kg);
    // The stored composition (variant 0) or limits (1 minima, 2 maxima) of
    // mix k: percentage per feed slot, the other feeds emptied.
    void miscela(int k, const std::vector<std::pair<int, double>>& percentuali, int variante = 0);
    // The limits row ("min " or "max ") of the group's ration: value per feed slot.
    void limiti(const std::string& riga, const std::vector<std::pair<int, double>>& valori);

    // The texts of the last document, page by page, line by line: the texts
    // of one y joined left to right, each at its x rounded to 100 twips.
    std::vector<std::string> righe(int pagina = 1) const;
    // Every text of the last document joined in the order printed.
    std::string tutto() const;
    // The first recorded text (of the last document) that starts with `inizio`.
    const print::TestoStampato* testo(const std::string& inizio) const;
    // The row of the feed table whose label starts as " " + `nome`: the
    // text of each column 1..6 + m ("" where none), m mix columns.
    std::vector<std::string> celle_alimento(const std::string& nome, int m) const;
    // The row of the parameter table whose short name is `sigla` (its
    // abbreviation as stored): the text of each column (1..n_campi_stampa)
    // that holds one, "" for the others; empty when the row is missing.
    std::vector<std::string> celle_parametro(const std::string& sigla) const;
    // The same texts with their fonts.
    std::vector<const print::TestoStampato*> testi_parametro(const std::string& sigla) const;

    CartellaProgramma cartella;
    DialoghiScriptati d;
    print::RegistrazioneStampa stampa;
    std::vector<int> nrec;
};

}  // namespace mangora::test
