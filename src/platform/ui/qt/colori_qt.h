#pragma once
// Conversions between the forms' stored values and Qt's: colours in the
// stored 0x00BBGGRR form (or a system colour), fonts, twips and pixels.
#include <QColor>
#include <QFont>

#include "platform/ui/dialoghi.h"

namespace mangora::ui::qt {

QColor colore_qt(ColoreBGR c);
ColoreBGR bgr(const QColor& c);
QFont font_qt(const Carattere& c);
// Twips to pixels at the screen's logical resolution, and back.
int px(float twips);
float twips(int pixel);

}  // namespace mangora::ui::qt
