// The heading: the print font, the top margin, the firm name in a box, the
// locality and date, the company (or the feed's origin), the set file and
// group (or two classification texts of the feed), the school and model,
// the user. Reads the settings, the set's tables "gruppi" and "generale",
// the feed masks' texts and the model switches of the characteristics window.
#include "printing/intestazione.h"

#include "core/avvisi.h"
#include "core/impostazioni.h"
#include "core/stato.h"
#include "engine/righe_set.h"
#include "engine/stato.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "platform/numeri_locale.h"
#include "platform/print/stampante.h"
#include "requirements/stato.h"
#include "sets/stato.h"

namespace mangora {

using print::Printer;

namespace {

void a_sinistra(const Pagina& p, const std::string& testo) {
    Printer.CurrentX(p.sin_pagina);
    Printer.Print(testo);
}

void nome_ditta_in_riquadro(const Pagina& p) {
    const double dimensione = Printer.FontSize();
    const double destra = p.sin_pagina + p.larg_utile;
    const double alto = Printer.CurrentY();
    stampa_riga_orizzontale(p.sin_pagina, destra);
    Printer.FontSize(16);
    Printer.CurrentX(p.sin_pagina + (p.larg_utile - Printer.TextWidth(nome_ditta)) / 2);
    Printer.Print(nome_ditta);
    Printer.FontSize(dimensione);
    stampa_riga_orizzontale(p.sin_pagina, destra);
    const double basso = Printer.CurrentY();
    stampa_linea_box(alto, basso, p.sin_pagina);
    stampa_linea_box(alto, basso, destra);
    Printer.CurrentY(basso);
}

// The company lines of the open set: a Null field drops its line.
void dati_azienda(const Pagina& p) {
    db::Recordset generale = db_set.apri_tabella("generale");
    generale.move_first();
    for (auto [etichetta, campo] : {std::pair{"Azienda : ", "Nome"}, std::pair{"Via : ", "Via"},
                                    std::pair{"Località : ", "Località"}, std::pair{"Provincia : ", "Provincia"}}) {
        const db::Valore v = generale(campo);
        if (!v.null()) a_sinistra(p, etichetta + v.testo());
    }
    generale.chiudi();
    a_sinistra(p, "File : " + file_set + " - Gruppo : " + nome_gruppo_attivo);
}

// The origin of the feed in the masks and two of its classification texts.
void dati_alimento(const Pagina& p) {
    const auto& testi = testi_masc[1];
    a_sinistra(p, "Azienda : " + testi[9]);
    a_sinistra(p, "Località : " + testi[10]);
    a_sinistra(p, "Provincia : " + testi[11]);
    for (int riga : {13, 12})
        if (!testi[riga].empty()) a_sinistra(p, nome_par[1][riga] + " : " + testi[riga]);
}

std::string modello() {
    if (vista.grafico.GroupPush3D13) return "Meccanicistico CNCPS";
    if (vista.grafico.SSRibbon2) return "Meccanicistico NRC";
    return "Tradizionale";
}

}  // namespace

void destinazione_stampa() {
    print::imposta_cartella_senza_stampante(dir_programma);
    Printer.avviso_file([](const std::string& file) { avviso_ok("Stampa salvata nel file:\r" + file, "Stampa"); });
}

Pagina stampa_intestazione(const std::string& tipo) {
    Pagina p;
    proteggi("stampa_intestazione", [&] {
        destinazione_stampa();
        font_stampa();
        Printer.FontBold(false);
        Printer.FontItalic(false);
        p.sin_pagina = margine_sinistro * twips_per_mm;
        p.des_pagina = margine_destro * twips_per_mm;
        p.riga_puntini = std::string(91, '.');
        p.larg_utile = Printer.Width() - (p.sin_pagina + p.des_pagina);
        p.alt_pagina = static_cast<long>(Printer.Height());
        stampa_margine_alto();
        if (!nome_ditta.empty()) nome_ditta_in_riquadro(p);
        Printer.Print();
        const std::string data = data_oggi();
        Printer.CurrentX(p.sin_pagina + p.larg_utile - Printer.TextWidth(localita + "," + data + std::string(15, ' ')));
        Printer.Print(localita + ", " + data);
        Printer.Print();
        if (tipo == "raz") {
            tab_gruppi.indice("posizione");
            trova_riga(tab_gruppi, {id_gruppo_attivo});
            nome_gruppo_attivo = tab_gruppi(0).testo_o_vuoto();
            dati_azienda(p);
        } else {
            dati_alimento(p);
        }
        a_sinistra(p, "Scuola di riferimento  : " + tecnico_attivo + " - " + modello());
        a_sinistra(p, "Elaborazione a cura di : " + nome_utente);
    });
    return p;
}

}  // namespace mangora
