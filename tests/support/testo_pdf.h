#pragma once
// What a PDF file reads as text: `pdftotext -layout`, pages separated by
// form feeds, so that tests check a printed report as a user reads it.
#include <string>
#include <vector>

namespace mangora::test {

std::string testo_pdf(const std::string& percorso);
// The text of each page.
std::vector<std::string> pagine_pdf(const std::string& percorso);

// What makes a printed page hard to read, word by word as `pdftotext -bbox`
// places them: a word within 5 mm of the paper's right or bottom edge, two
// words of one line overlapping, a word holding two numbers run together
// ("13.11100.00"), a first page whose text starts below its top fifth, a
// word across a table's vertical rule or past its right border (the rules
// as `pdftocairo -svg` draws them).
// One line per fault; none for a page a user reads as it is.
std::vector<std::string> difetti_impaginazione(const std::string& percorso);
// A copy of a printed file into build/test-output/ under `nome`, put there
// whole (written aside, then renamed), so that a reader never meets half a file.
void copia_in_uscita(const std::string& percorso, const std::string& nome);

}  // namespace mangora::test
