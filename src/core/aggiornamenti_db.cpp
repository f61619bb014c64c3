#include "core/aggiornamenti_db.h"

#include <algorithm>
#include <array>

#include "core/avvisi.h"
#include "core/database_alimenti.h"
#include "core/stato.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "platform/utf8.h"
#include "sets/database_set.h"
#include "sets/stato.h"

namespace mangora {

namespace {

using db::DefCampo;
using db::Tipo;

const std::array<const char*, 4> tabelle_definizioni = {"param_class", "param_inp", "param_puri", "param_calc"};

// What each upgrade of the definition tables appends. The print-selection
// fields go only to a table of fewer than 6 fields, or to one that holds
// some of them already (an upgrade stopped half way).
struct PassoDefinizioni {
    std::vector<DefCampo> campi;
    bool solo_tabelle_strette = false;
};

const PassoDefinizioni& passo(CampiDefinizioni quali) {
    static const std::array<PassoDefinizioni, 3> passi = {
        PassoDefinizioni{campi_numerati(0, 14, Tipo::Integer), true},
        PassoDefinizioni{{{"Brill", Tipo::Text, 20}}},
        PassoDefinizioni{{{"Brill-Fattore", Tipo::Integer}}},
    };
    return passi[static_cast<std::size_t>(quali)];
}

// The fields of the step that a table with the fields `nomi` still lacks
// (names compared exactly); none when the table does not take the step.
std::vector<DefCampo> campi_mancanti(const PassoDefinizioni& p, const std::vector<std::string>& nomi) {
    std::vector<DefCampo> mancanti;
    for (const auto& c : p.campi)
        if (std::find(nomi.begin(), nomi.end(), c.nome) == nomi.end()) mancanti.push_back(c);
    if (p.solo_tabelle_strette && nomi.size() >= 6 && mancanti.size() == p.campi.size()) return {};
    return mancanti;
}

std::vector<std::string> nomi_campi(const db::Database& db, const std::string& tabella) {
    std::vector<std::string> nomi;
    for (const auto& c : db.campi(tabella)) nomi.push_back(c.nome);
    return nomi;
}

// Appends to each definition table the fields of the step it lacks: a
// database that an earlier upgrade left half done (one table with the
// fields, another without) is completed, not refused. The changes are made
// in one transaction: a failure half-way leaves the tables as they were.
void aggiungi_campi_definizioni(const std::string& nome_sub, const std::string& quale, CampiDefinizioni quali) {
    proteggi(nome_sub, [&] {
        auto h = handle_db_alimenti(quale);
        h.tab_param[1].chiudi();
        {
            db::Transazione t(h.db);
            for (const char* tabella : tabelle_definizioni)
                for (const auto& c : campi_mancanti(passo(quali), nomi_campi(h.db, tabella)))
                    h.db.aggiungi_campo(tabella, c);
            t.conferma();
        }
        h.db.chiudi();
        h.riapri();
    });
}

// Slot s (1 to 100) of an 800-character order string, without blanks around it.
std::string slot_ordine(const std::string& ordine, int s) {
    return Trim(sottotesto(ordine, 8 * (s - 1), 8));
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

bool definizioni_da_aggiornare(const std::string& quale, CampiDefinizioni quali) {
    auto h = handle_db_alimenti(quale);
    std::vector<std::string> nomi;
    for (int i = 0; i < h.tab_param[1].numero_campi(); ++i) nomi.push_back(h.tab_param[1].nome_campo(i));
    if (!campi_mancanti(passo(quali), nomi).empty()) return true;
    for (std::size_t k = 1; k < tabelle_definizioni.size(); ++k)
        if (!campi_mancanti(passo(quali), nomi_campi(h.db, tabelle_definizioni[k])).empty()) return true;
    return false;
}

void add_field_db_campistampa(const std::string& quale) {
    aggiungi_campi_definizioni("add_field_db_campistampa", quale, CampiDefinizioni::stampa);
}

void add_field_brill(const std::string& quale) {
    aggiungi_campi_definizioni("add_field_brill", quale, CampiDefinizioni::brill);
}

void add_field_fattore_brill(const std::string& quale) {
    aggiungi_campi_definizioni("add_field_fattore_brill", quale, CampiDefinizioni::fattore_brill);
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
