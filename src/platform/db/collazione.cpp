// Text keys compare as the program's data expect: letter case does not count
// (accented letters included), trailing blanks do not count, and accented
// letters sort next to their base letter ("a" < "à" < "b").
#include <cstdint>

#include "platform/db/interno.h"

namespace mangora::db {

namespace {

// The next code point of UTF-8 text; a byte that starts no valid sequence
// stands for itself (Windows-1252 data read as Latin-1).
char32_t prossimo(std::string_view s, std::size_t& i) {
    auto b = static_cast<unsigned char>(s[i]);
    int n = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (n > 0 && i + n < s.size()) {
        char32_t c = b & (0x3F >> n);
        int k = 1;
        for (; k <= n; ++k) {
            auto t = static_cast<unsigned char>(s[i + k]);
            if ((t >> 6) != 2) break;
            c = (c << 6) | (t & 0x3F);
        }
        if (k > n) {
            i += n + 1;
            return c;
        }
    }
    ++i;
    return b;
}

char32_t minuscola(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c < 0xC0) return c;
    if (c <= 0xDE && c != 0xD7) return c + 32;
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x178) return 0xFF;
        bool pari_maiuscola = (c <= 0x137) || (c >= 0x14A && c <= 0x177);
        if (pari_maiuscola) return (c % 2 == 0) ? c + 1 : c;
        if (c != 0x138 && c != 0x149 && c != 0x17F) return (c % 2 == 1) ? c + 1 : c;
    }
    return c;
}

// The letter without its accent, for the order (lower case in, lower case out).
char32_t base(char32_t c) {
    if (c < 0xE0 || c > 0xFF) return c;
    static const char32_t tabella[32] = {
        'a', 'a', 'a', 'a', 'a', 'a', 0xE6, 'c', 'e', 'e', 'e', 'e', 'i', 'i', 'i', 'i',
        0xF0, 'n', 'o', 'o', 'o', 'o', 'o', 0xF7, 'o', 'u', 'u', 'u', 'u', 'y', 0xFE, 'y'};
    return tabella[c - 0xE0];
}

std::string_view senza_blank_finali(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

int collazione_sqlite(void*, int n1, const void* p1, int n2, const void* p2) {
    return confronta_testi(std::string_view(static_cast<const char*>(p1), n1),
                           std::string_view(static_cast<const char*>(p2), n2));
}

}  // namespace

int confronta_testi(std::string_view a, std::string_view b) {
    a = senza_blank_finali(a);
    b = senza_blank_finali(b);
    std::size_t i = 0, j = 0;
    int accento = 0;  // the first difference of accent, when the letters agree
    while (i < a.size() && j < b.size()) {
        char32_t x = minuscola(prossimo(a, i));
        char32_t y = minuscola(prossimo(b, j));
        if (x == y) continue;
        char32_t bx = base(x), by = base(y);
        if (bx != by) return bx < by ? -1 : 1;
        if (accento == 0) accento = x < y ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return accento;
}

void registra_collazione(sqlite3* c) {
    int rc = sqlite3_create_collation_v2(c, collazione, SQLITE_UTF8, nullptr, collazione_sqlite, nullptr);
    if (rc != SQLITE_OK) errore_sqlite(c, rc);
}

}  // namespace mangora::db
