// Text files of values, as spreadsheets export them: comma-separated with a
// decimal point, or semicolon-separated with a decimal comma (the Italian
// setting); UTF-8 or Windows-1252. Numbers become numbers, the rest text.
#include <algorithm>
#include <charconv>
#include <optional>

#include <orcus/csv_parser.hpp>

#include "platform/file_testo.h"
#include "platform/sheet/cartella_dati.h"
#include "platform/sheet/valutatore.h"

namespace mangora::sheet {

namespace {

struct LettoreCsv {
    Celle& celle;
    bool virgola_decimale;
    int riga = 0;
    int colonna = 0;

    void begin_parse() {}
    void end_parse() {}
    void begin_row() { colonna = 0; }
    void end_row() { ++riga; }
    void cell(const char* p, size_t n, bool) {
        std::string_view testo(p, n);
        if (!testo.empty()) {
            auto v = numero(testo);
            celle.scrivi({0, riga, colonna}, v ? valore_numero(*v) : valore_testo(std::string(testo)));
        }
        ++colonna;
    }

    std::optional<double> numero(std::string_view s) const {
        while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
        while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
        std::string t(s);
        if (virgola_decimale) std::replace(t.begin(), t.end(), ',', '.');
        double v = 0;
        auto [fine, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        if (t.empty() || ec != std::errc() || fine != t.data() + t.size()) return std::nullopt;
        return v;
    }
};

}  // namespace

void carica_csv(Celle& celle, std::string_view contenuto) {
    if (contenuto.starts_with("\xEF\xBB\xBF")) contenuto.remove_prefix(3);
    const std::string testo = decodifica_testo(contenuto);
    const std::string_view prima_riga = std::string_view(testo).substr(0, testo.find('\n'));
    const bool punto_e_virgola = std::count(prima_riga.begin(), prima_riga.end(), ';') >
                                 std::count(prima_riga.begin(), prima_riga.end(), ',');
    orcus::csv::parser_config config;
    config.delimiters.push_back(punto_e_virgola ? ';' : ',');
    config.text_qualifier = '"';
    celle.fogli.push_back("Foglio1");
    LettoreCsv lettore{celle, punto_e_virgola};
    orcus::csv_parser<LettoreCsv> parser(testo.data(), testo.size(), lettore, config);
    parser.parse();
}

}  // namespace mangora::sheet
