#pragma once
// Keystrokes the program sends to its own controls (SendKeys), written as
// the platform wrote them: characters stand for themselves, "{NAME}" is a
// key ("{TAB}", "{F4}", "{DOWN 3}" three times, "{+}" a plus sign), "~" is
// Enter, and "+", "^", "%" hold Shift, Ctrl or Alt down for the next key or
// for a group in brackets ("+{END}", "+(ab)"). They reach the control with
// the focus after the running handler is over, as queued keystrokes did.
#include <functional>
#include <string>
#include <vector>

namespace mangora::ui {

// One keystroke: a key code of the platform (as KeyDown receives it) or a
// character, and the shift state (1 Shift, 2 Ctrl, 4 Alt).
struct Tasto {
    int codice = 0;
    std::string carattere;  // UTF-8, when codice is 0
    int maiuscole = 0;
    bool operator==(const Tasto&) const = default;
};

// The keystrokes of a SendKeys text; a key name it does not know, or
// brackets that do not match, is error 5 (invalid procedure call).
std::vector<Tasto> leggi_tasti(const std::string& tasti);

// Sends the keystrokes to the program. The renderer queues them for the
// focused widget; a test installs its own receiver. Without one, sending
// keys is a logic error: nothing would ever receive them.
void SendKeys(const std::string& tasti);
using InvioTasti = std::function<void(const std::vector<Tasto>&)>;
InvioTasti imposta_invio_tasti(InvioTasti i);

}  // namespace mangora::ui
