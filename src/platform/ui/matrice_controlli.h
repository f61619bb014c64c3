#pragma once
// A control array: controls of one kind sharing a name, told apart by their
// index; one handler per event receives the index of the element that
// raised it. Elements are created at design time or loaded at run time
// (Load copies the properties of the lowest element and starts hidden).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/errore.h"
#include "platform/ui/form.h"

namespace mangora::ui {

template <class C>
class MatriceControlli {
public:
    MatriceControlli() = default;
    MatriceControlli(const MatriceControlli&) = delete;
    MatriceControlli& operator=(const MatriceControlli&) = delete;
    ~MatriceControlli() {
        for (auto& [i, c] : elementi_)
            if (c->Parent()) c->Parent()->rimuovi(*c);
    }

    // Design: the array's form, name and container, and its first elements.
    void crea(Form& f, std::string nome, Control* contenitore, std::initializer_list<int> indici) {
        form_ = &f;
        nome_ = std::move(nome);
        contenitore_ = contenitore;
        for (int i : indici) aggiungi(i, std::make_unique<C>());
    }

    C& operator()(int i) const {
        auto it = elementi_.find(i);
        if (it == elementi_.end())
            throw Errore(err_ui::elemento_inesistente, "Elemento " + std::to_string(i) + " di " + nome_ + " inesistente");
        return *it->second;
    }
    bool esiste(int i) const { return elementi_.count(i) > 0; }
    int Count() const { return static_cast<int>(elementi_.size()); }
    int LBound() const { return elementi_.empty() ? 0 : elementi_.begin()->first; }
    int UBound() const { return elementi_.empty() ? -1 : elementi_.rbegin()->first; }

    // Loads element i as a copy of the lowest one, hidden.
    void Load(int i) {
        if (esiste(i)) throw Errore(360, "Oggetto già caricato");
        if (elementi_.empty()) throw Errore(err_ui::elemento_inesistente, nome_ + " non ha elementi");
        auto nuovo = std::make_unique<C>(*elementi_.begin()->second);
        nuovo->Visible(false);
        aggiungi(i, std::move(nuovo));
    }
    void Unload(int i) {
        C& c = (*this)(i);
        if (c.Parent()) c.Parent()->rimuovi(c);
        elementi_.erase(i);
    }

    // Wires an event of every element, present and future, to a handler
    // that takes the index first: collega(&Label::Click, [this](int i) {...}).
    template <class B, class... A, class F>
    void collega(Evento<A...> B::*evento, F gestore) {
        auto filo = [evento, gestore](C& c, int i) { (c.*evento) = [gestore, i](A... a) { gestore(i, a...); }; };
        for (auto& [i, c] : elementi_) filo(*c, i);
        fili_.push_back(std::move(filo));
    }

private:
    void aggiungi(int i, std::unique_ptr<C> c) {
        for (auto& filo : fili_) filo(*c, i);
        form_->aggiungi(*c, nome_, contenitore_, i);
        elementi_.emplace(i, std::move(c));
    }

    Form* form_ = nullptr;
    std::string nome_;
    Control* contenitore_ = nullptr;
    std::map<int, std::unique_ptr<C>> elementi_;
    std::vector<std::function<void(C&, int)>> fili_;
};

}  // namespace mangora::ui
