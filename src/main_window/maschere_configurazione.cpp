// masc_config and masc_config2. Read modo_lavoro and masc_max_attiva; write
// the layout state of the mask engine and the mask windows (and move the
// characteristics window out of view), and lock the menus.
#include "main_window/maschere_configurazione.h"

#include "core/avvisi.h"
#include "main_window/menu_modi.h"
#include "main_window/stato.h"
#include "masks/disposizione.h"
#include "masks/mostra1.h"
#include "masks/stato.h"
#include "platform/ui/ambiente.h"
#include "ration_view/grafico.h"

namespace mangora {

namespace {

// A value window of the layout: no toggles, no wide value list, the
// stored values as they are, paging from the first item.
void finestra_valori(int m, int comandi, const char* caption) {
    FormMostra1& f = finestre_maschera(m);
    masc_attiva = static_cast<std::int16_t>(m);
    masc_su_ss[m] = 1;
    n_pulsanti1_masc[m] = 0;
    n_pulsanti2_masc[m] = 0;
    combo_largo_masc = 0;
    prima_voce_maschera[m] = 1;
    Dimens_masc();
    n_comandi_masc = static_cast<std::int16_t>(comandi);
    titolo_col1_maschera = "Parametri";
    titolo_col2_maschera = "Valori";
    f.Caption(caption);
    f.Tag(std::to_string(m));
}

const char* caption_valori() {
    switch (modo_lavoro) {
    case 42: return "Fattore correzione";
    case 34:
    case 35: return "Vincoli da attivare";
    case 36: return "Impostazione rapporti";
    default: return "Valori Minimi";
    }
}

// The menus locked and the hover texts of the paging and names buttons.
void blocca_menu_e_aiuti() {
    disattiva_menu();
    testi_aiuto[21] = "scendi";
    testi_aiuto[22] = "sali";
    testi_aiuto[35] = "Esplodi parametri";
}

}  // namespace

void masc_config() {
    proteggi("masc_config", [] {
        blocca_menu_e_aiuti();
        FormMostra1& f = finestre_maschera(1);
        f.Show();
        valore_modificato = 0;
        masc_attiva = 1;
        n_masc_nomi = 1;
        masc_su_ss[1] = 0;
        n_pulsanti1_masc[1] = 0;
        n_pulsanti2_masc[1] = 1;
        combo_largo_masc = 1;
        prima_voce_maschera[1] = 1;
        Dimens_masc();
        n_comandi_masc = 2;
        titolo_col1_maschera = "Parametro";
        titolo_col2_maschera = "Impostazioni";
        f.Caption("Caratteristiche parametro");
        f.Tag("1");
        set_com_mostra2();
        f.Left(1);
        f.Enabled(true);
        const float fuori = ui::Screen.Width();
        for (int m = 2; m <= 4; ++m) finestre_maschera(m).Left(fuori);
        grafico.Left(fuori);
        f.SetFocus();
        f.Text[1]->SetFocus();
    });
}

void masc_config2() {
    proteggi("masc_config2", [] {
        blocca_menu_e_aiuti();
        finestre_maschera(2).Show();
        valore_modificato = 0;
        masc_su_ss[1] = 0;
        n_pulsanti1_masc[1] = 0;
        n_masc_nomi = 1;
        n_masc_calcolati = 0;
        const int v = modo_lavoro == 36 ? 1 : 2;
        finestre_maschera(v).Left(1);
        finestra_valori(v, 2, caption_valori());
        set_com_mostra2();
        finestre_maschera(v).Enabled(true);
        const bool massimi = masc_max_attiva == 1;
        if (massimi) {
            FormMostra1& f = finestre_maschera(3);
            f.Show();
            f.Left(finestre_maschera(2).Width());
            finestra_valori(3, 0, "Max");
        }
        // The windows this layout does not use wait out of view.
        const float fuori = ui::Screen.Width();
        if (modo_lavoro != 36) finestre_maschera(1).Left(fuori);
        finestre_maschera(4).Left(fuori);
        if (!massimi) finestre_maschera(3).Left(fuori);
        grafico.Left(fuori);
        set_com_mostra2();
        finestre_maschera(masc_attiva).Enabled(true);
    });
}

}  // namespace mangora
