#pragma once
// The heading that opens every report.
#include <string>

#include "printing/primitive.h"

namespace mangora {

// Applies the print font, prints the top margin and the heading of the
// first page and returns the page geometry. Kind "raz" heads a report of the
// open set (its company, file and group; sets nome_gruppo_attivo from the
// set), any other kind the certificate of the feed in the feed masks. A
// failure is reported under its own name and ends the heading where it
// happened; the geometry is returned all the same.
Pagina stampa_intestazione(const std::string& tipo);

// Where the prints go: with no printer installed, a new file of the
// program folder for each print; a print written to a file ends with a box
// that names the file.
void destinazione_stampa();

}  // namespace mangora
