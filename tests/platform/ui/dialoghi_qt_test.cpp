#include "platform/ui/qt/dialoghi_qt.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "qt_prova.h"

namespace mangora::ui {
namespace {

struct Esito {
    int risposta;
    bool resiste_a_esc;
};

// Shows a box, presses Esc on it; a box that stays is then closed with its
// close box and, if it stays again, answered with No.
Esito premi_esc(Pulsanti pulsanti) {
    qt::DialoghiQt d;
    bool resiste = false;
    QTimer::singleShot(0, [&] {
        QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        tasto(box, Qt::Key_Escape);
        QTimer::singleShot(0, [&resiste, box] {
            if (!box || !box->isVisible()) return;
            box->close();
            if (!box->isVisible()) return;
            resiste = true;
            if (QAbstractButton* no = box->button(QMessageBox::No)) no->click();
            else box->done(0);
        });
    });
    int r = d.messaggio({"Sicuro?", "Avviso", pulsanti, Icona::nessuna});
    return {r, resiste};
}

TEST(DialoghiQt, EscRispondeOkOAnnullaMaNonChiudeSiNo) {
    Applicazione a;
    struct Caso {
        Pulsanti pulsanti;
        int risposta;
        bool resiste;
    };
    for (const Caso& c : {Caso{Pulsanti::ok, risposta_ok, false}, Caso{Pulsanti::ok_annulla, risposta_annulla, false},
                          Caso{Pulsanti::si_no_annulla, risposta_annulla, false},
                          Caso{Pulsanti::si_no, risposta_no, true}}) {
        Esito e = premi_esc(c.pulsanti);
        EXPECT_EQ(e.risposta, c.risposta) << static_cast<int>(c.pulsanti);
        EXPECT_EQ(e.resiste_a_esc, c.resiste) << static_cast<int>(c.pulsanti);
    }
}

TEST(DialoghiQt, FiltriDeiFileNellaFormaDiQt) {
    EXPECT_EQ(qt::filtri_qt("Set di razioni (*.r50)|*.r50|Fogli|*.xlsx;*.xls"),
              (QStringList{"Set di razioni (*.r50) (*.r50)", "Fogli (*.xlsx *.xls)"}));
    EXPECT_TRUE(qt::filtri_qt("").isEmpty());
}

}  // namespace
}  // namespace mangora::ui
