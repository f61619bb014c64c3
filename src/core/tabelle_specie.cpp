#include "core/tabelle_specie.h"

#include <vector>

#include "core/aggiornamenti_db.h"
#include "core/avvisi.h"
#include "core/stato.h"
#include "requirements/configurazione_specie.h"
#include "requirements/stato.h"

namespace mangora {

namespace {

using db::DefCampo;
using db::DefIndice;
using db::Tipo;

// The species name becomes part of table names and of a file name.
const std::string& specie_verificata() {
    const std::string& s = specie_attiva;
    bool valido = !s.empty() && s.front() != ' ';
    for (unsigned char c : s)
        if (!(c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ' ||
              c == '_' || c == '-'))
            valido = false;
    if (!valido) throw Errore(err::nome_non_valido, "'" + s + "' non è un nome di specie valido");
    return s;
}

// Copies every row of `modello`, in its stored order, field by field by
// position 0 to n_campi − 1 (a template with fewer fields fails).
void copia_righe(db::Recordset& modello, db::Recordset& nuova, int n_campi) {
    if (modello.eof()) return;
    for (modello.move_first(); !modello.eof(); modello.move_next()) {
        nuova.add_new();
        for (int i = 0; i < n_campi; ++i) nuova.scrivi(i, modello.leggi(i));
        nuova.update();
    }
}

// Creates `nome` into `handle` and fills it from the template table that
// apri_modello_specie(suffisso) opens into `modello`.
void crea_tabella_specie(db::Recordset& handle, const std::string& nome, const std::vector<DefCampo>& campi,
                         const std::vector<DefIndice>& indici, const std::string& suffisso, db::Recordset& modello) {
    handle = {};
    handle = crea_tabella_riempita(db_alimenti, nome, campi, indici, [&](db::Recordset& rs) {
        apri_modello_specie(suffisso);
        copia_righe(modello, rs, static_cast<int>(campi.size()));
    });
}

}  // namespace

std::string sigla_specie(std::size_t n) {
    const std::string& s = specie_verificata();
    // Whole characters: a byte 10xxxxxx continues the character before it.
    std::size_t fine = 0;
    for (std::size_t caratteri = 0; fine < s.size(); ++fine) {
        if ((static_cast<unsigned char>(s[fine]) & 0xC0) != 0x80 && caratteri++ == n) break;
    }
    return s.substr(0, fine);
}

std::string tabella_ord_specie() { return "ord_" + specie_verificata(); }
std::string tabella_limiti_specie() { return "limiti_" + specie_verificata(); }
std::string tabella_perc_specie(const std::string& suffisso) { return "perc" + sigla_specie(2) + suffisso; }

void Aggiungi_tabella_db_ordspecie() {
    proteggi("Aggiungi_tabella_db_ordspecie", [] {
        std::vector<DefCampo> campi = {
            {"Id categoria", Tipo::Integer}, {"tipo", Tipo::Text, 10}, {"nome", Tipo::Text, 30}};
        for (auto& c : campi_numerati(1, 200, Tipo::Integer)) campi.push_back(c);
        crea_tabella_specie(tab_ord_specie, tabella_ord_specie(), campi,
                            {{"categoria", {"Id categoria"}},
                             {"categoriatipo", {"Id categoria", "tipo"}},
                             {"categoriatiponome", {"Id categoria", "tipo", "nome"}},
                             {"nome", {"nome"}}},
                            "1", tab_ordine_modello);
    });
}

void Aggiungi_tabella_db_limiti() {
    proteggi("Aggiungi_tabella_db_limiti", [] {
        std::vector<DefCampo> campi = {{"nome", Tipo::Text, 30},
                                       {"categoria", Tipo::Text, 30},
                                       {"essenza", Tipo::Text, 20},
                                       {"note", Tipo::Text, 80}};
        for (int k = 1; k <= 14; ++k) {
            campi.push_back({"min" + std::to_string(k), Tipo::Integer});
            campi.push_back({"max" + std::to_string(k), Tipo::Integer});
        }
        crea_tabella_specie(tab_limiti_specie, tabella_limiti_specie(), campi,
                            {{"n_cat_ess_note", {"nome", "categoria", "essenza", "note"}}, {"ntec", {"nome"}}}, "1",
                            tab_limiti_modello);
    });
}

void Aggiungi_tabella_db_fattori(const std::string& suffisso) {
    proteggi("Aggiungi_tabella_db_fattori", [&] {
        std::vector<DefCampo> campi = {{"n", Tipo::Integer}, {"nome", Tipo::Text, 30}};
        for (auto& c : campi_numerati(1, 100, Tipo::Single)) campi.push_back(c);
        crea_tabella_specie(tab_perc_specie, tabella_perc_specie(suffisso), campi,
                            {{"n", {"n"}}, {"nnome", {"n", "nome"}}, {"nome", {"nome"}}}, suffisso, tab_perc_modello);
    });
}

}  // namespace mangora
