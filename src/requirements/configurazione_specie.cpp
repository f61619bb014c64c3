#include "requirements/configurazione_specie.h"

#include <algorithm>

#include "core/avvisi.h"
#include "core/stato.h"
#include "core/tabelle_specie.h"
#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "parameters/lista_razione.h"
#include "parameters/stato.h"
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

// The profiles of the species: the distinct names of the order table's rows
// up to the first row of animal category 2, in category order, "Tempor"
// hidden; the first becomes the active one.
void elenca_tecnici() {
    auto& elenco = MDIalimenti.Combo4;
    nomi_tecnici.fill({});
    elenco.Clear();
    int n = 0;
    tab_ord_specie.indice("categoria");
    for (tab_ord_specie.move_first(); !tab_ord_specie.eof(); tab_ord_specie.move_next()) {
        std::string nome = tab_ord_specie("nome").testo_o_vuoto();
        bool nuovo = nome != "Tempor" &&
                     std::find(nomi_tecnici.begin() + 1, nomi_tecnici.begin() + 1 + n, nome) == nomi_tecnici.begin() + 1 + n;
        if (nuovo && n < 10) {
            nomi_tecnici[++n] = nome;
            elenco.AddItem(nome);
            if (n == 1) elenco.Text(nome);
        }
        if (tab_ord_specie("Id categoria").numero() == 2) break;
    }
    tecnico_attivo = nomi_tecnici[1];
}

}  // namespace

void Apri_conf_specie() {
    proteggi("Apri_conf_specie", [] {
        apri_o_crea(tab_limiti_specie, tabella_limiti_specie(), Aggiungi_tabella_db_limiti);
        apri_o_crea(tab_ord_specie, tabella_ord_specie(), Aggiungi_tabella_db_ordspecie);
        elenca_tecnici();
        db_par_fab = db::Database::apri(trova_percorso(dir_programma + "par_fab.mdb"));
        tab_fabbisogni_specie = db_par_fab.apri_tabella(specie_attiva);
        // Only the first factor table is looked for: both are made together.
        if (!db_alimenti.esiste_tabella(tabella_perc_specie("1"))) {
            Aggiungi_tabella_db_fattori("1");
            Aggiungi_tabella_db_fattori("3");
        }
        // Completing every profile's rows and recomputing an open ration or
        // requirement mask come with the requirement models.
        categoria_par_raz = 0;
        bool categoria_del_gruppo = (modo_lavoro == 5 || modo_lavoro == 8) && !categoria_attiva.empty();
        ord_par_raz(categoria_del_gruppo ? db::Valore(categoria_attiva.substr(0, 1)) : db::Valore(1), 0, "ordine");
        if (modo_lavoro != 5) specie_configurata = specie_attiva;
    });
}

void apri_modello_specie(const std::string& suffisso) {
    db_modello_specie = db::Database::apri(trova_percorso(dir_programma + "CO" + sigla_specie(5) + ".mdb"));
    tab_ordine_modello = db_modello_specie.apri_tabella("ordine");
    tab_limiti_modello = db_modello_specie.apri_tabella("limiti");
    tab_perc_modello = db_par_fab.apri_tabella(tabella_perc_specie(suffisso));
}

}  // namespace mangora
