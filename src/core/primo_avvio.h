#pragma once
// Completion of a fresh installation, run at start-up while the marker
// "ord_par.cop" is missing from the program folder.
namespace mangora {

// Creates the working folders "DataBase", "Razioni" and "Formule", moves the
// shipped feed database into "DataBase", sets the default paths of the
// settings and writes the marker "ord_par.cop". A failing step asks whether
// to try it again.
void Copia_file_bmp();

}  // namespace mangora
