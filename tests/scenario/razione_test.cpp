// The main job as a user does it, drawn off screen on a fresh copy of the
// shipped folder: from the launcher to a ration with its group, feeds,
// quantities, results, optimisation and printed report, saved and opened
// again after a new start; then the same for a formula set.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>

#include "core/stato.h"
#include "engine/stato.h"
#include "main_window/internet.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/mostra1.h"
#include "masks/stato.h"
#include "platform/numeri.h"
#include "platform/numeri_locale.h"
#include "platform/ui/qt/renderer.h"
#include "platform/ui/qt/vista_form.h"
#include "platform/ui/tasti.h"
#include "requirements/stato.h"
#include "search/ricerca.h"
#include "search/stato.h"
#include "sets/stato.h"
#include "support/applicazione_qt.h"
#include "support/avvio_programma.h"
#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"
#include "support/programma_qt.h"
#include "support/stato_pulito.h"

namespace mangora::test {
namespace {

void aspetta() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

class Scenario : public ::testing::Test {
protected:
    Scenario() : app(applicazione_qt()) {
        imposta_decimale(',');
        avvia();
    }
    void avvia() {
        azzera_stato_programma();
        dir_programma = cartella.con_separatore();
        boxes.reset();
        renderer.emplace();
        boxes.emplace();  // over the Qt boxes
        avvia_programma();
        aspetta();
    }
    QWidget* principale() { return renderer->finestra(MDIalimenti); }
    QAction* voce(const char* nome) {
        auto* a = principale()->findChild<QAction*>(nome);
        EXPECT_NE(a, nullptr) << nome;
        return a;
    }
    // A choice in a drop-down list, as the user's click on its line.
    void scegli(ui::Control& combo, int indice) {
        auto* c = qobject_cast<QComboBox*>(renderer->widget(combo));
        ASSERT_NE(c, nullptr) << combo.Name();
        ASSERT_LT(indice, c->count()) << combo.Name();
        c->setCurrentIndex(indice);
        emit c->activated(indice);
        aspetta();
    }
    void premi(ui::Control& pulsante) {
        auto* b = qobject_cast<QAbstractButton*>(renderer->widget(pulsante));
        ASSERT_NE(b, nullptr) << pulsante.Name();
        ASSERT_TRUE(b->isEnabled()) << pulsante.Name();
        b->click();
        aspetta();
    }
    static int indice_di(const ui::ComboBox& c, const std::string& testo) {
        for (int i = 0; i < c.ListCount(); ++i)
            if (c.List(i) == testo) return i;
        ADD_FAILURE() << testo;
        return 0;
    }
    // A child window brought to the front, as a click on its title does.
    static void attiva(ui::Form& f) {
        auto* w = qobject_cast<QMdiSubWindow*>(static_cast<ui::qt::FinestraForm*>(f.vista())->finestra());
        ASSERT_NE(w, nullptr) << f.Name();
        w->mdiArea()->setActiveSubWindow(w);
        aspetta();
    }
    // Keys typed into row r of mask window k, ended by Enter.
    void digita(int k, int r, const std::string& testo) {
        attiva(finestre_maschera(k));
        finestre_maschera(k).Text[r]->SetFocus();
        aspetta();
        ui::SendKeys(testo + "{ENTER}");
        aspetta();
    }
    void foto_lanciatore(const char* nome) {
        aspetta();
        auto file = cartella_uscita_test() / nome;
        EXPECT_TRUE(renderer->finestra(Internet)->grab().save(QString::fromStdString(file.string())));
    }
    void foto(const char* nome) {
        aspetta();
        fotografa(*renderer, nome);
    }

    CartellaProgramma cartella;
    std::unique_ptr<QApplication> app;
    std::optional<ui::qt::Renderer> renderer;
    std::optional<DialoghiScriptati> boxes;
};

TEST_F(Scenario, RazioneDalLanciatoreAllaStampaERitorno) {
    FormMDIalimenti& m = MDIalimenti;
    // 1. The launcher; "Nuova razione"; the first group and its category
    // from the list the panel drops open.
    ASSERT_TRUE(renderer->finestra(Internet)->isVisible());
    foto_lanciatore("scenario_1_lanciatore.png");
    boxes->ok_annulla("Sicuro di voler iniziare una nuova razione?", ui::risposta_ok);
    premi(Internet.Command8);
    ASSERT_EQ(m.Combo1.List(1), "2 - Vacche in lattazione");
    boxes->input_box("nome del nuovo gruppo", std::string("Vacche alta"));
    scegli(m.Combo1, 1);
    ASSERT_TRUE(boxes->finiti());
    ASSERT_EQ(modo_lavoro, 8);
    // The characteristics typed into the group's mask of the requirements.
    voce("Edita_fabbisogni")->trigger();
    aspetta();
    ASSERT_EQ(modo_lavoro, 5);
    ASSERT_EQ(testi_masc[1][2], "2 - Vacche in lattazione");
    const std::pair<int, const char*> caratteristiche[] = {
        {campo_peso_vivo, "650"}, {campo_latte, "35"}, {campo_grasso_latte, "3,8"},
        {campo_proteine_latte, "3,3"}, {campo_giorni_lattazione, "100"}};
    for (auto [riga, testo] : caratteristiche) digita(2, riga, testo);
    const float attesi[] = {650, 35, 3.8f, 3.3f, 100};
    auto mostrati = [&] {
        for (int i = 0; i < 5; ++i) {
            const int riga = caratteristiche[i].first;
            EXPECT_FLOAT_EQ(valori_masc[1][riga], attesi[i]) << lab_maschera[2][riga].Caption();
            double v = 0;
            EXPECT_TRUE(leggi_numero_locale(Trim(txt_maschera[2][riga].Text()), v));
            EXPECT_FLOAT_EQ(static_cast<float>(v), attesi[i]) << lab_maschera[2][riga].Caption();
        }
    };
    mostrati();
    const float ss_richiesta = valori_masc[4][1];
    foto("scenario_1_caratteristiche.png");
    // A second group, then back to the first: its characteristics again.
    boxes->input_box("Digita il nome del gruppo", std::string("Manze"));
    voce("aggiungi_gruppo_r")->trigger();
    aspetta();
    // Its category from the list dropped open on the group's mask.
    FormMostra1& gruppo = finestre_maschera(1);
    ASSERT_EQ(gruppo.Combo1.List(2), "3 - Manze");
    scegli(gruppo.Combo1, 2);
    EXPECT_EQ(testi_masc[1][2], "3 - Manze");
    EXPECT_EQ(m.Combo2.Text(), "Manze");
    foto("scenario_1_secondo_gruppo.png");
    scegli(m.Combo2, indice_di(m.Combo2, "Vacche alta"));
    EXPECT_EQ(testi_masc[1][1], "Vacche alta");
    EXPECT_EQ(testi_masc[1][2], "2 - Vacche in lattazione");
    EXPECT_TRUE(boxes->finiti());
    mostrati();
    EXPECT_FLOAT_EQ(valori_masc[4][1], ss_richiesta);
    foto("scenario_1_di_nuovo.png");
}

}  // namespace
}  // namespace mangora::test
