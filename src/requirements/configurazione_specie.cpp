#include "requirements/configurazione_specie.h"

#include <algorithm>

#include "core/avvisi.h"
#include "core/valori_nutritivi/valori_nutritivi.h"
#include "core/stato.h"
#include "core/tabelle_specie.h"
#include "engine/razione.h"
#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "parameters/lista_razione.h"
#include "parameters/stato.h"
#include "platform/percorsi.h"
#include "masks/stato.h"
#include "requirements/maschere_fabbisogni.h"
#include "requirements/stato.h"
#include "requirements/tecnici.h"

namespace mangora {

namespace {

// Opens `nome` into `handle`, or has `crea` create it from its template
// when the feed database lacks it. An empty table, which no profile could
// use, is made again from the template.
template <class F>
void apri_o_crea(db::Recordset& handle, const std::string& nome, F crea) {
    if (db_alimenti.esiste_tabella(nome)) {
        handle = db_alimenti.apri_tabella(nome);
        if (handle.record_count() > 0) return;
        handle.chiudi();
        db_alimenti.elimina_tabella(nome);
    }
    crea();
}

// Replaces the requirement database's handles, closing the old ones; when
// the new ones cannot be opened the old ones stay.
void apri_par_fab() {
    db::Database nuovo = db::Database::apri(trova_percorso(dir_programma + "par_fab.mdb"));
    db::Recordset tabella = nuovo.apri_tabella(specie_attiva);
    tab_fabbisogni_specie.chiudi();
    db_par_fab.chiudi();
    db_par_fab = nuovo;
    tab_fabbisogni_specie = tabella;
}

// In the requirement mode the masks start again from the defaults of the
// plain ration (or formula) category, computed.
void ricalcola_maschere_fabbisogni() {
    categoria_attiva = modo_formula == 1 ? "9 -" : "2 -";
    gruppo_default = 1;
    aggiorna_maschere_fabbisogni();
    for (masc_attiva = 1; masc_attiva <= 4; ++masc_attiva) parfab();
    calcola();
    if (aggancio_dispcalcolati) aggancio_dispcalcolati(0);
    masc_attiva = 1;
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
        apri_par_fab();
        // Each factor table by itself: one made without the other would
        // leave the profiles without half of their factors.
        for (const char* k : {"1", "3"})
            apri_o_crea(tab_perc_specie, tabella_perc_specie(k), [k] { Aggiungi_tabella_db_fattori(k); });
        verifica_tecnici();
        categoria_par_raz = 0;
        bool categoria_del_gruppo = (modo_lavoro == 5 || modo_lavoro == 8) && !categoria_attiva.empty();
        ord_par_raz(categoria_del_gruppo ? db::Valore(categoria_attiva.substr(0, 1)) : db::Valore(1), 0, "ordine");
        if (modo_lavoro == 8) {
            richiama_area_lavoro(false);
            chiama_aggancio(aggancio_Param_output);
            chiama_aggancio(aggancio_aggiorna_risultati);
        }
        if (modo_lavoro == 5) ricalcola_maschere_fabbisogni();
        specie_configurata = specie_attiva;
    });
}

void Apri_fabbi() {
    proteggi("Apri_fabbi", [] { apri_par_fab(); });
}

void apri_modello_specie(const std::string& suffisso) {
    db_modello_specie.chiudi();
    db_modello_specie = db::Database::apri(trova_percorso(dir_programma + "CO" + sigla_specie(5) + ".mdb"));
    tab_ordine_modello = db_modello_specie.apri_tabella("ordine");
    tab_limiti_modello = db_modello_specie.apri_tabella("limiti");
    tab_perc_modello = db_par_fab.apri_tabella(tabella_perc_specie(suffisso));
}

}  // namespace mangora
