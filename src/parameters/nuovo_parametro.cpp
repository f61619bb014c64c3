// The parameter wizard. Orchestration: after its writes it reloads the feed
// database (core), the order and catalogue (parameters) and the species
// configuration (requirements), as start-up does.
#include "parameters/nuovo_parametro.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>

#include "core/avvisi.h"
#include "core/database_alimenti.h"
#include "core/stato.h"
#include "masks/stato.h"
#include "parameters/catalogo.h"
#include "parameters/foglio_calcolo.h"
#include "parameters/ordine_parametri.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "platform/ui/dialoghi.h"
#include "platform/utf8.h"
#include "requirements/configurazione_specie.h"

namespace mangora {

namespace {

const std::string titolo_wizard = "Setta nuovo parametro";

// Units of a combination: field 2, field 3, exponents 5 and 6; percentages
// also write 0 and 100 into fields 7 and 8.
struct Unita {
    const char* alimento;
    const char* razione;
    int esp_alim;
    int esp_concentr;
    bool percentuale;
};
constexpr std::array<Unita, 7> combinazioni = {{{},
                                               {"%", "g", 1, -1, true},
                                               {"%", "kg", -2, 2, true},
                                               {"g/kg", "kg", 0, 0, false},
                                               {"Mcal/kg", "Mcal", 0, 0, false},
                                               {"ppm", "g", 0, 0, false},
                                               {"UI/kg", "UI", 0, 0, false}}};

std::string minuscolo(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// An abbreviation names a table (kind 1) or fills a slot of a blank-separated
// list: letters and digits, "_" and, outside table names, the signs that
// the shipped abbreviations use.
bool caratteri_validi(int k, const std::string& a) {
    const std::string segni = k == 1 ? "_" : "_-%/.+";
    return std::all_of(a.begin(), a.end(), [&](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || segni.find(c) != std::string::npos;
    });
}

// Names are compared without regard to case: the database treats table
// names so, and two abbreviations that differ only in case confuse users.
bool abbreviazione_in_uso(int k, const std::string& a) {
    const std::string cercata = minuscolo(a);
    for (int t = 1; t <= 4; ++t)
        for (int n = 1; n <= 100; ++n)
            if (minuscolo(Trim(nome_breve_par[t][n])) == cercata) return true;
    if (k == 1) {
        for (const auto& tabella : db_alimenti.tabelle())
            if (minuscolo(tabella) == cercata) return true;
        return false;
    }
    tab_ord_par.indice("");
    for (tab_ord_par.move_first(); !tab_ord_par.eof(); tab_ord_par.move_next())
        if (minuscolo(Trim(tab_ord_par("parabb").testo_o_vuoto())) == cercata) return true;
    return false;
}

std::optional<std::string> chiedi_abbreviazione(int k) {
    for (;;) {
        const std::string risposta = ui::InputBox(
            "Nome abbreviato del nuovo parametro (max 8 caratteri e senza spazi).\rE' obbligatorio un nome.\r"
            "Nome che deve essere diverso da quelli esistenti.",
            titolo_wizard);
        const std::string a = Trim(risposta);
        if (a.empty()) return std::nullopt;
        if (lunghezza_caratteri(risposta) > 8) continue;
        if (!caratteri_validi(k, a)) {
            avviso(k == 1 ? "Nome abbreviato non valido: usa solo lettere, cifre e _"
                          : "Nome abbreviato non valido: usa solo lettere, cifre e i segni _ - % / . +",
                   "Messaggio");
            continue;
        }
        if (abbreviazione_in_uso(k, a)) {
            avviso(k == 1 ? "Trovato un parametro con lo stesso nome. utilizza un'altra abbreviazione"
                          : "Trovato un parametro con lo stesso nome. Utilizza un'altra abbreviazione",
                   "Messaggio");
            continue;
        }
        return a;
    }
}

std::optional<std::string> chiedi_nome_esteso(int k) {
    for (;;) {
        const std::string risposta = ui::InputBox("Nome esteso (Obbligatorio. Max 30 car.).", titolo_wizard);
        const std::string nome = Trim(risposta);
        if (nome.empty()) return std::nullopt;
        if (lunghezza_caratteri(risposta) > 30) continue;
        tab_param[k].indice("nome_param");
        tab_param[k].seek("=", db::Valore(nome));
        if (!tab_param[k].nomatch()) {
            avviso("Trovato un parametro con lo stesso nome. Utilizza un altro nome", "Messaggio");
            continue;
        }
        return nome;
    }
}

// A fraction between 1 and 7 names no combination: asked again.
std::optional<int> chiedi_unita() {
    for (;;) {
        const std::string risposta = ui::InputBox(
            "Combinazione unità di misura alimenti e razione\r"
            "Combinazione 1:     %            -    g\r"
            "Combinazione 2:     %            -    kg\r"
            "Combinazione 3:     g/kg        -    Kg\r"
            "Combinazione 4:     Mcal/kg -    Mcal\r"
            "Combinazione 5:     ppm       -    g\r"
            "Combinazione 6:     UI/kg     -    UI\r"
            "Rispondi con il numero corrispondente",
            titolo_wizard, "1");
        if (risposta.empty()) return std::nullopt;
        const double v = Val(risposta);
        if (v >= 1 && v < 7 && v == Int(v)) return static_cast<int>(v);
    }
}

void scrivi_unita(db::Recordset& t, const Unita& u) {
    t(2) = u.alimento;
    t(3) = u.razione;
    t(5) = u.esp_alim;
    t(6) = u.esp_concentr;
    if (u.percentuale) {
        t(7) = 0;
        t(8) = 100;
    }
}

// Writes the definition row, the value-list table (kind 1) or the order
// slot and the workbook row (kinds 2 to 4) in one transaction: a failure of
// any of them, the workbook's save last, leaves the database as it was.
// False when the row n = count + 1 is missing.
bool registra(int k, const std::string& abbreviazione, const std::string& nome, int combinazione) {
    const int n = n_param_tipo[k] + 1;
    db::Recordset& t = tab_param[k];
    db::Transazione tr(db_alimenti);
    if (k == 1) {
        t.add_new();
        t(0) = nome;
        t(1) = n;
        t(4) = abbreviazione;
        t.update();
        db_alimenti.crea_tabella(abbreviazione, {{"nome", db::Tipo::Text, 30}});
        db_alimenti.crea_indice(abbreviazione, {"nome", {"nome"}});
        tr.conferma();
        return true;
    }
    if (!cerca_riga_parametro(t, n)) return false;
    t.edit();
    t(0) = nome;
    scrivi_unita(t, combinazioni[combinazione]);
    t(4) = abbreviazione;
    t.update();
    // A blank slot takes the new parameter at once; a slot that holds an
    // abbreviation is left to the catalogue's reconciliation.
    const std::string a8 = abbreviazione_8(abbreviazione);
    tab_ord_par.indice("ordine");
    tab_ord_par.seek("=", db::Valore(100 * (k - 2) + n));
    if (!tab_ord_par.nomatch() && Trim(tab_ord_par("parabb").testo_o_vuoto()).empty()) {
        tab_ord_par.edit();
        tab_ord_par("parabb") = a8;
        tab_ord_par.update();
        testi_foglio[1] = nome;
        testi_foglio[2] = a8;
        salva_parametri_in_foglio(riga_parametro_foglio(k, n), colonna_nome_foglio, 2);
    }
    tr.conferma();
    return true;
}

}  // namespace

void agiungi_nome_parametro() {
    proteggi("agiungi_nome_parametro", [] {
        const int k = masc_attiva;
        if (n_param_tipo[k] == (k == 1 ? 50 : 100)) {
            avviso("Raggiunto il numero massimo di parametri per questa maschera\r"
                   "Non si possono aggiungere altri parametri nella maschera selezionata",
                   "Messaggio di aiuto");
            return;
        }
        if (avviso_si_no("Dal momento che non è VOLUTAMENTE prevista una procedura automatica\r"
                         "per eliminare i parametri aggiunti al database\r"
                         "SI RACCOMANDA DI RIFLETTERE BENE PRIMA DI PROCEDERE.\r"
                         "Si ricorda comunque che ogni database alimenti ha un proprio specifico elenco parametri.\r"
                         "Vuoi procedere?",
                         "ATTENZIONE") != ui::risposta_si)
            return;
        const auto abbreviazione = chiedi_abbreviazione(k);
        if (!abbreviazione) return;
        const auto nome = chiedi_nome_esteso(k);
        if (!nome) return;
        int combinazione = 1;  // a pure parameter: percent, never asked
        if (k == 2 || k == 4) {
            const auto u = chiedi_unita();
            if (!u) return;
            combinazione = *u;
        }
        if (avviso_si_no("Vuoi registrare il nuovo parametro:\r" + *nome + "\r" + *abbreviazione,
                         "Registrazione nuovo parametro") != ui::risposta_si)
            return;
        if (!registra(k, *abbreviazione, *nome, combinazione)) return;
        Apri_db1();
        Ord_par();
        paramsp();
        Apri_conf_specie();
        avviso_ok("Procedura competata!\rIl parametro è ora visibile nelle maschere degli alimenti.\r"
                  "Per vedere il parametro nella razione utilizzare la procedura configura/ordine parametri",
                  "Messaggio");
    });
}

}  // namespace mangora
