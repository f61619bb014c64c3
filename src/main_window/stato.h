#pragma once
// Shared state of the main window and its working modes.

namespace mangora {

// The working mode: 0 none, 1 new database feed, 2 editing a database feed,
// 5 groups and requirements, 6 adding database feeds to the set, 7 editing
// the set's feeds, 8 ration or formula workspace, ...
inline int modo_lavoro = 0;
// 0 a ration set, 1 a formula set (in mode 2: a database feed being duplicated).
inline int modo_formula = 0;

void azzera_stato_main_window();  // tests start from here

}  // namespace mangora
