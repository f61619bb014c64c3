// Reads and writes the display settings of the mask engine (masks) and of
// the characteristics window (ration_view), the printer font of the
// settings (core) and the print layer; shows the main window's common
// dialog.
#include "main_window/impostazioni_video.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/avvisi.h"
#include "core/impostazioni.h"
#include "core/stato.h"
#include "main_window/mdi_alimenti.h"
#include "masks/colori.h"
#include "masks/mostra1.h"
#include "masks/righe.h"
#include "masks/stato.h"
#include "platform/numeri.h"
#include "platform/numeri_locale.h"
#include "platform/print/caratteri_stampante.h"
#include "platform/ui/dialoghi.h"
#include "platform/ui/dialogo_comune.h"
#include "ration_view/disposizione.h"
#include "ration_view/stato.h"
#include "sets/stato.h"

namespace mangora {

namespace {

// One whole number in an input box showing the current value. An empty
// answer (Cancel too) keeps the value; an answer whose leading number lies
// outside the bounds is asked again; one that only begins with a number
// keeps the value too.
std::optional<int> chiedi_intero(const std::string& prompt, const std::string& titolo, double attuale, int minimo,
                                 int massimo) {
    for (;;) {
        const std::string risposta = ui::InputBox(prompt, titolo, testo_numero(attuale));
        if (risposta.empty()) return std::nullopt;
        const double iniziale = Int(Val(risposta));
        if (iniziale < minimo || iniziale > massimo) continue;
        double v = 0;
        if (!leggi_numero_digitato(risposta, v)) return std::nullopt;
        return static_cast<int>(std::clamp(Int(v), static_cast<double>(minimo), static_cast<double>(massimo)));
    }
}

// A font size of kind 1..4, asked and applied.
void chiedi_font(int kind, const char* titolo, double attuale) {
    if (const auto v = chiedi_intero("Min=8 Max=20", titolo, attuale, 8, 20)) {
        font_masc[kind] = *v * 100.0;
        Setta_font(kind);
    }
}

// Row heights again for the row counts, from the main window's free height.
void righe_dalla_finestra() {
    const FormMDIalimenti& m = MDIalimenti;
    setta_n_righe(m.Height(), m.Picture1.Height(), m.Picture2.Height());
}

// A common dialog of the main window shown by `mostra`: false after a
// Cancel; another failure goes on to the caller's error box. Either way
// errore_dialogo keeps its number.
template <class F>
bool dialogo_confermato(F mostra) {
    try {
        mostra();
        return true;
    } catch (const Errore& e) {
        errore_dialogo = e.numero();
        if (e.numero() != ui::cdlCancel) throw;
        return false;
    }
}

}  // namespace

void font_maschere_Click() {
    chiedi_font(1, "Setta Font NOMI maschere alimenti e fabbisogni", lab_maschera[1][1].FontSize());
    chiedi_font(2, "Setta Font NOMI maschera razione", lab_grafico[1].FontSize());
    salva_colori();
}

void font_maschere_numeri_Click() {
    chiedi_font(3, "Setta Font NUMERI maschere alimenti e fabbisogni", txt_maschera[2][1].FontSize());
    chiedi_font(4, "Setta Font NUMERI maschera razione", txt_grafico[1].FontSize());
    salva_colori();
}

void righe_maschere_Click() {
    if (const auto v = chiedi_intero("Min=2 Max=30", "Setta N. righe nelle maschere alimenti e fabbisogni", righe_masc,
                                     2, 30)) {
        righe_masc = static_cast<std::int16_t>(*v);
        righe_dalla_finestra();
        setta_righe_alimenti();
    }
    if (const auto v = chiedi_intero("Min=2 Max=30", "Setta N. righe nelle output razione", righe_razione, 2, 30)) {
        righe_razione = static_cast<std::int16_t>(*v);
        righe_dalla_finestra();
        setta_righe_razione();
    }
    salva_colori();
}

void Passo_di_scorrimento_Click() {
    if (const auto v = chiedi_intero("Min=1 Max=" + testo_numero(righe_masc),
                                     "Setta righe di scorrimento nelle maschere alimenti e fabbisogni", passo_masc, 1,
                                     righe_masc))
        passo_masc = *v;
    if (const auto v = chiedi_intero("Min=1 Max=" + testo_numero(righe_razione),
                                     "Setta righe di scorrimento nelle maschere di output razione", passo_razione, 1,
                                     righe_razione))
        passo_razione = *v;
    salva_colori();
}

void Font_stampa_Click() {
    proteggi("mdi_font_stampa_click", [] {
        ui::CommonDialog& d = MDIalimenti.CMDialog1;
        d.Flags = 2;  // the printer's fonts
        d.CancelError = true;
        d.FontName = font_stampa_nome;
        d.FontSize = Val(font_stampa_dim);
        if (!dialogo_confermato([&d] { d.ShowFont(); })) return;
        // The dialog offers the system's fonts: one the printer lacks is
        // refused, the font in use stays.
        const auto famiglie = print::famiglie_caratteri_stampante();
        if (std::find(famiglie.begin(), famiglie.end(), d.FontName) == famiglie.end()) {
            avviso("Font " + d.FontName + " non utilizzabile per questa stampante. Resta " + font_stampa_nome + ".",
                   "Font di stampa");
            return;
        }
        print::nome_carattere_stampante = font_stampa_nome = d.FontName;
        print::dimensione_carattere_stampante = static_cast<float>(d.FontSize);
        font_stampa_dim = testo_numero(d.FontSize);
        salvaset();
    });
}

void Chiedi_colore(int slot) {
    proteggi("Chiedi_colore", [slot] {
        if (slot < 1 || slot > 30) throw Errore(err::indice_fuori_intervallo, "Colore " + std::to_string(slot));
        ui::CommonDialog& d = MDIalimenti.CMDialog1;
        d.Flags = 3;  // start on the slot's colour, custom colours open
        d.CancelError = true;
        d.DialogTitle = "Sfondo";
        d.Color = colori_sfondo[slot];
        if (dialogo_confermato([&d] { d.ShowColor(); })) {
            colori_sfondo[slot] = d.Color;
            d.DialogTitle = "Carattere";
            d.Color = colori_carattere[slot];
            if (dialogo_confermato([&d] { d.ShowColor(); })) colori_carattere[slot] = d.Color;
        }
        salva_colori();
        setta_colori();
    });
}

void Parametri_maschere_testo_Click() {
    const char* const righe[] = {"per i parametri di classificazione per gli alimenti",
                                 "per i parametri di Input per gli alimenti", "per i parametri Puri per gli alimenti",
                                 "per i parametri calcolati per gli alimenti",
                                 "per i parametri di output ella razione"};
    for (int slot = 7; slot <= 11; ++slot) {
        avviso(std::string("Verranno chiesti sequenzialmente i colori dello sfondo e di primo piano\r") +
                   righe[slot - 7],
               "Messaggio");
        Chiedi_colore(slot);
    }
}

}  // namespace mangora
