#include "requirements/configurazione_specie.h"

#include "core/avvisi.h"
#include "core/stato.h"
#include "core/tabelle_specie.h"
#include "platform/percorsi.h"
#include "requirements/stato.h"

namespace mangora {

namespace {

// Opens `nome` into `handle`, or has `crea` create it when the feed database lacks it.
void apri_o_crea(db::Recordset& handle, const std::string& nome, void (*crea)()) {
    if (db_alimenti.esiste_tabella(nome))
        handle = db_alimenti.apri_tabella(nome);
    else
        crea();
}

}  // namespace

void Apri_conf_specie() {
    proteggi("Apri_conf_specie", [] {
        apri_o_crea(tab_limiti_specie, tabella_limiti_specie(), Aggiungi_tabella_db_limiti);
        apri_o_crea(tab_ord_specie, tabella_ord_specie(), Aggiungi_tabella_db_ordspecie);
        db_par_fab = db::Database::apri(trova_percorso(dir_programma + "par_fab.mdb"));
        tab_fabbisogni_specie = db_par_fab.apri_tabella(specie_attiva);
        // Only the first factor table is looked for: both are made together.
        if (!db_alimenti.esiste_tabella(tabella_perc_specie("1"))) {
            Aggiungi_tabella_db_fattori("1");
            Aggiungi_tabella_db_fattori("3");
        }
    });
}

void apri_modello_specie(const std::string& suffisso) {
    db_modello_specie = db::Database::apri(trova_percorso(dir_programma + "CO" + sigla_specie(5) + ".mdb"));
    tab_ordine_modello = db_modello_specie.apri_tabella("ordine");
    tab_limiti_modello = db_modello_specie.apri_tabella("limiti");
    tab_perc_modello = db_par_fab.apri_tabella(tabella_perc_specie(suffisso));
}

}  // namespace mangora
