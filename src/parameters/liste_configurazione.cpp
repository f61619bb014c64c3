// Reads the configuration state of the main window and the engine, fills
// the main window's list or the mask grids, and calls the painters of the
// requirement masks and of the mask windows.
#include "parameters/liste_configurazione.h"

#include <string>

#include "core/avvisi.h"
#include "core/stato.h"
#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "parameters/lista_razione.h"
#include "parameters/ordine_parametri.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "requirements/maschere_fabbisogni.h"
#include "requirements/stato.h"

namespace mangora {

namespace {

// Place texts "005" to "995" stay three digits, so every entry of a row up
// to field 199 is listed in place and none is dropped when the list is stored.
constexpr int max_voci_ordine = 199;

// The row a seek found noted for the save of the view; false when there is
// none, and then nothing can be saved.
bool annota_riga(const db::Recordset& t) {
    riga_configurazione_caricata.reset();
    if (t.nomatch()) return false;
    riga_configurazione_caricata = t.segnalibro();
    return true;
}

// Seeks the row of the configured category, type and profile.
bool cerca_riga(const std::string& tipo) {
    tab_ord_specie.indice("categoriatiponome");
    tab_ord_specie.seek("=", {db::Valore(tot_kg_tq), db::Valore(tipo), db::Valore(tecnico_attivo)});
    return annota_riga(tab_ord_specie);
}

// A view without its row shows empty, then the error box says which row
// is missing.
void riga_mancante(const std::string& tipo) {
    throw Errore(err::nessun_record_corrente, "Manca la riga \"" + tipo + "\" della categoria " + testo_numero(tot_kg_tq) +
                                                  " per il tecnico " + tecnico_attivo + ".");
}

db::Valore campo(const std::string& nome) { return tab_ord_specie(nome).valore(); }
bool vuoto_o_zero(const db::Valore& v) { return v.null() || v.numero() == 0; }

// Kind (2 input, 4 calculated) and number of a list code.
std::pair<int, int> parametro_codice_lista(int codice) {
    return codice > 100 ? std::pair{4, codice - 100} : std::pair{2, codice};
}

std::string codice_lista_riga(int r) { return std::to_string(codice_par_raz(r)); }

void carica_ordine(const std::string& tipo) {
    for (int n = 1; n <= 100; ++n) valori_masc[2][n] = valori_masc[4][n] = 0;
    if (!cerca_riga(tipo)) riga_mancante(tipo);
    auto& lista = MDIalimenti.Combo2;
    for (int k = 1; k <= max_voci_ordine; ++k) {
        const db::Valore v = campo(std::to_string(k));
        if (vuoto_o_zero(v)) break;
        const int codice = static_cast<int>(v.numero());
        const auto [kind, n] = parametro_codice_lista(codice);
        lista.AddItem(codice_ordine(5 * k) + " " + nome_par.at(kind).at(n) + "    " +
                      std::to_string(codice));
        valori_masc[kind][n] = 1;
    }
    for (int kind : {2, 4})
        for (int n = 1; n <= 100; ++n)
            if (!nome_par[kind][n].empty() && valori_masc[kind][n] == 0)
                lista.AddItem("999 " + nome_par[kind][n] + "   " + std::to_string(kind == 4 ? 100 + n : n));
}

void carica_vincoli(const std::string& tipo) {
    const bool trovata = cerca_riga(tipo);
    n_voci_maschera[2] = n_param_raz;
    for (int r = 1; r <= n_param_raz; ++r) {
        const db::Valore v = trovata ? campo(codice_lista_riga(r)) : db::Valore();
        valori_masc[1][r] = v.null() ? 0 : v.singola();
    }
    masc_attiva = 2;
    parfab();
    chiama_aggancio(aggancio_visualnum1);
    if (!trovata) riga_mancante(tipo);
}

void carica_rapporti() {
    const std::string tipo = "rapporti" + etichette_maschera[1];
    const bool trovata = cerca_riga(tipo);
    n_voci_maschera[1] = n_param_raz;
    for (int r = 1; r <= n_param_raz; ++r) {
        const db::Valore v = trovata ? campo(codice_lista_riga(r)) : db::Valore();
        testi_masc[1][r].clear();
        if (vuoto_o_zero(v)) continue;
        const auto [kind, n] = parametro_codice_lista(static_cast<int>(v.numero()));
        testi_masc[1][r] = v.testo() + "  " + nome_breve_par.at(kind).at(n);
    }
    masc_attiva = 1;
    parfab();
    chiama_aggancio(aggancio_visualtext);
    if (!trovata) riga_mancante(tipo);
}

// The number at the end of an item ("Formula 2", "... 14").
int numero_finale(const std::string& voce) {
    std::size_t i = voce.size();
    while (i > 0 && voce[i - 1] >= '0' && voce[i - 1] <= '9') --i;
    return static_cast<int>(Val(voce.substr(i)));
}

void carica_interne() {
    tab_interne.indice("n");
    const int chiave = 10 * numero_finale(MDIalimenti.Combo2.Text()) + numero_finale(MDIalimenti.Combo1.Text()) - 1;
    tab_interne.seek("=", db::Valore(chiave));
    const bool trovata = annota_riga(tab_interne);
    for (int r = 1; r <= 30; ++r) testi_masc[1][r].clear();
    for (int r = 1; trovata && r <= 30; ++r) {
        const db::Valore v = tab_interne.leggi(r + 1);
        if (vuoto_o_zero(v)) break;
        const int codice = static_cast<int>(v.numero());
        const auto [tipo, n] = parametro_codice_interne(codice);
        testi_masc[1][r] = nome_breve_par[tipo][n] + "   " + std::to_string(codice);
    }
    masc_attiva = 1;
    chiama_aggancio(aggancio_parametri);
    chiama_aggancio(aggancio_visualtext);
    if (!trovata)
        throw Errore(err::nessun_record_corrente,
                     "Manca la riga " + std::to_string(chiave) + " della tabella interne: la formula non ha parametri da mostrare.");
}

}  // namespace

std::string codice_ordine(int codice) {
    std::string t = std::to_string(codice);
    return t.size() < 3 ? std::string(3 - t.size(), '0') + t : t;
}

void ord_par_raz_config() {
    proteggi("ord_par_raz_config", [] {
        tab_ord_specie.indice("categoriatiponome");
        switch (modo_lavoro) {
        case 32: return carica_ordine("ordine");
        case 33: return carica_ordine("Sintetica");
        case 34: return carica_vincoli("vinc_r");
        case 35: return carica_vincoli("vinc_m");
        case 36: return carica_rapporti();
        case 54: return carica_interne();
        default: return;
        }
    });
}

}  // namespace mangora
