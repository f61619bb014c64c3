#pragma once
// The program's message boxes and its error report. Every box beeps first.
#include <exception>
#include <string>

#include "platform/errore.h"

namespace mangora {

void avviso(const std::string& testo, const std::string& titolo);
int avviso_ok(const std::string& testo, const std::string& titolo);
int avviso_ok_annulla(const std::string& testo, const std::string& titolo);
int avviso_si_no(const std::string& testo, const std::string& titolo);
int avviso_si_no_annulla(const std::string& testo, const std::string& titolo);
// The platform's own exclamation box with OK, without the beep.
void avviso_muto(const std::string& testo, const std::string& titolo);

// Whether a typed name fits a text field of `massimo` characters; when it
// does not, the user is told and the caller asks for the name again.
bool nome_entro_campo(const std::string& nome, int massimo);

// The error report of a procedure with its own handler:
// "Errore nella sub " + nome + CR + number + CR CR + message, titled "Errore".
std::string testo_errore(const std::string& nome, const Errore& e);
void segnala_errore(const std::string& nome, const Errore& e);
// Any exception as the Errore the report shows (number and message).
Errore come_errore(const std::exception& e);
// The same with a line after its message: what the failed procedure leaves
// done, told in the same box.
Errore con_aggiunta(const std::exception& e, const std::string& aggiunta);

// Runs the body of a procedure that has its own error handler: a failure
// inside it is reported under `nome` and the procedure ends; the caller goes
// on as after a normal return. Returns false when the body failed.
template <class F>
bool proteggi(const std::string& nome, F&& corpo) {
    try {
        corpo();
        return true;
    } catch (const Errore& e) {
        segnala_errore(nome, e);
    } catch (const std::exception& e) {
        segnala_errore(nome, come_errore(e));
    }
    return false;
}

}  // namespace mangora
