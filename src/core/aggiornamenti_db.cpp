#include "core/aggiornamenti_db.h"

#include <array>

#include "core/avvisi.h"
#include "core/database_alimenti.h"
#include "core/stato.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "sets/database_set.h"
#include "sets/stato.h"

namespace mangora {

namespace {

using db::DefCampo;
using db::Tipo;

// Appends `campi` to the four definition tables. The changes are made in one
// transaction: a failure half-way would otherwise leave "param_class" long
// enough never to be upgraded again while the other tables lack the fields.
void aggiungi_campi_definizioni(const std::string& nome_sub, const std::string& quale,
                                const std::vector<DefCampo>& campi) {
    proteggi(nome_sub, [&] {
        auto h = handle_db_alimenti(quale);
        h.tab_param[1].chiudi();
        {
            db::Transazione t(h.db);
            for (const char* tabella : {"param_class", "param_inp", "param_puri", "param_calc"})
                for (const auto& c : campi) h.db.aggiungi_campo(tabella, c);
            t.conferma();
        }
        h.db.chiudi();
        h.riapri();
    });
}

// Slot s (1 to 100) of an 800-character order string, without blanks around it.
std::string slot_ordine(const std::string& ordine, int s) {
    const std::size_t inizio = 8 * static_cast<std::size_t>(s - 1);
    if (inizio >= ordine.size()) return {};
    return Trim(ordine.substr(inizio, 8));
}

bool database_alimenti(const std::string& quale) { return quale == "1" || quale == "2"; }

// "dati_class" of a feed or set database gets the fields from its width up to
// "50", all or none; `dati_class` is its handle, closed for the change.
void allarga_dati_class(db::Database& d, db::Recordset& dati_class) {
    const int n = dati_class.numero_campi();
    dati_class.chiudi();
    db::Transazione t(d);
    for (const auto& c : campi_numerati(n, 50, Tipo::Text, 10)) d.aggiungi_campo("dati_class", c);
    t.conferma();
}

void aggiungi_indice_codice(db::Database& d, db::Recordset& dati_class) {
    dati_class.chiudi();
    d.crea_indice("dati_class", {"codice", {"4"}, false, false});
    dati_class = d.apri_tabella("dati_class");
}

}  // namespace

void add_field_db_campistampa(const std::string& quale) {
    aggiungi_campi_definizioni("add_field_db_campistampa", quale, campi_numerati(0, 14, Tipo::Integer));
}

void add_field_brill(const std::string& quale) {
    aggiungi_campi_definizioni("add_field_brill", quale, {{"Brill", Tipo::Text, 20}});
}

void add_field_fattore_brill(const std::string& quale) {
    aggiungi_campi_definizioni("add_field_fattore_brill", quale, {{"Brill-Fattore", Tipo::Integer}});
}

void add_field_db_class(const std::string& percorso, const std::string& quale) {
    proteggi("add_field_db_class", [&] {
        if (database_alimenti(quale)) {
            auto h = handle_db_alimenti(quale);
            allarga_dati_class(h.db, h.tab_dati[1]);
            h.db.chiudi();
            h.riapri();
        } else {
            // `quale` names the open set, `percorso` its folder.
            allarga_dati_class(db_set, tab_dati_set[1]);
            db_set.chiudi();
            Apri_alfavinc(percorso, quale);
        }
    });
}

void aggiungi_campo_codice(const std::string& quale) {
    proteggi("aggiungi_campo_codice", [&] {
        if (database_alimenti(quale)) {
            auto h = handle_db_alimenti(quale);
            aggiungi_indice_codice(h.db, h.tab_dati[1]);
        } else if (quale == "3") {
            aggiungi_indice_codice(db_set, tab_dati_set[1]);
        }
    });
}

void Aggiungi_tabella_db_ordpar() {
    proteggi("Aggiungi_tabella_db_ordpar", [] {
        // Until the table is complete no handle points at it (nor at the
        // "ord_par" of a database opened before).
        tab_ord_par = {};
        tab_ord_par = crea_tabella_riempita(
            db_alimenti, "ord_par", {{"ordine", Tipo::Integer}, {"parabb", Tipo::Text, 10}},
            {{"parabb", {"parabb"}}, {"ordine", {"ordine"}}}, [](db::Recordset& rs) {
                const std::array<const std::string*, 3> basi = {&ordine_base_par_inp, &ordine_base_par_puri,
                                                                &ordine_base_par_calc};
                for (int tipo = 0; tipo < 3; ++tipo)
                    for (int s = 1; s <= 100; ++s) {
                        rs.add_new();
                        rs("ordine") = 100 * tipo + s;
                        rs("parabb") = slot_ordine(*basi[tipo], s);
                        rs.update();
                    }
            });
    });
}

std::vector<db::DefCampo> campi_numerati(int primo, int ultimo, db::Tipo tipo, int dimensione) {
    std::vector<db::DefCampo> campi;
    for (int i = primo; i <= ultimo; ++i) campi.push_back({std::to_string(i), tipo, dimensione});
    return campi;
}

db::Recordset crea_tabella_riempita(db::Database& db, const std::string& nome,
                                    const std::vector<db::DefCampo>& campi,
                                    const std::vector<db::DefIndice>& indici,
                                    const std::function<void(db::Recordset&)>& riempi) {
    db::Transazione t(db);
    db.crea_tabella(nome, campi);
    for (const auto& indice : indici) db.crea_indice(nome, indice);
    db::Recordset rs = db.apri_tabella(nome);
    riempi(rs);
    t.conferma();
    return rs;
}

}  // namespace mangora
