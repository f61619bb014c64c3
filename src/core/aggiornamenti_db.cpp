#include "core/aggiornamenti_db.h"

#include <array>

#include "core/avvisi.h"
#include "core/database_alimenti.h"
#include "core/stato.h"
#include "parameters/stato.h"
#include "platform/utf8.h"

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
    std::string slot = sottotesto(ordine, 8 * (s - 1), 8);
    const auto primo = slot.find_first_not_of(' ');
    if (primo == std::string::npos) return {};
    return slot.substr(primo, slot.find_last_not_of(' ') - primo + 1);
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
        auto h = handle_db_alimenti(quale);
        const int n = h.tab_dati[1].numero_campi();
        h.tab_dati[1].chiudi();
        {
            db::Transazione t(h.db);
            for (const auto& c : campi_numerati(n, 50, Tipo::Text, 10)) h.db.aggiungi_campo("dati_class", c);
            t.conferma();
        }
        h.db.chiudi();
        h.riapri();
    });
}

void aggiungi_campo_codice(const std::string& quale) {
    proteggi("aggiungi_campo_codice", [&] {
        if (quale != "1" && quale != "2") return;
        auto h = handle_db_alimenti(quale);
        h.tab_dati[1].chiudi();
        h.db.crea_indice("dati_class", {"codice", {"4"}, false, false});
        h.tab_dati[1] = h.db.apri_tabella("dati_class");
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
