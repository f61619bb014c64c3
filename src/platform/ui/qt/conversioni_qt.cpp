#include "platform/ui/qt/conversioni_qt.h"

#include <QApplication>
#include <QPalette>
#include <cmath>
#include <utility>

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

namespace {
// The keys outside the runs of letters, digits and function keys.
constexpr std::pair<int, int> tasti[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},       {Qt::Key_Return, 13},  {Qt::Key_Enter, 13},   {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},  {Qt::Key_Alt, 18},      {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27}, {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},     {Qt::Key_Home, 36},    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},       {Qt::Key_Right, 39},    {Qt::Key_Down, 40},    {Qt::Key_Print, 44},   {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},   {Qt::Key_Help, 47},     {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145},
    {Qt::Key_Cancel, 3}};
}  // namespace

int codice_tasto(int k) {
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F16) return 112 + (k - Qt::Key_F1);
    for (auto [qt, codice] : tasti)
        if (qt == k) return codice;
    return 0;
}

int tasto_qt(int codice) {
    if (codice >= 'A' && codice <= 'Z') return Qt::Key_A + (codice - 'A');
    if (codice >= '0' && codice <= '9') return Qt::Key_0 + (codice - '0');
    if (codice >= 112 && codice <= 127) return Qt::Key_F1 + (codice - 112);
    for (auto [qt, c] : tasti)
        if (c == codice) return qt;
    return Qt::Key_unknown;
}

int stato_maiuscole(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

Qt::KeyboardModifiers modificatori_qt(int maiuscole) {
    Qt::KeyboardModifiers m;
    if (maiuscole & 1) m |= Qt::ShiftModifier;
    if (maiuscole & 2) m |= Qt::ControlModifier;
    if (maiuscole & 4) m |= Qt::AltModifier;
    return m;
}

QString testo_qt(const std::string& s) { return QString::fromStdString(s); }

QString righe_qt(const std::string& s) {
    QString t = testo_qt(s);
    t.replace("\r\n", "\n");
    t.replace('\r', '\n');
    return t;
}

}  // namespace mangora::ui::qt
