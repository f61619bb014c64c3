#pragma once
// The tool strip of the main window per family of working modes: which
// toggles and tool buttons show, their pictures from the program folder,
// tool tips and hover texts, and the close and abandon captions.
namespace mangora {

enum class BarraStrumenti { add_alim, edit_alim, fabb, razione, db, config };

// picture2_add_alim, picture2_edit_alim, picture2_fabb, picture2_razione,
// picture2db, picture2_config: the strip dressed for the family given.
void picture2(BarraStrumenti b);

}  // namespace mangora
