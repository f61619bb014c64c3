#pragma once
// A spreadsheet workbook: open (.xlsx, .ods, .csv, old .xls) or create one,
// read and write the cells of its first worksheet, let it compute its
// formulas, save it. Rows and columns count from 1, as the spreadsheet
// shows them. Every failure is an Errore with an Italian message.
//
// Saving a workbook that came from an .xlsx file edits that file in place:
// only the written cells change, so the user's formulas, formatting and
// other sheets survive, and the file asks its spreadsheet application to
// compute every formula again when it is next opened. A new workbook, or one
// read from another format, is written as a new .xlsx.
#include <memory>
#include <string>

namespace mangora::sheet {

struct DatiCartella;

// A cell's value as the worksheet shows it (a formula's computed result).
struct Valore {
    enum class Tipo { vuoto, numero, testo, logico, errore };
    Tipo tipo = Tipo::vuoto;
    double numero = 0;   // numero; logico as 1 or 0
    std::string testo;   // testo; errore as its spreadsheet name ("#DIV/0!")
};

class Cartella {
public:
    // A new empty workbook with one worksheet, not yet on disk.
    Cartella();
    // Opens a file; its format is recognised from its content.
    static Cartella apri(const std::string& percorso);
    ~Cartella();
    Cartella(Cartella&&) noexcept;
    Cartella& operator=(Cartella&&) noexcept;

    // The file the workbook was opened from or last saved to; "" for a new one.
    const std::string& percorso() const;

    void scrivi(int riga, int colonna, double valore);
    void scrivi(int riga, int colonna, const std::string& testo);
    void scrivi(int riga, int colonna, const char* testo) { scrivi(riga, colonna, std::string(testo)); }
    // A formula as typed in the spreadsheet, in English with A1 references ("=C4*2").
    void scrivi_formula(int riga, int colonna, const std::string& formula);
    void svuota(int riga, int colonna);

    // Reading computes first the formulas that changed cells feed.
    Valore valore(int riga, int colonna);
    // A number; an empty cell reads 0; a text or an error value is error 13.
    double numero(int riga, int colonna);
    // The cell as text: numbers in their shortest form, empty as "".
    std::string testo(int riga, int colonna);

    // Saves over its own .xlsx file; a new workbook has none, and a file of
    // another format is not overwritten (errors).
    void salva();
    // Saves as .xlsx to `percorso`, which becomes the workbook's file.
    void salva_come(const std::string& percorso);

private:
    explicit Cartella(std::unique_ptr<DatiCartella> d);
    std::unique_ptr<DatiCartella> d_;
};

}  // namespace mangora::sheet
