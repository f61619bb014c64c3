#pragma once
// A tiny writer of old binary .xls files (BIFF8 in an OLE2 compound file),
// enough to make test fixtures: one worksheet of numbers and texts.
#include <map>
#include <string>
#include <utility>
#include <variant>

namespace mangora::test {

// Cells by (row, column), counted from 1.
using CelleXls = std::map<std::pair<int, int>, std::variant<double, std::string>>;

void scrivi_xls(const std::string& percorso, const std::string& nome_foglio, const CelleXls& celle);

}  // namespace mangora::test
