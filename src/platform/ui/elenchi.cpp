/*
 * Keeps the items, the chosen index and a combo's text in step. A choice through ListIndex runs
 * the scelta hook, by which a combo takes over the item's text; ComboBox::Text works the other
 * way, finding the item for a text and setting the index quietly. Both run their handler last,
 * when the new state is stored and the view told.
 */
#include "platform/ui/elenchi.h"

#include <algorithm>
#include <cctype>

#include "platform/errore.h"
#include "platform/utf8.h"

namespace mangora::ui {

namespace {
std::string minuscolo(std::string s) {
    // Works byte by byte; tolower is undefined for a negative char other than EOF, hence the cast.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

[[noreturn]] void indice_non_valido() { throw Errore(err_ui::chiamata_non_valida, "Indice non valido"); }
}  // namespace

Elenco::Elenco() {
    BackColor(colore::finestra);
    ForeColor(colore::testo_finestra);
}

const Elenco::Voce& Elenco::voce(int indice) const {
    if (indice < 0 || indice >= ListCount()) indice_non_valido();
    return voci_[indice];
}

void Elenco::AddItem(const std::string& testo, int indice) {
    if (indice < -1 || indice > ListCount()) indice_non_valido();
    if (indice == -1) {
        indice = ListCount();
        if (sorted_) {
            std::string chiave = minuscolo(testo);
            // The binary search needs the items already in this order. It finds the first greater
            // one, so equals keep their order of arrival: "b" added to "A", "B", "c" goes to index
            // 2.
            auto dopo = std::upper_bound(voci_.begin(), voci_.end(), chiave,
                                         [](const std::string& k, const Voce& v) { return k < minuscolo(v.testo); });
            indice = static_cast<int>(dopo - voci_.begin());
        }
    }
    voci_.insert(voci_.begin() + indice, Voce{testo});
    // Keeps the choice on the same item: with 2 chosen, an insertion at 1 or 2 moves it to 3. With
    // nothing chosen, -1 stays.
    if (indice_ >= indice) ++indice_;
    nuovo_indice_ = indice;
    cambiato();
}

void Elenco::RemoveItem(int indice) {
    voce(indice);
    voci_.erase(voci_.begin() + indice);
    if (indice_ == indice) indice_ = -1;
    else if (indice_ > indice) --indice_;
    cambiato();
}

void Elenco::Clear() {
    voci_.clear();
    indice_ = -1;
    scelta(-1);
    cambiato();
}

const std::string& Elenco::List(int indice) const {
    // Reading past the end gives an empty text, as the platform did.
    static const std::string vuoto;
    if (indice >= 0 && indice < ListCount()) return voci_[indice].testo;
    if (indice < -1) indice_non_valido();
    return vuoto;
}

void Elenco::List(int indice, const std::string& testo) {
    voce(indice);
    imposta(voci_[indice].testo, testo);
}

long Elenco::ItemData(int indice) const { return voce(indice).dato; }

void Elenco::ItemData(int indice, long dato) {
    voce(indice);
    voci_[indice].dato = dato;
}

// An equal value is not skipped: choosing the current item again runs Click again.
void Elenco::ListIndex(int v) {
    if (v < -1 || v >= ListCount()) valore_non_valido("ListIndex");
    indice_ = v;
    scelta(v);
    cambiato();
    if (v >= 0) Click();
}

ComboBox::ComboBox() {}

void ComboBox::scelta(int indice) {
    text_ = indice >= 0 ? List(indice) : std::string();
    sel_start_ = 0;
    sel_length_ = 0;
}

void ComboBox::Text(const std::string& v) {
    bool diverso = v != text_;
    // With duplicate texts the current choice wins, then the first exact match.
    int scelto = ListIndex() >= 0 && List(ListIndex()) == v ? ListIndex() : -1;
    for (int i = 0; i < ListCount() && scelto < 0; ++i)
        if (List(i) == v) scelto = i;
    if (style_ == 2) {
        // A list-only combo shows only its items.
        for (int i = 0; i < ListCount() && scelto < 0; ++i)
            if (minuscolo(List(i)) == minuscolo(v)) scelto = i;
        // Thrown before any assignment, so a refused text leaves the combo as it was.
        if (scelto < 0) throw Errore(383, "La proprietà 'Text' è di sola lettura");
    }
    text_ = v;
    sel_start_ = 0;
    sel_length_ = 0;
    imposta_indice(scelto);
    cambiato();
    if (diverso) Change();
}

void ComboBox::SelStart(int v) {
    if (v < 0) valore_non_valido("SelStart");
    sel_start_ = std::min(v, lunghezza_caratteri(text_));
    sel_length_ = 0;
    cambiato();
}

void ComboBox::SelLength(int v) {
    if (v < 0) valore_non_valido("SelLength");
    // The selection ends within the text: with 5 characters and a start of 3, a length of 10
    // becomes 2.
    imposta(sel_length_, std::min(v, lunghezza_caratteri(text_) - sel_start_));
}

void ComboBox::apri_elenco() {
    // DropDown runs first, so a handler can still fill the list before it opens.
    DropDown();
    if (vista()) vista()->apri_elenco();
}

void ComboBox::modificato_da_utente(const std::string& testo) {
    if (testo == text_) return;
    text_ = testo;
    Change();
}

ListBox::ListBox() {}

}  // namespace mangora::ui
