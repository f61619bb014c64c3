#pragma once
// The printer's fonts: the families it can print with, and the font that its
// pages start with.
#include <optional>
#include <string>
#include <vector>

namespace mangora::print {

// The font families of the current printer, in the printer's order. Printing
// goes through the system's fonts, so these are the families the system has;
// none when no graphical session is running.
std::vector<std::string> famiglie_caratteri_stampante();
// Tests: a fixed list in place of the system's; std::nullopt gives the
// system's list back.
void imposta_famiglie_caratteri_stampante(std::optional<std::vector<std::string>> famiglie);

// The printer's font name and size (points), set by the print-font check and
// used by the printer for the text it prints.
inline std::string nome_carattere_stampante;
inline float dimensione_carattere_stampante = 0;

}  // namespace mangora::print
