// Print-field configuration and printer choice. Reads and writes the
// print-field lists through the parameter model, the column headings of
// "rap_stmp" and the print settings (core); sets the main window's list,
// tool strip and menus for working mode 61.
#include "printing/campi_stampa.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/avvisi.h"
#include "core/impostazioni.h"
#include "core/stato.h"
#include "engine/stato.h"
#include "main_window/barra_strumenti.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/menu_modi.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "parameters/liste_stampa.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "platform/print/stampante.h"
#include "platform/ui/dialoghi.h"
#include "printing/intestazione.h"

namespace mangora {

namespace {

constexpr int codici_offerti = 12;

// The list item of column code `codice` under the order key `chiave`.
std::string voce(int chiave, int codice) {
    if (codice < 1 || codice > 20)
        throw Errore(err::indice_fuori_intervallo,
                     "Campo di stampa " + std::to_string(codice) + " non previsto: i campi vanno da 1 a 20.");
    char testo_chiave[8];
    std::snprintf(testo_chiave, sizeof testo_chiave, "%03d", chiave);
    const auto k = static_cast<std::size_t>(codice);
    return std::string(testo_chiave) + " " + rapporti_num[k] + "  " + rapporti_den[k] + "   " + std::to_string(codice);
}

}  // namespace

void imposta_campi_stampa() {
    proteggi("imposta_campi_stampa", [] {
        FormMDIalimenti& m = MDIalimenti;
        modo_lavoro = 61;
        masc_attiva = 1;
        m.Combo2.Clear();
        const auto primo = campi_stampa.begin() + 1, ultimo = primo + n_campi_stampa;
        for (int j = 1; j <= n_campi_stampa; ++j) m.Combo2.AddItem(voce(5 * j, campi_stampa[static_cast<std::size_t>(j)]));
        for (int k = 1; k <= codici_offerti; ++k)
            if (std::find(primo, ultimo, k) == ultimo && !rapporti_num[static_cast<std::size_t>(k)].empty())
                m.Combo2.AddItem(voce(999, k));
        Chiama_rap_stampa();
        picture2_config();
        m.Picture2.Enabled(true);
        disattiva_menu();
    });
}

void Mdi_imposta_campi_stampa_Click(int miscela, int tipo) {
    MDIalimenti.Combo3.Enabled(false);
    MDIalimenti.Combo4.Enabled(false);
    modo_formula = 0;
    mix_in_modifica = static_cast<std::int16_t>(miscela);
    chiama_rap_stmp(tipo);
    tot_kg_tq_mix = tipo;
    imposta_campi_stampa();
}

void Mdi_Imposta_stampante_Click() {
    destinazione_stampa();  // the dialog offers the file a print would go to
    ui::dialoghi().stampante();
    font_stampa_nome = print::Printer.FontName();
    font_stampa_dim = testo_numero(print::Printer.FontSize());
    print::Printer.EndDoc();
    font_stampa();
}

}  // namespace mangora
