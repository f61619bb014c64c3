#pragma once
// What the imports of the two other formulation programs' files share:
// Brill exports workbooks, Format exports comma-separated text files. The
// file choice, the reading of a Format file, the conversion of a value and
// the mark of an imported value.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_testo.h"
#include "platform/sheet/foglio.h"

namespace mangora {

enum class Formulatore { brill, format };

// The open dialog for the program's file (a Brill workbook, .xlsx or .xls;
// a Format text, .txt): the chosen path, nothing when the user cancelled.
std::optional<std::string> scegli_file_formulatore(Formulatore programma);

// A line of a Format file read item by item: the `usate` items it holds
// followed by one more, read and discarded. A line short of its last item
// lends the next line's first item, and what follows shifts by one.
std::vector<std::string> voci_riga(FileTesto& file, int usate);
void salta_righe(FileTesto& file, int righe);

// The box that ends an import: "Aggiornato  " + the count + " alimenti" or
// " formule".
void avviso_aggiornati(int quanti, const std::string& cosa, const std::string& titolo);

// A Format file record by record: 8 lines of general information, then
// each record until the end of the file, which is tested after each. A
// record opens with its code and name (a line each; the name is not used),
// the count of its own information lines, skipped with the `righe_dopo`
// lines that follow them, and the count of its entries; `record` reads the
// rest of the record. A count of entries that is no whole number from 0 to
// max_voci_format stops the reading, naming the file and the line, before
// `record` runs.
inline constexpr int max_voci_format = 500;  // entries of one Format record
struct TestaFormat {
    std::string codice;
    int voci = 0;
};
void leggi_format(const std::string& percorso, int righe_dopo,
                  const std::function<void(FileTesto&, const TestaFormat&)>& record);

// A value of either program: a number cell gives its number; any other
// content the leading decimal number it spells (blanks skipped, a point as
// decimal sign: "12.5" 12.5, "7 %" 7), and 0 when it spells none.
double valore_convertito(const sheet::Valore& cella);
double valore_convertito(const std::string& testo);

// A value stored as imported: cut to three decimals, with the origin digit
// 3 in the fourth (12.3456 is stored as 12.3453); single precision, as
// valore_marcato stores the digit 1 of a value entered.
float valore_marcato_importato(float v);

}  // namespace mangora
