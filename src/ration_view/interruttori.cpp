// What each switch of the characteristics window's tool strip does: the
// requirement kind, unit and part of the ration reload the requirements
// (the engine's fabb_raz) and repaint; the models' switches recalculate
// the ration (the engine's Calcola_raz runs the model whose switch is
// down); the spinner widens or narrows the gauges' scale; the hover hints.
#include <chrono>
#include <cmath>
#include <string>

#include "core/avvisi.h"
#include "engine/razione.h"
#include "engine/stato.h"
#include "main_window/aiuto_pulsanti.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/mostra1.h"
#include "masks/righe.h"
#include "masks/stato.h"
#include "optimiser/stato.h"
#include "parameters/nomi_righe.h"
#include "platform/numeri.h"
#include "platform/ui/dialoghi.h"
#include "ration_view/colonne.h"
#include "ration_view/disposizione.h"
#include "ration_view/grafico.h"
#include "ration_view/rapporti.h"
#include "ration_view/stato.h"
#include "sets/fabbisogni_gruppo.h"

namespace mangora {

namespace {
constexpr char CR = '\r';

bool in_costruzione() { return masc_in_costruzione == 1.0f; }

// Edited requirements stored before a reload, while the ration is recorded.
void regola_di_salvataggio() {
    if (mangora::vista.mdi.GroupPush3D3 && fabbisogni_modificati == 1) salva_fab();
}

void ricarica(int mix) {
    int tipo = -1;
    fabb_raz(mix, tipo);
}

// The columns after a reload without a new calculation.
void colonne_senza_ricalcolo() {
    Label_fabbis();
    Label_apporti();
    label_delta();
    Label_escrezione();
    Out_results();
}
}  // namespace

void FormGrafico::Command3D1_Click() {
    scendi1();
    Text41.SetFocus();
}

void FormGrafico::Command3D2_Click() {
    sali1();
    Text41.SetFocus();
}

void FormGrafico::GroupPush3D1_Click() {
    if (in_costruzione()) return;
    modo_nomi_masc[5] = static_cast<std::int16_t>(GroupPush3D1.Value() ? 2 : 1);
    dimensiona();
    Param_output();
}

// The ratio sets load even while the masks are rebuilt; the repaint waits.
void FormGrafico::GroupPush3D2_Click() {
    rapporti_par(1);
    if (in_costruzione()) return;
    Param_output();
    aggiorna_risultati();
}

void FormGrafico::GroupPush3D3_Click() {
    rapporti_par(2);
    if (in_costruzione()) return;
    Param_output();
    aggiorna_risultati();
}

void FormGrafico::fabbisogni_Click() {
    if (in_costruzione()) return;
    regola_di_salvataggio();
    ricarica(mangora::vista.grafico.GroupPush3D11 ? static_cast<int>(mix_attivo) : 0);
    colonne_senza_ricalcolo();
}

void FormGrafico::unita_Click() {
    if (in_costruzione()) return;
    regola_di_salvataggio();
    ricarica(0);
    if (!mangora::vista.grafico.GroupPush3D12 && mix_in_modifica == 1) ricarica(static_cast<int>(mix_attivo));
    aggiorna_risultati();
    // The units of the names follow the view.
    Param_output();
}

void FormGrafico::GroupPush3D10_Click() {
    if (in_costruzione()) return;
    if (GroupPush3D10.Value()) {
        regola_di_salvataggio();
        ricarica(0);
        if (mix_in_modifica == 1) ricarica(static_cast<int>(mix_attivo));
    }
    Calcola_raz();
    aggiorna_risultati();
}

// The 'ad hoc' view acts on the press of the mouse; the button stays down
// when the mouse is released.
void FormGrafico::GroupPush3D11_MouseDown() {
    if (GroupPush3D11.Value()) {
        ui::dialoghi().beep();
    } else {
        GroupPush3D11.Value(true);
        GroupPush3D13.Value(false);
        if (mix_in_modifica == 1) {
            regola_di_salvataggio();
            ricarica(static_cast<int>(mix_attivo));
            Calcola_raz();
            aggiorna_risultati();
        }
    }
    tenuto_giu_ = &GroupPush3D11;
}

void FormGrafico::GroupPush3D12_Click() {
    if (in_costruzione()) return;
    if (GroupPush3D12.Value()) {
        regola_di_salvataggio();
        ricarica(0);
    }
    Calcola_raz();
    aggiorna_risultati();
}

void FormGrafico::GroupPush3D13_Click() { interruttore_modello(true); }
void FormGrafico::SSRibbon2_Click() { interruttore_modello(false); }

// CNCPS and NRC, once accepted (modello_rifiutato): the ration recalculated
// with the model whose switch is down, the rows and columns but the
// requirements painted again, and the indicator grid with its model's rows.
void FormGrafico::interruttore_modello(bool cncps) {
    const bool giu = (cncps ? GroupPush3D13 : SSRibbon2).Value();
    if (!cncps && giu) n_righe_modello = 0;
    dss_alimenti();
    parametri();
    if (cncps) {
        if (giu) {
            chiama_kg_mix_scomp();
            n_righe_modello = 30;
        }
        grid_width_corn();
        svuota_griglia_grafico();
    }
    Calcola_raz();
    Param_output();
    Label_apporti();
    label_delta();
    Label_escrezione();
    Out_results();
    mostra_griglia_indicatori();
}

void FormGrafico::GroupPush3D14_Click() {
    gridvis();
    if (!GroupPush3D14.Value()) Calcola_raz();
}

void FormGrafico::GroupPush3D15_Click() { aggiorna_risultati(); }

void FormGrafico::SSRibbon1_Click() {
    svuota_griglia_grafico();
    dss_alimenti();
    parametri();
    Calcola_raz();
    aggiorna_risultati();
}

void FormGrafico::SSRibbon3_Click() {
    mostra_griglia_indicatori();
    Grid2.Visible(SSRibbon3.Value());
}

void FormGrafico::Combo2_Click() {
    mangora::vista.grafico.Combo2 = Combo2.Text();
    if (Combo2.Text() == "FabbR") {
        avviso_ok(std::string("Nel grafico ad istogrammi verranno visualizzate le discrepanze fra apporti con:") + CR +
                      "- i fabbisogni ricalcolati in base alle carratteristiche della razione (colonna 'FabbR')" + CR +
                      "- i fabbisogni originali (colonna 'Fabbis') per i parametri dove non è previsto il ricalcolo." +
                      CR + CR + "NB. FabbR si può usare correttamente solo con il tasto 'nrc' premuto",
                  "Avviso");
    } else {
        avviso_ok(std::string("Nel grafico ad istogrammi verranno visualizzate le discrepanze fra apporti con") + CR +
                      "i fabbisogni originali (colonna 'Fabbis')",
                  "Avviso");
    }
    Calcola_raz();
    aggiorna_risultati();
}

// The scale N in percent is the caption of Label123 ("-N"); Label125 holds "+N".
void FormGrafico::Spin1_SpinDown() {
    const double N = std::fabs(Val(Label123.Caption()));
    if (N == 1) return ui::dialoghi().beep();
    Label123.Caption("-" + testo_numero(N - 1));
    Label125.Caption("+" + testo_numero(std::fabs(Val(Label125.Caption())) - 1));
}

void FormGrafico::Spin1_SpinUp() {
    const double N = std::fabs(Val(Label123.Caption()));
    if (N == 100) return ui::dialoghi().beep();
    Label123.Caption("-" + testo_numero(N + 1));
    Label125.Caption("+" + testo_numero(std::fabs(Val(Label125.Caption())) + 1));
}

void FormGrafico::aiuto_pulsante(int numero) {
    if (aiuto_da_mostrare(numero, std::chrono::steady_clock::now())) aiuto_pulsante_grafico(0);
    else Label129.Visible(false);
}

}  // namespace mangora
