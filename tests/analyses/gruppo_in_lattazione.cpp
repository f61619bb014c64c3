#include "gruppo_in_lattazione.h"

#include "main_window/mdi_alimenti.h"
#include "masks/mostra1.h"
#include "masks/stato.h"
#include "platform/numeri_locale.h"
#include "ration_view/grafico.h"
#include "support/avvio_programma.h"

namespace mangora::test {

void prepara_gruppo_in_lattazione(DialoghiScriptati& d) {
    nuovo_set_con_gruppo(d);
    alimenti_spediti_in_razione({1, 11, 23, 32});

    // The group's category typed in the requirement masks, the herd's values
    // asked; closing the masks stores the group and opens the ration again.
    MDIalimenti.Edita_fabbisogni.Click();
    // No: the herd keeps the values shown, 90 q of milk and 650 kg.
    d.si_no("Vuoi cambiare i valori?", ui::risposta_no);
    FormMostra1& caratteristiche = finestre_maschera(1);
    masc_attiva = 1;
    caratteristiche.Text_GotFocus(2);
    txt_maschera[1][2].Text("2 - Vacche in lattazione");
    valore_modificato = 1;
    caratteristiche.Text_LostFocus(2);
    MDIalimenti.GroupPush3D4.Value(true);  // "Registra"
    MDIalimenti.Command5.Click();

    MDIalimenti.GroupPush3D2.Value(true);  // automatic recalculation
    digita_quantita({{"SOIA-FE44", "3"}, {"MAIS-GR", "4"}, {"MEDICA-FI1", "6"}, {"MAIS-IN", "25"}});
    grafico.GroupPush3D12.Value(true);
}

void valuta_e_prevedi(DialoghiScriptati& d, const std::string& ingestione) {
    d.si_no("Vuoi valutare le copertura dei fabbisogni con questa razione,", ui::risposta_si)
        .input_box("Ingestione teorica prevista di s.s.: ", ingestione)
        .ok("Per chiudere la griglia che si è aperta clicca sul pulsante vis in basso a destra");
    MDIalimenti.Command3D9.Click();
}

GruppoInLattazione::GruppoInLattazione() {
    imposta_decimale(',');
    avvia_programma();
    prepara_gruppo_in_lattazione(d);
}

GruppoInLattazione::~GruppoInLattazione() { azzera_stato_programma(); }

}  // namespace mangora::test
