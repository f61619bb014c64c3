#pragma once
// Technician and school profiles of the active species: each profile owns
// its rows, by "nome", in the order, factor and limits tables of the
// species in the feed database.
#include <string>

namespace mangora {

// Creates the rows of a new profile named `tecnico_attivo`: a copy of
// profile 1's order and factor rows, and ten empty category limits rows.
bool Addiz_tecnic();
// Deletes every row of profile `nome` and configures the species again.
void elimina_tecnico(const std::string& nome);
// Gives every listed profile the rows that the fullest profile has.
void verifica_tecnici();

// The commands of the menu "Tecnico/Scuola".
void Mdi_Aggiungi_tecnic_Click();
void Cambia_nome_tecnico_attivo_click();

}  // namespace mangora
