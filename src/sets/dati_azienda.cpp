#include "sets/dati_azienda.h"

#include <string>

#include "core/avvisi.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "platform/numeri.h"
#include "platform/ui/dialoghi.h"
#include "sets/stato.h"

namespace mangora {

namespace {

// Asks for one field of "generale", keeping its first `lunghezza`
// characters. Cancel keeps the stored value (the box would answer "" as an
// empty OK does); an unchanged value leaves the set unmarked.
void campo_azienda(const char* sub, const char* campo, const std::string& prompt, std::size_t lunghezza) {
    proteggi(sub, [&] {
        db::Recordset generale = db_set.apri_tabella("generale");
        generale.move_first();
        if (generale.eof()) throw Errore(err::nessun_record_corrente);
        const std::string vecchio = generale(campo).testo_o_vuoto();
        const auto risposta = ui::dialoghi().input_box(prompt, "Ragione Sociale", vecchio);
        if (!risposta) return;
        const std::string nuovo = Left(*risposta, lunghezza);
        if (nuovo == vecchio) return;
        generale.edit();
        generale(campo) = nuovo;
        generale.update();
        set_modificato = 1;
    });
}

}  // namespace

void Mdi_nome_azienda_click() { campo_azienda("Mdi_nome_azienda_click", "Nome", "Nome Azienda ", 30); }
void Mdi_via_azienda_click() { campo_azienda("Mdi_via_azienda_click", "Via", "Via ", 30); }
void Mdi_localita_azienda_click() { campo_azienda("Mdi_localita_azienda_click", "Località", "Località ", 30); }
void Mdi_provincia_azienda_click() { campo_azienda("Mdi_provincia_azienda_click", "Provincia", "Provincia  ", 20); }

void rs_completa() {
    Mdi_nome_azienda_click();
    Mdi_via_azienda_click();
    Mdi_localita_azienda_click();
    Mdi_provincia_azienda_click();
}

void Note_razione() { MDIalimenti.Text2.SetFocus(); }

}  // namespace mangora
