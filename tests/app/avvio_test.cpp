#include "core/avvio.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "core/stato.h"
#include "main_window/mdi_alimenti.h"
#include "masks/mostra1.h"
#include "main_window/stato.h"
#include "engine/stato.h"
#include "masks/stato.h"
#include "parameters/formule_esterne.h"
#include "parameters/stato.h"
#include "platform/file_testo.h"
#include "platform/ui/form.h"
#include "requirements/stato.h"
#include "support/avvio_programma.h"
#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"
#include "core/stato_programma.h"

namespace mangora {
namespace {

// The shipped program folder starts without a single message box and leaves
// the main window waiting, minimised, on the shipped feed database.
TEST(Avvio, LaCartellaSpeditaParteSenzaMessaggi) {
    test::CartellaProgramma cartella;
    test::DialoghiScriptati d;
    test::avvia_programma();
    for (auto& m : d.mostrati) ADD_FAILURE() << m.testo;
    EXPECT_EQ(db_attivo, cartella.con_separatore() + "analisi.mdb");
    EXPECT_EQ(MDIalimenti.Label2.Caption(), "DB attivo : " + db_attivo);
    EXPECT_TRUE(MDIalimenti.Caption().ends_with(" - Utente: " + nome_utente));
    EXPECT_EQ(MDIalimenti.WindowState(), ui::vbMinimized);
    EXPECT_EQ(specie_attiva, "BOVINI");
    ASSERT_EQ(MDIalimenti.Combo3.ListCount(), 5);
    EXPECT_EQ(MDIalimenti.Combo3.List(4), "CAPRINI");
    // The idle main window of the last step: no mode, the mask windows
    // hidden and the species list free.
    EXPECT_EQ(modo_lavoro, 0);
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(finestre_maschera(k).Visible()) << k;
    EXPECT_FALSE(MDIalimenti.GroupPush3D1.Visible());
    EXPECT_TRUE(MDIalimenti.Combo3.Enabled());
    EXPECT_GT(n_param_tipo[2], 0);
    EXPECT_EQ(num_par_ord[1][1], 1);  // input slot 1 is parameter 1
    EXPECT_TRUE(tab_ord_specie.aperto());
    EXPECT_EQ(tecnico_attivo, MDIalimenti.Combo4.List(0));
    EXPECT_FALSE(tecnico_attivo.empty());
    EXPECT_GT(n_param_raz, 2);
}

// The rows of "colori" are read (before the main window lays out the mask
// windows with them); colours and the windows' fonts are applied after the
// species list is filled and its change has run, the fonts in kind order.
TEST(Avvio, ColoriPrimaDelleFinestreEApplicatiDopoLeSpecie) {
    azzera_stato_programma();
    test::CartellaProgramma cartella;
    auto righe = leggi_righe(cartella.file("colori"));
    righe.at(32) = "7,20";  // line 33: rows of the mask windows and of the characteristics window
    scrivi_righe(cartella.file("colori"), righe);
    std::vector<std::string> passi;
    const auto specie_in_lista = [] { return std::to_string(MDIalimenti.Combo3.ListCount()); };
    // The characteristics window's share of the colours and fonts, recorded
    // from the first change of species on (start-up wires the window first),
    // listened to once the start-up has loaded the main window.
    ui::Evento<> cambio_specie;
    bool in_ascolto = false;
    const ui::FabbricaViste prima = ui::imposta_fabbrica_viste([&](ui::Form& f) {
        if (&f != &MDIalimenti) return;
        cambio_specie = std::move(MDIalimenti.Combo3.Click);
        MDIalimenti.Combo3.Click = [&] {
            cambio_specie();
            if (std::exchange(in_ascolto, true)) return;
            aggancio_colori_finestre = [&, finestra = aggancio_colori_finestre] {
                passi.push_back("colori, specie " + specie_in_lista());
                finestra();
            };
            aggancio_font_grafico = [&, finestra = aggancio_font_grafico](int kind) {
                passi.push_back("font " + std::to_string(kind) + ", specie " + specie_in_lista());
                finestra(kind);
            };
        };
    });
    test::DialoghiScriptati d;
    test::avvia_programma();
    ui::imposta_fabbrica_viste(prima);
    MDIalimenti.Combo3.Click = std::move(cambio_specie);
    for (auto& m : d.mostrati) ADD_FAILURE() << m.testo;
    const std::string n = specie_in_lista();
    EXPECT_EQ(passi, (std::vector<std::string>{"colori, specie " + n, "font 2, specie " + n, "font 4, specie " + n}));
    EXPECT_EQ(righe_masc, 7);
}

// An installed folder keeps its feed database as "DataBase/Analisi.mdb";
// the saved path, or start-up's fallback when the saved one is gone, names
// it in another case and with Windows separators. It opens without a box.
TEST(Avvio, IlDatabaseSalvatoSiTrovaSenzaRiguardoAlleMaiuscole) {
    const std::string salvati[] = {"database\\analisi.mdb", "<dir>DATABASE\\analisi.MDB", "<dir>Vecchia\\analisi.mdb"};
    for (const std::string& salvato : salvati) {
        SCOPED_TRACE(salvato);
        azzera_stato_programma();
        test::CartellaProgramma cartella;
        std::filesystem::create_directory(cartella.file("DataBase"));
        std::filesystem::rename(cartella.file("analisi.mdb"), cartella.file("DataBase/Analisi.mdb"));
        std::string riga = salvato;
        if (riga.starts_with("<dir>")) riga = cartella.con_separatore() + riga.substr(5);
        auto righe = leggi_righe(cartella.file("set-KZ"));
        righe[1] = riga;
        scrivi_righe(cartella.file("set-KZ"), righe);
        test::DialoghiScriptati d;
        test::avvia_programma();
        for (auto& m : d.mostrati) ADD_FAILURE() << m.testo;
        EXPECT_TRUE(db_alimenti.aperto());
        EXPECT_GT(n_param_tipo[2], 0);
    }
}

// Every species and profile of the shipped folder, in the idle state and in
// the requirement mode (whose masks are recomputed from the defaults), with
// no error box.
TEST(Avvio, OgniSpecieEProfiloSenzaMessaggi) {
    test::CartellaProgramma cartella;
    test::DialoghiScriptati d;
    test::avvia_programma();
    n_voci_maschera[1] = 20;
    n_voci_maschera[2] = 30;
    for (int modo : {0, 5}) {
        modo_lavoro = static_cast<std::int16_t>(modo);
        for (int s = 0; s < MDIalimenti.Combo3.ListCount(); ++s) {
            MDIalimenti.Combo3.ListIndex(s);
            SCOPED_TRACE(specie_attiva);
            EXPECT_EQ(specie_configurata, MDIalimenti.Combo3.List(s));
            EXPECT_EQ(MDIalimenti.Combo4.ListCount(), 3);
            for (int p = 0; p < MDIalimenti.Combo4.ListCount(); ++p) {
                MDIalimenti.Combo4.ListIndex(p);
                EXPECT_EQ(tecnico_attivo, MDIalimenti.Combo4.List(p));
            }
            if (modo == 5) {
                EXPECT_EQ(categoria_attiva.substr(0, 3), "2 -");
                EXPECT_EQ(testi_masc[1][2].substr(0, 4), "2 - ");
                EXPECT_GT(valori_masc[1][1], 0);  // heads
            }
        }
    }
    for (auto& m : d.mostrati) ADD_FAILURE() << m.testo;
    modo_lavoro = 0;
}

// The main window's external-formulas toggle: a press in a feed mode opens
// the companion workbook and the feed formulas read its state; a release
// closes it; a state restored while a mode is built opens nothing.
TEST(Avvio, InterruttoreFormuleEsterneApreEChiudeIlFoglio) {
    azzera_stato_programma();
    test::CartellaProgramma cartella;
    test::DialoghiScriptati d;
    test::avvia_programma();
    ASSERT_EQ(foglio_aperto, 0);
    modo_lavoro = 2;
    masc_in_costruzione = 1;
    MDIalimenti.GroupPush3D3.Value(true);
    EXPECT_EQ(foglio_aperto, 0);
    EXPECT_EQ(formule_esterne_attive, 0);
    masc_in_costruzione = 0;
    MDIalimenti.GroupPush3D3.Value(false);
    MDIalimenti.GroupPush3D3.Value(true);
    EXPECT_EQ(formule_esterne_attive, 1);
    EXPECT_EQ(foglio_aperto, 1);
    ASSERT_TRUE(aggancio_pulsante_formule_esterne);
    EXPECT_TRUE(aggancio_pulsante_formule_esterne());
    MDIalimenti.GroupPush3D3.Value(false);
    EXPECT_EQ(formule_esterne_attive, 0);
    EXPECT_EQ(foglio_aperto, 0);
    EXPECT_FALSE(aggancio_pulsante_formule_esterne());
    for (auto& m : d.mostrati) ADD_FAILURE() << m.testo;
}

}  // namespace
}  // namespace mangora
