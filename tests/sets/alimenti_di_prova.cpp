#include "alimenti_di_prova.h"

#include "core/stato.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "requirements/stato.h"
#include "sets/stato.h"
#include "support/fixture_db.h"

namespace mangora::test {

using db::DefCampo;
using db::Tipo;

namespace {

const char* const tabelle_dati[] = {"", "dati_class", "dati_inp", "dati_puri", "dati_calc"};

void scrivi(db::Recordset& t, int chiave, const Campi& campi) {
    t.add_new();
    t(0) = chiave;
    for (const auto& [f, v] : campi) t(f) = v;
    t.update();
}

}  // namespace

AlimentiDiProva::AlimentiDiProva() {
    specie_configurata = "BOVINI";
    crea_set(2);
    apri();
    gruppo("Vacche", 1, "BOVINI");
    gruppo("Manze", 2, "BOVINI");
    db_attivo = cartella.file("analisi.mdb");
    std::vector<DefCampo> classe{{"nrec", Tipo::Long}};
    for (int k = 1; k <= 50; ++k) classe.push_back({std::to_string(k), k == 13 ? Tipo::Date : Tipo::Text, 40});
    std::vector<TabellaFixture> tabelle{{"dati_class", classe, {{"nrec", {"nrec"}, false, true}, {"codice", {"4"}}}, {}}};
    for (int k = 2; k <= 4; ++k)
        tabelle.push_back({tabelle_dati[k], unisci({{"nrec", Tipo::Long}}, campi_numerati(1, 100, Tipo::Single)),
                           {{"nrec", {"nrec"}, false, true}}, {}});
    db_alimenti = crea_database(db_attivo, tabelle);
    for (int k = 1; k <= 4; ++k) tab_dati[k] = db_alimenti.apri_tabella(tabelle_dati[k]);
    const int quanti[] = {0, 20, 100, 100, 100};
    for (int k = 1; k <= 4; ++k) {
        n_param_tipo[k] = static_cast<std::int16_t>(quanti[k]);
        n_voci_maschera[k] = static_cast<std::int16_t>(quanti[k]);
        for (int j = 1; j <= 100; ++j) campo_dati_par[k][j] = static_cast<float>(j);
    }
    n_masc_nomi = 1;
    nomi_categorie_alimenti[2] = "F.F.VERDE";
    nomi_categorie_alimenti[5] = "C.M.C.I. MANGIMI";
    id_gruppo_attivo = 1;
    nome_gruppo_attivo = "Vacche";
}

AlimentiDiProva::~AlimentiDiProva() {
    for (auto& t : tab_dati) t.chiudi();
    db_alimenti.chiudi();
}

void AlimentiDiProva::record(int nrec, const Campi& classe, const Campi& inp, const Campi& puri, const Campi& calc,
                             const std::string& tipi) {
    const Campi* campi[] = {nullptr, &classe, &inp, &puri, &calc};
    for (int k = 1; k <= 4; ++k)
        if (tipi.find(static_cast<char>('0' + k)) != std::string::npos) {
            db::Recordset t = db_alimenti.apri_tabella(tabelle_dati[k]);
            scrivi(t, nrec, *campi[k]);
        }
}

void AlimentiDiProva::alimento(int p, const std::string& nome, int nrec, const Campi& inp, const Campi& puri,
                               const Campi& calc) {
    tab_alimenti_set.add_new();
    tab_alimenti_set("nome") = nome;
    tab_alimenti_set("posizione") = p;
    tab_alimenti_set("nrec") = nrec;
    tab_alimenti_set.update();
    const Campi classe{{1, nome}};
    const Campi* campi[] = {nullptr, &classe, &inp, &puri, &calc};
    for (int k = 1; k <= 4; ++k) scrivi(tab_dati_set[k], p, *campi[k]);
}

db::Valore AlimentiDiProva::set(const std::string& tabella, const std::string& indice,
                                const std::vector<db::Valore>& chiave, const std::string& campo) {
    db::Recordset t = db_set.apri_tabella(tabella);
    t.indice(indice);
    t.seek("=", chiave);
    return t.nomatch() ? db::Valore() : t(campo).valore();
}

void AlimentiDiProva::scrivi_set(const std::string& tabella, const std::string& indice,
                                 const std::vector<db::Valore>& chiave, const std::string& campo, const db::Valore& v) {
    db::Recordset t = db_set.apri_tabella(tabella);
    t.indice(indice);
    t.seek("=", chiave);
    ASSERT_FALSE(t.nomatch()) << tabella;
    t.edit();
    t(campo) = v;
    t.update();
}

long AlimentiDiProva::righe_nrec(db::Database& d, const std::string& tabella, double chiave) {
    db::Recordset q = d.query("SELECT COUNT(*) FROM " + tabella + " WHERE nrec = ?1", {chiave});
    q.move_first();
    return static_cast<long>(q(0).numero());
}

}  // namespace mangora::test
