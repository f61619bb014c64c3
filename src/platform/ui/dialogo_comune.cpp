#include "platform/ui/dialogo_comune.h"

#include <filesystem>

#include "platform/errore.h"
#include "platform/ui/dialoghi.h"

namespace mangora::ui {

void CommonDialog::Action(int azione) {
    RichiestaFile r;
    r.salva = azione == 2;
    r.filtro = Filter;
    r.estensione_predefinita = DefaultExt;
    r.nome_iniziale = FileName;
    const auto scelto = dialoghi().file(r);
    if (!scelto) {
        if (CancelError) throw Errore(cdlCancel, "Annullato");
        return;
    }
    FileName = *scelto;
    FileTitle = std::filesystem::path(*scelto).filename().string();
}

}  // namespace mangora::ui
