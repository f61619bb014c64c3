#pragma once
// The company data of the open set (name, street, locality, province in
// its one "generale" row) and the way to the active group's note.
namespace mangora {

// One input box per field, proposing the stored value. Cancel keeps it.
void Mdi_nome_azienda_click();
void Mdi_via_azienda_click();
void Mdi_localita_azienda_click();
void Mdi_provincia_azienda_click();
// "Rag.Soc.completa (nome, via..)": the four boxes in turn.
void rs_completa();
// "Note alla razione" / "Note alla formula": the notes box takes the focus.
void Note_razione();

}  // namespace mangora
