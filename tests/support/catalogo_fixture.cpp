#include "support/catalogo_fixture.h"

#include "core/stato.h"
#include "platform/utf8.h"
#include "support/fixture_db.h"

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
    TabellaFixture t{nome,
                     unisci(unisci({{"nome_param", Tipo::Text, 50},
                                    {"n", Tipo::Integer},
                                    {"unita", Tipo::Text, 10},
                                    {"unita_tot", Tipo::Text, 10},
                                    {"nome_abbr", Tipo::Text, 10},
                                    {"esp_alim", Tipo::Integer},
                                    {"esp_concentr", Tipo::Integer},
                                    {"minimo", Tipo::Integer},
                                    {"massimo", Tipo::Integer}},
                                   campi_numerati(0, 14, Tipo::Integer)),
                            {{"Brill", Tipo::Text, 20}, {"Brill-Fattore", Tipo::Integer}}),
                     {{"n", {"n"}}}};
    for (const auto& p : righe) {
        std::vector<db::Valore> r(26);
        r[0] = p.nome;
        r[1] = p.n;
        r[2] = p.unita;
        r[3] = p.unita_tot;
        r[4] = p.abbreviazione;
        r[5] = p.esp_alim;
        r[6] = p.esp_concentr;
        r[10] = p.campo_1;  // field "1"
        r[24] = p.brill;
        r[25] = p.fattore_brill;
        t.righe.push_back(std::move(r));
    }
    crea_tabelle(d, {t});
}

void crea_ord_par(db::Database& d, const std::map<int, std::string>& parabb) {
    TabellaFixture t{"ord_par",
                     {{"ordine", db::Tipo::Integer}, {"parabb", db::Tipo::Text, 10}},
                     {{"parabb", {"parabb"}}, {"ordine", {"ordine"}}}};
    for (int s = 1; s <= 300; ++s) {
        auto it = parabb.find(s);
        t.righe.push_back({s, it == parabb.end() ? std::string() : it->second});
    }
    crea_tabelle(d, {t});
}

void crea_ord_specie(db::Database& d, const std::string& specie, const std::vector<RigaOrdineSpecie>& righe) {
    TabellaFixture t{"ord_" + specie,
                     unisci({{"Id categoria", db::Tipo::Integer}, {"tipo", db::Tipo::Text, 10}, {"nome", db::Tipo::Text, 30}},
                            campi_numerati(1, 200, db::Tipo::Integer)),
                     {{"categoria", {"Id categoria"}},
                      {"categoriatipo", {"Id categoria", "tipo"}},
                      {"categoriatiponome", {"Id categoria", "tipo", "nome"}},
                      {"nome", {"nome"}}}};
    for (const auto& r : righe) {
        std::vector<db::Valore> v = {r.categoria, r.tipo, r.nome};
        for (int c : r.codici) v.push_back(c);
        t.righe.push_back(std::move(v));
    }
    crea_tabelle(d, {t});
}

std::string ordine_di(const std::vector<std::string>& abbreviazioni) {
    std::string s;
    for (const auto& a : abbreviazioni) s += riempi_a(sottotesto(a, 0, 8), 8);
    return sottotesto(riempi_a(s, 800), 0, 800);
}

void apri_tabelle_parametri(db::Database& d) {
    db_alimenti = d;
    const char* nomi[] = {"", "param_class", "param_inp", "param_puri", "param_calc"};
    for (int k = 1; k <= 4; ++k) tab_param[k] = d.apri_tabella(nomi[k]);
}

}  // namespace mangora::test
