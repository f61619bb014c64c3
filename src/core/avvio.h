#pragma once
// The start-up sequence: from the settings file to the waiting main window.
namespace mangora {

// From every subsystem's starting state: reads the settings, completes a
// first installation, opens the requirement and feed databases, builds the
// parameter model, loads the main window and leaves the launcher in front
// of it.
void Main();

}  // namespace mangora
