// Technician and school profiles. Reads and writes the species tables of
// the feed database ("ord_", "perc..1", "perc..3", "limiti_"), the profile
// list (nomi_tecnici, MDIalimenti.Combo4) and the active profile.
#include "requirements/tecnici.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/avvisi.h"
#include "core/stato.h"
#include "core/tabelle_specie.h"
#include "core/valori_nutritivi/classi.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "platform/utf8.h"
#include "requirements/configurazione_specie.h"
#include "requirements/stato.h"

namespace mangora {

namespace {

using Riga = std::vector<db::Valore>;

// The rows of profile `nome` (exact name), in stored order.
std::vector<std::int64_t> righe_del_tecnico(db::Recordset& t, const std::string& nome) {
    std::vector<std::int64_t> righe;
    t.indice("");
    if (t.record_count() == 0) return righe;
    for (t.move_first(); !t.eof(); t.move_next())
        if (t("nome").testo_o_vuoto() == nome) righe.push_back(t.segnalibro());
    return righe;
}

Riga leggi_riga(db::Recordset& t, std::int64_t segnalibro) {
    t.vai_a(segnalibro);
    Riga r;
    for (int i = 0; i < t.numero_campi(); ++i) r.push_back(t.leggi(i));
    return r;
}

void aggiungi_copia(db::Recordset& t, const Riga& riga, const std::string& nome) {
    t.add_new();
    for (int i = 0; i < static_cast<int>(riga.size()); ++i) t.scrivi(i, riga[i]);
    t("nome") = nome;
    t.update();
}

// The category limits row of a profile. Its feed class texts are empty
// texts, not Null, so that the seek of the completion finds it again.
void aggiungi_limiti_categoria(const std::string& nome, int categoria) {
    tab_limiti_specie.add_new();
    tab_limiti_specie("nome") = nome;
    tab_limiti_specie("categoria") = std::to_string(categoria);
    tab_limiti_specie("essenza") = "";
    tab_limiti_specie("note") = "";
    tab_limiti_specie.update();
}

// Runs `f` on the order table, then on the two factor tables (each opened
// into tab_perc_specie), then on the limits table when `limiti` is set.
template <class F>
void per_tabelle(F f, bool limiti) {
    f(tab_ord_specie);
    for (const char* k : {"1", "3"}) {
        tab_perc_specie = db_alimenti.apri_tabella(tabella_perc_specie(k));
        f(tab_perc_specie);
    }
    if (limiti) f(tab_limiti_specie);
}

std::string senza_spazi_esterni(const std::string& s) {
    const auto primo = s.find_first_not_of(' ');
    if (primo == std::string::npos) return {};
    return s.substr(primo, s.find_last_not_of(' ') - primo + 1);
}

// A name already listed, whatever its letter case (the tables' keys do not
// tell them apart), or the hidden profile of the print setup.
bool nome_in_uso(const std::string& nome) {
    const std::string m = classi::maiuscolo(nome);
    if (m == "TEMPOR") return true;
    return std::any_of(nomi_tecnici.begin() + 1, nomi_tecnici.end(),
                       [&](const std::string& n) { return !n.empty() && classi::maiuscolo(n) == m; });
}

// Gives every listed profile a copy of the fullest profile's rows that it
// lacks, a row being known by the fields `chiave` and its name.
void completa(db::Recordset& t, const std::string& indice, const std::vector<std::string>& chiave, int n_tecnici) {
    std::vector<std::size_t> conti;
    for (int p = 1; p <= n_tecnici; ++p) conti.push_back(righe_del_tecnico(t, nomi_tecnici[p]).size());
    if (conti.empty()) return;
    const auto pieno = std::max_element(conti.begin(), conti.end()) - conti.begin();
    std::vector<Riga> modello;
    for (auto s : righe_del_tecnico(t, nomi_tecnici[pieno + 1])) modello.push_back(leggi_riga(t, s));
    t.indice(indice);
    for (int p = 1; p <= n_tecnici; ++p) {
        if (conti[p - 1] >= conti[pieno]) continue;
        for (const Riga& riga : modello) {
            std::vector<db::Valore> cerca;
            for (const auto& campo : chiave) cerca.push_back(riga[t.ordinale(campo)]);
            cerca.push_back(nomi_tecnici[p]);
            t.seek("=", cerca);
            if (t.nomatch()) aggiungi_copia(t, riga, nomi_tecnici[p]);
        }
    }
}

}  // namespace

bool Addiz_tecnic() {
    return proteggi("Addiz_tecnic", [] {
        db::Transazione tr(db_alimenti);
        per_tabelle(
            [](db::Recordset& t) {
                std::vector<Riga> righe;
                for (auto s : righe_del_tecnico(t, nomi_tecnici[1])) righe.push_back(leggi_riga(t, s));
                for (const Riga& r : righe) aggiungi_copia(t, r, tecnico_attivo);
            },
            false);
        for (int c = 1; c <= 10; ++c) aggiungi_limiti_categoria(tecnico_attivo, c);
        tr.conferma();
    });
}

void elimina_tecnico(const std::string& nome) {
    proteggi("elimina_tecnico", [&] {
        {
            db::Transazione tr(db_alimenti);
            per_tabelle(
                [&](db::Recordset& t) {
                    for (auto s : righe_del_tecnico(t, nome)) {
                        t.vai_a(s);
                        t.elimina();
                    }
                },
                true);
            tr.conferma();
        }
        Apri_conf_specie();
    });
}

void verifica_tecnici() {
    proteggi("verifica_tecnici", [] {
        const int n = MDIalimenti.Combo4.ListCount();
        completa(tab_ord_specie, "categoriatiponome", {"Id categoria", "tipo"}, n);
        for (const char* k : {"1", "3"}) {
            tab_perc_specie = db_alimenti.apri_tabella(tabella_perc_specie(k));
            completa(tab_perc_specie, "nnome", {"n"}, n);
        }
        tab_limiti_specie.indice("n_cat_ess_note");
        for (int p = 1; p <= n; ++p)
            for (int c = 1; c <= 10; ++c) {
                tab_limiti_specie.seek("=", {nomi_tecnici[p], std::to_string(c), "", ""});
                if (tab_limiti_specie.nomatch()) aggiungi_limiti_categoria(nomi_tecnici[p], c);
            }
    });
}

void Mdi_Aggiungi_tecnic_Click() {
    proteggi("Mdi_Aggiungi_tecnic_Click", [] {
        if (!nomi_tecnici[10].empty()) {
            avviso("Max 10 tecnici per specie. Eliminare qualche tecnico", "Messaggio");
            return;
        }
        std::string nome;
        for (;;) {
            const std::string risposta =
                ui::InputBox("Nome nuovo tecnico/scuola\rMax 30 caratteri", "Aggiungi tecnico/scuola", "");
            nome = senza_spazi_esterni(risposta);
            if (nome.empty()) return;
            if (lunghezza_caratteri(risposta) > 30) continue;
            if (!nome_in_uso(nome)) break;
            avviso("Trovato un tecnico con lo stesso nome. Utilizza un altro nome", "Messaggio");
        }
        const std::string precedente = tecnico_attivo;
        tecnico_attivo = nome;
        if (!Addiz_tecnic()) {
            tecnico_attivo = precedente;
            return;
        }
        MDIalimenti.Combo4.AddItem(nome);
        MDIalimenti.Combo4.Text(nome);
        *std::find(nomi_tecnici.begin() + 1, nomi_tecnici.end(), std::string()) = nome;
    });
}

void Cambia_nome_tecnico_attivo_click() {
    proteggi("Cambia_nome_tecnico_attivo_click", [] {
        std::string nome;
        // The name field holds 30 characters: a longer name is asked again.
        do {
            nome = senza_spazi_esterni(
                ui::InputBox("Nome nuovo del tecnico  (Vecchio nome " + tecnico_attivo + ")", "Nome gruppo", ""));
            if (nome.empty()) return;
        } while (lunghezza_caratteri(nome) > 30);
        if (nome_in_uso(nome)) {
            avviso("Nome tecnico già esistente", "Avvertimento");
            return;
        }
        MDIalimenti.Combo3.Enabled(false);
        MDIalimenti.Combo4.Enabled(false);
        db::Transazione tr(db_alimenti);
        per_tabelle(
            [&](db::Recordset& t) {
                for (auto s : righe_del_tecnico(t, tecnico_attivo)) {
                    t.vai_a(s);
                    t.edit();
                    t("nome") = nome;
                    t.update();
                }
            },
            true);
        tr.conferma();
        std::replace(nomi_tecnici.begin() + 1, nomi_tecnici.end(), tecnico_attivo, nome);
        tecnico_attivo = nome;
    });
}

}  // namespace mangora
