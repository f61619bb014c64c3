#pragma once
// Small text files, read in the two ways the program reads them and written
// whole through a temporary file and a rename, so a failed write never
// leaves a truncated file.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errore.h"

namespace mangora {

// Bytes to UTF-8: valid UTF-8 stays, anything else is read as Windows-1252.
std::string decodifica_testo(std::string_view byte);

// A text file read sequentially. Reading past the end raises error 62; a
// missing file raises error 53 at construction. The messages name the file
// and, for what is read, the line.
class FileTesto {
public:
    explicit FileTesto(const std::string& percorso);
    static FileTesto da_testo(std::string contenuto);
    bool eof() const;
    // "Whole line": the text up to the line end, commas and quotes included.
    std::string riga();
    // "Items": up to a comma or a line end; leading blanks skipped; an item in
    // double quotes may hold commas and loses its quotes.
    std::string voce();
    // An item read as a number (point as decimal separator); error 13 when it
    // is not a number.
    double numero();
    // The line that the next read starts on (1 for the first line), for a
    // message about what is read there.
    int riga_corrente() const;
private:
    FileTesto() = default;
    // Error `numero` at the line that holds position `pos`.
    Errore errore_alla_riga(int numero, std::size_t pos) const;
    std::string percorso_;
    std::string testo_;
    std::size_t pos_ = 0;
};

// Every line of a file ("whole line" mode).
std::vector<std::string> leggi_righe(const std::string& percorso);

// How a write names the file it replaces, and what goes with that file.
struct Destinazione {
    // The name exactly as given: a name the user chose. Without it the
    // program's own files are found without regard to case.
    bool nome_esatto = false;
    // Runs with the target's path once the new content is complete, just
    // before it takes the target's place.
    std::function<void(const std::string&)> prima_di_rinominare;
};

// Writes `contenuto` through a temporary file in the same folder and a rename.
// A failure at any point leaves the previous file whole.
void scrivi_file(const std::string& percorso, std::string_view contenuto, const Destinazione& destinazione = {});
// The temporary files that the program writes beside a file before they
// take its place (a save, a download): the file's name, ".mangora-tmp-" and
// six random digits, a name no user gives a file, so that what a killed run
// left can be cleared without taking a user's file for it.
// Creates a new, empty one beside `destinazione` and returns its path.
std::string crea_file_temporaneo(const std::string& destinazione);
// Whether a file's name (without its folder) is one of them.
bool e_file_temporaneo(std::string_view nome_file);
// Copies a file whole, through a temporary file and a rename, and reads the
// copy back: it returns only when the copy holds what the original holds.
// Error 53 when the original is missing.
void copia_file(const std::string& da, const std::string& a, const Destinazione& destinazione = {});
// For tests: runs with the target's path once the temporary file is written,
// before the rename; what it throws is a failed write.
inline std::function<void(const std::string&)> prova_prima_di_rinominare;
// One value per line, each followed by a line end.
void scrivi_righe(const std::string& percorso, const std::vector<std::string>& righe);

}  // namespace mangora
