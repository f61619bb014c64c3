#pragma once
// The common dialog control: one object whose properties keep their values
// between uses, as the program's file commands expect. Showing it goes
// through the dialog backend (Qt's file dialog, or the scripted one in tests).
#include <string>

#include "platform/ui/dialoghi.h"

namespace mangora::ui {

// Error number of a dialog cancelled while CancelError is on.
inline constexpr int cdlCancel = 32755;

class CommonDialog {
public:
    std::string FileName;   // in: the name proposed; out: the full path chosen
    std::string FileTitle;  // out: the chosen name without its folder
    std::string Filter;     // "Descrizione|*.ext"
    std::string DefaultExt; // without the dot
    int FilterIndex = 0;
    int Flags = 0;
    bool CancelError = false;
    std::string DialogTitle;  // the colour dialog's title
    ColoreBGR Color = 0;      // in: the colour proposed; out: the one chosen
    std::string FontName;     // in: the font proposed; out: the one chosen
    double FontSize = 0;
    bool FontBold = false;
    bool FontItalic = false;

    // 1 the open dialog, 2 the save dialog. A cancel raises error
    // cdlCancel while CancelError is on and otherwise changes nothing.
    void Action(int azione);
    // The colour dialog and the font dialog; a cancel as Action's.
    void ShowColor();
    void ShowFont();
};

}  // namespace mangora::ui
