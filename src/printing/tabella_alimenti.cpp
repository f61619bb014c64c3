// The feed table of the ration and formula report: one line per feed with
// its quantities, the feeds' limits (formulas and mixes) and their shares
// in the mixes in use (at most five), the mixes' own rows (rations), the
// totals. The first pass writes the feed lines of "razione.csv"; the later
// passes go back up and fill the same lines. Reads the engine's
// quantities and feed values and the set's rows of limits and mixes.
#include <algorithm>
#include <cmath>

#include "engine/razione.h"
#include "engine/righe_set.h"
#include "engine/stato.h"
#include "core/stato.h"
#include "main_window/stato.h"
#include "platform/numeri.h"
#include "platform/print/stampante.h"
#include "printing/sezioni_razione.h"
#include "sets/chiavi_set.h"
#include "sets/stato.h"

namespace mangora {

using print::Printer;

std::string nome_entro(const std::string& nome, double larghezza) {
    if (Printer.TextWidth(" " + nome) <= larghezza) return " " + nome;
    std::size_t n = Len(nome);
    while (n > 0 && Printer.TextWidth(" " + nome_accorciato(nome, n)) > larghezza) --n;
    return " " + nome_accorciato(nome, n);
}

// A first cut estimated from the width of a full stop leaves the text a
// little wider than the column; then one character at a time, so a label
// costs a few measurements, not one per stop of the leader.
void stampa_etichetta(const Pagina& p, const std::string& nome, double larghezza) {
    Printer.CurrentX(p.sin_pagina);
    if (Printer.TextWidth(" " + nome) > larghezza) {
        Printer.Print(nome_entro(nome, larghezza), false);
        return;
    }
    const std::string intera = " " + nome + p.riga_puntini;
    const double l = Printer.TextWidth(intera), punto = Printer.TextWidth(".");
    std::size_t n = Len(intera);
    if (l > larghezza && punto > 0) {
        const long togli = CLng((l - larghezza - 400) / punto);
        if (togli > 0) n -= std::min(n, static_cast<std::size_t>(togli));
    }
    // Wider letters than a stop may have been cut too far: back to the longest that fits.
    while (n < Len(intera) && Printer.TextWidth(Left(intera, n + 1)) <= larghezza) ++n;
    while (n > 0 && Printer.TextWidth(Left(intera, n)) > larghezza) --n;
    Printer.Print(Left(intera, n), false);
}

PerSlot<double> composizione_miscela(int k) {
    PerSlot<double> quote{};
    trova_miscela(0, k);
    for (int i = 1; i <= n_alimenti; ++i) quote[i] = numero_o_zero(tab_miscele, ordinale_miscele(pos_alimento[i]));
    return quote;
}

namespace {

struct Intestazioni {
    const char* prima[6];
    const char* seconda[6];
};
constexpr Intestazioni intestazioni_razione{{"t.q.", "s.s.", "Carro", "t.q.", "t.q.", "s.s."},
                                            {"kg", "kg", "kg tq", "%", "kg", "kg"}};
constexpr Intestazioni intestazioni_formula{{"t.q.", "s.s.", "Min", "Max", "Min", "Max"},
                                            {"%", "%", "% tq", "% tq", "% ss", "% ss"}};

// The feeds' lower (v 1) or upper (v 2) limits into kg_tq: the mix's own
// in a mix, the formula's limit rows otherwise.
void carica_limiti(Variante variante, int v) {
    prefisso_limiti = v == 1 ? "min " : "max ";
    variante_limiti = v;
    if (variante == Variante::miscela) {
        mix_minmax();
        return;
    }
    const bool presente = cerca_razione(etichetta_razione(false));
    leggi_quantita_razione(1, presente);
}

class TabellaAlimenti {
public:
    explicit TabellaAlimenti(Rapporto& r)
        : r_(r), p_(r.pagina), n_(n_alimenti), cw_(r.larghezza_colonna), miscele_(r.variante == Variante::miscela ? std::vector<int>{} : miscele_usate()),
          stampato_(static_cast<std::size_t>(n_ + 11), false) {}

