#pragma once
// The feed commands of the menu "Data-Base" that act through the feed
// search window: each sets the working mode that tells the window's action
// button what to do, prepares what the action needs and opens the window
// naming the active feed database and the purpose.

namespace mangora {

// "Duplica alimento" (mode 2, modo_formula 1) and "Edita/Correggi " (mode
// 2): the four feed masks open, then the window.
void Mdi_duplica_alimento_Click();
void Mdi_Edita_Click();
// "Elimina alimenti " (mode 4) and "Ricalcola" (mode 3): the window only.
void Mdi_Elimina_Click();
void Mdi_Ricalcola_Click();

}  // namespace mangora
