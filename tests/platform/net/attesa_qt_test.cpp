// A transfer in the program: while it runs a modal box stands over the
// windows; Esc, its close box and its "Annulla" stop the transfer, and the
// box goes as soon as the transfer has ended with its outcome.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "platform/net/net.h"
#include "support/applicazione_qt.h"
#include "support/cartella_programma.h"
#include "support/server_locali.h"

namespace mangora {
namespace {

TEST(AttesaQt, UnaScatolaModaleRestaFinoAllaFineDelTrasferimento) {
    auto app = test::applicazione_qt();
    QWidget finestra;
    finestra.resize(640, 480);
    finestra.show();
    net::imposta_tempi({1, 1, 1});
    test::ServerMuto muto;

    QWidget* vista = nullptr;
    bool modale = false;
    QString testo;
    QTimer::singleShot(300, [&] {
        vista = QApplication::activeModalWidget();
        if (!vista) return;
        modale = vista->isModal() && vista->isVisible();
        if (auto* l = vista->findChild<QLabel*>()) testo = l->text();
        vista->grab().save(QString::fromStdString((test::cartella_uscita_test() / "attesa_internet.png").string()));
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(vista, &esc);
        vista->close();
        modale = modale && vista->isVisible();  // Esc asks the transfer to stop; the box stays until it has
    });
    net::Esito e = net::scarica_http("http://127.0.0.1:" + std::to_string(muto.porta()) + "/x", "");
    net::imposta_tempi({});

    ASSERT_NE(vista, nullptr);
    EXPECT_TRUE(modale);
    EXPECT_EQ(testo.toStdString(), "Collegamento Internet in corso, attendere...");
    EXPECT_FALSE(e.riuscito);
    EXPECT_TRUE(e.annullato);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// "Annulla" on the box stops a download that drips and an upload whose
// server never answers, long before any limit of time; the download leaves
// nothing behind.
TEST(AttesaQt, AnnullaFermaIlTrasferimento) {
    auto app = test::applicazione_qt();
    QWidget finestra;
    finestra.show();
    test::ServerGocciola gocciola;
    test::ServerMuto muto;
    test::CartellaTemporanea locale;
    const std::string dest = (locale.percorso() / "ricevuto").string();
    const std::string file = (locale.percorso() / "Analisi.mdb").string();
    std::ofstream(file) << "dati";
    const std::function<net::Esito()> trasferimenti[] = {
        [&] { return net::scarica_http(gocciola.indirizzo() + "/DB.MDB", dest); },
        [&] { return net::carica_ftp({"127.0.0.1:" + std::to_string(muto.porta()), "u", "p"}, {"Mangora"}, file, "x"); },
    };
    for (const auto& trasferimento : trasferimenti) {
        bool premuto = false;
        QTimer::singleShot(500, [&] {
            QWidget* vista = QApplication::activeModalWidget();
            if (!vista) return;
            for (auto* b : vista->findChildren<QPushButton*>())
                if (b->text() == "Annulla") {
                    b->click();
                    premuto = true;
                }
        });
        const auto inizio = std::chrono::steady_clock::now();
        net::Esito e = trasferimento();
        EXPECT_TRUE(premuto);
        EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::seconds(10));
        EXPECT_FALSE(e.riuscito);
        EXPECT_TRUE(e.annullato);
        EXPECT_FALSE(std::filesystem::exists(dest));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

}  // namespace
}  // namespace mangora
