/*
 * Shows the backend's dialogs from the object's properties and writes the answer back into them,
 * so that one choice becomes the next proposal. On a cancel each method returns or throws before
 * its first assignment, which leaves the earlier values in place.
 */
#include "platform/ui/dialogo_comune.h"

#include <filesystem>

#include "platform/errore.h"
#include "platform/ui/dialoghi.h"

namespace mangora::ui {

namespace {
// A cancelled dialog: error cdlCancel while CancelError is on, else nothing.
void annullato(bool errore) {
    if (errore) throw Errore(cdlCancel, "Annullato");
}
}  // namespace

void CommonDialog::Action(int azione) {
    RichiestaFile r;
    // Any number but 2 gives the open dialog.
    r.salva = azione == 2;
    r.filtro = Filter;
    r.estensione_predefinita = DefaultExt;
    r.nome_iniziale = FileName;
    const auto scelto = dialoghi().file(r);
    if (!scelto) return annullato(CancelError);
    FileName = *scelto;
    // For "dati/prova.txt" the title is "prova.txt".
    FileTitle = std::filesystem::path(*scelto).filename().string();
}

void CommonDialog::ShowColor() {
    const auto scelto = dialoghi().colore_titolato(Color, DialogTitle);
    if (!scelto) return annullato(CancelError);
    Color = *scelto;
}

void CommonDialog::ShowFont() {
    const auto scelto = dialoghi().carattere(Carattere{FontName, FontSize, FontBold, FontItalic});
    if (!scelto) return annullato(CancelError);
    FontName = scelto->nome;
    FontSize = scelto->dimensione;
    FontBold = scelto->grassetto;
    FontItalic = scelto->corsivo;
}

}  // namespace mangora::ui
