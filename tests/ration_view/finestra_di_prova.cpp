#include "finestra_di_prova.h"

#include "engine/stato.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "platform/numeri_locale.h"
#include "platform/ui/ambiente.h"
#include "ration_view/disposizione.h"
#include "ration_view/grafico.h"
#include "ration_view/stato.h"
#include "core/stato_programma.h"

namespace mangora::test {

namespace {
struct Parametro {
    int codice;
    const char* nome;
    const char* unita_totale;
    const char* unita;
    float campo;
};

void lista_di_prova() {
    const Parametro lista[] = {{1, "SS", "kg", "%", 1},      {2, "PG", "g", "g/kg", 2}, {7, "NDF", "kg", "%", 7},
                               {159, "LYS", "g", "g/kg", 60}, {160, "MET", "g", "g/kg", 61}, {6, "EUR", "€", "€/q", 6}};
    n_param_raz = 6;
    int p = 0;
    for (const Parametro& x : lista) {
        ++p;
        const int tipo = x.codice <= 100 ? 2 : 4, slot = x.codice <= 100 ? x.codice : x.codice - 100;
        tipo_par_raz[p] = static_cast<std::int16_t>(tipo);
        slot_par_raz[p] = static_cast<std::int16_t>(slot);
        pos_par_raz[x.codice] = static_cast<std::int16_t>(p);
        std::string breve = x.nome;
        breve.resize(8, ' ');
        nome_breve_par[tipo][slot] = breve;
        nome_par[tipo][slot] = std::string("Nome esteso di ") + x.nome;
        unita_par_tot[tipo][slot] = x.unita_totale;
        unita_par[tipo][slot] = x.unita;
        campo_dati_par[tipo][slot] = x.campo;
    }
}
}  // namespace

void geometria_di_prova(int righe, float h) {
    ui::Screen.imposta(1024, 768, 96);
    righe_razione = static_cast<std::int16_t>(righe);
    alt_riga_razione = static_cast<std::int16_t>(h);
    alt_maschera = 9000;
    larg_etichette_masc[2] = 1000;
    colonne_maschere[3][2][1] = 5144;
    colonne_maschere[3][3][1] = 3086;
    colonne_maschere[3][3][2] = 4629;
    modo_nomi_masc[5] = 1;
}

FinestraDiProva::FinestraDiProva() {
    azzera_stato_programma();
    imposta_decimale(',');
    spazi_allinea = std::string(16, ' ');
    spazi_nomi = std::string(60, ' ');
    lung_spazi_nomi = 60;
    for (int k = 0; k <= 30; ++k) {
        colori_sfondo[k] = static_cast<ui::ColoreBGR>(k);
        colori_carattere[k] = static_cast<ui::ColoreBGR>(100 + k);
    }
    lista_di_prova();
    geometria_di_prova(6, 300);
    // The window is one for the whole run: what a test changed goes back to its design.
    grafico.GroupPush3D1.Value(false);
    grafico.Label123.Caption("-20");
    grafico.Label125.Caption("20");
    grafico.Form_Load();
    setta_righe_razione();
    EXPECT_TRUE(dialoghi.finiti());
}

FinestraDiProva::~FinestraDiProva() {
    EXPECT_TRUE(dialoghi.finiti());
    azzera_stato_programma();
}

void FinestraDiProva::righe_a_zero() {
    for (int i = 1; i <= righe_razione; ++i) riga(i, "0", "0");
}

void FinestraDiProva::riga(int i, const char* apporto, const char* fabbisogno) {
    lab_grafico[30 + i].Caption(apporto);
    txt_grafico[i].Text(fabbisogno);
}

int FinestraDiProva::slot(int k) { return static_cast<int>(lab_grafico[k].BackColor()); }

}  // namespace mangora::test
