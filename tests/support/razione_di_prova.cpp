#include "support/razione_di_prova.h"

#include "core/stato.h"
#include "engine/stato.h"
#include "main_window/stato.h"
#include "parameters/stato.h"
#include "requirements/stato.h"
#include "sets/chiavi_set.h"
#include "sets/database_set.h"
#include "sets/modello_set.h"
#include "sets/stato.h"
#include "support/fixture_db.h"
#include "core/stato_programma.h"

namespace mangora::test {

namespace {

TabellaFixture limiti() {
    std::vector<db::DefCampo> campi = {
        {"nome", db::Tipo::Text, 30}, {"categoria", db::Tipo::Text, 30}, {"essenza", db::Tipo::Text, 20}, {"note", db::Tipo::Text, 80}};
    for (int k = 1; k <= 14; ++k) {
        campi.push_back({std::to_string(k) + "min", db::Tipo::Integer});
        campi.push_back({std::to_string(k) + "max", db::Tipo::Integer});
    }
    return {"limiti_BOVINI", campi, {{"n_cat_ess_note", {"nome", "categoria", "essenza", "note"}}}, {}};
}

TabellaFixture perc(const std::string& nome) {
    return {nome, unisci({{"n", db::Tipo::Integer}, {"nome", db::Tipo::Text, 30}}, campi_numerati(1, 100, db::Tipo::Single)),
            {{"nnome", {"n", "nome"}}}, {}};
}

void scrivi(db::Recordset& t, const Campi& campi) {
    t.edit();
    for (const auto& [o, v] : campi) t.scrivi(o, v);
    t.update();
}

}  // namespace

RazioneDiProva::RazioneDiProva() {
    azzera_stato_programma();
    dir_programma = cartella.con_separatore();
    crea_set_vuoto(cartella.file("prova.mdb"), 3);
    Apri_alfavinc(dir_programma, "prova.mdb");
    id_gruppo_attivo = 1;
    ss_mix_default = 0.87;
    specie_attiva = "BOVINI";
    tecnico_attivo = "P";
    db_alimenti = crea_database(cartella.file("analisi.mdb"), {limiti(), perc("percBO1"), perc("percBO3")});
    tab_limiti_specie = db_alimenti.apri_tabella("limiti_BOVINI");
    vista.mdi.GroupPush3D3 = vista.mdi.GroupPush3D4 = true;
}

RazioneDiProva::~RazioneDiProva() {
    Chiudi_alfavinc();
    azzera_stato_programma();
}

void RazioneDiProva::lista(const std::vector<int>& codici, const std::map<int, int>& esponenti) {
    pos_par_raz.fill(0);
    n_param_raz = static_cast<std::int16_t>(codici.size());
    for (std::size_t k = 0; k < codici.size(); ++k) {
        const int j = static_cast<int>(k) + 1, c = codici[k];
        const int tipo = c <= 100 ? 2 : 4, n = c <= 100 ? c : c - 100;
        pos_par_raz[c] = static_cast<std::int16_t>(j);
        tipo_par_raz[j] = static_cast<std::int16_t>(tipo);
        slot_par_raz[j] = static_cast<std::int16_t>(n);
        campo_dati_par[tipo][n] = static_cast<float>(n);
        const auto e = esponenti.find(c);
        esp_alim_raz[j] = static_cast<std::int16_t>(e == esponenti.end() ? 0 : e->second);
    }
}

void RazioneDiProva::alimenti(int n) {
    n_alimenti = static_cast<std::int16_t>(n);
    // The set lists them too, in name order as in place order, for the
    // procedures that rebuild the feed list from the set.
    std::vector<std::vector<db::Valore>> righe;
    for (int i = 1; i <= n; ++i) {
        pos_alimento[i] = static_cast<std::int16_t>(i);
        righe.push_back({"Alimento " + std::string(1, static_cast<char>('A' + i - 1)), i, i, ""});
    }
    db_set.esegui("DELETE FROM alimenti");
    aggiungi_righe(db_set, "alimenti", righe);
}

void RazioneDiProva::valori(int i, double ss, const std::map<int, double>& per_codice) {
    valori_alimenti[i][1] = static_cast<float>(ss);
    for (const auto& [c, v] : per_codice) valori_alimenti[i][pos_par_raz[c]] = static_cast<float>(v);
}

void RazioneDiProva::riga_alimento(int p, const Campi& classi, const Campi& inp, const Campi& puri, const Campi& calc) {
    const Campi* campi[] = {nullptr, &classi, &inp, &puri, &calc};
    for (int t = 1; t <= 4; ++t) {
        std::vector<db::Valore> riga(static_cast<std::size_t>(t == 1 ? 51 : 101));
        riga[0] = p;
        for (const auto& [o, v] : *campi[t]) riga[static_cast<std::size_t>(o)] = v;
        aggiungi_righe(db_set, tab_dati_set[t].nome_tabella(), {riga});
    }
}

void RazioneDiProva::scrivi_razione(const std::string& etichetta, const Campi& campi) {
    tab_razione.indice("grupporazione");
    tab_razione.seek("=", {1, etichetta});
    scrivi(tab_razione, campi);
}

db::Valore RazioneDiProva::campo_razione(const std::string& etichetta, int ordinale) {
    db::Recordset t = db_set.apri_tabella("razione");
    t.indice("grupporazione");
    t.seek("=", {1, etichetta});
    return t.leggi(ordinale);
}

void RazioneDiProva::scrivi_miscela(int chiave, const Campi& campi) {
    tab_miscele.indice("miscela");
    tab_miscele.seek("=", db::Valore(chiave));
    scrivi(tab_miscele, campi);
}

db::Valore RazioneDiProva::campo_miscela(int chiave, int ordinale) {
    db::Recordset t = db_set.apri_tabella("miscele");
    t.indice("miscela");
    t.seek("=", db::Valore(chiave));
    return t.leggi(ordinale);
}

std::string RazioneDiProva::righe(const std::string& tabella) {
    std::string s;
    for (const auto& riga : righe_tabella(db_set, tabella))
        for (const auto& v : riga) s += v.testo_o_vuoto() + "|";
    return s;
}

double RazioneDiProva::S(int c) { return apporti[pos_par_raz[c]]; }

}  // namespace mangora::test
