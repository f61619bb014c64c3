#include "fogli_di_prova.h"

#include <cstdio>
#include <fstream>

#include "core/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "parameters/stato.h"
#include "sets/alimenti_set.h"
#include "sets/comandi_set.h"
#include "sets/elenco_alimenti.h"
#include "sets/stato.h"
#include "support/avvio_programma.h"
#include "platform/sheet/formula.h"
#include "support/cartella_xlsx.h"
#include "support/cartelle_a_parti.h"

namespace mangora::test {

FogliDiProva::FogliDiProva() {
    avvia_programma();
    d.mostrati.clear();
}

FogliDiProva::~FogliDiProva() { EXPECT_TRUE(d.finiti()); }

void FogliDiProva::set_razioni(bool chiudi) {
    nuovo_set_con_gruppo(d);
    ASSERT_EQ(modo_lavoro, 8);
    if (chiudi) MDIalimenti.Command5.Click();
    set_modificato = 0;  // as after a save: what the test does marks it again
    d.mostrati.clear();
}

void FogliDiProva::set_formule(const std::vector<std::string>& formule) {
    d.ok_annulla("Sicuro di voler iniziare una nuova formula?", ui::risposta_ok)
        .input_box("nome del nuovo gruppo", formule.at(0));
    nuovo_set(mangora::set_formule);
    ASSERT_EQ(modo_lavoro, 8);
    MDIalimenti.Command5.Click();
    ASSERT_EQ(modo_lavoro, 0);
    // Further formulas in the next slots, whose rows the new set already has.
    for (std::size_t i = 1; i < formule.size(); ++i)
        db_set.esegui("INSERT INTO gruppi (nome, posizione, specie) VALUES (?, ?, 'BOVINI')",
                      {formule[i], static_cast<int>(i) + 1});
    set_modificato = 0;
    d.mostrati.clear();
}

void FogliDiProva::alimenti_dal_database(std::initializer_list<int> nrec) {
    const auto modo = modo_lavoro;
    for (int n : nrec) {
        modo_lavoro = 6;
        cerca_alim_vuoto();
        nrec_corrente = static_cast<std::int16_t>(n);
        aggiungi_alimento_raz(0);
    }
    modo_lavoro = modo;
    nomi_alimenti();
}

void FogliDiProva::alimento_nel_set(int p, const std::string& nome, const Campi& classe, const Campi& inp,
                                      const Campi& puri, const Campi& calc) {
    tab_alimenti_set.add_new();
    tab_alimenti_set("posizione") = p;
    tab_alimenti_set("nrec") = 1;
    tab_alimenti_set("nome") = nome;
    tab_alimenti_set("data_base") = "analisi.mdb";
    tab_alimenti_set.update();
    const Campi* campi[] = {nullptr, &classe, &inp, &puri, &calc};
    for (int k = 1; k <= 4; ++k) {
        db::Recordset& t = tab_dati_set[k];
        t.add_new();
        t(0) = p;
        for (const auto& [campo, v] : *campi[k]) t(campo) = v;
        t.update();
    }
    nomi_alimenti();
}

namespace {

db::Valore valore(db::Database& d, int tipo, double chiave, int campo) {
    static const char* tabelle[] = {"", "dati_class", "dati_inp", "dati_puri", "dati_calc"};
    db::Recordset q = d.query("SELECT \"" + std::to_string(campo) + "\" FROM " + tabelle[tipo] + " WHERE nrec = ?",
                              {chiave});
    q.move_first();
    return q.eof() ? db::Valore() : q(0).valore();
}

}  // namespace

db::Valore FogliDiProva::valore_set(int tipo, double posizione, int campo) {
    return valore(db_set, tipo, posizione, campo);
}

db::Valore FogliDiProva::valore_db(int tipo, int nrec, int campo) { return valore(db_alimenti, tipo, nrec, campo); }

std::vector<std::vector<db::Valore>> FogliDiProva::alimenti_set() {
    std::vector<std::vector<db::Valore>> righe;
    db::Recordset q = db_set.query("SELECT posizione, nrec, nome, data_base FROM alimenti ORDER BY posizione");
    for (q.move_first(); !q.eof(); q.move_next()) righe.push_back({q(0), q(1), q(2), q(3)});
    return righe;
}

long FogliDiProva::righe_db(const std::string& tabella) {
    return static_cast<long>(db_alimenti.query("SELECT count(*) FROM " + tabella).leggi(0).numero());
}

std::string FogliDiProva::cartella_xlsx(const std::string& nome, const Righe& righe) const {
    std::vector<CellaXlsx> celle;
    for (const auto& [r, riga] : righe)
        for (const auto& [c, contenuto] : riga) celle.push_back({"Foglio1", r, c, contenuto});
    if (celle.empty()) celle.push_back({"Foglio1", 1, 1, std::string()});
    const std::string percorso = file(nome);
    scrivi_xlsx(percorso, celle);
    return percorso;
}

std::string FogliDiProva::cartella_xlsx_in_linea(const std::string& nome, const Righe& righe) const {
    auto xml = [](const std::string& t) {
        std::string r;
        for (char c : t) r += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
        return r;
    };
    std::string foglio = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    for (const auto& [r, riga] : righe) {
        foglio += "<row r=\"" + std::to_string(r) + "\">";
        for (const auto& [c, contenuto] : riga) {
            const std::string rif = sheet::lettere_colonna(c) + std::to_string(r);
            if (const double* v = std::get_if<double>(&contenuto)) {
                char numero[32];
                std::snprintf(numero, sizeof numero, "%.17g", *v);
                foglio += "<c r=\"" + rif + "\"><v>" + numero + "</v></c>";
            } else {
                foglio += "<c r=\"" + rif + "\" t=\"inlineStr\"><is><t>" + xml(std::get<std::string>(contenuto)) +
                          "</t></is></c>";
            }
        }
        foglio += "</row>";
    }
    const std::string percorso = file(nome);
    scrivi_zip(percorso, parti_xlsx(foglio + "</sheetData></worksheet>"));
    return percorso;
}

std::string FogliDiProva::file_testo(const std::string& nome, const std::vector<std::string>& righe) const {
    const std::string percorso = file(nome);
    std::ofstream f(percorso, std::ios::binary);
    for (const std::string& r : righe) f << r << "\r\n";
    return percorso;
}

int parametro_del_campo(int tipo, int campo) {
    for (int p = 1; p <= 100; ++p)
        if (static_cast<int>(campo_dati_par[tipo][p]) == campo) return p;
    ADD_FAILURE() << "nessun parametro di tipo " << tipo << " nel campo " << campo;
    return 0;
}

}  // namespace mangora::test