    void stampa() {
        regola();
        titolo_alto_ = Printer.CurrentY();
        titoli();
        regola();
        intestazione_alto_ = Printer.CurrentY();
        intestazioni();
        regola();
        corpo_alto_ = Printer.CurrentY();
        prima_passata();
        if (r_.variante != Variante::razione) limiti();
        if (r_.variante != Variante::miscela && r_.mix == 0) composizioni();
        if (r_.variante == Variante::razione) righe_miscele();
        regola();
        Printer.Print();
        Printer.CurrentX(p_.sin_pagina);
        Printer.Print(" Totali", false);
        r_.ripristina_quantita();
        for (int j = 1; j <= 6; ++j) valore(totali_[j], j);
        for (std::size_t j = 1; j <= miscele_.size(); ++j) valore(100, 6 + static_cast<int>(j));
        Printer.Print();
        const double basso = Printer.CurrentY();
        if (linee_stampa == 1) linee_verticali(basso);
        Printer.CurrentY(basso);
        regola();
        r_.totale = totali_[1];
    }

private:
    double x_testo(int j) const { return p_.sin_pagina + r_.larghezza_nomi + (j - 1) * cw_ - cw_ / 20; }
    double x_linea(int k) const { return p_.sin_pagina + r_.larghezza_nomi + (k - 1) * cw_; }
    int colonne() const { return 6 + r_.m; }
    void regola() const { stampa_riga_orizzontale(p_.sin_pagina, x_linea(colonne() + 1)); }
    void campata(int da, int a, const std::string& testo, int fine) const {
        stampa_centrato(x_testo(da), (a - da + 1) * cw_, testo, fine);
    }
    void valore(double v, int j, int fine = 0) const { stampa_formattato(v, x_testo(j), cw_, fine, "0.00"); }
    // A printed value that counts in its column's total.
    void somma(double v, int j) {
        valore(v, j);
        totali_[j] += v;
    }
    void etichetta(int slot) const { stampa_etichetta(p_, nomi_alim[static_cast<std::size_t>(slot)], r_.larghezza_nomi); }

    void titoli() const {
        switch (r_.variante) {
        case Variante::razione:
            campata(1, 4, "Razione totale", 0);
            campata(5, colonne(), "Razione con mix", 1);
            break;
        case Variante::formula:
            campata(1, 2, "Formula MCI", 0);
            campata(3, 6, "Vincoli materie prime", 0);
            if (r_.m > 0) campata(7, colonne(), "Mix", 1);
            else Printer.Print();
            break;
        case Variante::miscela:
            campata(1, 2, "Formula Mix" + std::to_string(r_.mix), 0);
            campata(3, 6, "Vincoli materie prime", 1);
            break;
        }
    }

    void intestazioni() const {
        const Intestazioni& t = r_.variante == Variante::razione ? intestazioni_razione : intestazioni_formula;
        Printer.CurrentX(p_.sin_pagina);
        Printer.Print(" Alimenti ", false);
        for (int j = 1; j <= 6; ++j) stampa_centrato(x_testo(j), cw_, t.prima[j - 1], 0);
        Printer.Print();
        for (int j = 1; j <= 6; ++j) stampa_centrato(x_testo(j), cw_, t.seconda[j - 1], 0);
        Printer.Print();
        if (r_.variante == Variante::miscela) return;
        Printer.CurrentY(intestazione_alto_);
        for (std::size_t j = 1; j <= miscele_.size(); ++j)
            stampa_centrato(x_testo(6 + static_cast<int>(j)), cw_, "Mix" + std::to_string(miscele_[j - 1]), 0);
        Printer.Print();
        for (std::size_t j = 1; j <= miscele_.size(); ++j) stampa_centrato(x_testo(6 + static_cast<int>(j)), cw_, "% tq", 0);
        Printer.Print();
    }

