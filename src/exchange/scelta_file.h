#pragma once
// File choice on the main window's common dialog MDIalimenti.CMDialog1: the
// caller sets FileName, Filter and DefaultExt, calls, ends quietly when
// `errore_dialogo` is 32755 and otherwise reads FileName and FileTitle.
namespace mangora {

// 1 the open dialog, 2 the save dialog (which asks before an existing file
// is chosen). A name without the "." + DefaultExt ending is refused with
// "File con estensione non corretta" and the dialog shown again; an empty
// DefaultExt accepts any name.
void chiedi_nome_file(int modo);
// The open dialog of an existing file, with the same extension check.
void richiama();

}  // namespace mangora
