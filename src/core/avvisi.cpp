#include "core/avvisi.h"

#include <new>
#include <stdexcept>

#include "platform/numeri.h"
#include "platform/ui/dialoghi.h"

namespace mangora {

namespace {
int mostra(const std::string& testo, const std::string& titolo, ui::Pulsanti p, ui::Icona i) {
    auto& d = ui::dialoghi();
    d.beep();
    return d.messaggio({testo, titolo, p, i});
}
}  // namespace

void avviso(const std::string& testo, const std::string& titolo) {
    mostra(testo, titolo, ui::Pulsanti::ok, ui::Icona::esclamazione);
}
void avviso_muto(const std::string& testo, const std::string& titolo) {
    ui::dialoghi().messaggio({testo, titolo, ui::Pulsanti::ok, ui::Icona::esclamazione});
}
int avviso_ok(const std::string& testo, const std::string& titolo) {
    return mostra(testo, titolo, ui::Pulsanti::ok, ui::Icona::nessuna);
}
int avviso_ok_annulla(const std::string& testo, const std::string& titolo) {
    return mostra(testo, titolo, ui::Pulsanti::ok_annulla, ui::Icona::nessuna);
}
int avviso_si_no(const std::string& testo, const std::string& titolo) {
    return mostra(testo, titolo, ui::Pulsanti::si_no, ui::Icona::nessuna);
}
int avviso_si_no_annulla(const std::string& testo, const std::string& titolo) {
    return mostra(testo, titolo, ui::Pulsanti::si_no_annulla, ui::Icona::nessuna);
}

bool nome_entro_campo(const std::string& nome, int massimo) {
    const auto lunghezza = Len(nome);
    if (lunghezza <= static_cast<std::size_t>(massimo)) return true;
    avviso("Il nome è troppo lungo: al massimo " + std::to_string(massimo) + " caratteri (ne sono stati digitati " +
               std::to_string(lunghezza) + ").",
           "Avvertimento");
    return false;
}

std::string testo_errore(const std::string& nome, const Errore& e) {
    return "Errore nella sub " + nome + "\r" + std::to_string(e.numero()) + "\r\r" + e.what();
}

void segnala_errore(const std::string& nome, const Errore& e) {
    avviso(testo_errore(nome, e), "Errore");
}

Errore come_errore(const std::exception& e) {
    if (auto* p = dynamic_cast<const Errore*>(&e)) return *p;
    if (dynamic_cast<const std::out_of_range*>(&e)) return Errore(err::indice_fuori_intervallo);
    if (dynamic_cast<const std::bad_alloc*>(&e)) return Errore(err::memoria_esaurita);
    return Errore(err::chiamata_non_valida, e.what());
}

Errore con_aggiunta(const std::exception& e, const std::string& aggiunta) {
    const Errore errore = come_errore(e);
    return Errore(errore.numero(), errore.what() + ("\r" + aggiunta));
}

}  // namespace mangora
