#include "data/dati_spediti.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace mangora::test {

std::vector<DefinizioneLetta> parametri_attivi(db::Database& d, int tipo) {
    db::Recordset t = d.apri_tabella(tabelle_parametri[tipo]);
    std::vector<DefinizioneLetta> attivi;
    for (t.move_first(); !t.eof(); t.move_next()) {
        const db::Valore abbr = t.leggi(4);
        if (tipo > 1 && abbr.null()) break;
        const db::Valore n = t.leggi(1);
        attivi.push_back({n.null() ? 0 : static_cast<int>(n.numero()), abbr.testo_o_vuoto(), t.leggi(0).testo_o_vuoto()});
    }
    return attivi;
}

std::vector<std::string> righe_ord_par(db::Database& d) {
    db::Recordset t = d.apri_tabella("ord_par");
    std::vector<std::string> righe;
    for (t.move_first(); !t.eof(); t.move_next()) {
        righe.push_back(t("parabb").testo_o_vuoto());
        EXPECT_EQ(t("ordine").numero(), static_cast<double>(righe.size()));
    }
    return righe;
}

std::vector<int> elenco_codici(db::Recordset& t, int da, int quanti) {
    std::vector<int> codici;
    for (int k = da; k < da + quanti; ++k) {
        const db::Valore v = t.leggi(k);
        if (v.null() || v.numero() == 0) break;
        codici.push_back(static_cast<int>(v.numero()));
    }
    return codici;
}

std::vector<std::string> nomi_campi(db::Recordset& t) {
    std::vector<std::string> nomi;
    for (int k = 0; k < t.numero_campi(); ++k) nomi.push_back(t.nome_campo(k));
    return nomi;
}

bool cerca_riga_ordine(db::Recordset& t, int categoria, const std::string& tipo, const std::string& profilo) {
    t.indice("categoriatiponome");
    t.seek("=", {db::Valore(categoria), db::Valore(tipo), db::Valore(profilo)});
    return !t.nomatch();
}

std::vector<std::string> profili_elencati(db::Recordset& ordine) {
    std::vector<std::string> profili;
    ordine.indice("categoria");
    for (ordine.move_first(); !ordine.eof(); ordine.move_next()) {
        const std::string nome = ordine("nome").testo_o_vuoto();
        if (nome != "Tempor" && std::find(profili.begin(), profili.end(), nome) == profili.end())
            profili.push_back(nome);
        if (ordine(0).numero() == 2) break;
    }
    return profili;
}

}  // namespace mangora::test
