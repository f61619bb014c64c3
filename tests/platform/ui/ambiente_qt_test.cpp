// What the renderer sets up around the forms: Qt's own texts in Italian,
// a program that ends only through End, the mouse pointer, keystrokes sent
// to the program's controls.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableWidget>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <string>
#include <tuple>
#include <vector>

#include "platform/ui/controlli.h"
#include "platform/ui/elenchi.h"
#include "platform/ui/griglia.h"
#include "platform/ui/tasti.h"
#include "platform/ui/form.h"
#include "platform/ui/qt/renderer.h"
#include "qt_prova.h"

namespace mangora::ui {
namespace {

class FormProva : public Form {
public:
    FormProva() : Form("prova") {
        Move(0, 0, 6000, 4000);
        for (auto [c, nome, y, t] : {std::tuple<Control*, const char*, float, int>{&Text1, "Text1", 0, 0},
                                     {&Text2, "Text2", 400, 1}, {&Combo1, "Combo1", 800, 2}, {&Grid1, "Grid1", 1200, 3}}) {
            aggiungi(*c, nome);
            c->Top(y);
            c->TabIndex(t);
        }
        for (const char* v : {"Essenza", "Famiglia"}) Combo1.AddItem(v);
        Grid1.Rows(5);
        Grid1.Cols(3);
        Text2.GotFocus = [this] { eventi.push_back("Text2_GotFocus"); };
        Grid1.RowColChange = [this] { eventi.push_back("Grid1_RowColChange " + std::to_string(Grid1.Row())); };
    }
    TextBox Text1, Text2;
    ComboBox Combo1;
    Grid Grid1;
    std::vector<std::string> eventi;
};

TEST(AmbienteQt, ITestiDiQtSonoInItaliano) {
    Applicazione a;
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_it.qm"))
        GTEST_SKIP() << "traduzioni italiane di Qt non installate (qt6-translations-l10n)";
    qt::Renderer r;
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Sì");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annulla");
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove('&'), "No");
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove('&'), "Sì");
}

// With every window hidden, a box that closes leaves the program running:
// it ends at End.
TEST(AmbienteQt, IlProgrammaFinisceSoloConEnd) {
    FormProva f;
    Applicazione a;
    qt::Renderer r;
    f.Show();
    bool dopo_il_box = false;
    QTimer::singleShot(0, [&] {
        qt::Renderer::esegui([&] {
            f.Hide();
            QTimer::singleShot(0, [] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                box->button(QMessageBox::Ok)->click();
            });
            dialoghi().messaggio({"Errore nella sub Main", "Errore", Pulsanti::ok, Icona::esclamazione});
            QTimer::singleShot(20, [&] {
                dopo_il_box = true;
                qt::Renderer::esegui([] { End(); });
            });
        });
    });
    EXPECT_EQ(a.app.exec(), 0);
    EXPECT_TRUE(dopo_il_box);
    EXPECT_TRUE(qt::Renderer::finito());
}

// The keys reach the focused control after the handler that sent them,
// each through the same events as the user's keys.
TEST(AmbienteQt, ITastiInviatiArrivanoAlControlloColFocus) {
    FormProva f;
    Applicazione a;
    qt::Renderer r;
    f.Show();
    QApplication::processEvents();
    f.Text1.SetFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), r.widget(f.Text1));

    SendKeys("{TAB}");
    EXPECT_EQ(QApplication::focusWidget(), r.widget(f.Text1));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), r.widget(f.Text2));
    EXPECT_EQ(f.eventi, (std::vector<std::string>{"Text2_GotFocus"}));

    f.Text2.Text("12,5");
    f.Text2.SelStart(2);
    SendKeys("{HOME}+{END}");
    QApplication::processEvents();
    EXPECT_EQ(f.Text2.SelStart(), 0);
    EXPECT_EQ(f.Text2.SelLength(), 4);

    f.Combo1.SetFocus();
    SendKeys("{F4}");
    QApplication::processEvents();
    auto* combo = qobject_cast<QComboBox*>(r.widget(f.Combo1));
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->view()->isVisible());
    combo->hidePopup();

    f.Grid1.SetFocus();
    f.eventi.clear();
    SendKeys("{DOWN}");
    QApplication::processEvents();
    EXPECT_EQ(f.eventi, (std::vector<std::string>{"Grid1_RowColChange 2"}));
}

TEST(AmbienteQt, LaClessidraSuTutteLeFinestre) {
    Applicazione a;
    qt::Renderer r;
    Screen.MousePointer(vbHourglass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    Screen.MousePointer(vbHourglass);
    Screen.MousePointer(vbDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace mangora::ui
