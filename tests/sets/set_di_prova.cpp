#include "set_di_prova.h"

#include "core/stato.h"
#include "sets/chiavi_set.h"
#include "sets/database_set.h"
#include "sets/modello_set.h"
#include "sets/stato.h"
#include "support/fixture_db.h"
#include "core/stato_programma.h"

namespace mangora::test {

SetDiProva::SetDiProva() {
    azzera_stato_programma();
    dir_programma = cartella.con_separatore();
}

SetDiProva::~SetDiProva() {
    Chiudi_alfavinc();
    azzera_stato_programma();
}

std::string SetDiProva::crea_set(int slot, const std::string& nome) {
    crea_set_vuoto(cartella.file(nome), slot);
    return cartella.file(nome);
}

void SetDiProva::apri(const std::string& nome) { Apri_alfavinc(cartella.con_separatore(), nome); }

void SetDiProva::gruppo(const std::string& nome, int id, const db::Valore& specie) {
    tab_gruppi.add_new();
    tab_gruppi("nome") = nome;
    tab_gruppi("posizione") = id;
    tab_gruppi("Specie") = specie;
    tab_gruppi.update();
}

void segna_slot(db::Database& d, int g) {
    const db::Valore v(g);
    d.esegui("UPDATE classif1 SET \"1\" = 'G' || ?1, \"20\" = 'fine' WHERE gruppo = ?1", {v});
    for (const char* t : {"classif2", "fabperc1", "fabperc3"})
        d.esegui(std::string("UPDATE ") + t + " SET \"1\" = ?1, \"30\" = ?1 + 0.5 WHERE gruppo = ?1", {v});
    for (const char* t : {"fabcalc1", "fabcalc3"})
        d.esegui(std::string("UPDATE ") + t + " SET \"1\" = gruppo * 1000 + miscela, \"100\" = ?1 WHERE gruppo = ?1", {v});
    d.esegui("UPDATE razione SET \"1\" = ?1, \"200\" = length(razione), \"210\" = ?1 WHERE gruppo = ?1", {v});
    d.esegui("UPDATE miscele SET nome = 'M' || (miscela - 33 * ?1), \"1\" = ?1, \"200\" = miscela - 33 * ?1 "
             "WHERE miscela > 33 * ?1 AND miscela <= 33 * ?1 + 27",
             {v});
}

std::map<std::string, RigheTabella> righe_slot(db::Database& d, int g) {
    std::map<std::string, RigheTabella> r;
    const std::map<std::string, std::string> indici = {
        {"classif1", "gruppo"},        {"classif2", "gruppo"},      {"fabperc1", "gruppo"},
        {"fabperc3", "gruppo"},        {"fabcalc1", "gruppomiscela"}, {"fabcalc3", "gruppomiscela"},
        {"razione", "grupporazione"}};
    for (const auto& [t, indice] : indici)
        for (auto riga : righe_tabella(d, t, indice))
            if (riga[0].numero() == g) r[t].emplace_back(riga.begin() + 1, riga.end());
    for (auto riga : righe_tabella(d, "miscele", "miscela")) {
        const double k = riga[0].numero();
        if (k > chiave_miscela(g, 0, 0) && k <= chiave_miscela(g, 2, 5)) r["miscele"].emplace_back(riga.begin() + 1, riga.end());
    }
    return r;
}

void chiavi_vecchie_miscele(db::Database& d) {
    std::vector<std::vector<db::Valore>> comuni;
    for (int v = 0; v <= 2; ++v)
        for (int m = 1; m <= 5; ++m) comuni.push_back({chiave_miscela(0, v, m)});
    aggiungi_righe(d, "miscele", comuni);
    d.esegui("UPDATE miscele SET \"1\" = miscela");
    d.esegui("UPDATE miscele SET miscela = 1000 * (((CAST(miscela AS INTEGER) - 1) % 33) % 11 + 1) "
             "+ 12 * ((CAST(miscela AS INTEGER) - 1) / 33) + 10 * (((CAST(miscela AS INTEGER) - 1) % 33) / 11)");
}

void ricrea(db::Database& d, const std::string& t, int campi, const std::vector<db::DefIndice>& indici) {
    auto def = d.campi(t);
    def.resize(campi);
    auto righe = righe_tabella(d, t);
    for (auto& r : righe) r.resize(campi);
    d.elimina_tabella(t);
    crea_tabelle(d, {{t, def, indici, righe}});
}

long righe(db::Database& d, const std::string& tabella) { return d.apri_tabella(tabella).record_count(); }

}  // namespace mangora::test
