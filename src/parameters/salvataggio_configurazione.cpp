// Saves of the configuration views. Reads the configuration state of the
// main window (its selector's items, the kind or category in tot_kg_tq, the
// chosen item in tot_kg_ss) and the mask grids; writes the parameter
// definition tables, "ord_par", the species order table, "interne", the
// order strings and the companion workbook.
#include "parameters/salvataggio_configurazione.h"

#include <string>
#include <vector>

#include "core/avvisi.h"
#include "core/stato.h"
#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "parameters/foglio_calcolo.h"
#include "parameters/lista_razione.h"
#include "parameters/ordine_parametri.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "platform/numeri_locale.h"
#include "platform/utf8.h"

namespace mangora {

namespace {

std::string senza_spazi_finali(std::string t) {
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

// An empty row clears its field: a field that was Null comes back Null.
db::Valore testo_o_null(const std::string& t) { return t.empty() ? db::Valore() : db::Valore(t); }

// The rows of window 1 into the current definition record: a numeric text
// into an Integer field, a text cut to its size into a Text field; fields
// of other kinds (Yes/No, Single, …) keep their values.
void scrivi_definizione(db::Recordset& t) {
    t.edit();
    try {
        for (int i = 1; i <= n_voci_maschera[1]; ++i) {
            const db::DefCampo c = t.def_campo(i - 1);
            const std::string& testo = testi_masc[1][i];
            double v = 0;
            if (c.tipo == db::Tipo::Integer && leggi_numero_digitato(testo, v)) t.scrivi(i - 1, v);
            else if (c.tipo == db::Tipo::Text) t.scrivi(i - 1, testo_o_null(sottotesto(testo, 0, c.dimensione)));
        }
        t.update();
    } catch (...) {
        t.cancel_update();
        throw;
    }
}

// The row the last load of the view read, edited by `scrivi`: written
// whole, or left as it was when a value fails. No row loaded is an error.
template <class F>
void modifica_riga_caricata(db::Recordset& t, F scrivi) {
    if (!riga_configurazione_caricata)
        throw Errore(err::nessun_record_corrente, "Nessuna riga di configurazione caricata: nulla da registrare.");
    t.vai_a(*riga_configurazione_caricata);
    t.edit();
    try {
        scrivi();
        t.update();
    } catch (...) {
        t.cancel_update();
        throw;
    }
}

// Mode 31: "n" = position in the list of every listed parameter. A name
// that the definition table lacks leaves every "n" as it was.
void salva_ordine_maschere() {
    const ui::ComboBox& lista = MDIalimenti.Combo2;
    db::Recordset& t = tab_param.at(static_cast<int>(tot_kg_tq));
    t.indice("nome_param");
    db::Transazione tr(db_alimenti);
    for (int i = 0; i < lista.ListCount(); ++i) {
        const std::string nome = sottotesto(lista.List(i), 4);
        t.seek("=", nome);
        if (t.nomatch())
            throw Errore(err::nessun_record_corrente,
                         "Parametro \"" + nome + "\" non trovato: l'ordine non è stato registrato.");
        t.edit();
        t("n") = i + 1;
        t.update();
    }
    tr.conferma();
    config_modificata = 0;
}

// Modes 32 and 33: the ration codes of the numbered items in list order, 0
// for the items outside the list; then the active group's list again.
void salva_lista_ordine() {
    const ui::ComboBox& lista = MDIalimenti.Combo2;
    db::Recordset& t = tab_ord_specie;
    modifica_riga_caricata(t, [&] {
        for (int i = 0; i < lista.ListCount(); ++i) {
            const std::string& voce = lista.List(i);
            t(std::to_string(i + 1)) = Left(voce, 3) == "999" ? 0.0 : Val(Right(voce, 3));
        }
    });
    config_modificata = 0;
    if (!categoria_attiva.empty()) ord_par_raz(db::Valore(Left(categoria_attiva, 1)), 1, "ordine");
}

// Modes 34 and 35: the flag of each list row into the field of its code.
void salva_vincoli() {
    db::Recordset& t = tab_ord_specie;
    modifica_riga_caricata(t, [&] {
        for (int i = 1; i <= n_param_raz; ++i) t(std::to_string(codice_par_raz(i))) = valori_masc[1][i];
    });
    config_modificata = 0;
}

// Mode 36: the related code in the first three characters of each cell; a
// cell shorter than two characters relates to nothing (0); a leading number
// of 201 or more is no ration code and leaves the field as it was.
void salva_rapporti() {
    db::Recordset& t = tab_ord_specie;
    modifica_riga_caricata(t, [&] {
        for (int i = 1; i <= n_param_raz; ++i) {
            const std::string& cella = testi_masc[1][i];
            const bool vuota = lunghezza_caratteri(cella) < 2;
            if (!vuota && Val(cella) >= 201) continue;
            t(std::to_string(codice_par_raz(i))) = vuota ? 0.0 : Val(Left(cella, 3));
        }
    });
    config_modificata = 0;
}

// Mode 54: the codes of the filled rows, in order, into fields 2 onwards,
// then 0 where the list ends; an emptied row closes up. A row that does not
// end with a parameter's code is refused before anything is written.
void salva_interne() {
    std::vector<int> codici;
    for (int i = 1; i <= 30; ++i) {
        const std::string& cella = testi_masc[1][i];
        if (cella.empty()) continue;
        const double codice = Val(Right(cella, 3));
        if (codice <= 0)
            throw Errore(err::tipo_non_corrispondente, "Riga " + std::to_string(i) + ": \"" + cella +
                                                           "\" non termina con il codice di un parametro. Nulla è stato registrato.");
        codici.push_back(static_cast<int>(codice));
    }
    db::Recordset& t = tab_interne;
    modifica_riga_caricata(t, [&] {
        for (std::size_t k = 0; k < codici.size(); ++k) t.scrivi(static_cast<int>(k) + 2, codici[k]);
        if (codici.size() < 30) t.scrivi(static_cast<int>(codici.size()) + 2, 0);
    });
}

}  // namespace

void salva_config() {
    proteggi("salva_config", [] {
        const int tipo = static_cast<int>(tot_kg_tq);
        db::Recordset& t = tab_param.at(tipo);
        if (tot_kg_ss < 0)
            throw Errore(err::nessun_record_corrente, "Nessun parametro scelto nell'elenco: nulla da registrare.");
        const bool con_ordine = tipo >= 2 && tipo <= 4;
        const std::string abbreviazione = senza_spazi_finali(testi_masc[1][5]);
        const int slot = campo_ordine_parametro > 0 ? (campo_ordine_parametro + 7) / 8 : 0;
        if (con_ordine && lunghezza_caratteri(abbreviazione) > 8)
            return avviso("Il nome abbreviato \"" + abbreviazione +
                              "\" supera gli 8 caratteri.\rAccorciarlo: nulla è stato registrato.",
                          "Configurazione");
        if (con_ordine && slot == 0)
            return avviso("Il nome abbreviato precedente del parametro non si trova nell'ordine dei parametri.\r"
                          "Nulla è stato registrato.",
                          "Configurazione");
        {
            db::Transazione tr(db_alimenti);
            scrivi_definizione(t);
            if (con_ordine) {
                tab_ord_par.indice("ordine");
                tab_ord_par.seek("=", 100 * (tipo - 2) + slot);
                if (tab_ord_par.nomatch()) throw Errore(err::nessun_record_corrente);
                tab_ord_par.edit();
                tab_ord_par("parabb") = testo_o_null(Trim(abbreviazione));
                tab_ord_par.update();
            }
            tr.conferma();
        }
        config_modificata = 0;
        ui::ComboBox& lista = MDIalimenti.Combo2;
        const int scelto = static_cast<int>(tot_kg_ss);
        if (scelto < lista.ListCount()) lista.List(scelto, testi_masc[1][1]);
        if (!con_ordine) return;
        const std::string a8 = abbreviazione_8(abbreviazione);
        scrivi_slot(*ordine_par(tipo), slot, a8);
        testi_foglio[1] = t(0).testo_o_vuoto();
        testi_foglio[2] = a8;
        scrivi_parametri_in_foglio(riga_parametro_foglio(tipo, slot), colonna_nome_foglio, 2);
    });
}

void salva_ordine_alim() {
    proteggi("salva_ordine_alim", [] {
        switch (modo_lavoro) {
        case 31: return salva_ordine_maschere();
        case 32:
        case 33: return salva_lista_ordine();
        case 34:
        case 35: return salva_vincoli();
        case 36: return salva_rapporti();
        case 54: return salva_interne();
        default: return;
        }
    });
}

}  // namespace mangora
