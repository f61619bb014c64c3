#include "core/categorie_alimenti.h"

#include "core/avvisi.h"
#include "core/stato.h"
#include "main_window/mdi_alimenti.h"
#include "platform/ui/dialoghi.h"

namespace mangora {

void carica_categorie_alimenti() {
    proteggi("Categorie alimenti", [] {
        // Places past the last row stay empty, not those of the database opened before.
        nomi_categorie_alimenti.fill({});
        tab_appoggio = db_alimenti.apri_tabella("categoria");
        if (tab_appoggio.eof()) return;
        tab_appoggio.move_first();
        for (std::size_t k = 1; !tab_appoggio.eof(); ++k, tab_appoggio.move_next()) {
            if (k >= nomi_categorie_alimenti.size()) throw Errore(err::indice_fuori_intervallo);
            nomi_categorie_alimenti[k] = tab_appoggio("nome").testo();
        }
    });
}

void riempi_combo_categoria_alimenti() {
    proteggi("riempi_combo_categoria_alimenti", [] {
        MDIalimenti.Combo1.Clear();
        tab_appoggio = db_alimenti.apri_tabella("categoria");
        if (tab_appoggio.eof()) return;
        for (tab_appoggio.move_first(); !tab_appoggio.eof(); tab_appoggio.move_next())
            if (!tab_appoggio("nome").null()) MDIalimenti.Combo1.AddItem(tab_appoggio("nome").testo());
    });
}

void Agg_rec_clas() {
    proteggi("Agg_rec_clas", [] {
        tab_appoggio.add_new();
        tab_appoggio("nome") = appoggio;
        tab_appoggio.update();
    });
}

bool Del_rec_clas(const std::string& nome_mostrato) {
    bool cancellato = false;
    proteggi("Del_rec_clas", [&] {
        if (tab_appoggio.def_campo(0).tipo == db::Tipo::Date) {
            avviso("Non si può editare l'elenco delle date", "Messaggio");
            return;
        }
        appoggio = nome_mostrato;
        tab_appoggio.indice("nome");
        tab_appoggio.seek("=", appoggio);
        if (tab_appoggio.nomatch()) return;
        if (avviso_ok_annulla("Sicuro di voler cancellare il nome " + appoggio, "Cancella nome") ==
            ui::risposta_annulla)
            return;
        tab_appoggio.elimina();
        cancellato = true;
    });
    return cancellato;
}

}  // namespace mangora
