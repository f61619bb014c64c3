#pragma once
// The common dialog control: one object whose properties keep their values
// between uses, as the program's file commands expect. Showing it goes
// through the dialog backend (Qt's file dialog, or the scripted one in tests).
#include <string>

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

    // 1 the open dialog, 2 the save dialog. A cancel raises error
    // cdlCancel while CancelError is on and otherwise changes nothing.
    void Action(int azione);
};

}  // namespace mangora::ui
