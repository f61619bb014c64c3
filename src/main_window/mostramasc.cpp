// mostramasc and disabilita_maschere. Reads the screen width and the main
// window's height and panel; writes the mask geometry of masks/stato.h and
// creates the mask windows (masks).
#include "main_window/mostramasc.h"

#include "core/avvisi.h"
#include "main_window/mdi_alimenti.h"
#include "masks/mostra1.h"
#include "masks/righe.h"
#include "masks/stato.h"
#include "platform/numeri.h"
#include "platform/ui/ambiente.h"

namespace mangora {

namespace {
// Widths and their sums in 32 bits: on a screen of 49012 twips or more
// (3268 pixels at 15 twips each) a sum passes 32767, which must neither
// stop the layout nor leave the mask windows uncreated.
std::int32_t a32(double v) { return static_cast<std::int32_t>(CLng(v)); }

void colonne_dallo_schermo(double W) {
    auto& C = colonne_maschere;
    const double L1 = larg_etichette_masc[1], L2 = larg_etichette_masc[2];
    // Requirement masks. The characteristics' names of masks 1 and 2 take a
    // fifth of the screen each; masks 3 and 4 share what these, the four
    // value columns and the windows' margins leave (each taking nine tenths
    // of all of it put the fourth window past the screen's edge, and a
    // quarter of the screen for each of masks 1 and 2 left them too narrow
    // for their titles).
    C[1][1][1] = a32(W * 0.2);
    C[1][1][2] = a32(C[1][1][1] * 1.5);
    C[1][2][1] = a32(W * 0.2);
    C[1][2][2] = a32(C[1][2][1] * 1.5);
    const double margini = 4 * larg_etichette_masc[3] / 10.0;
    const double E = a32(C[1][2][1] + C[1][1][1] + L1 + 3 * L2 + margini);
    C[1][3][1] = a32((W - E) / 2 * 0.9);
    C[1][4][1] = C[1][3][1];
    C[1][3][2] = a32(C[1][3][1] * 1.5);
    C[1][4][2] = a32(C[1][4][1] * 1.5);
    // Feed masks.
    C[2][1][1] = a32(W * 0.12);
    C[2][1][2] = a32(C[2][1][1] * 1.8);
    const double F = a32(C[2][1][1] + L1 + 3 * L2);
    C[2][2][1] = a32((W - F) / 3 * 0.94);
    C[2][2][2] = C[2][2][1];
    C[2][3][1] = C[2][2][1];
    C[2][3][2] = a32(C[2][3][1] * 1.5);
    C[2][4][1] = C[2][3][1];
    C[2][4][2] = a32(C[2][4][1] * 1.5);  // as the pure mask's extended names
    // Ration workspace and configuration masks.
    C[3][1][1] = C[2][1][1];
    C[3][1][2] = a32(2 * C[3][1][1]);
    C[3][2][1] = a32(W * 0.4 - 1000);
    C[3][2][2] = a32(C[3][2][1] * 1.5);
    C[3][3][1] = a32(C[3][2][1] * 0.6);
    C[3][3][2] = a32(C[3][3][1] * 1.5);
    const double G = a32(3 * L2 + C[3][2][1] + C[3][3][1]);
    C[3][4][1] = a32(W - G);
    C[3][4][2] = C[3][4][1];
}
// The panel and the top strip fitted to the screen width W; the heights
// keep their design values.
void pannello_dallo_schermo(FormMDIalimenti& m, float W) {
    const float L2 = larg_etichette_masc[2];
    m.Label8.Width(W * 0.45f);
    m.Label12.Width(m.Label8.Width());
    m.Label9.Width(W * 0.4f);
    // The found-feeds grid covers the panel's left column only: the panel's
    // buttons, the mix list with its feed categories and the close and
    // abandon buttons stay within reach while it waits for a pick.
    m.Grid1.Width(m.Label9.Left() + m.Label9.Width() - m.Grid1.Left());
    m.Grid1.Height(m.Combo2.Top() + m.Combo2.Height() - m.Grid1.Top());
    m.Label5.Width(m.Label9.Width() - 120 - L2);
    m.Text1.Left(m.Label5.Left() + m.Label5.Width());
    m.Text1.Width(L2);
    m.Text2.Width(m.Text1.Width());
    m.Label11.Width(m.Label9.Width());
    m.Label6.Width(W * 0.14f);
    m.Combo1.Width(W * 0.45f);
    m.Combo2.Width(W * 0.4f);
    m.Combo1.Left(m.Combo2.Width() + 50);
    m.Combo3.Width(m.Combo2.Width() / 2);
    m.Combo3.Left(50);
    m.Combo4.Width(m.Combo2.Width() / 2);
    m.Combo4.Left(m.Combo2.Width() / 2 + 50);
    m.Label8.Left(m.Combo1.Left());
    m.Label12.Left(m.Label8.Left());
    ui::SSCommand* strumenti[] = {&m.Command3D1, &m.Command3D2, &m.Command3D3, &m.Command3D4, &m.Command3D5,
                                  &m.Command3D6, &m.Command3D7, &m.Command3D8, &m.Command3D9};
    for (int k = 0; k < 9; ++k) strumenti[k]->Left(m.Label8.Left() + 60 + k * m.Command3D1.Width());
    m.Label6.Left(m.Label8.Left() + m.Label8.Width() + 30);
    for (ui::CommandButton* b : {&m.Command5, &m.Command6}) {
        b->Left(m.Label6.Left() + 50);
        b->Width(m.Label6.Width() * 0.9f);
    }
    m.Label2.Left(m.Combo3.Width() + m.Combo4.Width() + 50);
    m.Combo5.Left(m.Label2.Left());
    m.Label2.Width(W - m.Combo3.Width() - m.Combo4.Width() - 50);
    const float larghezza = (m.Label12.Width() - 120) / 5;
    float sinistra = m.Label12.Left() + 60;
    for (ui::CommandButton* b : {&m.Command1, &m.Command2, &m.Command3, &m.Command4, &m.Command7}) {
        b->Left(sinistra);
        b->Width(larghezza);
        sinistra += larghezza;
    }
    for (auto [o, punto] : {std::pair{&m.Option3, 1.0f / 6}, std::pair{&m.Option1, 0.5f}, std::pair{&m.Option2, 5.0f / 6}})
        o->Left(m.Label12.Left() + m.Label12.Width() * punto - o->Width() / 2);
}
}  // namespace

void mostramasc() {
    proteggi("mostramasc", [] {
        FormMDIalimenti& mdi = MDIalimenti;
        masc_etichetta_limiti = 1;
        tipo_maschere = 2;
        for (int m = 1; m <= 5; ++m) modo_nomi_masc[m] = 1;
        larg_etichette_masc[1] = 2200;
        for (int m = 2; m <= 4; ++m) larg_etichette_masc[m] = 1000;
        colonne_dallo_schermo(ui::Screen.Width());
        n_masc_nomi = 1;
        setta_n_righe(mdi.Height(), mdi.Picture1.Height(), mdi.Picture2.Height());
        for (ui::SSCommand* c : {&mdi.Command3D1, &mdi.Command3D2, &mdi.Command3D3, &mdi.Command3D4, &mdi.Command3D5,
                                 &mdi.Command3D6, &mdi.Command3D7, &mdi.Command3D8, &mdi.Command3D9})
            c->Visible(true);
        for (ui::SSRibbon* g : {&mdi.GroupPush3D1, &mdi.GroupPush3D2, &mdi.GroupPush3D3, &mdi.GroupPush3D4,
                                &mdi.GroupPush3D5, &mdi.GroupPush3D6, &mdi.GroupPush3D7})
            g->Visible(true);
        for (ui::Label* l : {&mdi.Label9, &mdi.Label8}) {
            l->BackColor(ui::colore::rgb(0x80, 0x80, 0x80));
            l->Caption("");
        }
        pannello_dallo_schermo(mdi, ui::Screen.Width());
        sin_maschera = 1;
        cima_maschera = 1;
        alt_maschera = a32(mdi.Height() - (mdi.Picture2.Height() + mdi.Picture2.Top() + 1000));
        for (int m = 1; m <= 4; ++m) {
            masc_attiva = static_cast<std::int16_t>(m);
            larg_maschera = a32(larg_etichette_masc[3] / 12.0 + colonne_maschere[2][m][1] + larg_etichette_masc[m]);
            prima_voce_maschera[m] = 1;
            FormMostra1& f = finestre_maschera(m);
            f.Caption(m == 1 ? "Testo" : "Dati");
            f.Tag(std::to_string(m));
            if (m <= 3) sin_maschera += larg_maschera;
        }
    });
}

void disabilita_maschere() {
    for (int m = 1; m <= 4; ++m) finestre_maschera(m).Enabled(false);
}

}  // namespace mangora
