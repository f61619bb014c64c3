#pragma once
// Texts are UTF-8; lengths and positions in them count characters, as the
// user sees them and as the fixed-width slots of the order strings count.
#include <string>
#include <string_view>

namespace mangora {

int lunghezza_caratteri(std::string_view s);
// The characters from `inizio` (0-based), at most `quanti` (-1 = to the end).
std::string sottotesto(std::string_view s, int inizio, int quanti = -1);
// `s` filled with trailing blanks to `n` characters; a longer text stays whole.
std::string riempi_a(std::string s, int n);

}  // namespace mangora