    void prima_passata() {
        const int ultimo = r_.variante == Variante::formula ? n_ + 10 : n_;
        for (int i = 1; i <= ultimo; ++i) {
            const double q = kg_tq[i] + kg_da_mix[i];
            if (r_.variante == Variante::miscela ? kg_tq[i] <= 0 : q <= 0) continue;
            r_.csv.alimento(i);
            stampato_[static_cast<std::size_t>(i)] = true;
            etichetta(i);
            if (r_.variante == Variante::razione) {
                const double ss = valori_alimenti[i][1];
                somma(q, 1);
                somma(q * ss, 2);
                somma(q * r_.capi, 3);
                if (tot_kg_tq > 0) somma(100 * q / tot_kg_tq, 4);
                if (kg_tq[i] > 0) {
                    somma(kg_tq[i], 5);
                    somma(kg_tq[i] * ss, 6);
                }
            } else {
                somma(kg_tq[i], 1);
                somma(kg_ss[i], 2);
            }
            Printer.Print();
        }
    }

    // Minimum and maximum of each listed feed, as fed and on dry matter.
    void limiti() {
        for (int v = 1; v <= 2; ++v) {
            Printer.CurrentY(corpo_alto_);
            carica_limiti(r_.variante, v);
            for (int j = 1; j <= n_; ++j) {
                if (!stampato_[static_cast<std::size_t>(j)]) continue;
                if (kg_tq[j] <= 0) {
                    Printer.Print();
                    continue;
                }
                valore(kg_tq[j], v + 2);
                const double a = kg_tq[j] == 100 ? 100 : valori_alimenti[j][1] * kg_tq[j] / ss_mix_default;
                valore(a, v + 4, 1);
            }
        }
        prefisso_limiti.clear();
        variante_limiti = 0;
        r_.ripristina_quantita();
    }

    // The share of each listed feed in each mix in use.
    void composizioni() const {
        for (std::size_t j = 1; j <= miscele_.size(); ++j) {
            const PerSlot<double> quote = composizione_miscela(miscele_[j - 1]);
            Printer.CurrentY(corpo_alto_);
            for (int i = 1; i <= n_; ++i) {
                if (!stampato_[static_cast<std::size_t>(i)]) continue;
                if (quote[i] > 0) valore(quote[i], 6 + static_cast<int>(j), 1);
                else Printer.Print();
            }
            if (r_.variante != Variante::formula) continue;
            for (int s = n_ + 1; s <= n_ + 10; ++s)
                if (stampato_[static_cast<std::size_t>(s)]) Printer.Print();
        }
    }

    void righe_miscele() {
        for (int k : miscele_) {
            const int s = n_ + k;
            etichetta(s);
            somma(kg_tq[s], 5);
            somma(kg_tq[s] * valori_alimenti[s][1], 6);
            Printer.Print();
        }
    }

    // The left side from the title, the rules between columns from the
    // headings, those that bound a title's span from the title.
    void linee_verticali(double basso) const {
        stampa_linea_box(titolo_alto_, basso, p_.sin_pagina);
        const int limite_titolo = r_.variante == Variante::razione ? 5 : 3;
        for (int k = 1; k <= colonne() + 1; ++k) {
            const bool dal_titolo = k == 1 || k == colonne() + 1 || k == 7 || k == limite_titolo;
            stampa_linea_box(dal_titolo ? titolo_alto_ : intestazione_alto_, basso, x_linea(k));
        }
    }

    Rapporto& r_;
    const Pagina& p_;
    const int n_;
    const double cw_;
    const std::vector<int> miscele_;
    std::vector<bool> stampato_;
    std::array<double, 7> totali_{};
    double titolo_alto_ = 0, intestazione_alto_ = 0, corpo_alto_ = 0;
};

}  // namespace

void tabella_alimenti(Rapporto& r) { TabellaAlimenti(r).stampa(); }

}  // namespace mangora
