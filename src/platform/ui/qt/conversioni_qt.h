#pragma once
// Conversions between the forms' stored values and Qt's: colours in the
// stored 0x00BBGGRR form (or a system colour), fonts, twips and pixels,
// texts, keys.
#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "platform/ui/dialoghi.h"

namespace mangora::ui::qt {

QColor colore_qt(ColoreBGR c);
ColoreBGR bgr(const QColor& c);
QFont font_qt(const Carattere& c);
// Twips to pixels at the screen's logical resolution, and back.
int px(float twips);
float twips(int pixel);
// The platform's code of a Qt key (0 for keys the program never tells
// apart), and back; shift states both ways (1 Shift, 2 Ctrl, 4 Alt).
int codice_tasto(int tasto_qt);
int tasto_qt(int codice);
int stato_maiuscole(Qt::KeyboardModifiers m);
Qt::KeyboardModifiers modificatori_qt(int maiuscole);
QString testo_qt(const std::string& s);
// The program's lines are joined by a carriage return alone.
QString righe_qt(const std::string& s);

}  // namespace mangora::ui::qt
