#pragma once
// The grid (MSGrid): rows and columns of texts, the first FixedRows and
// FixedCols fixed as headings; a current cell (Row, Col) and a selection.
// The program moves the current cell without touching the selection, so it
// can walk the rows and ask whether each is selected (CellSelected). The
// user's clicks, drags and keys move both as the platform's grid did: a
// click on a row heading selects the whole row, on a column heading the
// whole column, on the corner everything; a drag extends from where it
// began; arrows move the current cell, with Shift they extend the selection.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/controllo.h"

namespace mangora::ui {

class Grid : public Control {
public:
    Grid();
    int Rows() const { return righe_; }
    void Rows(int v);
    int Cols() const { return colonne_; }
    void Cols(int v);
    int FixedRows() const { return fisse_r_; }
    void FixedRows(int v);
    int FixedCols() const { return fisse_c_; }
    void FixedCols(int v);

    // The current cell; a change raises RowColChange. The selection stays.
    int Row() const { return riga_; }
    void Row(int v);
    int Col() const { return colonna_; }
    void Col(int v);
    // The text of the current cell.
    const std::string& Text() const { return TextMatrix(riga_, colonna_); }
    void Text(const std::string& v) { TextMatrix(riga_, colonna_, v); }
    const std::string& TextMatrix(int riga, int colonna) const;
    void TextMatrix(int riga, int colonna, const std::string& v);

    float ColWidth(int colonna) const;
    void ColWidth(int colonna, float twips);
    float RowHeight(int riga) const;
    void RowHeight(int riga, float twips);
    int ColAlignment(int colonna) const;  // 0 left, 1 right, 2 centre
    void ColAlignment(int colonna, int v);

    int SelStartRow() const { return sel_r1_; }
    int SelEndRow() const { return sel_r2_; }
    int SelStartCol() const { return sel_c1_; }
    int SelEndCol() const { return sel_c2_; }
    void SelStartRow(int v);
    void SelEndRow(int v);
    void SelStartCol(int v);
    void SelEndCol(int v);
    // The current cell lies inside the selection.
    bool CellSelected() const;
    int TopRow() const { return top_row_; }
    void TopRow(int v);

    // A row from a text with its cells separated by tabs, appended or
    // inserted at `riga`.
    void AddItem(const std::string& testo, int riga = -1);
    void RemoveItem(int riga);
    // Empties every cell; sizes stay.
    void Clear();

    // The cell under the mouse at the last click, headings included.
    int MouseRow() const { return mouse_riga_; }
    int MouseCol() const { return mouse_colonna_; }

    Evento<> RowColChange;
    Evento<> SelChange;

    // The user pressed the mouse on a cell of the drawn grid (with Shift:
    // extending the selection from the current cell), dragged it over
    // another, released it (Click). Each change of the current cell raises
    // RowColChange, each change of the selection SelChange.
    void premuto_da_utente(int riga, int colonna, bool estendi = false);
    void trascinato_da_utente(int riga, int colonna);
    void rilasciato_da_utente() { Click(); }
    void clic_da_utente(int riga, int colonna) {
        premuto_da_utente(riga, colonna);
        rilasciato_da_utente();
    }
    // A key pressed in the drawn grid (platform code, shift state): true
    // when it moved the current cell or the selection.
    bool tasto_da_utente(int codice, int maiuscole);
    // The user scrolled: the first row shown.
    void scorsa_da_utente(int riga) { top_row_ = std::clamp(riga, 0, std::max(righe_ - 1, 0)); }

private:
    // What a drag moves: cells, whole rows (begun on a row heading), whole
    // columns (begun on a column heading), or nothing (the corner).
    enum class Trascina { celle, righe, colonne, tutto };
    // Moves the current cell and the selection, raising their events.
    void sposta(int riga, int colonna, int r1, int c1, int r2, int c2);
    // The selection from the anchor to (riga, colonna), as the drag's kind reads it.
    void estendi_a(int riga, int colonna);
    bool ha_celle() const { return righe_ > fisse_r_ && colonne_ > fisse_c_; }
    int righe_per_pagina() const;
    void mostra_riga(int riga);
    void controlla_riga(int r) const;
    void controlla_colonna(int c) const;
    void ridimensiona(int righe, int colonne);
    std::vector<std::vector<std::string>> celle_;
    std::vector<float> larghezze_;
    std::vector<float> altezze_;
    std::vector<int> allineamenti_;
    int righe_ = 0, colonne_ = 0;
    int fisse_r_ = 1, fisse_c_ = 1;
    int riga_ = 1, colonna_ = 1;
    int sel_r1_ = 1, sel_r2_ = 1, sel_c1_ = 1, sel_c2_ = 1;
    int top_row_ = 1;
    int mouse_riga_ = 0, mouse_colonna_ = 0;
    Trascina trascina_ = Trascina::celle;
    int ancora_r_ = 1, ancora_c_ = 1;  // where the selection began
};

}  // namespace mangora::ui
