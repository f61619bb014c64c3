#include "platform/ui/griglia.h"

#include <algorithm>

#include "platform/errore.h"

namespace mangora::ui {

namespace {
constexpr float larghezza_predefinita = 960;
constexpr float altezza_predefinita = 240;
}  // namespace

Grid::Grid() {
    BackColor(colore::finestra);
    ForeColor(colore::testo_finestra);
    Width(2400);
    Height(1200);
    ridimensiona(2, 2);
}

void Grid::controlla_riga(int r) const {
    if (r < 0 || r >= righe_) throw Errore(err_ui::indice_proprieta_non_valido, "Riga non valida");
}

void Grid::controlla_colonna(int c) const {
    if (c < 0 || c >= colonne_) throw Errore(err_ui::indice_proprieta_non_valido, "Colonna non valida");
}

void Grid::ridimensiona(int righe, int colonne) {
    celle_.resize(righe);
    for (auto& r : celle_) r.resize(colonne);
    larghezze_.resize(colonne, larghezza_predefinita);
    allineamenti_.resize(colonne, 0);
    altezze_.resize(righe, altezza_predefinita);
    righe_ = righe;
    colonne_ = colonne;
    auto entro = [](int v, int n) { return std::clamp(v, 0, std::max(n - 1, 0)); };
    riga_ = entro(riga_, righe);
    colonna_ = entro(colonna_, colonne);
    sel_r1_ = entro(sel_r1_, righe);
    sel_r2_ = entro(sel_r2_, righe);
    sel_c1_ = entro(sel_c1_, colonne);
    sel_c2_ = entro(sel_c2_, colonne);
    top_row_ = entro(std::max(top_row_, fisse_r_), righe);
    cambiato();
}

void Grid::Rows(int v) {
    if (v < 0 || v < fisse_r_) valore_non_valido("Rows");
    ridimensiona(v, colonne_);
}

void Grid::Cols(int v) {
    if (v < 0 || v < fisse_c_) valore_non_valido("Cols");
    ridimensiona(righe_, v);
}

void Grid::FixedRows(int v) {
    if (v < 0 || v > righe_) valore_non_valido("FixedRows");
    imposta(fisse_r_, v);
}

void Grid::FixedCols(int v) {
    if (v < 0 || v > colonne_) valore_non_valido("FixedCols");
    imposta(fisse_c_, v);
}

void Grid::Row(int v) {
    controlla_riga(v);
    if (v == riga_) return;
    riga_ = v;
    cambiato();
    RowColChange();
}

void Grid::Col(int v) {
    controlla_colonna(v);
    if (v == colonna_) return;
    colonna_ = v;
    cambiato();
    RowColChange();
}

bool Grid::CellSelected() const {
    return riga_ >= sel_r1_ && riga_ <= sel_r2_ && colonna_ >= sel_c1_ && colonna_ <= sel_c2_;
}

const std::string& Grid::TextMatrix(int r, int c) const {
    controlla_riga(r);
    controlla_colonna(c);
    return celle_[r][c];
}

void Grid::TextMatrix(int r, int c, const std::string& v) {
    controlla_riga(r);
    controlla_colonna(c);
    if (celle_[r][c] == v) return;
    celle_[r][c] = v;
    if (vista()) vista()->cella(r, c);
}

float Grid::ColWidth(int c) const {
    controlla_colonna(c);
    return larghezze_[c];
}

void Grid::ColWidth(int c, float twips) {
    controlla_colonna(c);
    imposta(larghezze_[c], twips);
}

float Grid::RowHeight(int r) const {
    controlla_riga(r);
    return altezze_[r];
}

void Grid::RowHeight(int r, float twips) {
    controlla_riga(r);
    imposta(altezze_[r], twips);
}

int Grid::ColAlignment(int c) const {
    controlla_colonna(c);
    return allineamenti_[c];
}

void Grid::ColAlignment(int c, int v) {
    controlla_colonna(c);
    imposta(allineamenti_[c], v);
}

void Grid::SelStartRow(int v) {
    controlla_riga(v);
    imposta(sel_r1_, v);
}
void Grid::SelEndRow(int v) {
    controlla_riga(v);
    imposta(sel_r2_, v);
}
void Grid::SelStartCol(int v) {
    controlla_colonna(v);
    imposta(sel_c1_, v);
}
void Grid::SelEndCol(int v) {
    controlla_colonna(v);
    imposta(sel_c2_, v);
}

void Grid::TopRow(int v) {
    controlla_riga(v);
    imposta(top_row_, v);
}

void Grid::AddItem(const std::string& testo, int riga) {
    if (riga < -1 || riga > righe_) throw Errore(err_ui::indice_proprieta_non_valido, "Riga non valida");
    if (riga == -1) riga = righe_;
    std::vector<std::string> cella(colonne_);
    std::size_t da = 0;
    for (int c = 0; c < colonne_ && da <= testo.size(); ++c) {
        std::size_t tab = testo.find('\t', da);
        cella[c] = testo.substr(da, tab == std::string::npos ? std::string::npos : tab - da);
        if (tab == std::string::npos) break;
        da = tab + 1;
    }
    celle_.insert(celle_.begin() + riga, std::move(cella));
    altezze_.insert(altezze_.begin() + riga, altezza_predefinita);
    ++righe_;
    cambiato();
}

void Grid::RemoveItem(int riga) {
    controlla_riga(riga);
    celle_.erase(celle_.begin() + riga);
    altezze_.erase(altezze_.begin() + riga);
    ridimensiona(righe_ - 1, colonne_);
}

void Grid::Clear() {
    for (auto& r : celle_) std::fill(r.begin(), r.end(), std::string());
    cambiato();
}

void Grid::sposta(int riga, int colonna, int r1, int c1, int r2, int c2) {
    if (r1 > r2) std::swap(r1, r2);
    if (c1 > c2) std::swap(c1, c2);
    bool cella = riga != riga_ || colonna != colonna_;
    bool selezione = r1 != sel_r1_ || r2 != sel_r2_ || c1 != sel_c1_ || c2 != sel_c2_;
    riga_ = riga;
    colonna_ = colonna;
    sel_r1_ = r1;
    sel_r2_ = r2;
    sel_c1_ = c1;
    sel_c2_ = c2;
    if (cella || selezione) cambiato();
    if (cella) RowColChange();
    if (selezione) SelChange();
}

void Grid::premuto_da_utente(int riga, int colonna, bool estendi) {
    controlla_riga(riga);
    controlla_colonna(colonna);
    mouse_riga_ = riga;
    mouse_colonna_ = colonna;
    if (!ha_celle()) return;
    bool intestazione_r = riga < fisse_r_, intestazione_c = colonna < fisse_c_;
    trascina_ = intestazione_r && intestazione_c ? Trascina::tutto
                : intestazione_c                 ? Trascina::righe
                : intestazione_r                 ? Trascina::colonne
                                                 : Trascina::celle;
    if (estendi && trascina_ == Trascina::celle) {
        ancora_r_ = riga_;
        ancora_c_ = colonna_;
        estendi_a(riga, colonna);
        return;
    }
    ancora_r_ = intestazione_r ? fisse_r_ : riga;
    ancora_c_ = intestazione_c ? fisse_c_ : colonna;
    estendi_a(riga, colonna);
}

void Grid::trascinato_da_utente(int riga, int colonna) {
    controlla_riga(riga);
    controlla_colonna(colonna);
    if (ha_celle()) estendi_a(riga, colonna);
}

void Grid::estendi_a(int riga, int colonna) {
    int r = std::max(riga, fisse_r_), c = std::max(colonna, fisse_c_);
    int ultima_r = righe_ - 1, ultima_c = colonne_ - 1;
    switch (trascina_) {
        case Trascina::celle: sposta(ancora_r_, ancora_c_, ancora_r_, ancora_c_, r, c); break;
        case Trascina::righe: sposta(ancora_r_, ancora_c_, ancora_r_, fisse_c_, r, ultima_c); break;
        case Trascina::colonne: sposta(ancora_r_, ancora_c_, fisse_r_, ancora_c_, ultima_r, c); break;
        case Trascina::tutto: sposta(fisse_r_, fisse_c_, fisse_r_, fisse_c_, ultima_r, ultima_c); break;
    }
}

// Rows that fit under the headings at the grid's height; one at least.
int Grid::righe_per_pagina() const {
    float spazio = Height();
    for (int r = 0; r < fisse_r_; ++r) spazio -= altezze_[r];
    int n = 0;
    for (int r = top_row_; r < righe_ && spazio >= altezze_[r]; ++r, ++n) spazio -= altezze_[r];
    return std::max(n, 1);
}

// Scrolls so that the row shows.
void Grid::mostra_riga(int riga) {
    if (riga < fisse_r_) return;
    if (riga < top_row_) top_row_ = riga;
    while (top_row_ < riga && riga >= top_row_ + righe_per_pagina()) ++top_row_;
}

bool Grid::tasto_da_utente(int codice, int maiuscole) {
    constexpr int pag_su = 33, pag_giu = 34, fine = 35, inizio = 36, sinistra = 37, su = 38, destra = 39, giu = 40;
    if (!ha_celle() || codice < pag_su || codice > giu) return false;
    bool estendi = maiuscole & 1, tutta = maiuscole & 2;
    // Shift moves the selection's corner opposite the current cell;
    // otherwise the current cell.
    int r = riga_, c = colonna_;
    if (estendi) {
        r = riga_ == sel_r1_ ? sel_r2_ : sel_r1_;
        c = colonna_ == sel_c1_ ? sel_c2_ : sel_c1_;
    }
    switch (codice) {
        case sinistra: --c; break;
        case destra: ++c; break;
        case su: --r; break;
        case giu: ++r; break;
        case pag_su: r -= righe_per_pagina(); break;
        case pag_giu: r += righe_per_pagina(); break;
        case inizio:
            c = fisse_c_;
            if (tutta) r = fisse_r_;
            break;
        case fine:
            c = colonne_ - 1;
            if (tutta) r = righe_ - 1;
            break;
    }
    r = std::clamp(r, fisse_r_, righe_ - 1);
    c = std::clamp(c, fisse_c_, colonne_ - 1);
    mostra_riga(r);
    trascina_ = Trascina::celle;
    if (estendi) {
        ancora_r_ = riga_;
        ancora_c_ = colonna_;
    } else {
        ancora_r_ = r;
        ancora_c_ = c;
    }
    estendi_a(r, c);
    return true;
}

}  // namespace mangora::ui
