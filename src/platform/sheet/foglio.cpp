// The workbook: cells of the first worksheet over the cell store, formulas
// computed only where changed cells reach.
#include <cerrno>
#include <charconv>
#include <cmath>
#include <filesystem>

#include "platform/errore.h"
#include "platform/file_testo.h"
#include "platform/sheet/cartella_dati.h"

namespace mangora::sheet {

namespace {

std::string cella_testo(int riga, int colonna) {
    return "riga " + std::to_string(riga) + ", colonna " + std::to_string(colonna);
}

Posizione indirizzo(int riga, int colonna) {
    if (riga < 1 || riga > righe_massime || colonna < 1 || colonna > colonne_massime)
        throw Errore(err::foglio, "Cella fuori dal foglio (" + cella_testo(riga, colonna) + ").");
    return {0, riga - 1, colonna - 1};
}

}  // namespace

std::string numero_breve(double v) {
    char buf[32];
    auto [fine, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, fine);
}

std::string motivo_di_sistema(int numero) {
    switch (numero) {
    case 0:
        return "causa non indicata dal sistema";
    case ENOENT:
    case ENOTDIR:
        return "file o cartella inesistente";
    case EACCES:
    case EPERM:
        return "permesso negato";
    case ENOSPC:
    case EDQUOT:
        return "disco pieno";
    case EROFS:
        return "disco in sola lettura";
    case EBUSY:
    case ETXTBSY:
        return "file in uso";
    case EISDIR:
        return "il nome è quello di una cartella";
    case ENAMETOOLONG:
        return "nome troppo lungo";
    case ENOMEM:
        return "memoria esaurita";
    case EIO:
        return "errore di lettura o scrittura sul disco";
    default:
        return "errore di sistema " + std::to_string(numero);
    }
}

void sostituisci_file(const std::string& destinazione, const std::function<void(const std::string&)>& scrivi) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path cartella = fs::path(destinazione).parent_path();
    if (!cartella.empty() && !fs::is_directory(cartella, ec))
        throw Errore(err::percorso_non_trovato, "Cartella non trovata: \"" + cartella.string() + "\".");
    // A name of the program's own, made anew: never a file of the user's.
    const std::string temporaneo = crea_file_temporaneo(destinazione);
    try {
        scrivi(temporaneo);
        fs::rename(temporaneo, destinazione);
    } catch (const fs::filesystem_error& e) {
        std::error_code ignora;
        fs::remove(temporaneo, ignora);
        throw Errore(err::permesso_negato, "Impossibile salvare il foglio \"" + destinazione +
                                               "\": " + motivo_di_sistema(e.code().value()) + ".");
    } catch (...) {
        std::error_code ignora;
        fs::remove(temporaneo, ignora);
        throw;
    }
}

Cartella::Cartella() : d_(std::make_unique<DatiCartella>()) { d_->celle.fogli = {"Foglio1"}; }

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

// No cell holds a NaN or an infinity: a spreadsheet has none, and the file would store a word.
void Cartella::scrivi(int riga, int colonna, double valore) {
    if (!std::isfinite(valore))
        throw Errore(err::foglio, "Valore non numerico per la cella " + cella_testo(riga, colonna) + " del foglio.");
    d_->celle.scrivi(indirizzo(riga, colonna), {Valore::Tipo::numero, valore, {}});
    d_->scritte[{riga, colonna}] = {Scritta::Tipo::numero, valore, {}};
}

void Cartella::scrivi(int riga, int colonna, const std::string& testo) {
    d_->celle.scrivi(indirizzo(riga, colonna), {Valore::Tipo::testo, 0, testo});
    d_->scritte[{riga, colonna}] = {Scritta::Tipo::testo, 0, testo};
}

void Cartella::svuota(int riga, int colonna) {
    d_->celle.scrivi(indirizzo(riga, colonna), {});
    d_->scritte[{riga, colonna}] = {Scritta::Tipo::vuota, 0, {}};
}

// A formula that cannot be read shows an error value, as in the spreadsheet.
void Cartella::scrivi_formula(int riga, int colonna, const std::string& formula) {
    std::string corpo = formula.starts_with('=') ? formula.substr(1) : formula;
    d_->celle.scrivi_formula(indirizzo(riga, colonna), corpo);
    d_->scritte[{riga, colonna}] = {Scritta::Tipo::formula, 0, corpo};
}

Valore Cartella::valore(int riga, int colonna) { return d_->celle.valore(indirizzo(riga, colonna)); }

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
    d_->celle.calcola();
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
