#include "parameters/ordine_parametri.h"

#include <algorithm>

#include "core/avvisi.h"
#include "core/stato.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "platform/utf8.h"

namespace mangora {

namespace {

constexpr int lunghezza_ordine = 800;

// Character position (1-based, as the order strings count) of the first
// occurrence of `abbreviazione` in `ordine`; 0 when absent.
std::size_t posizione(const std::string& ordine, const std::string& abbreviazione) {
    auto p = ordine.find(abbreviazione);
    if (p == std::string::npos) return 0;
    return static_cast<std::size_t>(lunghezza_caratteri(std::string_view(ordine).substr(0, p))) + 1;
}

}  // namespace

std::string abbreviazione_8(std::string abbreviazione) { return riempi_a(std::move(abbreviazione), 8); }

std::string* ordine_par(int tipo) {
    switch (tipo) {
        case 2: return &ordine_par_inp;
        case 3: return &ordine_par_puri;
        case 4: return &ordine_par_calc;
        default: return nullptr;
    }
}

std::string* ordine_base_par(int tipo) {
    switch (tipo) {
        case 2: return &ordine_base_par_inp;
        case 3: return &ordine_base_par_puri;
        case 4: return &ordine_base_par_calc;
        default: return nullptr;
    }
}

std::string testo_slot(const std::string& ordine, int slot) { return sottotesto(ordine, 8 * slot - 8, 8); }

void scrivi_slot(std::string& ordine, int i, const std::string& a) {
    const int inizio = 8 * i - 8;
    const int lunghezza = lunghezza_caratteri(ordine);
    if (inizio >= lunghezza) throw Errore(err::chiamata_non_valida);
    const int quanti = std::min({8, lunghezza_caratteri(a), lunghezza - inizio});
    ordine = sottotesto(ordine, 0, inizio) + sottotesto(a, 0, quanti) + sottotesto(ordine, inizio + quanti);
}

int slot_di(const std::string& ordine, const std::string& abbreviazione) {
    const std::string cercato = abbreviazione_8(abbreviazione);
    for (int s = 1; 8 * s <= lunghezza_caratteri(ordine); ++s)
        if (testo_slot(ordine, s) == cercato) return s;
    return 0;
}

ParametroInterne parametro_codice_interne(int codice) {
    const int k = codice > 300 ? 3 : codice > 200 ? 2 : 1;
    const int slot = codice - 100 * k;
    if (slot < 1 || slot > 100 || num_par_ord[k][slot] == 0) throw Errore(err::indice_fuori_intervallo);
    return {k + 1, num_par_ord[k][slot]};
}

bool contiene(const std::string& testo, const std::string& cercato) {
    return !testo.empty() && testo.find(cercato) != std::string::npos;
}

// Rows are read in stored order, the order in which the 300 slots were
// written: rows 1-100 input, 101-200 pure, the rest calculated.
void Ord_par() {
    ordine_par_inp.clear();
    ordine_par_puri.clear();
    ordine_par_calc.clear();
    proteggi("Ord_par", [] {
        tab_ord_par = db_alimenti.apri_tabella("ord_par");
        tab_ord_par.move_first();
        if (tab_ord_par.eof()) throw Errore(err::nessun_record_corrente);
        for (int riga = 1; !tab_ord_par.eof(); ++riga) {
            std::string slot = abbreviazione_8(sottotesto(tab_ord_par("parabb").testo_o_vuoto(), 0, 8));
            (riga <= 100 ? ordine_par_inp : riga <= 200 ? ordine_par_puri : ordine_par_calc) += slot;
            tab_ord_par.move_next();
        }
        for (auto* o : {&ordine_par_inp, &ordine_par_puri, &ordine_par_calc}) *o = riempi_a(std::move(*o), lunghezza_ordine);
    });
}

void num_par(int tipo, std::string& abbreviazione, int n) {
    proteggi("num_par", [&] {
        abbreviazione = abbreviazione_8(std::move(abbreviazione));
        const std::string* ordine = ordine_par(tipo);
        if (!ordine) return;
        std::size_t p = posizione(*ordine, abbreviazione);
        if (p == 0) return;
        int slot = CInt((static_cast<double>(p) + 7) / 8);
        if (slot > 100) throw Errore(err::indice_fuori_intervallo);
        num_par_ord[tipo - 1][slot] = static_cast<std::int16_t>(n);
    });
}

void num_par2(std::string& abbreviazione, int tipo, int valore) {
    abbreviazione = abbreviazione_8(std::move(abbreviazione));
    if (tipo != 2 && tipo != 4) return;
    std::size_t p = posizione(*ordine_par(tipo), abbreviazione);
    if (p == 0) return;
    int codice = CInt(100.0 * tipo / 2 + (static_cast<double>(p) + 7) / 8 - 100);
    if (codice < 0 || codice > 200) throw Errore(err::indice_fuori_intervallo);
    pos_par_raz[codice] = static_cast<std::int16_t>(valore);
}

}  // namespace mangora
