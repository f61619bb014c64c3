#include "sets/alimenti_set.h"

#include <array>
#include <vector>

#include "core/avvisi.h"
#include "core/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "platform/ui/dialoghi.h"
#include "search/stato.h"
#include "sets/chiavi_set.h"
#include "sets/database_set.h"
#include "sets/elenco_alimenti.h"
#include "sets/stato.h"

namespace mangora {

namespace {

const std::string titolo_avvertimento = "Avvertimento";

// Seeks `nrec_corrente` in the four value tables of the feed database; true
// when each has it (each then stands on it).
bool record_presente() {
    for (int k = 1; k <= 4; ++k) {
        tab_dati[k].indice("nrec");
        tab_dati[k].seek("=", nrec_corrente);
        if (tab_dati[k].nomatch()) return false;
    }
    return true;
}

// The feed typed in by hand: record 401 in each value table of the feed
// database, added where a table lacks it (dry matter 100, the second feed
// category), then current in all four.
void record_tastiera() {
    nrec_corrente = static_cast<std::int16_t>(nrec_tastiera);
    db::Transazione t(db_alimenti);
    for (int k = 1; k <= 4; ++k) {
        db::Recordset& d = tab_dati[k];
        d.indice("nrec");
        d.seek("=", nrec_corrente);
        if (!d.nomatch()) continue;
        d.add_new();
        d(0) = nrec_corrente;
        if (k == 2) d(1) = 100;
        if (k == 1) d(2) = nomi_categorie_alimenti[2];
        d.update();
        d.seek("=", nrec_corrente);
    }
    t.conferma();
    // The main window, loaded for the whole run, comes to the front.
    if (!MDIalimenti.caricata()) return;
    MDIalimenti.Show();
    MDIalimenti.SetFocus();
}

void record_mancante() {
    if (modo_lavoro != 6) {
        ui::dialoghi().messaggio({"Processo interrotto. Numero record non trovato", "Messaggio errore", ui::Pulsanti::ok,
                                  ui::Icona::esclamazione});
    } else if (sottostato == 6) {
        avviso("Numero Alimento non trovato", titolo_avvertimento);
    } else if (avviso_ok_annulla("Numero record non trovato. Vuoi aggiungere l'alimento da tastiera usando il record 401 ?",
                                 "Dati da tastiera") == ui::risposta_ok) {
        record_tastiera();
    }
}

// The name of the feed being added: from its classification record in the
// feed database (`modo` 0, fields "1".."7") or from the masks.
std::string nome_nuovo_alimento(int modo) {
    if (modo != 0) {
        const db::Valore nrec = tab_dati[1](0);
        return nome_alimento_maschera(nrec.null() ? 0 : nrec.numero());
    }
    std::array<db::Valore, 8> c;
    for (int r = 1; r <= 7; ++r) c[r] = tab_dati[1](std::to_string(r));
    return nome_alimento(c, nrec_corrente);
}

// The value of parameter j of kind k for the set's copy, with its field.
void copia_valore(db::Recordset& d, int k, int j, int modo) {
    if (modo == 0) {
        d(j) = tab_dati[k](j);
        return;
    }
    const int f = static_cast<int>(campo_dati_par[k][j]);
    if (k > 1) {
        d(f) = valori_masc[k - n_masc_nomi][j];
        return;
    }
    const std::string& testo = testi_masc[1][j];
    d(f) = testo.empty() && d.def_campo(f).tipo == db::Tipo::Date ? db::Valore() : db::Valore(testo);
}

void scrivi_alimento(int modo) {
    const bool nuovo = modo_lavoro == 6;
    const std::string nome = nome_nuovo_alimento(modo);
    if (nuovo) {
        tab_alimenti_set.add_new();
    } else {
        attiva_alimento();
        if (tab_alimenti_set.nomatch()) throw Errore(err::nessun_record_corrente);
        tab_alimenti_set.edit();
    }
    tab_alimenti_set("posizione") = pos_alimento_attivo;
    tab_alimenti_set("nrec") = nrec_corrente;
    scrivi_nome(nome);
    scrivi_origine(db_attivo);
    tab_alimenti_set.update();
    for (int k = 1; k <= 4; ++k) {
        db::Recordset& d = tab_dati_set[k];
        if (nuovo) {
            d.add_new();
        } else {
            d.indice("nrec");
            d.seek("=", pos_alimento_attivo);
            if (d.nomatch()) throw Errore(err::nessun_record_corrente);
            d.edit();
        }
        for (int j = 1; j <= n_param_tipo[k]; ++j) copia_valore(d, k, j, modo);
        d(0) = pos_alimento_attivo;
        d.update();
    }
    lista_alimenti_set().AddItem(nome);
}

// The keys of the rows of `tabella` whose column `ordinale` is neither Null
// nor 0, read before any of them changes.
std::vector<std::vector<db::Valore>> righe_con_alimento(const std::string& tabella, db::Recordset& t, int ordinale,
                                                        const std::vector<std::string>& chiavi) {
    std::string campi;
    for (const auto& c : chiavi) campi += (campi.empty() ? "" : ", ") + c;
    // The column's name is a field name of the set's own layout, a number.
    const std::string colonna = t.nome_campo(ordinale);
    if (colonna.find_first_not_of("0123456789") != std::string::npos) throw Errore(err::campo_non_trovato);
    db::Recordset q = db_set.query("SELECT " + campi + " FROM " + tabella + " WHERE \"" + colonna + "\" <> 0");
    std::vector<std::vector<db::Valore>> righe;
    for (q.move_first(); !q.eof(); q.move_next()) {
        std::vector<db::Valore> r;
        for (int i = 0; i < static_cast<int>(chiavi.size()); ++i) r.push_back(q(i).valore());
        righe.push_back(std::move(r));
    }
    return righe;
}

// A mix row (its key says the variant): the removed feed's column is
// cleared; a composition (variant 0) is brought back to 100 over the
// remaining feeds, while minima and maxima are limits and keep their values.
void togli_da_miscela(int ordinale) {
    tab_miscele.edit();
    tab_miscele(ordinale) = 0;
    const int chiave = static_cast<int>(tab_miscele(0).numero());
    if ((chiave - 1) % 33 / 11 == 0) {
        double somma = 0;
        for (int i = 1; i <= n_alimenti; ++i) {
            const db::Valore v = tab_miscele(ordinale_miscele(pos_alimento[i]));
            if (!v.null()) somma += v.numero();
        }
        if (somma != 0)
            for (int i = 1; i <= n_alimenti; ++i) {
                const int o = ordinale_miscele(pos_alimento[i]);
                const db::Valore v = tab_miscele(o);
                tab_miscele(o) = v.null() ? 0.0 : v.numero() / somma * 100;
            }
    }
    tab_miscele.update();
}

void elimina_riga(db::Recordset& t, const std::string& indice, float posizione) {
    t.indice(indice);
    t.seek("=", posizione);
    if (!t.nomatch()) t.elimina();
}

}  // namespace

void cerca_alim_vuoto() {
    proteggi("cerca_alim_vuoto", [] {
        tab_alimenti_set.indice("posizione");
        for (int p = 1; p <= max_posti_alimento; ++p) {
            tab_alimenti_set.seek("=", p);
            if (tab_alimenti_set.nomatch()) {
                pos_alimento_attivo = static_cast<float>(p);
                return;
            }
        }
    });
}

void attiva_alimento() {
    proteggi("attiva_alimento", [] {
        tab_alimenti_set.indice("posizione");
        tab_alimenti_set.seek("=", pos_alimento_attivo);
    });
}

bool posto_per_nuovo_alimento() {
    const int p = static_cast<int>(pos_alimento_attivo);
    bool libero = p >= 1 && p <= max_posti_alimento && p == pos_alimento_attivo;
    if (libero) {
        tab_alimenti_set.indice("posizione");
        tab_alimenti_set.seek("=", p);
        libero = tab_alimenti_set.nomatch();
    }
    if (!libero)
        avviso("Il set contiene già " + std::to_string(max_posti_alimento) +
                   " alimenti: non se ne possono aggiungere altri",
               titolo_avvertimento);
    return libero;
}

void scrivi_nome(const std::string& nome) {
    const int o = tab_alimenti_set.ordinale("nome");
    tab_alimenti_set(o) = Left(nome, tab_alimenti_set.def_campo(o).dimensione);
}

std::string parte_finale(db::Recordset& t, int ordinale, const std::string& testo) {
    const db::DefCampo def = t.def_campo(ordinale);
    return def.tipo == db::Tipo::Text ? Right(testo, def.dimensione) : testo;
}

void scrivi_origine(const std::string& origine) {
    const int o = tab_alimenti_set.ordinale("data_base");
    tab_alimenti_set(o) = parte_finale(tab_alimenti_set, o, origine);
}

void aggiungi_alimento_raz(int modo) {
    proteggi("aggiungi_alimento_raz", [modo] {
        if (modo == 0 && !record_presente()) {
            record_mancante();
            return;
        }
        if (modo_lavoro == 6 && !posto_per_nuovo_alimento()) return;
        tutto_o_niente("aggiungi_alimento_raz", [modo] { scrivi_alimento(modo); });
    });
}

void cancella_alimento(float& posizione) {
    const bool fatto = tutto_o_niente("cancella_alimento", [&posizione] {
        const int p = static_cast<int>(posizione);
        const int o_razione = ordinale_razione(p);
        tab_razione.indice("grupporazione");
        for (const auto& chiave : righe_con_alimento("razione", tab_razione, o_razione, {"gruppo", "razione"})) {
            tab_razione.seek("=", chiave);
            tab_razione.edit();
            tab_razione(o_razione) = 0;
            tab_razione.update();
        }
        tab_alimenti_set.indice("posizione");
        tab_alimenti_set.seek("=", posizione);
        if (tab_alimenti_set.nomatch()) throw Errore(err::nessun_record_corrente);
        tab_alimenti_set.elimina();
        for (int k = 1; k <= 4; ++k) elimina_riga(tab_dati_set[k], "nrec", posizione);
        nomi_alimenti();
        const int o_miscele = ordinale_miscele(p);
        tab_miscele.indice("miscela");
        for (const auto& chiave : righe_con_alimento("miscele", tab_miscele, o_miscele, {"miscela"})) {
            tab_miscele.seek("=", chiave);
            togli_da_miscela(o_miscele);
        }
    });
    // The set is as it was: so is the list.
    if (!fatto) nomi_alimenti();
}

}  // namespace mangora
