#pragma once
// The printer object of the reports. Everything is placed in twips (1440 to
// the inch) from the top-left corner of the paper: a current position
// (CurrentX, CurrentY) where the next text starts with its top, a font
// (name and size are the printer font of caratteri_stampante.h, bold and
// italic are the printer's own), texts measured at that font, straight
// lines, new pages and the end of the document.
//
// A document opens with the first thing drawn and is released by EndDoc
// (an EndDoc with nothing drawn releases nothing). Printing a text without
// a line end leaves the position just after it; with a line end, and for an
// empty Print, x goes back to 0 and y one line lower. Line leaves the
// position at the line's end; NewPage and EndDoc put it back at 0, 0.
//
// What the printer draws on is a device: the system's default printer, or
// a PDF file when the system has no printer or a file is asked for, or a
// recording that keeps every text and line for tests.
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/dialoghi.h"

namespace mangora::print {

// What a printer draws on. Coordinates and sizes in twips.
class Dispositivo {
public:
    virtual ~Dispositivo() = default;
    virtual double larghezza_pagina() = 0;
    virtual double altezza_pagina() = 0;
    virtual double larghezza_testo(const ui::Carattere& c, const std::string& testo) = 0;
    virtual double altezza_riga(const ui::Carattere& c) = 0;
    // A document begins before the first text or line of it.
    virtual void inizia_documento() = 0;
    virtual void testo(double x, double y, const ui::Carattere& c, const std::string& testo) = 0;
    virtual void linea(double x1, double y1, double x2, double y2) = 0;
    virtual void nuova_pagina() = 0;
    // Ends the document; the file it was written to, "" for a printer.
    virtual std::string fine_documento() = 0;
};

class Stampante {
public:
    Stampante();
    ~Stampante();
    Stampante(const Stampante&) = delete;
    Stampante& operator=(const Stampante&) = delete;

    // The paper's size.
    double Width();
    double Height();

    double CurrentX() const { return x_; }
    void CurrentX(double v) { x_ = v; }
    double CurrentY() const { return y_; }
    void CurrentY(double v) { y_ = v; }

    std::string FontName() const;
    void FontName(const std::string& v);
    double FontSize() const;
    void FontSize(double v);
    bool FontBold() const { return grassetto_; }
    void FontBold(bool v) { grassetto_ = v; }
    bool FontItalic() const { return corsivo_; }
    void FontItalic(bool v) { corsivo_ = v; }

    double TextWidth(const std::string& testo);
    // The height of one printed line: how far a line end moves down.
    double TextHeight(const std::string& testo = "");

    // Prints a text at the current position; with a_capo the line ends.
    void Print(const std::string& testo = "", bool a_capo = true);
    void Line(double x1, double y1, double x2, double y2);
    void NewPage();
    void EndDoc();
    // True between the first thing drawn and EndDoc.
    bool documento_aperto() const { return aperto_; }
    // Told the file a document has just been written to (not a printer's).
    void avviso_file(std::function<void(const std::string&)> f) { avviso_file_ = std::move(f); }

    // The device, created on first use; tests install their own (nullptr
    // gives the system's back). A document left open is ended first.
    Dispositivo& dispositivo();
    void imposta_dispositivo(std::unique_ptr<Dispositivo> d);

private:
    ui::Carattere carattere() const;
    void apri();
    std::unique_ptr<Dispositivo> dispositivo_;
    double x_ = 0, y_ = 0;
    bool grassetto_ = false, corsivo_ = false;
    bool aperto_ = false;
    std::function<void(const std::string&)> avviso_file_;
};

extern Stampante Printer;

// Where the system's printer device sends its documents: a PDF file when
// one is set here (tests, or the user's choice: each document replaces it),
// else the printer the user chose or the system's default printer, else —
// no printer installed — a new file of the folder of
// imposta_cartella_senza_stampante for each document, so none is lost.
void imposta_file_pdf(const std::string& percorso);  // "" = the printer again
const std::string& file_pdf_scelto();
void imposta_cartella_senza_stampante(const std::string& cartella);
// The new file of a document printed at `quando` with no printer:
// "stampa-AAAAMMGG-hhmmss.pdf" in `cartella`, "-2", "-3" … before ".pdf"
// when that name is taken.
std::string nuovo_file_stampa(const std::string& cartella, std::time_t quando);
// The file the printer dialog offers: the one chosen before, else the new
// file of a print now with no printer ("" when no folder is set).
std::string file_stampa_proposto();
// The system printer the user chose; "" (or one no longer installed) is
// the system's default printer.
void imposta_stampante_scelta(const std::string& nome);
const std::string& stampante_scelta();

// A number as the printer prints it: the locale's decimal sign, a blank
// before it when it is not negative and a blank after it (" 650 ", "-3,5 ").
std::string numero_stampato(double v);

}  // namespace mangora::print
