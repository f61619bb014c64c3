#pragma once
// Small commands of the main window's menus that other commands also run.
#include <string>

namespace mangora {

// Whether the search window can be opened, where the commands that end in it
// go; when it cannot, the command (its menu caption) says so and must do
// nothing.
bool ricerca_disponibile(const std::string& comando);

// The search window opened to replace the active feed of the set (working
// mode 10, set by the caller), the group's quantities stored first.
void apri_ricerca_sostituzione();

}  // namespace mangora
