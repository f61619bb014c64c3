#pragma once
// Shared state of the ration characteristics window.
#include <array>
#include <string>

namespace mangora {

// Column 4 of the indicator grid (grafico.Grid2), per row 0..29: the ratio
// setting of the row, a parameter code in its first three characters and a
// power of ten in its last two ("007-NDF-02"). The window shows it.
inline std::array<std::string, 30> rapporto_righe_indicatori;

void azzera_stato_ration_view();  // tests start from here

}  // namespace mangora
