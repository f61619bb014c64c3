#pragma once
// Every subsystem's shared state as a fresh process has it: the fixtures'
// starting point, so that no test inherits another's globals when a whole
// test binary runs in one process.

namespace mangora::test {

void azzera_stato_programma();

}  // namespace mangora::test
