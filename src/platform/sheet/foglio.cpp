// The workbook: cells of the first worksheet over the ixion model that
// orcus fills, formulas computed only where changed cells reach.
#include <charconv>
#include <filesystem>

#include <ixion/cell.hpp>
#include <ixion/cell_access.hpp>
#include <ixion/formula.hpp>
#include <ixion/formula_name_resolver.hpp>
#include <ixion/formula_result.hpp>

#include "platform/errore.h"
#include "platform/sheet/cartella_dati.h"

namespace mangora::sheet {

namespace {

constexpr int righe_massime = 1048576;
constexpr int colonne_massime = 16384;

std::string cella_testo(int riga, int colonna) {
    return "riga " + std::to_string(riga) + ", colonna " + std::to_string(colonna);
}

ixion::abs_address_t indirizzo(int riga, int colonna) {
    if (riga < 1 || riga > righe_massime || colonna < 1 || colonna > colonne_massime)
        throw Errore(err::foglio, "Cella fuori dal foglio (" + cella_testo(riga, colonna) + ").");
    return ixion::abs_address_t(0, riga - 1, colonna - 1);
}

std::string numero_breve(double v) {
    char buf[32];
    auto [fine, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, fine);
}

}  // namespace

std::unique_ptr<orcus::spreadsheet::document> documento_vuoto() {
    return std::make_unique<orcus::spreadsheet::document>(
        orcus::spreadsheet::range_size_t{righe_massime, colonne_massime});
}

std::string testo_formula(const ixion::model_context& m, const ixion::abs_address_t& pos) {
    const ixion::formula_cell* f = m.get_formula_cell(pos);
    auto risolutore = ixion::formula_name_resolver::get(ixion::formula_name_resolver_t::excel_a1, &m);
    return ixion::print_formula_tokens(m, pos, *risolutore, f->get_tokens()->get());
}

void sostituisci_file(const std::string& destinazione, const std::function<void(const std::string&)>& scrivi) {
    namespace fs = std::filesystem;
    const std::string temporaneo = destinazione + ".tmp";
    std::error_code ec;
    fs::path cartella = fs::path(destinazione).parent_path();
    if (!cartella.empty() && !fs::is_directory(cartella, ec))
        throw Errore(err::percorso_non_trovato, "Cartella non trovata: \"" + cartella.string() + "\".");
    try {
        scrivi(temporaneo);
        fs::rename(temporaneo, destinazione);
    } catch (const fs::filesystem_error& e) {
        std::error_code ignora;
        fs::remove(temporaneo, ignora);
        throw Errore(err::permesso_negato, "Impossibile salvare il foglio \"" + destinazione +
                                               "\" (errore di sistema: " + e.code().message() + ").");
    } catch (...) {
        std::error_code ignora;
        fs::remove(temporaneo, ignora);
        throw;
    }
}

void DatiCartella::calcola() {
    if (modificate.empty() && formule_nuove.empty()) return;
    auto& m = modello();
    if (!ordine_valido || !formule_nuove.empty() || modificate != origine_ordine) {
        ordine = ixion::query_and_sort_dirty_cells(m, modificate, &formule_nuove);
        origine_ordine = modificate;
        ordine_valido = formule_nuove.empty();
    }
    ixion::calculate_sorted_cells(m, ordine, 0);
    modificate.clear();
    formule_nuove.clear();
}

Cartella::Cartella() : d_(std::make_unique<DatiCartella>()) {
    d_->doc = documento_vuoto();
    d_->doc->append_sheet("Foglio1");
}

Cartella::Cartella(std::unique_ptr<DatiCartella> d) : d_(std::move(d)) {}
Cartella::~Cartella() = default;
Cartella::Cartella(Cartella&&) noexcept = default;
Cartella& Cartella::operator=(Cartella&&) noexcept = default;

Cartella Cartella::apri(const std::string& percorso) {
    auto d = std::make_unique<DatiCartella>();
    carica(*d, percorso);
    d->percorso = percorso;
    return Cartella(std::move(d));
}

const std::string& Cartella::percorso() const { return d_->percorso; }

namespace {

// A value cell replaces what stood at `pos`: a formula there stops being
// tracked, and the cells that read `pos` must be computed again.
void prepara_cella(DatiCartella& d, const ixion::abs_address_t& pos) {
    auto& m = d.modello();
    if (m.get_celltype(pos) == ixion::celltype_t::formula) {
        ixion::unregister_formula_cell(m, pos);
        d.formule_nuove.erase(ixion::abs_range_t(pos));
        d.ordine_valido = false;
    }
    d.modificate.insert(ixion::abs_range_t(pos));
}

}  // namespace

void Cartella::scrivi(int riga, int colonna, double valore) {
    auto pos = indirizzo(riga, colonna);
    prepara_cella(*d_, pos);
    d_->modello().set_numeric_cell(pos, valore);
    d_->scritte[{riga, colonna}] = {Scritta::Tipo::numero, valore, {}};
}

void Cartella::scrivi(int riga, int colonna, const std::string& testo) {
    auto pos = indirizzo(riga, colonna);
    prepara_cella(*d_, pos);
    d_->modello().set_string_cell(pos, testo);
    d_->scritte[{riga, colonna}] = {Scritta::Tipo::testo, 0, testo};
}

void Cartella::svuota(int riga, int colonna) {
    auto pos = indirizzo(riga, colonna);
    prepara_cella(*d_, pos);
    d_->modello().empty_cell(pos);
    d_->scritte[{riga, colonna}] = {Scritta::Tipo::vuota, 0, {}};
}

void Cartella::scrivi_formula(int riga, int colonna, const std::string& formula) {
    auto pos = indirizzo(riga, colonna);
    std::string corpo = formula.starts_with('=') ? formula.substr(1) : formula;
    auto& m = d_->modello();
    auto risolutore = ixion::formula_name_resolver::get(ixion::formula_name_resolver_t::excel_a1, &m);
    ixion::formula_tokens_t simboli;
    try {
        simboli = ixion::parse_formula_string(m, pos, *risolutore, corpo);
    } catch (const std::exception& e) {
        throw Errore(err::foglio, "Formula non valida in " + cella_testo(riga, colonna) + ": \"" + formula + "\".");
    }
    prepara_cella(*d_, pos);
    m.set_formula_cell(pos, std::move(simboli));
    ixion::register_formula_cell(m, pos);
    d_->formule_nuove.insert(ixion::abs_range_t(pos));
    d_->ordine_valido = false;
    d_->scritte[{riga, colonna}] = {Scritta::Tipo::formula, 0, corpo};
}

Valore Cartella::valore(int riga, int colonna) {
    auto pos = indirizzo(riga, colonna);
    d_->calcola();
    auto cella = d_->modello().get_cell_access(pos);
    Valore v;
    switch (cella.get_value_type()) {
    case ixion::cell_value_t::numeric:
        v.tipo = Valore::Tipo::numero;
        v.numero = cella.get_numeric_value();
        break;
    case ixion::cell_value_t::string:
        v.tipo = Valore::Tipo::testo;
        v.testo = std::string(cella.get_string_value());
        break;
    case ixion::cell_value_t::boolean:
        v.tipo = Valore::Tipo::logico;
        v.numero = cella.get_boolean_value() ? 1 : 0;
        break;
    case ixion::cell_value_t::error:
        v.tipo = Valore::Tipo::errore;
        v.testo = std::string(ixion::get_formula_error_name(cella.get_error_value()));
        break;
    default:
        break;
    }
    return v;
}

double Cartella::numero(int riga, int colonna) {
    Valore v = valore(riga, colonna);
    switch (v.tipo) {
    case Valore::Tipo::vuoto:
    case Valore::Tipo::numero:
    case Valore::Tipo::logico:
        return v.numero;
    case Valore::Tipo::testo:
        throw Errore(err::tipo_non_corrispondente,
                     "La cella " + cella_testo(riga, colonna) + " del foglio contiene il testo \"" + v.testo +
                         "\" e non un numero.");
    case Valore::Tipo::errore:
        break;
    }
    throw Errore(err::tipo_non_corrispondente,
                 "La cella " + cella_testo(riga, colonna) + " del foglio contiene l'errore " + v.testo + ".");
}

std::string Cartella::testo(int riga, int colonna) {
    Valore v = valore(riga, colonna);
    switch (v.tipo) {
    case Valore::Tipo::numero:
        return numero_breve(v.numero);
    case Valore::Tipo::logico:
        return v.numero != 0 ? "VERO" : "FALSO";
    default:
        return v.testo;
    }
}

void Cartella::salva() {
    if (d_->percorso.empty())
        throw Errore(err::foglio, "La cartella di lavoro non ha ancora un file: indicane il nome.");
    // Writing .xlsx content over an .ods, .csv or .xls file would ruin it for its own program.
    if (d_->origine == Origine::altro)
        throw Errore(err::foglio, "Il file \"" + d_->percorso +
                                      "\" è in un formato che il programma non riscrive: salvalo come .xlsx.");
    salva_come(d_->percorso);
}

void Cartella::salva_come(const std::string& percorso) {
    d_->calcola();
    if (d_->origine == Origine::xlsx) {
        // The file we came from carries what the model does not (formats,
        // charts, other sheets' details): edit a copy of it.
        const std::string sorgente = d_->percorso;
        sostituisci_file(percorso, [&](const std::string& temporaneo) {
            std::filesystem::copy_file(sorgente, temporaneo, std::filesystem::copy_options::overwrite_existing);
            aggiorna_xlsx(*d_, temporaneo);
        });
    } else {
        sostituisci_file(percorso, [&](const std::string& temporaneo) { scrivi_xlsx_nuovo(*d_, temporaneo); });
        d_->origine = Origine::xlsx;
    }
    d_->percorso = percorso;
    d_->scritte.clear();
}

}  // namespace mangora::sheet
