#pragma once
// Modal boxes and common dialogs. The program talks to one backend: Qt's
// boxes in the program, a scripted backend in tests.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace mangora::ui {

enum class Pulsanti { ok, ok_annulla, si_no_annulla, si_no };
enum class Icona { nessuna, esclamazione, stop };

// Answer codes of the boxes (callers compare with these numbers).
inline constexpr int risposta_ok = 1;
inline constexpr int risposta_annulla = 2;
inline constexpr int risposta_si = 6;
inline constexpr int risposta_no = 7;

struct Messaggio {
    std::string testo;   // lines joined by "\r"
    std::string titolo;
    Pulsanti pulsanti = Pulsanti::ok;
    Icona icona = Icona::nessuna;
};

struct RichiestaFile {
    bool salva = false;              // save dialog, else open
    std::string titolo;
    std::string filtro;              // "Descrizione|*.ext|Altro|*.a;*.b"
    std::string estensione_predefinita;
    std::string cartella_iniziale;
    std::string nome_iniziale;
};

struct Carattere {
    std::string nome;
    double dimensione = 10;
    bool grassetto = false;
    bool corsivo = false;
};

// Colours are kept in the stored form 0x00BBGGRR.
using ColoreBGR = std::uint32_t;

// A box that shows how far a long task has come, with "Annulla": up from
// its making to its end.
class Avanzamento {
public:
    virtual ~Avanzamento() = default;
    // `fatti` steps of the total are done; false once the user has pressed
    // "Annulla" (the task stops there and keeps what it has done).
    virtual bool passo(int fatti) = 0;
};

class Dialoghi {
public:
    virtual ~Dialoghi() = default;
    virtual void beep() = 0;
    // Shows a modal box and returns the code of the pressed button.
    virtual int messaggio(const Messaggio& m) = 0;
    // std::nullopt when the user cancels.
    virtual std::optional<std::string> input_box(const std::string& prompt, const std::string& titolo,
                                                 const std::string& predefinito) = 0;
    // An input box whose text is masked as it is typed (a password); it
    // proposes nothing and its answer is never recorded or shown. A backend
    // that cannot mask what is typed answers as if cancelled.
    virtual std::optional<std::string> input_password(const std::string& prompt, const std::string& titolo) {
        return std::nullopt;
    }
    virtual std::optional<std::string> file(const RichiestaFile& r) = 0;
    virtual std::optional<Carattere> carattere(const Carattere& iniziale) = 0;
    virtual std::optional<ColoreBGR> colore(ColoreBGR iniziale) = 0;
    // The colour dialog under a title; a backend that shows no titles asks
    // as colore does.
    virtual std::optional<ColoreBGR> colore_titolato(ColoreBGR iniziale, const std::string& titolo) {
        return colore(iniziale);
    }
    // The printer dialog; false when cancelled.
    virtual bool stampante() = 0;
    // The progress box of a task of `totale` steps. A backend that shows
    // none gives one that is never cancelled.
    virtual std::unique_ptr<Avanzamento> avanzamento(const std::string& testo, const std::string& titolo, int totale);
};

// The backend in use; a logic error when none was installed.
Dialoghi& dialoghi();
// Installs a backend and returns the previous one (nullptr for none).
Dialoghi* imposta_dialoghi(Dialoghi* d);

// The platform's input box: the typed text, "" when cancelled.
std::string InputBox(const std::string& prompt, const std::string& titolo = "", const std::string& predefinito = "");

}  // namespace mangora::ui
