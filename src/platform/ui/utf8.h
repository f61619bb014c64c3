#pragma once
// Texts of the controls are UTF-8; positions in them (SelStart, SelLength)
// count characters, as the user sees them.
#include <string>
#include <string_view>

namespace mangora::ui {

int lunghezza_caratteri(std::string_view s);
// The characters from `inizio` (0-based), at most `quanti` (-1 = to the end).
std::string sottotesto(std::string_view s, int inizio, int quanti = -1);

}  // namespace mangora::ui
