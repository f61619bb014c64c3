// The feed search: one query over the four value tables joined on the
// record number, with the criteria of the search window's grids, the
// result grid's columns and its sort; the "Cerca " button and the two sort
// controls. Every value of a cell reaches the query as a bound parameter;
// kinds and field numbers only choose among the tables' numbered fields.
#include "search/interrogazione.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/avvisi.h"
#include "core/stato.h"
#include "main_window/stato.h"
#include "platform/numeri.h"
#include "platform/numeri_locale.h"
#include "search/clessidra.h"
#include "search/griglia_risultati.h"
#include "search/ricerca.h"
#include "search/stato.h"
#include "sets/stato.h"

namespace mangora {

namespace {

constexpr const char* tabelle[5] = {"", "dati_class", "dati_inp", "dati_puri", "dati_calc"};

// The numbered fields of the four value tables of one database, with
// their types: what a kind and a field number of the grids may name.
class Schema {
public:
    explicit Schema(db::Database& d) {
        for (int k = 1; k <= 4; ++k)
            for (const db::DefCampo& c : d.campi(tabelle[k])) campi_[k].emplace(c.nome, c.tipo);
    }
    // The SQL of field `numero` of the table of `tipo`; error 3265 when no
    // table of the four has it.
    std::string campo(int tipo, int numero) const {
        if (tipo < 1 || tipo > 4)
            throw Errore(err::campo_non_trovato, "Tipo di parametro " + std::to_string(tipo) + " non valido");
        const std::string nome = std::to_string(numero);
        if (numero < 1 || !campi_[tipo].count(nome))
            throw Errore(err::campo_non_trovato, "Campo " + nome + " non trovato in " + tabelle[tipo]);
        return "t" + std::to_string(tipo) + ".\"" + nome + "\"";
    }
    bool data(int numero) const {
        auto it = campi_[1].find(std::to_string(numero));
        return it != campi_[1].end() && it->second == db::Tipo::Date;
    }

private:
    std::map<std::string, db::Tipo> campi_[5];
};

// A kind or field number of a heading or criteria cell: a whole number;
// error 13 for an empty cell or any other text.
int numero_cella(const std::string& testo) { return CInt(CDbl(Trim(testo))); }

bool numero_locale(const std::string& testo, double& v) { return leggi_numero_locale(testo, v); }

// A bound typed in the user's format; an empty cell is 0.
double limite(const std::string& testo) {
    if (Trim(testo).empty()) return 0;
    double v = 0;
    if (!numero_locale(testo, v)) throw Errore(err::tipo_non_corrispondente, "Limite non numerico: " + testo);
    return v;
}

// An eight-character date "gg/mm/aa" ("-" and "." also separate) as its
// day number; error 3421 for any other text.
double giorno(const std::string& testo) {
    std::string t = testo;
    if (t.size() == 8 && (t[2] == '-' || t[2] == '.') && t[5] == t[2]) t[2] = t[5] = '/';
    if (t.size() != 8 || t[2] != '/' || t[5] != '/')
        throw Errore(err::conversione_dati, "Data non valida nel vincolo: " + testo);
    return db::numero_data(db::Valore(t));
}

// The pieces of a list criterion, cut at every comma and kept as typed.
std::vector<std::string> pezzi(const std::string& testo) {
    std::vector<std::string> r;
    std::size_t da = 0;
    for (std::size_t virgola; (virgola = testo.find(',', da)) != std::string::npos; da = virgola + 1)
        r.push_back(testo.substr(da, virgola - da));
    r.push_back(testo.substr(da));
    return r;
}

class Interrogazione {
public:
    explicit Interrogazione(db::Database& d) : schema_(d) {}

    void classificazione(const ui::Grid& g) {
        for (int r = 1; r < g.Rows(); ++r) {
            const std::string& t = g.TextMatrix(r, 2);
            if (t.empty()) continue;
            const int n = numero_cella(g.TextMatrix(r, 1));
            const std::string campo = schema_.campo(1, n);
            if (schema_.data(n)) {
                // Both ends included, the last day whole (a stored time of day counts).
                condizione(campo + " >= ? AND " + campo + " < ?");
                parametri_.emplace_back(giorno(Left(t, 8)));
                parametri_.emplace_back(giorno(Right(t, 8)) + 1);
            } else if (t.find(',') == std::string::npos) {
                condizione(std::string(db::funzione_modello) + "(" + campo + ", ?) = 1");
                parametri_.emplace_back(t + "*");
            } else {
                const std::vector<std::string> p = pezzi(t);
                std::string elenco;
                for (const std::string& v : p) {
                    elenco += elenco.empty() ? "?" : ", ?";
                    parametri_.emplace_back(v);
                }
                condizione(campo + " COLLATE MANGORA IN (" + elenco + ")");
            }
        }
    }

    void numerici(const ui::Grid& g) {
        for (int r = 1; r < g.Rows(); ++r) {
            double tipo = 0, numero = 0;
            if (!numero_locale(g.TextMatrix(r, 1), tipo) || !numero_locale(g.TextMatrix(r, 2), numero)) continue;
            const double minimo = limite(g.TextMatrix(r, 3)), massimo = limite(g.TextMatrix(r, 4));
            if (massimo == 0) continue;
            if (tipo < 2 || tipo > 4)
                throw Errore(err::campo_non_trovato, "Tipo di parametro " + testo_numero(tipo) + " non valido");
            condizione(schema_.campo(CInt(tipo), CInt(numero)) + " BETWEEN ? AND ?");
            parametri_.emplace_back(minimo);
            parametri_.emplace_back(massimo);
        }
    }

