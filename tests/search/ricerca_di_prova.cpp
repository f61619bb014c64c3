#include "ricerca_di_prova.h"

#include <optional>

#include "core/stato.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "search/ricerca.h"
#include "search/stato.h"
#include "support/catalogo_fixture.h"
#include "support/fixture_db.h"
#include "core/stato_programma.h"

namespace mangora::test {

using db::DefCampo;
using db::Tipo;

namespace {

const char* const tabelle_dati[] = {"", "dati_class", "dati_inp", "dati_puri", "dati_calc"};
constexpr int numero_parametri[] = {0, 5, 3, 5, 2};

std::vector<RigaParametro> parametri(const std::vector<std::string>& abbr, int righe) {
    std::vector<RigaParametro> r;
    for (int n = 1; n <= righe; ++n) {
        RigaParametro p;
        p.n = n;
        if (n <= static_cast<int>(abbr.size())) {
            p.abbreviazione = abbr[n - 1];
            p.nome = "Nome di " + abbr[n - 1];
        }
        r.push_back(p);
    }
    return r;
}

std::vector<TabellaFixture> tabelle_valori(int campi_puri) {
    std::vector<DefCampo> classe{{"nrec", Tipo::Long}};
    for (int k = 1; k <= 5; ++k) classe.push_back({std::to_string(k), k == 5 ? Tipo::Date : Tipo::Text, 40});
    std::vector<TabellaFixture> t{{"dati_class", classe, {{"nrec", {"nrec"}, false, true}}, {}}};
    for (int k = 2; k <= 4; ++k)
        t.push_back({tabelle_dati[k],
                     unisci({{"nrec", Tipo::Long}}, campi_numerati(1, k == 3 ? campi_puri : numero_parametri[k], Tipo::Single)),
                     {{"nrec", {"nrec"}, false, true}},
                     {}});
    return t;
}

void elenco_valori(db::Database& d, const std::string& nome, const std::vector<std::string>& valori) {
    TabellaFixture t{nome, {{"nome", Tipo::Text, 30}}, {{"nome", {"nome"}}}, {}};
    for (const auto& v : valori) t.righe.push_back({v});
    crea_tabelle(d, {t});
}

}  // namespace

RicercaDiProva::RicercaDiProva() {
    azzera_stato_programma();
    db_attivo = cartella.file("prova.mdb");
    db_alimenti = crea_database(db_attivo, tabelle_valori(5));
    crea_tabella_parametri(db_alimenti, "param_class",
                           parametri({"essenza", "categoria", "note", "codice", "data"}, 5));
    crea_tabella_parametri(db_alimenti, "param_inp", parametri({"SS", "PG", "NDF"}, 6));
    crea_tabella_parametri(db_alimenti, "param_puri", parametri({"P1", "P2", "P3", "P4", "P5"}, 6));
    crea_tabella_parametri(db_alimenti, "param_calc", parametri({"UFL", "PDIE"}, 4));
    // Stored in another order than the sorted list shows them.
    elenco_valori(db_alimenti, "categoria", {"F.FIENO", "C.GRANELLE", "F.F.VERDE"});
    elenco_valori(db_alimenti, "essenza", {"Fieno", "Mais"});
    elenco_valori(db_alimenti, "note", {});
    apri_tabelle_parametri(db_alimenti);
    for (int k = 1; k <= 4; ++k) {
        tab_dati[k] = db_alimenti.apri_tabella(tabelle_dati[k]);
        n_param_tipo[k] = static_cast<std::int16_t>(numero_parametri[k]);
        n_voci_maschera[k] = n_param_tipo[k];
        for (int j = 1; j <= 100; ++j) campo_dati_par[k][j] = static_cast<float>(j);
    }
    n_masc_nomi = 1;
    Ricerca.Form_Load();
    colonne({{"essenza", 1, 1}, {"categoria", 1, 2}, {"note", 1, 3}, {"codice", 1, 4}, {"data", 1, 5},
             {"SS", 2, 1}, {"PG", 2, 2}, {"NDF", 2, 3}, {"P1", 3, 1}, {"UFL", 4, 1}, {"PDIE", 4, 2}});
}

RicercaDiProva::~RicercaDiProva() {
    dyn_ricerca.chiudi();
    for (auto& t : tab_dati) t.chiudi();
    for (auto& t : tab_param) t.chiudi();
    for (auto& t : tab_dati2) t.chiudi();
    db_alimenti.chiudi();
    db_alimenti2.chiudi();
    EXPECT_TRUE(dialoghi.finiti());
}

void RicercaDiProva::alimento(int nrec, const Campi& classe, const Campi& inp, const Campi& puri, const Campi& calc,
                              const std::string& tipi) {
    const Campi* campi[] = {nullptr, &classe, &inp, &puri, &calc};
    std::optional<db::Transazione> t;
    if (!db_alimenti.in_transazione()) t.emplace(db_alimenti);
    for (int k = 1; k <= 4; ++k) {
        if (tipi.find(static_cast<char>('0' + k)) == std::string::npos) continue;
        std::vector<db::Valore> riga(static_cast<std::size_t>(numero_parametri[k] + 1));
        riga[0] = nrec;
        for (const auto& [f, v] : *campi[k]) riga.at(static_cast<std::size_t>(f)) = v;
        aggiungi_righe(db_alimenti, tabelle_dati[k], {riga});
    }
    if (t) t->conferma();
}

void RicercaDiProva::alimenti(int quanti) {
    db::Transazione t(db_alimenti);
    for (int n = 1; n <= quanti; ++n) alimento(n, {{1, "Alimento " + std::to_string(n)}}, {{1, 50}, {2, 10}});
    t.conferma();
}

void RicercaDiProva::colonne(const std::vector<Colonna>& c) {
    ui::Grid& g = Ricerca.Grid3;
    g.Cols(static_cast<int>(c.size()) + 1);
    g.TextMatrix(0, 0, "N.");
    for (std::size_t i = 0; i < c.size(); ++i) {
        const int col = static_cast<int>(i) + 1;
        g.TextMatrix(0, col, c[i].titolo);
        g.TextMatrix(1, col, std::to_string(c[i].tipo));
        g.TextMatrix(2, col, std::to_string(c[i].campo));
    }
}

std::vector<int> RicercaDiProva::elencati() const {
    const ui::Grid& g = Ricerca.Grid3;
    std::vector<int> r;
    for (int riga = 3; riga < g.Rows() - 1; ++riga) r.push_back(CInt(Val(g.TextMatrix(riga, 0))));
    return r;
}

void RicercaDiProva::vincolo(int riga, const std::string& testo) { Ricerca.Grid1.TextMatrix(riga, 2, testo); }

void RicercaDiProva::vincolo_numerico(int riga, int tipo, int numero, const std::string& minimo,
                                      const std::string& massimo) {
    ui::Grid& g = Ricerca.Grid2;
    g.TextMatrix(riga, 1, std::to_string(tipo));
    g.TextMatrix(riga, 2, std::to_string(numero));
    g.TextMatrix(riga, 3, minimo);
    g.TextMatrix(riga, 4, massimo);
}

long RicercaDiProva::righe(db::Database& d, const std::string& tabella, int nrec) {
    db::Recordset q = d.query("SELECT COUNT(*) FROM " + tabella + " WHERE nrec = ?1", {nrec});
    q.move_first();
    return static_cast<long>(q(0).numero());
}

void RicercaDiProva::secondo_database(const std::vector<int>& presenti, int campi_puri) {
    db_secondo = cartella.file("secondo.mdb");
    std::vector<TabellaFixture> t = tabelle_valori(campi_puri);
    for (auto& tab : t)
        for (int n : presenti) tab.righe.push_back({n});
    db_alimenti2 = crea_database(db_secondo, t);
    for (int k = 1; k <= 4; ++k) tab_dati2[k] = db_alimenti2.apri_tabella(tabelle_dati[k]);
}

}  // namespace mangora::test
