// A cursor on a two-field index under random adds, key edits, deletes,
// moves and seeks, checked against a plain sorted model of the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <tuple>

#include "platform/db/db.h"
#include "support/cartella_programma.h"
#include "support/fixture_db.h"

namespace mangora {
namespace {

using db::Tipo;
using db::Valore;

struct Chiave {
    std::optional<int> k1;  // Null sorts first
    std::string k2;         // compared in lower case, trailing blanks dropped
};

std::string normale(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The place of a row in the index order: keys, then the hidden key.
using Posto = std::tuple<int, int, std::string, std::int64_t>;
Posto posto(const Chiave& c, std::int64_t id) {
    return {c.k1 ? 1 : 0, c.k1.value_or(0), normale(c.k2), id};
}

TEST(PercorsiCasuali, IlCursoreSegueLOrdineDellIndice) {
    test::CartellaProgramma cartella{true};
    auto d = db::Database::crea(cartella.file("a.mdb"));
    d.crea_tabella("t", {{"k1", Tipo::Integer}, {"k2", Tipo::Text, 5}});
    d.crea_indice("t", {"k", {"k1", "k2"}});
    auto rs = d.apri_tabella("t");
    rs.indice("k");

    std::mt19937 caso(20240611);
    const std::vector<std::string> testi = {"a", "A", "b", "B ", "c", "bb"};
    auto tira = [&](int n) { return static_cast<int>(caso() % static_cast<unsigned>(n)); };
    auto chiave_a_caso = [&] {
        Chiave c;
        if (tira(8) != 0) c.k1 = tira(4);
        c.k2 = testi[static_cast<std::size_t>(tira(static_cast<int>(testi.size())))];
        return c;
    };

    auto valore_k1 = [](const Chiave& c) {
        Valore v;
        if (c.k1) v = Valore(*c.k1);
        return v;
    };
    std::map<std::int64_t, Chiave> righe;
    std::optional<Posto> corrente;  // the model's current place (kept after a delete)
    bool su_riga = false;

    auto ordinate = [&] {
        std::vector<Posto> v;
        for (const auto& [id, c] : righe) v.push_back(posto(c, id));
        std::sort(v.begin(), v.end());
        return v;
    };
    auto verifica = [&](const char* passo) {
        if (!su_riga) return;
        ASSERT_FALSE(rs.eof()) << passo;
        const auto id = rs.segnalibro();
        ASSERT_EQ(id, std::get<3>(*corrente)) << passo;
        const Chiave& c = righe.at(id);
        EXPECT_EQ(rs(1).testo(), c.k2) << passo;
    };

    for (int i = 0; i < 1500; ++i) {
        const int op = tira(10);
        const auto v = ordinate();
        if (op <= 1 || righe.empty()) {  // add: the current record does not change
            Chiave c = chiave_a_caso();
            rs.add_new();
            rs(0) = valore_k1(c);
            rs(1) = c.k2;
            rs.update();
            righe[rs.ultimo_modificato()] = c;
            verifica("add");
        } else if (op == 2 && su_riga) {  // edit the key: the record moves in the order
            Chiave c = chiave_a_caso();
            rs.edit();
            rs(0) = valore_k1(c);
            rs(1) = c.k2;
            rs.update();
            const auto id = std::get<3>(*corrente);
            righe[id] = c;
            corrente = posto(c, id);
            verifica("edit");
        } else if (op == 3 && su_riga) {  // delete: the next move starts from its place
            righe.erase(std::get<3>(*corrente));
            rs.elimina();
            su_riga = false;
        } else if (op <= 6 && corrente && !rs.eof() && !rs.bof()) {  // move on or back
            const bool avanti = op <= 5;
            std::optional<Posto> dopo;
            if (avanti) {
                auto it = std::upper_bound(v.begin(), v.end(), *corrente);
                if (it != v.end()) dopo = *it;
            } else {
                auto it = std::lower_bound(v.begin(), v.end(), *corrente);
                if (it != v.begin()) dopo = *std::prev(it);
            }
            avanti ? rs.move_next() : rs.move_previous();
            if (dopo) {
                corrente = dopo;
                su_riga = true;
                verifica(avanti ? "next" : "previous");
            } else {
                EXPECT_TRUE(avanti ? rs.eof() : rs.bof());
                corrente.reset();
                su_riga = false;
            }
        } else if (op == 7) {  // first or last
            const bool primo = tira(2) == 0;
            primo ? rs.move_first() : rs.move_last();
            if (v.empty()) {
                EXPECT_TRUE(rs.eof() && rs.bof());
                corrente.reset();
                su_riga = false;
            } else {
                corrente = primo ? v.front() : v.back();
                su_riga = true;
                verifica(primo ? "first" : "last");
            }
        } else {  // seek with a comparison on the whole key or its first field
            static const char* confronti[] = {"=", ">=", ">", "<=", "<"};
            const std::string confronto = confronti[tira(5)];
            Chiave c = chiave_a_caso();
            if (!c.k1) c.k1 = 1;
            const bool intera = tira(2) == 0;
            const std::vector<Valore> chiave =
                intera ? std::vector<Valore>{Valore(*c.k1), Valore(c.k2)} : std::vector<Valore>{Valore(*c.k1)};
            auto prefisso = [&](const Posto& p) {
                return intera ? std::make_tuple(std::get<0>(p), std::get<1>(p), std::get<2>(p))
                              : std::make_tuple(std::get<0>(p), std::get<1>(p), std::string());
            };
            const auto cercato = std::make_tuple(1, *c.k1, intera ? normale(c.k2) : std::string());
            std::optional<Posto> trovato;
            for (const auto& p : v) {
                const auto k = prefisso(p);
                const bool ok = confronto == "=" ? k == cercato : confronto == ">=" ? k >= cercato
                              : confronto == ">" ? k > cercato : confronto == "<=" ? k <= cercato : k < cercato;
                // k1 is never Null here, and Null keys are below any value.
                if (!ok || std::get<0>(p) == 0) continue;
                const bool indietro = confronto[0] == '<';
                if (!trovato || indietro) trovato = p;
                if (!indietro) break;
            }
            rs.seek(confronto, chiave);
            ASSERT_EQ(rs.nomatch(), !trovato) << confronto << " " << *c.k1 << " " << (intera ? c.k2 : "");
            corrente = trovato;
            su_riga = trovato.has_value();
            verifica("seek");
        }
        if (::testing::Test::HasFatalFailure()) return;
    }
    EXPECT_EQ(rs.record_count(), static_cast<long>(righe.size()));
}

}  // namespace
}  // namespace mangora
