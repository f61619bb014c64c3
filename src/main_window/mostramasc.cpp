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
// Every width is a 16-bit integer: a screen too wide overflows (error 6).
std::int16_t a16(double v) { return static_cast<std::int16_t>(CInt(v)); }

void colonne_dallo_schermo(double W) {
    auto& C = colonne_maschere;
    const double L1 = larg_etichette_masc[1], L2 = larg_etichette_masc[2];
    // Requirement masks.
    C[1][1][1] = a16(W * 0.24);
    C[1][1][2] = a16(C[1][1][1] * 1.5);
    C[1][2][1] = a16(W * 0.24);
    C[1][2][2] = a16(C[1][2][1] * 1.5);
    const double E = a16(C[1][2][1] + C[1][1][1] + L1 + 2 * L2);
    C[1][3][1] = a16((W - E) * 0.9);
    C[1][4][1] = C[1][3][1];
    C[1][3][2] = a16(C[1][3][1] * 1.5);
    C[1][4][2] = a16(C[1][4][1] * 1.5);
    // Feed masks.
    C[2][1][1] = a16(W * 0.12);
    C[2][1][2] = a16(C[2][1][1] * 1.8);
    const double F = a16(C[2][1][1] + L1 + 3 * L2);
    C[2][2][1] = a16((W - F) / 3 * 0.94);
    C[2][2][2] = C[2][2][1];
    C[2][3][1] = C[2][2][1];
    C[2][3][2] = a16(C[2][3][1] * 1.5);
    C[2][4][1] = C[2][3][1];
    C[2][4][2] = a16(C[2][4][1] * 1.5);  // as the pure mask's extended names
    // Ration workspace and configuration masks.
    C[3][1][1] = C[2][1][1];
    C[3][1][2] = a16(2 * C[3][1][1]);
    C[3][2][1] = a16(W * 0.4 - 1000);
    C[3][2][2] = a16(C[3][2][1] * 1.5);
    C[3][3][1] = a16(C[3][2][1] * 0.6);
    C[3][3][2] = a16(C[3][3][1] * 1.5);
    const double G = a16(3 * L2 + C[3][2][1] + C[3][3][1]);
    C[3][4][1] = a16(W - G);
    C[3][4][2] = C[3][4][1];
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
        sin_maschera = 1;
        cima_maschera = 1;
        alt_maschera = a16(mdi.Height() - (mdi.Picture2.Height() + mdi.Picture2.Top() + 1000));
        for (int m = 1; m <= 4; ++m) {
            masc_attiva = static_cast<std::int16_t>(m);
            larg_maschera = a16(larg_etichette_masc[3] / 12.0 + colonne_maschere[2][m][1] + larg_etichette_masc[m]);
            prima_voce_maschera[m] = 1;
            FormMostra1& f = finestre_maschera(m);
            f.Caption(m == 1 ? "Testo" : "Dati");
            f.Tag(std::to_string(m));
            if (m <= 3) sin_maschera = static_cast<std::int16_t>(sin_maschera + larg_maschera);
        }
    });
}

void disabilita_maschere() {
    for (int m = 1; m <= 4; ++m) finestre_maschera(m).Enabled(false);
}

}  // namespace mangora
