#include "support/avvio_programma.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/avvio.h"
#include "core/stato.h"
#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/mostra1.h"
#include "masks/stato.h"
#include "platform/print/caratteri_stampante.h"
#include "sets/alimenti_set.h"
#include "sets/comandi_set.h"
#include "sets/stato.h"
#include "support/dialoghi_scriptati.h"

namespace mangora::test {

void avvia_programma() {
    print::imposta_famiglie_caratteri_stampante(std::vector<std::string>{"DejaVu Sans"});
    Main();
    print::imposta_famiglie_caratteri_stampante(std::nullopt);
}

bool primo_avvio_del_processo(const std::string& test) {
    static const std::string primo = test;
    return test == primo;
}

void nuovo_set_con_gruppo(DialoghiScriptati& d) {
    d.ok_annulla("Sicuro di voler iniziare una nuova razione?", ui::risposta_ok);
    nuovo_set(set_razioni);
    ASSERT_GT(MDIalimenti.Combo1.ListCount(), 0);
    d.input_box("nome del nuovo gruppo", std::string("Vacche"));
    MDIalimenti.Combo1.ListIndex(0);
}

void alimenti_spediti_in_razione(std::initializer_list<int> nrec) {
    for (int n : nrec) {
        modo_lavoro = 6;
        cerca_alim_vuoto();
        nrec_corrente = static_cast<std::int16_t>(n);
        aggiungi_alimento_raz(0);
    }
    MDIalimenti.Calcolo_manuale.Click();
}

namespace {

void digita_in_riga(int r, const char* testo) {
    FormMostra1& f = finestre_maschera(2);
    f.Text_GotFocus(r);
    txt_maschera[2][r].Text(testo);
    valore_modificato = 1;
    f.Text_LostFocus(r);
}

}  // namespace

int riga_alimento(const std::string& codice) {
    for (int r = 1; r <= n_righe_vis; ++r)
        if (lab_maschera[2][r].Caption().find(codice) != std::string::npos) return r;
    return 0;
}

void digita_quantita(std::initializer_list<QuantitaAlimento> kg) {
    for (const QuantitaAlimento& q : kg) {
        const int riga = riga_alimento(q.codice);
        ASSERT_GT(riga, 0) << q.codice;
        digita_in_riga(riga, q.kg);
    }
}

}  // namespace mangora::test
