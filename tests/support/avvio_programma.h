#pragma once
// The program's start-up (`Main`) on the test's program folder, with one
// printer font family known, so that the check of the printer's fonts
// finds what it looks for on any machine; and the first steps a user takes
// after it.

#include <initializer_list>
#include <string>

namespace mangora::test {

class DialoghiScriptati;

void avvia_programma();
// True for the test that first starts the program in this process, and for
// it only: the program starts once in a process, as a user's does.
bool primo_avvio_del_processo(const std::string& test);
// A new ration set through its command, its first group "Vacche" with the
// first category: the ration workspace opens.
void nuovo_set_con_gruppo(DialoghiScriptati& d);
// Shipped feeds (by record number) into the open set's ration, then the
// ration workspace again with them in the ration mask.
void alimenti_spediti_in_razione(std::initializer_list<int> nrec);
// The ration mask's row whose label names the feed of this code
// ("MAIS-IN"), wherever the mask's order put it; 0 when none does.
int riga_alimento(const std::string& codice);
// Kilograms typed into the row of each feed, found by its code: {code, kg},
// in any order, each stored as the user's typing stores it.
struct QuantitaAlimento {
    const char* codice;
    const char* kg;
};
void digita_quantita(std::initializer_list<QuantitaAlimento> kg);

}  // namespace mangora::test
