#include "platform/ui/qt/conversioni_qt.h"

#include <QApplication>
#include <QPalette>
#include <cmath>

#include "platform/ui/ambiente.h"
#include "platform/ui/controllo.h"

namespace mangora::ui::qt {

QColor colore_qt(ColoreBGR c) {
    if (!colore::di_sistema(c)) return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    const QPalette p = QApplication::palette();
    switch (c) {
        case colore::finestra: return p.color(QPalette::Base);
        case colore::testo_finestra: return p.color(QPalette::Text);
        case colore::area_applicazione: return p.color(QPalette::Dark);
        case colore::testo_pulsante: return p.color(QPalette::ButtonText);
        default: return p.color(QPalette::Button);
    }
}

ColoreBGR bgr(const QColor& c) { return colore::rgb(c.red(), c.green(), c.blue()); }

QFont font_qt(const Carattere& c) {
    QFont f = QApplication::font();
    // The old bitmap font of the designs has no match here: the system's
    // own sans-serif face stands for it.
    if (!c.nome.empty() && c.nome != "MS Sans Serif") f.setFamily(QString::fromStdString(c.nome));
    if (c.dimensione > 0) f.setPointSizeF(c.dimensione);
    f.setBold(c.grassetto);
    f.setItalic(c.corsivo);
    return f;
}

int px(float t) { return static_cast<int>(std::lround(t / Screen.TwipsPerPixelX())); }
float twips(int p) { return p * Screen.TwipsPerPixelX(); }

QString testo_qt(const std::string& s) { return QString::fromStdString(s); }

QString righe_qt(const std::string& s) {
    QString t = testo_qt(s);
    t.replace("\r\n", "\n");
    t.replace('\r', '\n');
    return t;
}

}  // namespace mangora::ui::qt
