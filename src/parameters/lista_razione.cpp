#include "parameters/lista_razione.h"

#include <algorithm>
#include <utility>

#include "core/avvisi.h"
#include "core/stato.h"
#include "masks/stato.h"
#include "parameters/ordine_parametri.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "ration_view/stato.h"
#include "requirements/stato.h"

namespace mangora {

namespace {

// The category as a number, its text read as the leading number.
float numero_categoria(const db::Valore& categoria) {
    return singola(categoria.testuale() ? Val(categoria.testo()) : categoria.numero());
}

void riga_lista(int r, int tipo, int n) {
    slot_par_raz[r] = static_cast<std::int16_t>(n);
    tipo_par_raz[r] = static_cast<std::int16_t>(tipo);
    esp_alim_raz[r] = static_cast<std::int16_t>(CInt(esp_alim_par[tipo / 2][n]));
    esp_concentr[r] = static_cast<std::int16_t>(CInt(esp_concentr_par[tipo / 2][n]));
}

void avvisa_lista_mancante(float categoria, const std::string& tipo) {
    avviso("Nella tabella \"ord_" + specie_attiva + "\" non c'è l'elenco \"" + tipo + "\" della categoria " +
               testo_numero(categoria) + " per il profilo \"" + tecnico_attivo + "\"." +
               "\rSi useranno tutti i parametri attivi nell'ordine del catalogo.",
           "Elenco parametri");
}

// Rows taken from the list row: fields "1" to "200" until a 0 or an empty field.
void leggi_lista() {
    for (int k = 1; k <= 200; ++k) {
        db::Valore v = tab_ord_specie(std::to_string(k));
        if (v.null() || (v.testuale() && v.testo().empty()) || v.numero() == 0) return;
        int codice = CInt(v.numero());
        if (codice < 1 || codice > 200) throw Errore(err::indice_fuori_intervallo);
        int tipo = codice <= 100 ? 2 : 4;
        int n = codice <= 100 ? codice : codice - 100;
        int r = ++n_param_raz;
        riga_lista(r, tipo, n);
        if (tipo == 2 && n == 6) riga_par_ottimizzazione = static_cast<std::int16_t>(r);
        std::string abbreviazione = nome_breve_par[tipo][n];
        num_par2(abbreviazione, tipo, r);
    }
}

// Every active input, then calculated, parameter whose code has no row yet.
void aggiungi_altri_parametri() {
    n_righe_par_raz = n_param_raz;
    for (auto [tipo, scarto] : {std::pair{2, 0}, std::pair{4, 100}}) {
        for (int n = 1; n <= n_param_tipo[tipo]; ++n) {
            int codice = scarto + CInt(campo_dati_par[tipo][n]);
            if (codice < 0 || codice > 200) throw Errore(err::indice_fuori_intervallo);
            if (pos_par_raz[codice] != 0) continue;
            if (n_righe_par_raz >= 200) throw Errore(err::indice_fuori_intervallo);
            int r = ++n_righe_par_raz;
            pos_par_raz[codice] = static_cast<std::int16_t>(r);
            riga_lista(r, tipo, n);
        }
    }
}

std::string rtrim(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

}  // namespace

void ord_par_raz(const db::Valore& categoria, int forza, const std::string& tipo) {
    proteggi("ord_par_raz", [&] {
        float numero = numero_categoria(categoria);
        if (numero == categoria_par_raz && forza == 0) return;
        n_param_raz = 0;
        tab_ord_specie.indice("categoriatiponome");
        tab_ord_specie.seek("=", {numero, tipo, tecnico_attivo});
        std::fill(pos_par_raz.begin() + 1, pos_par_raz.end(), std::int16_t{0});
        // A missing list row gives an empty list: every parameter is appended.
        if (tab_ord_specie.nomatch())
            avvisa_lista_mancante(numero, tipo);
        else
            leggi_lista();
        aggiungi_altri_parametri();
        n_voci_maschera[3] = n_param_raz;
        n_voci_maschera[4] = n_param_raz;
        categoria_par_raz = singola(categoria.numero());
        rapporto_righe_indicatori[4] = "177-" + nome_breve_par[4][77].substr(0, 10);
        rapporto_righe_indicatori[8] = "007-" + rtrim(nome_breve_par[2][7].substr(0, 10)) + "-02";
        rapporto_righe_indicatori[9] = rapporto_righe_indicatori[8];
    });
}

int codice_par_raz(int r) { return (tipo_par_raz[r] / 2 - 1) * 100 + slot_par_raz[r]; }

}  // namespace mangora
