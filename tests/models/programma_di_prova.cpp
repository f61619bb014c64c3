#include "programma_di_prova.h"

#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "platform/numeri_locale.h"
#include "sets/stato.h"
#include "support/avvio_programma.h"
#include "core/stato_programma.h"

namespace mangora::test {

void ProgrammaConRazione::SetUp() {
    azzera_stato_programma();
    imposta_decimale(',');
    avvia_programma();
    nuovo_set_con_gruppo(d);
    ASSERT_EQ(modo_lavoro, 8);
    alimenti_spediti_in_razione({1, 11, 23, 32});
    ASSERT_EQ(modo_lavoro, 8);
    ASSERT_EQ(n_alimenti, 4);
    MDIalimenti.GroupPush3D2.Value(true);  // automatic recalculation
}

void ProgrammaConRazione::TearDown() { azzera_stato_programma(); }

}  // namespace mangora::test
