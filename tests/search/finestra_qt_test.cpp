// The search window drawn by Qt in the program started on a copy of the
// shipped folder: from the ration workspace, feeds added from the feed
// database end to end, with a picture of the window showing its results.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QToolButton>
#include <QWidget>

#include "core/stato.h"
#include "engine/razione.h"
#include "engine/stato.h"
#include "main_window/barra_strumenti.h"
#include "main_window/internet.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/disposizione.h"
#include "masks/mostra1.h"
#include "masks/stato.h"
#include "masks/visualizza.h"
#include "platform/numeri.h"
#include "platform/numeri_locale.h"
#include "platform/ui/qt/renderer.h"
#include "search/apertura.h"
#include "search/impostazioni_ricerca.h"
#include "search/ricerca.h"
#include "search/stato.h"
#include "sets/alimenti_set.h"
#include "sets/dati_in_maschera.h"
#include "sets/fabbisogni_gruppo.h"
#include "sets/stato.h"
#include "support/applicazione_qt.h"
#include "support/avvio_programma.h"
#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"
#include "core/stato_programma.h"

namespace mangora::test {
namespace {

class RicercaQt : public ::testing::Test {
protected:
    struct Azzera {
        Azzera() { azzera_stato_programma(); }
    };
    RicercaQt() {
        imposta_decimale(',');
        avvia_programma();
        Internet.Hide();
        MDIalimenti.WindowState(ui::vbMaximized);
        // The window is loaded once per run: loaded again on this folder.
        Ricerca.Form_Load();
        carica_ordine_grid_ricerca();
        aspetta();
    }
    static void aspetta() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }

    // The main window's command "Aggiungi alimenti dal data-base", as it
    // runs in the workspace: the quantities stored, the ration's feeds
    // listed, the feed masks laid out, the search window opened.
    static void aggiungi_alimenti_dal_database() {
        gruppo_oldraz_registra();
        kg_d_registra();
        riempi_elenco_razione();
        modo_lavoro = 6;
        masc_in_costruzione = 1;
        tipo_maschere = 2;
        picture2_add_alim();
        MDIalimenti.Picture2.Enabled(true);
        masc_alimenti();
        apri_ricerca();
        masc_in_costruzione = 0;
    }
    // The main window, made active with a feed to add: the feed in its masks.
    static void feed_nelle_maschere() {
        for (int k = 1; k <= 4; ++k) {
            masc_attiva = static_cast<std::int16_t>(k);
            chiamadati();
            inser_dati();
        }
        masc_attiva = 1;
    }
    // Its close button in the addition: the feed of the masks into the
    // set, the search window shown again.
    static void chiudi_maschere() {
        aggiungi_alimento_raz(1);
        mostra_ricerca();
    }
    // Its activation with the request to reopen the workspace.
    static void attivazione_principale() {
        if (appoggio != "da_aggiungi") return;
        appoggio.clear();
        MDIalimenti.Calcolo_manuale.Click();
    }

