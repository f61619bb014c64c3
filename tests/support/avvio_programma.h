#pragma once
// The program's start-up (`Main`) on the test's program folder, with one
// printer font family known, so that the check of the printer's fonts
// finds what it looks for on any machine; and the first steps a user takes
// after it.

#include <initializer_list>

namespace mangora::test {

class DialoghiScriptati;

void avvia_programma();
// A new ration set through its command, its first group "Vacche" with the
// first category: the ration workspace opens.
void nuovo_set_con_gruppo(DialoghiScriptati& d);
// Shipped feeds (by record number) into the open set's ration, then the
// ration workspace again with them in the ration mask.
void alimenti_spediti_in_razione(std::initializer_list<int> nrec);
// Kilograms typed into the rows of the ration mask from the first, each
// stored as the user's typing stores it.
void digita_quantita(std::initializer_list<const char*> kg);
// The same into the row whose label names the feed, found by its code
// ("MAIS-IN"): {code, kg}, in any order.
struct QuantitaAlimento {
    const char* codice;
    const char* kg;
};
void digita_quantita(std::initializer_list<QuantitaAlimento> kg);

}  // namespace mangora::test
