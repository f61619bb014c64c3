#pragma once
// Inside the layer: runs a transfer off the user-interface thread while a
// modal box tells the user to wait.
#include <atomic>
#include <functional>

namespace mangora::net {

// With a window system, `lavoro` runs on a thread of its own while a modal
// box stays up: the windows keep drawing, take no input, and no command of
// the program can start meanwhile. The box's "Annulla" (Esc and its close
// box too) raises the flag that `lavoro` receives; the box stays until the
// work has ended. Without one (tests, a thread other than the interface's)
// it runs here and the flag stays down. What it throws is thrown here once
// it has ended.
void esegui_in_attesa(const std::function<void(const std::atomic<bool>& annullato)>& lavoro);

}  // namespace mangora::net
