#include "platform/utf8.h"

namespace mangora {

namespace {
bool continuazione(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offset of character `n`, or the text's size past its end.
std::size_t byte_del_carattere(std::string_view s, int n) {
    std::size_t i = 0;
    for (int k = 0; k < n && i < s.size(); ++k) {
        ++i;
        while (i < s.size() && continuazione(s[i])) ++i;
    }
    return i;
}
}  // namespace

int lunghezza_caratteri(std::string_view s) {
    int n = 0;
    for (char c : s)
        if (!continuazione(c)) ++n;
    return n;
}

std::string sottotesto(std::string_view s, int inizio, int quanti) {
    std::size_t da = byte_del_carattere(s, inizio < 0 ? 0 : inizio);
    if (quanti < 0) return std::string(s.substr(da));
    std::size_t a = da + byte_del_carattere(s.substr(da), quanti);
    return std::string(s.substr(da, a - da));
}

std::string riempi_a(std::string s, int n) {
    int mancano = n - lunghezza_caratteri(s);
    if (mancano > 0) s.append(static_cast<std::size_t>(mancano), ' ');
    return s;
}

}  // namespace mangora
