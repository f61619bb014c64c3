#include "platform/net/attesa.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>
#include <exception>
#include <thread>

namespace mangora::net {

namespace {

// The box ends only when the transfer does: "Annulla", Esc and the close box
// ask the transfer to stop, and say so on the box until it has.
class BoxAttesa : public QDialog {
public:
    BoxAttesa(QWidget* padre, std::atomic<bool>& annullato) : QDialog(padre), annullato_(annullato) {
        setWindowTitle(QStringLiteral("Mangora"));
        setWindowFlag(Qt::WindowCloseButtonHint, false);
        setModal(true);
        setMinimumWidth(360);
        auto* righe = new QVBoxLayout(this);
        testo_ = new QLabel(QStringLiteral("Collegamento Internet in corso, attendere..."), this);
        righe->addWidget(testo_);
        auto* barra = new QProgressBar(this);
        barra->setRange(0, 0);  // no measure of the time left: a moving bar
        barra->setTextVisible(false);
        righe->addWidget(barra);
        auto* pulsanti = new QDialogButtonBox(this);
        annulla_ = pulsanti->addButton(QStringLiteral("Annulla"), QDialogButtonBox::RejectRole);
        connect(annulla_, &QPushButton::clicked, this, [this] { annulla(); });
        righe->addWidget(pulsanti);
    }
    void reject() override { annulla(); }

protected:
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        annulla();
    }

private:
    void annulla() {
        annullato_ = true;
        annulla_->setEnabled(false);
        testo_->setText(QStringLiteral("Interruzione del collegamento in corso, attendere..."));
    }
    std::atomic<bool>& annullato_;
    QLabel* testo_;
    QPushButton* annulla_;
};

}  // namespace

void esegui_in_attesa(const std::function<void(const std::atomic<bool>& annullato)>& lavoro) {
    std::atomic<bool> annullato = false;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread()) {
        lavoro(annullato);
        return;
    }
    BoxAttesa box(QApplication::activeWindow(), annullato);
    std::exception_ptr errore;
    std::thread t([&] {
        try {
            lavoro(annullato);
        } catch (...) {
            errore = std::current_exception();
        }
        // Queued: the box's own loop takes it, even when the work ends
        // before the box is up.
        QMetaObject::invokeMethod(&box, [&box] { box.done(QDialog::Accepted); }, Qt::QueuedConnection);
    });
    box.exec();
    t.join();
    if (errore) std::rethrow_exception(errore);
}

}  // namespace mangora::net
