#pragma once
// Every subsystem's shared state as the program starts: the designed size
// of its grids and forms, the first values, no hook wired. The start-up
// runs it first, so that tests, which run the same to begin each from a
// fresh start, begin where a user's program begins.
namespace mangora {

void azzera_stato_programma();

}  // namespace mangora
