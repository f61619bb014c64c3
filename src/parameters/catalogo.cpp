#include "parameters/catalogo.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/avvisi.h"
#include "core/stato.h"
#include "parameters/foglio_calcolo.h"
#include "parameters/ordine_parametri.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "platform/utf8.h"

namespace mangora {

namespace {

double numero_o_zero(const db::Valore& v) { return v.null() ? 0 : v.numero(); }

// First pass for one kind: the active rows in stored order. Kinds 2 to 4 end
// at the first row without an abbreviation; every classification row counts.
// Returns the number of active rows.
std::int16_t leggi_definizioni(int k) {
    db::Recordset& t = tab_param[k];
    t.indice("");
    t.move_first();
    if (t.eof()) throw Errore(err::nessun_record_corrente);
    std::int16_t ordinale = 0;
    for (; !t.eof(); t.move_next()) {
        if (k != 1 && t(4).null()) break;
        ++ordinale;
        std::string abbreviazione = t(4).testo_o_vuoto();
        int n = CInt(numero_o_zero(t(1)));
        if (n == 0) n = 100;
        if (n < 0 || n > 100) throw Errore(err::indice_fuori_intervallo);
        num_par(k, abbreviazione, n);
        campo_dati_par[k][n] = ordinale;
        if (k == 2 || k == 4) {
            if (db::Valore v = t(5); !v.null()) esp_alim_par[k / 2][n] = v.singola();
            if (db::Valore v = t(6); !v.null()) esp_concentr_par[k / 2][n] = v.singola();
        }
        nome_par[k][n] = t(0).testo_o_vuoto();
        nome_breve_par[k][n] = abbreviazione;
        nome_brill_par[k][n] = t("Brill").testo_o_vuoto();
        fattore_brill_par[k][n] = t("Brill-Fattore").testo_o_vuoto();
        par_no_ricalcolo[k][n] = numero_o_zero(t("1"));
        unita_par[k][n] = t(2).testo_o_vuoto();
        unita_par_tot[k][n] = t(3).testo_o_vuoto();
    }
    return ordinale;
}

void avvisa_parametro_fuori_ordine(const std::string& slot) {
    avviso("Il parametro della configurazione ORIGINALE \r" + slot +
               "\rnon si trova nell'elenco dei parametri indicizzati per il riordino"
               "\rQuesto potrebbe compromettere le procedure di calcolo fabbisogni e valori nutritivi alimenti."
               "\rRicontrollare i nomi abbreviati dei parametri originali mediante il menu configura",
           "Indicizzazione parametri");
}


// Second pass: a slot i that holds an abbreviation no active parameter has
// goes to parameter number i, unless that parameter belongs to the shipped
// order, whose slots only the user may change.
void riconcilia_ordine() {
    tab_ord_par.indice("ordine");
    for (int k = 2; k <= 4; ++k) {
        std::string& ordine = *ordine_par(k);
        for (int i = 1; i <= n_param_tipo[k]; ++i) {
            if (num_par_ord[k - 1][i] != 0) continue;
            std::string slot = testo_slot(ordine, i);
            if (slot == std::string(8, ' ')) continue;
            const std::string a = nome_breve_par[k][i];
            if (contiene(*ordine_base_par(k), a)) {
                avvisa_parametro_fuori_ordine(slot);
                num_par_ord[k - 1][i] = 100;
                continue;
            }
            num_par_ord[k - 1][i] = static_cast<std::int16_t>(i);
            scrivi_slot(ordine, i, a);
            tab_ord_par.seek("=", 100 * (k - 2) + i);
            if (!tab_ord_par.nomatch()) {
                tab_ord_par.edit();
                tab_ord_par("parabb") = a;
                tab_ord_par.update();
            }
            testi_foglio[1] = nome_par[k][i];
            testi_foglio[2] = a;
            scrivi_parametri_in_foglio(3 + 100 * (k - 2) + i, 1, 2);
        }
    }
}

}  // namespace

// Every build starts from an empty catalogue, so a rebuild on another feed
// database or species keeps nothing of the previous one and the second pass
// reads 0 as "no active parameter at this slot in this build".
void paramsp() {
    proteggi("paramsp", [] {
        azzera_catalogo();
        std::array<std::int16_t, 5> conteggi{};
        for (int k = 1; k <= 4; ++k) conteggi[k] = leggi_definizioni(k);
        for (int k = 1; k <= 4; ++k) n_param_tipo[k] = conteggi[k];
        riconcilia_ordine();
    });
}

}  // namespace mangora
