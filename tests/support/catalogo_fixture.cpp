#include "support/catalogo_fixture.h"

#include "core/stato.h"

namespace mangora::test {

std::vector<RigaParametro> parametri_numerati(const std::string& prefisso, int quanti, int righe) {
    std::vector<RigaParametro> r;
    for (int n = 1; n <= std::max(quanti, righe); ++n) {
        RigaParametro p;
        p.n = n;
        if (n <= quanti) {
            p.nome = "Parametro " + prefisso + std::to_string(n);
            p.abbreviazione = prefisso + std::to_string(n);
        }
        r.push_back(p);
    }
    return r;
}

void crea_tabella_parametri(db::Database& d, const std::string& nome, const std::vector<RigaParametro>& righe) {
    using db::Tipo;
    std::vector<db::DefCampo> campi = {
        {"nome_param", Tipo::Text, 50}, {"n", Tipo::Integer},      {"unita", Tipo::Text, 10},
        {"unita_tot", Tipo::Text, 10},  {"nome_abbr", Tipo::Text, 10}, {"esp_alim", Tipo::Integer},
        {"esp_concentr", Tipo::Integer}, {"minimo", Tipo::Integer}, {"massimo", Tipo::Integer},
    };
    for (int i = 0; i <= 14; ++i) campi.push_back({std::to_string(i), Tipo::Integer});
    campi.push_back({"Brill", Tipo::Text, 20});
    campi.push_back({"Brill-Fattore", Tipo::Integer});
    d.crea_tabella(nome, campi);
    d.crea_indice(nome, {"n", {"n"}});
    db::Recordset t = d.apri_tabella(nome);
    for (const auto& p : righe) {
        t.add_new();
        t(0) = p.nome;
        t(1) = p.n;
        t(2) = p.unita;
        t(3) = p.unita_tot;
        t(4) = p.abbreviazione;
        t(5) = p.esp_alim;
        t(6) = p.esp_concentr;
        t("1") = p.campo_1;
        t("Brill") = p.brill;
        t("Brill-Fattore") = p.fattore_brill;
        t.update();
    }
}

void crea_ord_par(db::Database& d, const std::map<int, std::string>& parabb) {
    d.crea_tabella("ord_par", {{"ordine", db::Tipo::Integer}, {"parabb", db::Tipo::Text, 10}});
    d.crea_indice("ord_par", {"parabb", {"parabb"}});
    d.crea_indice("ord_par", {"ordine", {"ordine"}});
    db::Recordset t = d.apri_tabella("ord_par");
    for (int s = 1; s <= 300; ++s) {
        auto it = parabb.find(s);
        t.add_new();
        t("ordine") = s;
        t("parabb") = it == parabb.end() ? std::string() : it->second;
        t.update();
    }
}

void crea_ord_specie(db::Database& d, const std::string& specie, const std::vector<RigaOrdineSpecie>& righe) {
    const std::string nome = "ord_" + specie;
    std::vector<db::DefCampo> campi = {
        {"Id categoria", db::Tipo::Integer}, {"tipo", db::Tipo::Text, 10}, {"nome", db::Tipo::Text, 30}};
    for (int k = 1; k <= 200; ++k) campi.push_back({std::to_string(k), db::Tipo::Integer});
    d.crea_tabella(nome, campi);
    d.crea_indice(nome, {"categoria", {"Id categoria"}});
    d.crea_indice(nome, {"categoriatipo", {"Id categoria", "tipo"}});
    d.crea_indice(nome, {"categoriatiponome", {"Id categoria", "tipo", "nome"}});
    d.crea_indice(nome, {"nome", {"nome"}});
    db::Recordset t = d.apri_tabella(nome);
    for (const auto& r : righe) {
        t.add_new();
        t("Id categoria") = r.categoria;
        t("tipo") = r.tipo;
        t("nome") = r.nome;
        for (std::size_t k = 0; k < r.codici.size(); ++k) t(std::to_string(k + 1)) = r.codici[k];
        t.update();
    }
}

std::string ordine_di(const std::vector<std::string>& abbreviazioni) {
    std::string s;
    for (auto a : abbreviazioni) {
        a.resize(8, ' ');
        s += a;
    }
    s.resize(800, ' ');
    return s;
}

void apri_tabelle_parametri(db::Database& d) {
    db_alimenti = d;
    const char* nomi[] = {"", "param_class", "param_inp", "param_puri", "param_calc"};
    for (int k = 1; k <= 4; ++k) tab_param[k] = d.apri_tabella(nomi[k]);
}

}  // namespace mangora::test
