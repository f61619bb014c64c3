#pragma once
// Combo box and list box: a list of items, each with a number (ItemData).
// Setting ListIndex from code to an item runs Click as the user's choice
// does; setting a combo box's Text does not.
#include <string>
#include <vector>

#include "platform/ui/controllo.h"

namespace mangora::ui {

class Elenco : public Control {
public:
    Elenco();
    // Appends, or inserts at `indice`; a sorted list puts the item in order
    // (without regard to case). NewIndex tells where it went.
    void AddItem(const std::string& testo, int indice = -1);
    void RemoveItem(int indice);
    void Clear();
    int ListCount() const { return static_cast<int>(voci_.size()); }
    const std::string& List(int indice) const;
    void List(int indice, const std::string& testo);
    long ItemData(int indice) const;
    void ItemData(int indice, long dato);
    int NewIndex() const { return nuovo_indice_; }
    int ListIndex() const { return indice_; }
    // -1 chooses nothing; an item runs Click.
    void ListIndex(int v);
    bool Sorted() const { return sorted_; }
    void Sorted(bool v) { sorted_ = v; }

    // The user chose an item in the drawn control.
    void scelto_da_utente(int indice) { ListIndex(indice); }

protected:
    // What choosing sets besides the index (a combo box's text).
    virtual void scelta(int indice) {}
    // Sets the index quietly.
    void imposta_indice(int indice) { indice_ = indice; }

private:
    struct Voce {
        std::string testo;
        long dato = 0;
    };
    const Voce& voce(int indice) const;
    std::vector<Voce> voci_;
    int indice_ = -1;
    int nuovo_indice_ = -1;
    bool sorted_ = false;
};

// Style: 0 list with an editable text, 1 simple, 2 list only.
class ComboBox : public Elenco {
public:
    ComboBox();
    int Style() const { return style_; }
    void Style(int v) { imposta(style_, v); }
    const std::string& Text() const { return text_; }
    // Sets the text and raises Change, never Click. A text that is an
    // item's own has that item chosen (the chosen one first), any other
    // text none; a list-only combo takes only the text of one of its items
    // (without regard to case) and chooses it.
    void Text(const std::string& v);
    int SelStart() const { return sel_start_; }
    void SelStart(int v);
    int SelLength() const { return sel_length_; }
    void SelLength(int v);
    // Drops the list open, as the user's click on the arrow does.
    void apri_elenco();

    Evento<> Change;
    // The list is about to drop open (the user's click on the arrow, F4, or
    // apri_elenco).
    Evento<> DropDown;

    void modificato_da_utente(const std::string& testo);

protected:
    void scelta(int indice) override;

private:
    int style_ = 0;
    std::string text_;
    int sel_start_ = 0;
    int sel_length_ = 0;
};

class ListBox : public Elenco {
public:
    ListBox();
};

}  // namespace mangora::ui
