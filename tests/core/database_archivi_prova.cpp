#include "database_archivi_prova.h"

#include <filesystem>
#include <sstream>

#include "core/stato.h"
#include "parameters/stato.h"
#include "platform/sheet/foglio.h"
#include "requirements/stato.h"
#include "search/stato.h"
#include "support/fixture_db.h"
#include "core/stato_programma.h"

namespace mangora::test {

using db::DefCampo;
using db::Tipo;

namespace {

void scrivi_categorie(db::Database& db, const std::vector<std::string>& nomi) {
    auto rs = db.apri_tabella("categoria");
    for (const auto& n : nomi) {
        rs.add_new();
        if (n != nome_null) rs("nome") = n;
        rs.update();
    }
}

}  // namespace

void crea_db_vecchio(const std::string& percorso, const OpzioniDbVecchio& o) {
    auto db = db::Database::crea(percorso);
    const std::vector<DefCampo> definizione = {{"nome_param", Tipo::Text, 30},
                                               {"n", Tipo::Integer},
                                               {"unita", Tipo::Text, 10},
                                               {"unita_tot", Tipo::Text, 10},
                                               {"nome_abbr", Tipo::Text, 10}};
    for (const char* t : {"param_class", "param_inp", "param_puri", "param_calc"}) {
        auto campi = definizione;
        if (std::string(t) == "param_class")
            for (int i = 5; i < o.campi_param_class; ++i) campi.push_back({"extra" + std::to_string(i), Tipo::Integer});
        db.crea_tabella(t, campi);
        db.crea_indice(t, {"n", {"n"}});
        auto rs = db.apri_tabella(t);
        for (int n = 1; n <= 3; ++n) {
            rs.add_new();
            rs("nome_param") = std::string(t) + " " + std::to_string(n);
            rs("n") = n;
            rs("nome_abbr") = "P" + std::to_string(n);
            rs.update();
        }
    }
    db.crea_tabella("dati_class",
                    unisci({{"nrec", Tipo::Long}}, campi_numerati(1, o.campi_dati_class - 1, Tipo::Text, 30)));
    db.crea_indice("dati_class", {"nrec", {"nrec"}});
    {
        auto rs = db.apri_tabella("dati_class");
        rs.add_new();
        rs("nrec") = 1;
        rs("1") = "Fieno di prato";
        rs("4") = "FP01";
        rs.update();
    }
    for (const char* t : {"dati_inp", "dati_puri", "dati_calc"}) {
        db.crea_tabella(t, unisci({{"nrec", Tipo::Long}}, campi_numerati(1, 5, Tipo::Single)));
        db.crea_indice(t, {"nrec", {"nrec"}});
    }
    db.crea_tabella("interne", {{"n", Tipo::Integer}, {"1", Tipo::Integer}});
    db.crea_indice("interne", {"n", {"n"}});
    db.crea_tabella("categoria", {{"nome", Tipo::Text, 30}});
    db.crea_indice("categoria", {"nome", {"nome"}});
    scrivi_categorie(db, o.categorie);
    db.chiudi();
}

void riscrivi_categorie(db::Database& db, const std::vector<std::string>& nomi) {
    {
        auto rs = db.apri_tabella("categoria");
        while (rs.record_count() > 0) {
            rs.move_first();
            rs.elimina();
        }
    }
    scrivi_categorie(db, nomi);
}

void scrivi_cartella(const std::string& percorso, const std::string& a1) {
    sheet::Cartella c;
    c.scrivi(1, 1, a1);
    c.salva_come(percorso);
}

std::string leggi_a1(const std::string& percorso) { return sheet::Cartella::apri(percorso).testo(1, 1); }

ConDatabase::ConDatabase() {
    azzera_stato_programma();
    dir_programma = cartella.con_separatore();
    scrivi_cartella(cartella.file("formule.xlsx"), "modello");
}

ConDatabase::~ConDatabase() {
    azzera_stato_core();
    azzera_stato_requirements();
}

}  // namespace mangora::test
