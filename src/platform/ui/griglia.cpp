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
    bool cambia = v != riga_;
    riga_ = sel_r1_ = sel_r2_ = v;
    sel_c1_ = sel_c2_ = colonna_;
    cambiato();
    if (cambia) RowColChange();
}

void Grid::Col(int v) {
    controlla_colonna(v);
    bool cambia = v != colonna_;
    colonna_ = sel_c1_ = sel_c2_ = v;
    sel_r1_ = sel_r2_ = riga_;
    cambiato();
    if (cambia) RowColChange();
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

void Grid::clic_da_utente(int riga, int colonna) {
    controlla_riga(riga);
    controlla_colonna(colonna);
    mouse_riga_ = riga;
    mouse_colonna_ = colonna;
    if (riga >= fisse_r_ && colonna >= fisse_c_ && (riga != riga_ || colonna != colonna_)) {
        riga_ = sel_r1_ = sel_r2_ = riga;
        colonna_ = sel_c1_ = sel_c2_ = colonna;
        RowColChange();
        SelChange();
    }
    Click();
}

}  // namespace mangora::ui