    // The select list (record number, the result columns, the dry matter)
    // and the sort key of the result grid.
    void colonne(const ui::Grid& g, bool crescente) {
        colonne_ = "t1.nrec";
        colonna_sostanza_secca = -1;
        std::string chiave = "t1.nrec";
        for (int c = 1; c < g.Cols(); ++c) {
            const int tipo = numero_cella(g.TextMatrix(1, c));
            const int numero = numero_cella(g.TextMatrix(2, c));
            const std::string campo = schema_.campo(tipo, numero);
            colonne_ += ", " + campo;
            if (tipo == 2 && numero == 1) colonna_sostanza_secca = static_cast<float>(c);
            if (c == colonna_ordinamento) chiave = campo;
        }
        colonne_ += ", t2.\"1\"";
        const char* verso = crescente ? " ASC" : " DESC";
        ordine_ = chiave + verso;
        if (chiave != "t1.nrec") ordine_ += ", t1.nrec" + std::string(verso);
    }

    db::Recordset esegui(db::Database& d) const {
        std::string sql = "SELECT " + colonne_ +
                          " FROM dati_class AS t1, dati_inp AS t2, dati_puri AS t3, dati_calc AS t4"
                          " WHERE t1.nrec = t2.nrec AND t1.nrec = t3.nrec AND t1.nrec = t4.nrec"
                          " AND t2.nrec = t3.nrec AND t2.nrec = t4.nrec AND t3.nrec = t4.nrec";
        for (const std::string& c : condizioni_) sql += " AND (" + c + ")";
        sql += " ORDER BY " + ordine_;
        return d.query(sql, parametri_);
    }

private:
    void condizione(std::string c) { condizioni_.push_back(std::move(c)); }
    Schema schema_;
    std::vector<std::string> condizioni_;
    std::vector<db::Valore> parametri_;
    std::string colonne_;
    std::string ordine_;
};

}  // namespace

void cerca_alim(int db) {
    proteggi("cerca_alim", [db] {
        ui::Grid& g3 = Ricerca.Grid3;
        g3.TextMatrix(2, 0, "nrec");
        if (colonna_ordinamento > g3.Cols() - 1) colonna_ordinamento = static_cast<std::int16_t>(g3.Cols() - 1);
        n_trovati = 0;
        db::Database& d = db == 0 ? db_alimenti : db_set;
        Interrogazione q(d);
        q.classificazione(Ricerca.Grid1);
        q.numerici(Ricerca.Grid2);
        q.colonne(g3, Ricerca.Label3.Caption().starts_with("Sort(A):"));
        db::Recordset trovati = q.esegui(d);
        if (trovati.eof()) {
            dyn_ricerca.chiudi();
            avviso("Record non trovati con tali vincoli", "Ricerca Data-Base");
            return;
        }
        dyn_ricerca = trovati;
        dyn_ricerca.move_first();
        n_trovati = static_cast<float>(dyn_ricerca.record_count());
        g3.TextMatrix(2, 0, testo_numero(n_trovati));
        g3.Rows(4);
    });
}

void FormRicerca::mostra_alimenti_razione() {
    if (modo_lavoro == 6 && Combo1.ListCount() > 0) Combo1.Visible(true);
}

void FormRicerca::Command1_Click() {
    mostra_alimenti_razione();
    Clessidra c;
    Command3D1.Enabled(false);
    Command3D2.Enabled(false);
    cerca_alim(0);
    if (n_trovati > 0) {
        Command3D1.Enabled(true);
        Command3D2.Enabled(true);
        metti_ingrid(1);
    }
}

namespace {

// The heading cell of the sort column becomes the result grid's current cell.
const std::string& intestazione_ordinamento() {
    ui::Grid& g = Ricerca.Grid3;
    g.Row(0);
    g.Col(colonna_ordinamento);
    return g.Text();
}

void sposta_ordinamento(int passo) {
    const int ultima = Ricerca.Grid3.Cols() - 1;
    colonna_ordinamento = static_cast<std::int16_t>(std::clamp(colonna_ordinamento + passo, 0, ultima));
    Ricerca.Label3.Caption(Left(Ricerca.Label3.Caption(), 8) + intestazione_ordinamento());
}

// An arrow towards the direction already set changes nothing.
void verso_ordinamento(const char* da, const char* a) {
    const std::string& titolo = intestazione_ordinamento();
    if (Ricerca.Label3.Caption().starts_with(da)) Ricerca.Label3.Caption(a + titolo);
}

}  // namespace

void FormRicerca::Spin1_SpinDown() { sposta_ordinamento(-1); }
void FormRicerca::Spin1_SpinUp() { sposta_ordinamento(1); }
void FormRicerca::SpinButton1_SpinDown() { verso_ordinamento("Sort(A):", "Sort(D):"); }
void FormRicerca::SpinButton1_SpinUp() { verso_ordinamento("Sort(D):", "Sort(A):"); }

}  // namespace mangora
