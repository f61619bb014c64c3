#include "platform/ui/qt/dialoghi_qt.h"

#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "platform/print/stampante.h"
#include "platform/ui/qt/conversioni_qt.h"

namespace mangora::ui::qt {

namespace {

QString titolo_o_programma(const std::string& t) { return t.empty() ? QStringLiteral("Mangora") : testo_qt(t); }

// A box without an escape button (Yes/No) must be answered: Esc and the
// close box do nothing.
class Box : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape && !escapeButton()) return;
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        if (escapeButton()) QMessageBox::closeEvent(e);
        else e->ignore();
    }
};

}  // namespace

namespace {

class AvanzamentoQt : public Avanzamento {
public:
    AvanzamentoQt(const std::string& testo, const std::string& titolo, int totale)
        : box_(QString::fromStdString(testo), QStringLiteral("Annulla"), 0, std::max(totale, 1),
               QApplication::activeWindow()) {
        box_.setWindowTitle(titolo_o_programma(titolo));
        box_.setWindowModality(Qt::ApplicationModal);
        box_.setMinimumDuration(0);
        box_.setAutoClose(false);
        box_.setAutoReset(false);
        box_.setValue(0);
        orologio_.start();
    }
    bool passo(int fatti) override {
        if (orologio_.elapsed() >= 100) {
            orologio_.restart();
            box_.setValue(std::min(fatti, box_.maximum()));
            QApplication::processEvents();
        }
        return !box_.wasCanceled();
    }

private:
    QProgressDialog box_;
    QElapsedTimer orologio_;
};

}  // namespace

std::unique_ptr<Avanzamento> DialoghiQt::avanzamento(const std::string& testo, const std::string& titolo, int totale) {
    return std::make_unique<AvanzamentoQt>(testo, titolo, totale);
}

void DialoghiQt::beep() { QApplication::beep(); }

int DialoghiQt::messaggio(const Messaggio& m) {
    Box box(QApplication::activeWindow());
    box.setWindowTitle(titolo_o_programma(m.titolo));
    box.setText(righe_qt(m.testo));
    box.setIcon(m.icona == Icona::esclamazione ? QMessageBox::Warning
                : m.icona == Icona::stop        ? QMessageBox::Critical
                                                : QMessageBox::NoIcon);
    QPushButton* fuga = nullptr;
    struct Pulsante {
        QMessageBox::StandardButton tipo;
        int risposta;
    };
    std::vector<Pulsante> pulsanti;
    switch (m.pulsanti) {
        case Pulsanti::ok: pulsanti = {{QMessageBox::Ok, risposta_ok}}; break;
        case Pulsanti::ok_annulla: pulsanti = {{QMessageBox::Ok, risposta_ok}, {QMessageBox::Cancel, risposta_annulla}}; break;
        case Pulsanti::si_no: pulsanti = {{QMessageBox::Yes, risposta_si}, {QMessageBox::No, risposta_no}}; break;
        case Pulsanti::si_no_annulla:
            pulsanti = {{QMessageBox::Yes, risposta_si}, {QMessageBox::No, risposta_no}, {QMessageBox::Cancel, risposta_annulla}};
            break;
    }
    std::vector<std::pair<QAbstractButton*, int>> risposte;
    for (const auto& p : pulsanti) {
        QPushButton* b = box.addButton(p.tipo);
        risposte.emplace_back(b, p.risposta);
        if (p.tipo == QMessageBox::Ok || p.tipo == QMessageBox::Cancel) fuga = b;  // Cancel comes after OK
    }
    box.setDefaultButton(static_cast<QPushButton*>(risposte.front().first));
    if (fuga) box.setEscapeButton(fuga);
    else box.setWindowFlag(Qt::WindowCloseButtonHint, false);
    box.exec();
    for (const auto& [b, r] : risposte)
        if (box.clickedButton() == b) return r;
    return fuga ? risposte.back().second : risposte.front().second;
}

std::optional<std::string> DialoghiQt::input_box(const std::string& prompt, const std::string& titolo,
                                                 const std::string& predefinito) {
    bool ok = false;
    QString t = QInputDialog::getText(QApplication::activeWindow(), titolo_o_programma(titolo), righe_qt(prompt),
                                      QLineEdit::Normal, testo_qt(predefinito), &ok);
    if (!ok) return std::nullopt;
    return t.toStdString();
}

std::optional<std::string> DialoghiQt::input_password(const std::string& prompt, const std::string& titolo) {
    bool ok = false;
    QString t = QInputDialog::getText(QApplication::activeWindow(), titolo_o_programma(titolo), righe_qt(prompt),
                                      QLineEdit::Password, QString(), &ok);
    if (!ok) return std::nullopt;
    return t.toStdString();
}

QStringList filtri_qt(const std::string& filtro) {
    QStringList parti = testo_qt(filtro).split('|');
    QStringList filtri;
    for (int i = 0; i + 1 < parti.size(); i += 2) {
        QString modelli = parti[i + 1];
        modelli.replace(';', ' ');
        filtri << parti[i].trimmed() + " (" + modelli.trimmed() + ")";
    }
    return filtri;
}

std::optional<std::string> DialoghiQt::file(const RichiestaFile& r) {
    QFileDialog d(QApplication::activeWindow(), titolo_o_programma(r.titolo), testo_qt(r.cartella_iniziale));
    d.setAcceptMode(r.salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(r.salva ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filtri = filtri_qt(r.filtro);
    if (!filtri.isEmpty()) d.setNameFilters(filtri);
    QString estensione = testo_qt(r.estensione_predefinita);
    if (estensione.startsWith('.')) estensione.remove(0, 1);
    if (!estensione.isEmpty()) d.setDefaultSuffix(estensione);
    if (!r.nome_iniziale.empty()) d.selectFile(testo_qt(r.nome_iniziale));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    return d.selectedFiles().front().toStdString();
}

std::optional<Carattere> DialoghiQt::carattere(const Carattere& iniziale) {
    bool ok = false;
    QFont f = QFontDialog::getFont(&ok, font_qt(iniziale), QApplication::activeWindow(), QStringLiteral("Carattere"));
    if (!ok) return std::nullopt;
    return Carattere{f.family().toStdString(), f.pointSizeF(), f.bold(), f.italic()};
}

std::optional<ColoreBGR> DialoghiQt::colore(ColoreBGR iniziale) { return colore_titolato(iniziale, "Colore"); }

std::optional<ColoreBGR> DialoghiQt::colore_titolato(ColoreBGR iniziale, const std::string& titolo) {
    QColor c = QColorDialog::getColor(colore_qt(iniziale), QApplication::activeWindow(), testo_qt(titolo));
    if (!c.isValid()) return std::nullopt;
    return bgr(c);
}

// The printer chosen here prints the documents that follow: a system
// printer, or the file of "print to file". The file offered is the one
// chosen before or, with no printer installed, the one a print would go to.
bool DialoghiQt::stampante() {
    QPrinter printer;
    const std::string scelta = print::stampante_scelta();
    if (!scelta.empty()) printer.setPrinterName(testo_qt(scelta));
    if (!print::file_pdf_scelto().empty() || QPrinterInfo::availablePrinterNames().isEmpty())
        printer.setOutputFileName(testo_qt(print::file_stampa_proposto()));
    QPrintDialog d(&printer, QApplication::activeWindow());
    if (d.exec() != QDialog::Accepted) return false;
    const bool su_file = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    print::imposta_file_pdf(su_file ? printer.outputFileName().toStdString() : "");
    print::imposta_stampante_scelta(su_file ? "" : printer.printerName().toStdString());
    return true;
}

}  // namespace mangora::ui::qt
