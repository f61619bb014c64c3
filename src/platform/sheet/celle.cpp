// The cell store, the record of who reads whom, and the computation of the
// formulas a change reaches.
#include "platform/sheet/celle.h"

#include <algorithm>
#include <cctype>
#include <new>
#include <optional>

#include "platform/errore.h"
#include "platform/sheet/valutatore.h"

namespace mangora::sheet {

// A circular reference is an error value in every cell of the circle.
static const Valore errore_circolare = valore_errore(errore::valore);

std::optional<int> Celle::foglio_di(std::string_view nome) const {
    for (std::size_t f = 0; f < fogli.size(); ++f)
        if (std::equal(nome.begin(), nome.end(), fogli[f].begin(), fogli[f].end(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return static_cast<int>(f);
    return std::nullopt;
}

const Cella* Celle::trova(Chiave k) const {
    return indice_.trova(k);
}

Cella& Celle::cella(Chiave k) {
    if (Cella* c = indice_.trova(k)) return *c;
    // The cells of a file come in key order: each new one goes at the end.
    Cella* c = celle_.empty() || std::prev(celle_.end())->first < k
                   ? &celle_.emplace_hint(celle_.end(), k, Cella{})->second
                   : &celle_[k];
    indice_.metti(k, c);
    return *c;
}

std::optional<Area> area_di(const Nodo& n, const Posizione& pos) {
    const int foglio = n.foglio < 0 ? pos.foglio : n.foglio;
    auto a = risolvi(n.a, pos);
    auto b = n.tipo == Nodo::Tipo::area ? risolvi(n.b, pos) : a;
    if (!a || !b) return std::nullopt;
    return Area{foglio, std::min(a->first, b->first), std::min(a->second, b->second), std::max(a->first, b->first),
                std::max(a->second, b->second)};
}

// Every cell or area the formula names, resolved for its cell.
template <class F>
void Celle::per_riferimento(const Nodo& n, const Posizione& pos, F&& f) const {
    if (n.tipo == Nodo::Tipo::cella || n.tipo == Nodo::Tipo::area) {
        if (auto a = area_di(n, pos)) f(*a);
        return;
    }
    for (const auto& figlio : n.figli) per_riferimento(figlio, pos, f);
}

void Celle::metti_formula(Chiave k, Cella& c) {
    per_riferimento(*c.formula, posizione(k), [&](const Area& a) { c.riferimenti.push_back(a); });
    for (const Area& a : c.riferimenti) {
        if (a.riga1 == a.riga2 && a.colonna1 == a.colonna2) lettori_[chiave(a.foglio, a.riga1, a.colonna1)].push_back(k);
        else lettori_aree_.emplace_back(a, k);
    }
    c.stato = Cella::Stato::da_calcolare;
    da_calcolare_.push_back(k);
    ordine_valido_ = false;
}

void Celle::togli_formula(Chiave k, Cella& c) {
    bool aree = false;
    for (const Area& a : c.riferimenti) {
        aree = aree || a.riga1 != a.riga2 || a.colonna1 != a.colonna2;
        auto it = lettori_.find(chiave(a.foglio, a.riga1, a.colonna1));
        if (it == lettori_.end()) continue;
        auto& v = it->second;
        if (auto x = std::find(v.begin(), v.end(), k); x != v.end()) v.erase(x);
        if (v.empty()) lettori_.erase(it);
    }
    if (aree) std::erase_if(lettori_aree_, [k](const auto& l) { return l.second == k; });
    if (c.ha_formula()) ordine_valido_ = false;
    c.riferimenti.clear();
    c.formula.reset();
    c.testo_formula.clear();
    c.stato = Cella::Stato::calcolata;
}

// The formulas that read `k`, and those that read them, wait to be computed.
void Celle::segna(Chiave k) {
    if (lettori_.empty() && lettori_aree_.empty()) return;  // no formula reads any cell
    std::vector<Chiave> pila{k};
    auto visita = [&](Chiave f) {
        Cella& c = *indice_.trova(f);
        if (c.stato != Cella::Stato::calcolata) return;
        c.stato = Cella::Stato::da_calcolare;
        da_calcolare_.push_back(f);
        pila.push_back(f);
    };
    while (!pila.empty()) {
        Chiave x = pila.back();
        pila.pop_back();
        if (auto it = lettori_.find(x); it != lettori_.end())
            for (Chiave f : it->second) visita(f);
        if (!lettori_aree_.empty()) {
            const Posizione p = posizione(x);
            for (const auto& [a, f] : lettori_aree_)
                if (a.contiene(p)) visita(f);
        }
    }
}

void Celle::scrivi(const Posizione& p, Valore v) {
    const Chiave k = chiave(p);
    Cella* c = indice_.trova(k);
    if (c && c->ha_formula()) togli_formula(k, *c);
    if (v.tipo == Valore::Tipo::vuoto) {
        if (c) {
            indice_.togli(k);
            celle_.erase(k);
        }
    } else {
        cella(k).valore = std::move(v);
    }
    segna(k);
}

void Celle::scrivi_formula(const Posizione& p, std::string_view testo, bool odf) {
    try {
        auto foglio = [this](std::string_view nome) { return foglio_di(nome); };
        scrivi_formula(p, std::make_shared<const Nodo>(leggi_formula(testo, odf, p, foglio)));
    } catch (const Errore&) {
        const Chiave k = chiave(p);
        Cella& c = cella(k);
        togli_formula(k, c);
        c.testo_formula = std::string(testo.starts_with('=') ? testo.substr(1) : testo);
        c.valore = valore_errore(errore::nome);
        segna(k);
    }
}

void Celle::scrivi_formula(const Posizione& p, std::shared_ptr<const Nodo> formula) {
    const Chiave k = chiave(p);
    Cella& c = cella(k);
    togli_formula(k, c);
    c.formula = std::move(formula);
    metti_formula(k, c);
    segna(k);
}

Valore Celle::valore(const Posizione& p) {
    calcola();
    const Cella* c = trova(chiave(p));
    return c ? c->valore : Valore{};
}

std::string Celle::testo_formula(const Posizione& p) const {
    const Cella* c = trova(chiave(p));
    if (!c) return {};
    return c->formula ? sheet::scrivi_formula(*c->formula, p, fogli) : c->testo_formula;
}

void Celle::calcola() {
    if (da_calcolare_.empty()) return;
    try {
        if (ordine_valido_ && da_calcolare_ == origine_ordine_) {
            for (auto [k, c] : ordine_) {
                c->valore = calcola_formula(*this, *c->formula, posizione(k));
                c->stato = Cella::Stato::calcolata;
            }
        } else {
            origine_ordine_ = da_calcolare_;
            ordine_.clear();
            ordine_valido_ = true;
            for (Chiave k : origine_ordine_) {
                const Cella* c = trova(k);
                if (c && c->stato == Cella::Stato::da_calcolare) calcola_da(k);
            }
        }
    } catch (const std::bad_alloc&) {
        // What was under way waits to be computed again, from the start.
        for (const Passo& p : pila_) p.cella->stato = Cella::Stato::da_calcolare;
        pila_.clear();
        ordine_valido_ = false;
        throw Errore(err::memoria_esaurita, "Memoria esaurita calcolando le formule del foglio.");
    }
    da_calcolare_.clear();
}

// Depth first, without recursion (a long chain of formulas must not
// exhaust the stack): a formula is computed once its precedents are. Each
// formula is opened once and its references walked once, resuming after
// each precedent it waited for, so the stack never holds more than the
// formulas: running totals over ever longer areas stay linear in memory.
void Celle::calcola_da(Chiave k) {
    auto apri = [this](Chiave x) {
        Cella& c = *indice_.trova(x);
        pila_.push_back({x, &c});
        c.stato = Cella::Stato::in_calcolo;
        c.valore = errore_circolare;
    };
    pila_.clear();
    apri(k);
    while (!pila_.empty()) {
        Passo& passo = pila_.back();
        std::optional<Chiave> attesa;
        const auto& riferimenti = passo.cella->riferimenti;
        for (; passo.riferimento < riferimenti.size(); ++passo.riferimento, passo.da = 0) {
            per_area(riferimenti[passo.riferimento], [&](const Posizione& q, const Cella& precedente) {
                if (precedente.stato == Cella::Stato::in_calcolo) ordine_valido_ = false;
                if (precedente.stato != Cella::Stato::da_calcolare) return true;
                attesa = chiave(q);
                return false;
            }, passo.da);
            if (attesa) {
                passo.da = *attesa + 1;
                break;
            }
        }
        if (attesa) {
            apri(*attesa);
            continue;
        }
        passo.cella->valore = calcola_formula(*this, *passo.cella->formula, posizione(passo.k));
        passo.cella->stato = Cella::Stato::calcolata;
        ordine_.emplace_back(passo.k, passo.cella);
        pila_.pop_back();
    }
}

}  // namespace mangora::sheet
