// What the renderer sets up around the forms: Qt's own texts in Italian,
// a program that ends only through End.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/ui/controlli.h"
#include "platform/ui/form.h"
#include "platform/ui/qt/renderer.h"
#include "qt_prova.h"

namespace mangora::ui {
namespace {

class FormProva : public Form {
public:
    FormProva() : Form("prova") { aggiungi(Text1, "Text1"); }
    TextBox Text1;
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

}  // namespace
}  // namespace mangora::ui
