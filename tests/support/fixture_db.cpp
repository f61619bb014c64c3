#include "support/fixture_db.h"

#include <sstream>

namespace mangora::test {

void crea_tabelle(db::Database& d, const std::vector<TabellaFixture>& tabelle) {
    for (const auto& t : tabelle) {
        d.crea_tabella(t.nome, t.campi);
        for (const auto& i : t.indici) d.crea_indice(t.nome, i);
        aggiungi_righe(d, t.nome, t.righe);
    }
}

db::Database crea_database(const std::string& percorso, const std::vector<TabellaFixture>& tabelle) {
    db::Database d = db::Database::crea(percorso);
    crea_tabelle(d, tabelle);
    return d;
}

void aggiungi_righe(db::Database& d, const std::string& tabella, const std::vector<std::vector<db::Valore>>& righe) {
    if (righe.empty()) return;
    db::Recordset rs = d.apri_tabella(tabella);
    auto aggiungi = [&] {
        for (const auto& r : righe) {
            rs.add_new();
            for (std::size_t i = 0; i < r.size(); ++i) rs.scrivi(static_cast<int>(i), r[i]);
            rs.update();
        }
    };
    if (d.in_transazione()) {  // the caller's transaction holds the rows
        aggiungi();
    } else {
        db::Transazione tr(d);
        aggiungi();
        tr.conferma();
    }
    rs.chiudi();
}

std::vector<db::DefCampo> campi_numerati(int da, int a, db::Tipo tipo, int dimensione) {
    std::vector<db::DefCampo> r;
    for (int i = da; i <= a; ++i) r.push_back({std::to_string(i), tipo, dimensione});
    return r;
}

std::vector<db::DefCampo> unisci(std::vector<db::DefCampo> primi, const std::vector<db::DefCampo>& altri) {
    primi.insert(primi.end(), altri.begin(), altri.end());
    return primi;
}

std::vector<std::vector<db::Valore>> righe_tabella(db::Database& d, const std::string& tabella, const std::string& indice) {
    db::Recordset rs = d.apri_tabella(tabella);
    if (!indice.empty()) rs.indice(indice);
    std::vector<std::vector<db::Valore>> r;
    for (rs.move_first(); !rs.eof(); rs.move_next()) {
        std::vector<db::Valore> riga;
        for (int i = 0; i < rs.numero_campi(); ++i) riga.push_back(rs.leggi(i));
        r.push_back(std::move(riga));
    }
    rs.chiudi();
    return r;
}

std::vector<std::string> nomi_campi(db::Database& db, const std::string& tabella) {
    std::vector<std::string> nomi;
    for (const auto& c : db.campi(tabella)) nomi.push_back(c.nome);
    return nomi;
}

std::string istantanea(db::Database& d) {
    std::ostringstream o;
    for (const auto& t : d.tabelle()) {
        o << "[" << t << "]";
        for (const auto& c : d.campi(t)) o << c.nome << ":" << static_cast<int>(c.tipo) << ":" << c.dimensione << ",";
        for (const auto& i : d.indici(t)) {
            o << "{" << i.nome << (i.primario ? "P" : "") << (i.unico ? "U" : "");
            for (const auto& c : i.campi) o << "," << c;
            o << "}";
        }
        for (const auto& r : righe_tabella(d, t)) {
            o << "\n";
            for (const auto& v : r) o << (v.null() ? "<Null>" : v.testo()) << "|";
        }
        o << "\n";
    }
    return o.str();
}

}  // namespace mangora::test

namespace mangora::db {
void PrintTo(const Valore& v, std::ostream* os) {
    if (v.null()) *os << "Null";
    else if (v.numerico()) *os << v.testo();
    else *os << '"' << v.testo() << '"';
}
}  // namespace mangora::db
