#pragma once
// The grid (MSGrid): rows and columns of texts, the first FixedRows and
// FixedCols fixed as headings; a current cell (Row, Col) and a selection.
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

    // The current cell; a change raises RowColChange and makes the cell
    // the whole selection.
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

    // The user clicked a cell of the drawn grid: a heading cell only
    // becomes MouseRow/MouseCol, another cell becomes the current one.
    void clic_da_utente(int riga, int colonna);

private:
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
};

}  // namespace mangora::ui
