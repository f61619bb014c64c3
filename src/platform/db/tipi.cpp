// Field values and the Access field types: their declared SQL type and the
// conversion of a value on write, as the engine made it.
#include <cctype>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/db/interno.h"
#include "platform/errore.h"
#include "platform/numeri.h"

namespace mangora::db {

namespace {

// The result points into the caller's text and must not outlive it.
std::string_view senza_blank(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// A text that is wholly a number (blanks around allowed); "nan" and "inf"
// are words, not numbers.
bool numero_da_testo(std::string_view s, double& v) {
    s = senza_blank(s);
    if (s.empty()) return false;
    // from_chars does not take a leading plus. It does take the point as decimal sign whatever the
    // locale, so "1,5" is not a number here.
    if (s.front() == '+') s.remove_prefix(1);
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // Stopping before the end means that other text follows, as in "12 kg", and the whole is
    // refused.
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);
}

// Counts UTF-8 characters by leaving out continuation bytes: "è" is two bytes, of which the second
// matches 10xxxxxx, so it counts one.
std::size_t caratteri(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Days from 30 December 1899, the engine's date numbering.
double giorno_data(int a, int m, int g) {
    // The year is taken to start in March, which puts the leap day at its end. For 1 March 2000
    // era is 5 and ge is 0, so the result is 730485 - 719468 + 25569 = 36586.
    a -= m <= 2;
    const int era = (a >= 0 ? a : a - 399) / 400;
    const int ae = a - era * 400;
    const int ga = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + g - 1;
    const int ge = ae * 365 + ae / 4 - ae / 100 + ga;
    return era * 146097.0 + ge - 719468 + 25569;  // 1970-01-01 is day 25569
}

bool giorni_nel_mese(int a, int m, int g) {
    static const int giorni[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // February has 29 in the table; the leap year test below then settles that day, refusing it
    // for 1900 and accepting it for 2000.
    if (m < 1 || m > 12 || g < 1 || g > giorni[m - 1]) return false;
    bool bisestile = (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
    return !(m == 2 && g == 29 && !bisestile);
}

// "gg/mm/aaaa [hh:mm[:ss]]" (the Italian form) or "aaaa-mm-gg[ hh:mm[:ss]]".
bool data_da_testo(std::string_view s, double& v) {
    s = senza_blank(s);
    int a = 0, m = 0, g = 0, hh = 0, mm = 0, ss = 0;
    std::string t(s);
    int letti = 0;
    int n = std::sscanf(t.c_str(), "%d/%d/%d%n", &g, &m, &a, &letti);
    if (n != 3) {
        n = std::sscanf(t.c_str(), "%d-%d-%d%n", &a, &m, &g, &letti);
        if (n != 3) return false;
    }
    // Two-digit years below 30 fall in the 2000s and the others in the 1900s: 29 gives 2029, 30
    // gives 1930.
    if (a < 100) a += a < 30 ? 2000 : 1900;
    std::string_view resto = senza_blank(std::string_view(t).substr(static_cast<std::size_t>(letti)));
    if (!resto.empty()) {
        std::string r(resto);
        int k = 0;
        // k is set after the minutes and again after the seconds, and must reach the end of the
        // text. "10:30:" leaves it at 5 of 6 and is refused.
        if (std::sscanf(r.c_str(), "%d:%d%n:%d%n", &hh, &mm, &k, &ss, &k) < 2 || static_cast<std::size_t>(k) != r.size())
            return false;
        if (hh > 23 || mm > 59 || ss > 59 || hh < 0 || mm < 0 || ss < 0) return false;
    }
    if (!giorni_nel_mese(a, m, g)) return false;
    // The time is a fraction of the day: 18:00 adds 64800 / 86400 = 0.75.
    v = giorno_data(a, m, g) + (hh * 3600 + mm * 60 + ss) / 86400.0;
    return true;
}

// The civil date of a day number (the inverse of giorno_data).
void data_del_giorno(long long giorno, int& a, int& m, int& g) {
    const long long z = giorno - 25569 + 719468;
    // The adjustment for negative z makes the division round down, so dates before the first era
    // still work. Day 36586 gives z = 730485, era 5 and ge 0, which comes back as 1 March 2000.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long ge = z - era * 146097;
    const long long ae = (ge - ge / 1460 + ge / 36524 - ge / 146096) / 365;
    const long long ga = ge - (365 * ae + ae / 4 - ae / 100);
    const long long mp = (5 * ga + 2) / 153;
    g = static_cast<int>(ga - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    a = static_cast<int>(ae + era * 400 + (m <= 2));
}

// A text is tried as a number first, so "36586" in a Date field is a day number. Dates and the
// words for true and false are tried for their own types alone, and what remains is a conversion
// error.
double numero_per_campo(const Valore& v, Tipo t) {
    if (v.numerico()) {
        // No field holds a NaN or an infinity: SQLite would keep a NaN as
        // Null, and the engine refused both as out of range.
        const double d = v.numero();
        if (!std::isfinite(d)) throw Errore(err::overflow);
        return d;
    }
    double d = 0;
    const std::string s = v.testo();
    if (numero_da_testo(s, d)) return d;
    if (t == Tipo::Date && data_da_testo(s, d)) return d;
    if (t == Tipo::Boolean) {
        const std::string m = minuscolo(senza_blank(s));
        if (m == "true" || m == "vero") return -1;
        if (m == "false" || m == "falso") return 0;
    }
    throw Errore(err::conversione_dati);
}

// A Byte field: a whole number from 0 to 255, halves to even.
double byte(double v) {
    const int r = CInt(v);
    if (r < 0 || r > 255) throw Errore(err::overflow);
    return r;
}

}  // namespace

// Accepts a number or a text in the forms data_da_testo reads; Null is an error, not day zero.
double numero_data(const Valore& v) {
    if (v.null()) throw Errore(err::uso_non_valido_di_null);
    return numero_per_campo(v, Tipo::Date);
}

std::string testo_data(double giorno) {
    // The whole day is taken with floor, so the remainder is never negative. 36586.75 gives
    // "01/03/2000 18:00:00", while a day without a time gives the date alone.
    const double intero_giorno = std::floor(giorno);
    int a = 0, m = 0, g = 0;
    data_del_giorno(static_cast<long long>(intero_giorno), a, m, g);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", g, m, a);
    std::string r = buf;
    const long secondi = std::lround((giorno - intero_giorno) * 86400.0);
    if (secondi > 0 && secondi < 86400) {
        std::snprintf(buf, sizeof buf, " %02ld:%02ld:%02ld", secondi / 3600, secondi / 60 % 60, secondi % 60);
        r += buf;
    }
    return r;
}

// Date fields are stored as numbers and handed out as text. The text has the day first, the form
// data_da_testo tries first, so it can be written back.
Valore come_letto(const DefCampo& c, Valore v) {
    if (c.tipo == Tipo::Date && v.numerico()) return Valore(testo_data(v.numero()));
    return v;
}

// Seek keys get the same conversion as stored values, otherwise a date given as text would be
// compared with numbers.
Valore chiave_per(const DefCampo& c, const Valore& v) {
    try {
        return converti(c, v);
    } catch (const Errore&) {
        return v;  // a key the field cannot hold finds nothing
    }
}

double Valore::numero() const {
    if (null()) throw Errore(err::uso_non_valido_di_null);
    if (numerico()) return std::get<double>(v_);
    double d = 0;
    if (!numero_da_testo(std::get<std::string>(v_), d)) throw Errore(err::tipo_non_corrispondente);
    return d;
}

std::string Valore::testo() const {
    if (null()) throw Errore(err::uso_non_valido_di_null);
    if (testuale()) return std::get<std::string>(v_);
    const double d = std::get<double>(v_);
    if (d == 0) return "0";  // no "-0"
    char buf[64];
    // Gives the shortest digits that read back as the same double, with a point whatever the
    // locale, so numero_da_testo can take them again.
    auto r = std::to_chars(buf, buf + sizeof buf, d);
    std::string s(buf, r.ptr);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

std::string Valore::testo_o_vuoto() const { return null() ? std::string() : testo(); }

bool testuale(Tipo t) { return t == Tipo::Text || t == Tipo::Memo; }

// Each word written here must lead def_da_sql back to the same type. LONGTEXT does so by being
// unknown there, since Memo is the default.
std::string tipo_sql(const DefCampo& c) {
    switch (c.tipo) {
    case Tipo::Boolean: return "BOOLEAN";
    case Tipo::Byte: return "TINYINT";
    case Tipo::Integer: return "SMALLINT";
    case Tipo::Long: return "INTEGER";
    case Tipo::Currency: return "CURRENCY";
    case Tipo::Single: return "REAL";
    case Tipo::Double: return "DOUBLE";
    case Tipo::Date: return "DATETIME";
    case Tipo::Text: return "TEXT(" + std::to_string(c.dimensione) + ")";
    case Tipo::Memo: return "LONGTEXT";
    }
    return "LONGTEXT";
}

DefCampo def_da_sql(const std::string& nome, const std::string& tipo) {
    DefCampo d{nome, Tipo::Memo, 0};
    std::string t;
    for (char c : tipo) t += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The type is the first word, up to a blank or a bracket: "text(50)" gives TEXT and the size
    // 50.
    std::string parola = t.substr(0, t.find_first_of(" ("));
    if (parola == "BOOLEAN" || parola == "BIT" || parola == "YESNO") d.tipo = Tipo::Boolean;
    else if (parola == "TINYINT" || parola == "BYTE") d.tipo = Tipo::Byte;
    else if (parola == "SMALLINT" || parola == "SHORT") d.tipo = Tipo::Integer;
    else if (parola == "INTEGER" || parola == "INT" || parola == "LONG" || parola == "COUNTER") d.tipo = Tipo::Long;
    else if (parola == "CURRENCY" || parola == "MONEY") d.tipo = Tipo::Currency;
    else if (parola == "REAL" || parola == "SINGLE") d.tipo = Tipo::Single;
    else if (parola == "DOUBLE" || parola == "FLOAT" || parola == "NUMERIC") d.tipo = Tipo::Double;
    else if (parola == "DATETIME" || parola == "DATE") d.tipo = Tipo::Date;
    else if (parola == "TEXT" || parola == "VARCHAR" || parola == "CHAR") {
        d.tipo = Tipo::Text;
        d.dimensione = 255;
        auto p = t.find('(');
        if (p != std::string::npos) d.dimensione = std::atoi(t.c_str() + p + 1);
        // A missing, unreadable or zero size becomes 255, so converti has a positive limit to
        // compare with.
        if (d.dimensione <= 0) d.dimensione = 255;
    }
    return d;
}

// Brings a value to what the field stores, or throws when the field cannot hold it. scrivi,
// add_new and chiave_per all pass through here, so buffer and seek keys follow the same rules.
Valore converti(const DefCampo& c, const Valore& v) {
    if (v.null()) return c.tipo == Tipo::Boolean ? Valore(0) : v;  // Yes/No holds no Null
    switch (c.tipo) {
    case Tipo::Text: {
        std::string s = v.testo();
        // The size of a Text field is in characters, not bytes, so accented letters do not use up
        // extra room.
        if (caratteri(s) > static_cast<std::size_t>(c.dimensione)) throw Errore(err::campo_troppo_piccolo);
        return Valore(std::move(s));
    }
    case Tipo::Memo:
        return Valore(v.testo());
    case Tipo::Boolean:
        // Any number but zero is stored as -1, so 5 and "vero" give the same value and compare
        // equal in a seek.
        return Valore(numero_per_campo(v, c.tipo) != 0 ? -1 : 0);
    case Tipo::Byte:
        return Valore(byte(numero_per_campo(v, c.tipo)));
    case Tipo::Integer:
        return Valore(CInt(numero_per_campo(v, c.tipo)));
    case Tipo::Long:
        return Valore(CLng(numero_per_campo(v, c.tipo)));
    case Tipo::Single: {
        double d = numero_per_campo(v, c.tipo);
        // Tested on the double, before singola narrows it, so that a value too large is reported
        // as an overflow.
        if (std::fabs(d) > FLT_MAX) throw Errore(err::overflow);
        return Valore(static_cast<double>(singola(d)));
    }
    case Tipo::Currency: {
        double d = numero_per_campo(v, c.tipo);
        if (std::fabs(d) > 922337203685477.0) throw Errore(err::overflow);
        // The value is brought to four decimals before it is stored, and a seek key on the field
        // is rounded in the same way.
        return Valore(arrotonda(d, 4));
    }
    case Tipo::Double:
    case Tipo::Date:
        return Valore(numero_per_campo(v, c.tipo));
    }
    return v;
}

}  // namespace mangora::db
