// Opening a workbook file: the format is recognised from the content, not
// from the name, so an .xls that is really .xlsx (or text) still opens.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/factory.hpp>

#include "platform/errore.h"
#include "platform/sheet/cartella_dati.h"

namespace mangora::sheet {

namespace {

std::string leggi_file(const std::string& percorso) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(percorso, ec))
        throw Errore(err::file_non_trovato, "File non trovato: \"" + percorso + "\".");
    std::ifstream f(percorso, std::ios::binary);
    if (!f) throw Errore(err::permesso_negato, "Impossibile leggere il file \"" + percorso + "\".");
    return std::string(std::istreambuf_iterator<char>(f), {});
}

bool inizia_con(const std::string& s, std::string_view firma) { return s.compare(0, firma.size(), firma) == 0; }

template <class Filtro>
void importa(orcus::spreadsheet::document& doc, const std::string& contenuto) {
    orcus::spreadsheet::import_factory fabbrica(doc);
    fabbrica.set_recalc_formula_cells(true);
    // A formula that the engine cannot read leaves its cell empty instead of
    // refusing the whole workbook.
    fabbrica.set_formula_error_policy(orcus::spreadsheet::formula_error_policy_t::skip);
    Filtro filtro(&fabbrica);
    filtro.read_stream(contenuto);
}

}  // namespace

void carica(DatiCartella& d, const std::string& percorso) {
    const std::string contenuto = leggi_file(percorso);
    d.doc = documento_vuoto();
    const std::string_view ole2("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    try {
        if (inizia_con(contenuto, ole2)) {
            carica_xls(*d.doc, percorso);
            d.origine = Origine::altro;
        } else if (inizia_con(contenuto, "PK")) {
            auto dati = reinterpret_cast<const unsigned char*>(contenuto.data());
            if (orcus::orcus_ods::detect(dati, contenuto.size())) {
                importa<orcus::orcus_ods>(*d.doc, contenuto);
                d.origine = Origine::altro;
            } else if (orcus::orcus_xlsx::detect(dati, contenuto.size())) {
                importa<orcus::orcus_xlsx>(*d.doc, contenuto);
                d.origine = Origine::xlsx;
            } else {
                throw Errore(err::foglio, "Il file \"" + percorso + "\" non è un foglio di calcolo riconosciuto.");
            }
        } else {
            const auto testa = contenuto.substr(0, 4096);
            if (std::find(testa.begin(), testa.end(), '\0') != testa.end())
                throw Errore(err::foglio, "Il file \"" + percorso + "\" non è un foglio di calcolo riconosciuto.");
            carica_csv(*d.doc, contenuto);
            d.origine = Origine::altro;
        }
    } catch (const Errore&) {
        throw;
    } catch (const std::exception& e) {
        throw Errore(err::foglio, "Impossibile leggere il foglio \"" + percorso + "\": " + e.what());
    }
    if (d.doc->get_sheet_count() == 0) d.doc->append_sheet("Foglio1");
}

}  // namespace mangora::sheet
