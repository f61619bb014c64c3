#pragma once
// Zip workbooks written part by part, as office suites leave them, so a
// test can damage any part: one sheet "Foglio1".
#include <map>
#include <string>

namespace mangora::test {

using PartiZip = std::map<std::string, std::string>;  // name in the archive → content

// An .xlsx as Excel leaves one (with a calculation chain) whose sheet part holds `foglio`.
PartiZip parti_xlsx(const std::string& foglio);
// An OpenDocument spreadsheet whose table holds `righe` (<table:table-row> elements).
PartiZip parti_ods(const std::string& righe);

// Writes the parts as a zip archive (deflated).
void scrivi_zip(const std::string& percorso, const PartiZip& parti);

}  // namespace mangora::test