    Azzera azzera;
    CartellaProgramma cartella;
    std::unique_ptr<QApplication> app = applicazione_qt();
    ui::qt::Renderer renderer;
    DialoghiScriptati boxes;
};

TEST_F(RicercaQt, DalPianoDiLavoroUnForaggioNellaRazione) {
    nuovo_set_con_gruppo(boxes);
    ASSERT_EQ(modo_lavoro, 8);
    aggiungi_alimenti_dal_database();
    aspetta();
    ASSERT_TRUE(Ricerca.Visible());
    EXPECT_FALSE(MDIalimenti.Visible());

    // Row 2 (the category): "F." typed into its value list.
    ui::Grid& criteri = Ricerca.Grid1;
    criteri.premuto_da_utente(2, 2);
    criteri.DblClick();
    ASSERT_TRUE(Ricerca.Combo2.Visible());
    EXPECT_GT(Ricerca.Combo2.ListCount(), 0);  // the feed categories
    aspetta();
    // The list dropped open; the user closes it and types.
    auto* elenco = qobject_cast<QComboBox*>(renderer.widget(Ricerca.Combo2));
    ASSERT_NE(elenco, nullptr);
    elenco->hidePopup();
    aspetta();
    Ricerca.Combo2.Text("F.");
    int invio = 13;
    Ricerca.Combo2.KeyPress(invio);
    EXPECT_EQ(criteri.TextMatrix(2, 2), "F.");
    aspetta();
    EXPECT_FALSE(Ricerca.Combo2.Visible());  // gone with the focus
    Ricerca.Command1.Click();
    aspetta();

    // Every shipped forage, and only the forages.
    db::Recordset foraggi = db_alimenti.query("SELECT COUNT(*) FROM dati_class WHERE \"2\" LIKE 'F.%'");
    const int attesi = CInt(foraggi(0).numero());
    ASSERT_GT(attesi, 0);
    EXPECT_EQ(n_trovati, attesi);
    ui::Grid& g = Ricerca.Grid3;
    EXPECT_EQ(g.TextMatrix(2, 0), std::to_string(attesi));
    int colonna_categoria = 0;
    for (int c = 1; c < g.Cols(); ++c)
        if (g.TextMatrix(1, c) == "1" && g.TextMatrix(2, c) == "2") colonna_categoria = c;
    ASSERT_GT(colonna_categoria, 0);
    const int elencati = std::min(attesi, g.Rows() - 4);
    ASSERT_GT(elencati, 0);
    for (int r = 3; r < 3 + elencati; ++r) EXPECT_EQ(g.TextMatrix(r, colonna_categoria).substr(0, 2), "F.") << r;
    EXPECT_TRUE(Ricerca.Combo1.Visible() || Ricerca.Combo1.ListCount() == 0);

    // What the user sees: the window with its results, no blank button.
    QWidget* finestra = renderer.finestra(Ricerca);
    ASSERT_NE(finestra, nullptr);
    for (QAbstractButton* b : finestra->findChildren<QAbstractButton*>()) {
        auto* freccia = qobject_cast<QToolButton*>(b);
        if (!b->isVisibleTo(finestra) || (freccia && freccia->arrowType() != Qt::NoArrow)) continue;
        EXPECT_TRUE(!b->icon().isNull() || !b->text().isEmpty()) << b->objectName().toStdString();
    }
    const auto file = cartella_uscita_test() / "ricerca_foraggi.png";
    EXPECT_TRUE(finestra->grab().save(QString::fromStdString(file.string()))) << file;

    // One row, "Edita dati": the main window takes the feed.
    const int scelto = CInt(Val(g.TextMatrix(3, 0)));
    const std::string nome = g.TextMatrix(3, 1);
    g.premuto_da_utente(3, 0);
    Ricerca.Command4.Click();
    EXPECT_EQ(nrec_corrente, scelto);
    EXPECT_EQ(pos_alimento_attivo, 1);
    EXPECT_TRUE(MDIalimenti.Visible());
    feed_nelle_maschere();
    aspetta();
    EXPECT_EQ(Trim(txt_maschera[1][1].Text()), nome);

    // The masks closed, "Esci": the workspace again, the feed in its mask.
    chiudi_maschere();
    EXPECT_TRUE(Ricerca.Visible());
    Ricerca.Command2.Click();
    EXPECT_EQ(modo_lavoro, 8);
    attivazione_principale();
    aspetta();
    ASSERT_EQ(modo_lavoro, 8);
    ASSERT_EQ(n_alimenti, 1);
    EXPECT_NE(nomi_alim[1].find(nome), std::string::npos);
    bool in_maschera = false;
    for (int r = 1; r <= righe_masc; ++r) in_maschera |= lab_maschera[2][r].Caption().find(nome) != std::string::npos;
    EXPECT_TRUE(in_maschera);
    EXPECT_TRUE(boxes.finiti());
}

}  // namespace
}  // namespace mangora::test
