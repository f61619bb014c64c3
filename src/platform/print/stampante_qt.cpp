// The system's printer device: Qt's printer (the default printer of the
// system, or a PDF file) painted with QPainter. Twips become the device's
// dots at its resolution; the paper's corner is the origin.
#include <ctime>
#include <filesystem>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/errore.h"
#include "platform/print/stampante.h"

namespace mangora::print {

namespace {

constexpr int errore_stampante = 482;

std::string file_pdf;
std::string cartella_senza_stampante;
std::string scelta;

// Letters as typed: no ligatures, so a PDF's text reads (and copies) as
// printed ("fieno", not its "fi" glyph).
QFont font_stampa(const ui::Carattere& c) {
    QFont f(QString::fromStdString(c.nome));
    f.setStyleStrategy(QFont::PreferNoShaping);
    if (c.dimensione > 0) f.setPointSizeF(c.dimensione);
    f.setBold(c.grassetto);
    f.setItalic(c.corsivo);
    return f;
}

class DispositivoQt : public Dispositivo {
public:
    double larghezza_pagina() override { return twips(stampante().pageLayout().fullRectPixels(risoluzione()).width()); }
    double altezza_pagina() override { return twips(stampante().pageLayout().fullRectPixels(risoluzione()).height()); }
    double larghezza_testo(const ui::Carattere& c, const std::string& testo) override {
        return twips(QFontMetricsF(font_stampa(c), &stampante()).horizontalAdvance(QString::fromStdString(testo)));
    }
    double altezza_riga(const ui::Carattere& c) override {
        return twips(QFontMetricsF(font_stampa(c), &stampante()).lineSpacing());
    }

    void inizia_documento() override {
        stampante_.reset();
        QPrinter& s = stampante();
        if (!pittore_.begin(&s)) {
            std::string dove = s.outputFileName().isEmpty() ? s.printerName().toStdString() : s.outputFileName().toStdString();
            stampante_.reset();
            throw Errore(errore_stampante, "Impossibile stampare su " + dove);
        }
        // The default line of the printer: a hairline a user can see.
        pittore_.setPen(QPen(Qt::black, risoluzione() / 300.0));
    }
    void testo(double x, double y, const ui::Carattere& c, const std::string& testo) override {
        QFont f = font_stampa(c);
        pittore_.setFont(f);
        QFontMetricsF fm(f, &stampante());
        pittore_.drawText(QPointF(punti(x), punti(y) + fm.ascent()), QString::fromStdString(testo));
    }
    void linea(double x1, double y1, double x2, double y2) override {
        pittore_.drawLine(QPointF(punti(x1), punti(y1)), QPointF(punti(x2), punti(y2)));
    }
    void nuova_pagina() override {
        if (!stampante().newPage()) throw Errore(errore_stampante, "Nuova pagina non riuscita");
    }
    std::string fine_documento() override {
        if (pittore_.isActive()) pittore_.end();
        const std::string file = stampante_ ? stampante_->outputFileName().toStdString() : "";
        stampante_.reset();
        return file;
    }

private:
    // The printer of the next document, made as the destination now says.
    QPrinter& stampante() {
        if (stampante_) return *stampante_;
        if (!QGuiApplication::instance()) throw Errore(errore_stampante, "Stampante non disponibile");
        auto s = std::make_unique<QPrinter>(QPrinter::HighResolution);
        std::string pdf = file_pdf;
        if (pdf.empty()) {
            QPrinterInfo predefinita = QPrinterInfo::printerInfo(QString::fromStdString(scelta));
            if (scelta.empty() || predefinita.isNull()) predefinita = QPrinterInfo::defaultPrinter();
            if (!predefinita.isNull()) s->setPrinterName(predefinita.printerName());
            else if (!cartella_senza_stampante.empty()) pdf = nuovo_file_stampa(cartella_senza_stampante, std::time(nullptr));
            if (predefinita.isNull() && pdf.empty()) throw Errore(errore_stampante, "Nessuna stampante installata");
        }
        if (!pdf.empty()) {
            s->setOutputFormat(QPrinter::PdfFormat);
            s->setOutputFileName(QString::fromStdString(pdf));
            s->setPageSize(QPageSize(QPageSize::A4));
        }
        s->setPageOrientation(QPageLayout::Portrait);
        s->setFullPage(true);
        stampante_ = std::move(s);
        return *stampante_;
    }
    double risoluzione() { return stampante().resolution(); }
    double twips(double punti) { return punti * 1440.0 / risoluzione(); }
    double punti(double twips) { return twips * risoluzione() / 1440.0; }

    std::unique_ptr<QPrinter> stampante_;
    QPainter pittore_;
};

}  // namespace

std::unique_ptr<Dispositivo> dispositivo_di_sistema() { return std::make_unique<DispositivoQt>(); }

void imposta_file_pdf(const std::string& percorso) { file_pdf = percorso; }
const std::string& file_pdf_scelto() { return file_pdf; }
void imposta_cartella_senza_stampante(const std::string& cartella) { cartella_senza_stampante = cartella; }

std::string nuovo_file_stampa(const std::string& cartella, std::time_t quando) {
    std::tm t{};
    localtime_r(&quando, &t);
    char nome[32];
    std::strftime(nome, sizeof nome, "stampa-%Y%m%d-%H%M%S", &t);
    const std::filesystem::path base = std::filesystem::path(cartella) / nome;
    std::string file = base.string() + ".pdf";
    for (int n = 2; std::filesystem::exists(file); ++n) file = base.string() + "-" + std::to_string(n) + ".pdf";
    return file;
}

std::string file_stampa_proposto() {
    if (!file_pdf.empty()) return file_pdf;
    return cartella_senza_stampante.empty() ? "" : nuovo_file_stampa(cartella_senza_stampante, std::time(nullptr));
}
void imposta_stampante_scelta(const std::string& nome) { scelta = nome; }
const std::string& stampante_scelta() { return scelta; }

}  // namespace mangora::print
