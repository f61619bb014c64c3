#pragma once

namespace mangora {

// Installs the calls that a subsystem makes into a higher one (the hooks of
// the folders' stato.h), so that each folder includes only its own and lower
// ones. Start-up runs it once; a test that wants the whole program's wiring
// runs it after its reset.
void collega_sottosistemi();

}  // namespace mangora
