#include "exchange/comandi_ricerca.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "core/database_alimenti.h"
#include "core/stato.h"
#include "engine/stato.h"
#include "exchange/esportazione_secondo_database.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/mostra1.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "programma_avviato.h"

namespace mangora {
namespace {

class ComandiRicerca : public test::ProgrammaAvviato {
protected:
    ComandiRicerca() { registra_ricerca(); }
};

// Each command sets its working mode (and what the window's action reads)
// and then opens the search window; the two that show a feed open the four
// feed masks and the feed tool strip first, the other two leave masks and
// tool strip alone.
TEST_F(ComandiRicerca, ModoEMaschereDiOgniComandoPrimaDellaFinestra) {
    struct Caso {
        std::function<void()> comando;
        const char* voce;
        int modo;
        int modo_formula;  // starting from 1 for "Edita": it keeps it
        bool maschere;
    };
    const Caso casi[] = {
        {Mdi_duplica_alimento_Click, "Duplica alimento", 2, 1, true},
        {Mdi_Edita_Click, "Edita/Correggi ", 2, 1, true},
        {Mdi_Elimina_Click, "Elimina alimenti ", 4, 0, false},
        {Mdi_Ricalcola_Click, "Ricalcola", 3, 0, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.voce);
        azzera_stato_programma();
        test::avvia_programma();
        registra_ricerca();
        aperture.clear();
        if (std::string(c.voce) == "Edita/Correggi ") modo_formula = 1;
        MDIalimenti.Stampa_certificato.Enabled(false);
        const std::string strumento = MDIalimenti.Command3D1.ToolTipText();
        c.comando();
        EXPECT_EQ(aperture, std::vector<int>{c.modo});
        EXPECT_EQ(modo_lavoro, c.modo);
        EXPECT_EQ(modo_formula, c.modo_formula);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(finestre_maschera(k).Visible(), c.maschere) << k;
        EXPECT_EQ(MDIalimenti.Stampa_certificato.Enabled(), c.maschere);
        if (c.maschere) {
            EXPECT_EQ(MDIalimenti.Command3D1.ToolTipText(), "Registra alimento");
            EXPECT_TRUE(MDIalimenti.Picture2.Enabled());
            EXPECT_EQ(tipo_maschere, 2);
            for (int k = 1; k <= 4; ++k) EXPECT_EQ(prima_voce_maschera[k], 1);
        } else {
            EXPECT_EQ(MDIalimenti.Command3D1.ToolTipText(), strumento);
        }
        EXPECT_EQ(masc_in_costruzione, 0);
    }
    // "Ricalcola", last: the feeds' values come through the masks' arrays.
    EXPECT_EQ(n_masc_nomi, 1);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(n_voci_maschera[k], n_param_tipo[k]);
}

// Without the search window the commands say so and change nothing.
TEST_F(ComandiRicerca, SenzaFinestraDiRicercaNessunCambiamento) {
    aggancio_ricerca.apri_ricerca = {};
    for (auto [comando, voce] : {std::pair<void (*)(), const char*>{Mdi_duplica_alimento_Click, "Duplica alimento"},
                                 {Mdi_Edita_Click, "Edita/Correggi "},
                                 {Mdi_Elimina_Click, "Elimina alimenti "},
                                 {Mdi_Ricalcola_Click, "Ricalcola"},
                                 {Mdi_Apri_2db_Click, "Apri 2° DB ed esporta alimenti"}}) {
        d.avviso(std::string("Funzione non ancora disponibile\r\r") + voce);
        comando();
        EXPECT_EQ(modo_lavoro, 0) << voce;
        EXPECT_FALSE(finestre_maschera(1).Visible()) << voce;
    }
    EXPECT_TRUE(d.file_chiesti.empty());
}

// "Apri 2° DB ed esporta alimenti": the second database opened, mode 15
// with the field counts to copy, then the window.
TEST_F(ComandiRicerca, EsportazioneApreSecondoDatabaseEFinestra) {
    const std::string secondo = test::ProgrammaAvviato::copia("db-vuoto.mdb", "secondo.mdb");
    d.file(secondo);
    Mdi_Apri_2db_Click();
    EXPECT_EQ(modo_lavoro, 15);
    EXPECT_EQ(db_secondo, secondo);
    EXPECT_TRUE(db_alimenti_aperto("2"));
    EXPECT_EQ(db_alimenti2.percorso(), secondo);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(n_voci_maschera[k], n_param_tipo[k]) << k;
    EXPECT_EQ(aperture, std::vector<int>{15});
}

// A reserved name, a file that is no feed database or one that does not
// open: the working mode stays, no window, no second database.
TEST_F(ComandiRicerca, EsportazioneRifiutataLasciaIlModo) {
    const std::string testo = altro("x.mdb");
    std::ofstream(testo) << "appunti\n";
    const std::string rotto = test::database_che_non_si_apre(copia("analisi.mdb", "rotto.mdb"));
    d.file(copia("par_fab.mdb", "PAR_FAB.MDB")).avviso("Il file PAR_FAB.MDB non è un Data-base alimenti");
    d.file(testo).avviso("Il file X.MDB non è un Data-base alimenti");
    d.file(rotto).avviso("Errore nella sub Apri_db2");
    for (int i = 0; i < 3; ++i) {
        Mdi_Apri_2db_Click();
        EXPECT_EQ(modo_lavoro, 0) << i;
        EXPECT_TRUE(aperture.empty()) << i;
        EXPECT_FALSE(db_alimenti2.aperto()) << i;
    }
}

}  // namespace
}  // namespace mangora
