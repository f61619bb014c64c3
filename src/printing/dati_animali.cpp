// The group data report: names of the characteristics from the species'
// requirement table (indexes "<category>post" and "<category>posn"),
// values from the group's rows of "classif1" and "classif2".
#include "printing/dati_animali.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/avvisi.h"
#include "core/stato.h"
#include "engine/righe_set.h"
#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "platform/print/stampante.h"
#include "printing/intestazione.h"
#include "requirements/stato.h"
#include "sets/stato.h"

namespace mangora {

using print::Printer;

namespace {

constexpr int max_caratteristiche = 30;

// The name of characteristic i of the category's text ("post") or numeric
// ("posn") rows; empty when the species has none there.
std::string nome_caratteristica(const std::string& elenco, int i) {
    db::Recordset& t = tab_fabbisogni_specie;
    t.indice(categoria_attiva.substr(0, 1) + elenco);
    t.seek("=", db::Valore(i));
    return t.nomatch() ? std::string() : t("nome").testo_o_vuoto();
}

}  // namespace

void stampa_dati_animali(double sinistra, double larghezza) {
    proteggi("stampa_dati_animali", [&] {
        for (int k : {1, 2}) {
            tab_classif[static_cast<std::size_t>(k)].indice("gruppo");
            trova_riga(tab_classif[static_cast<std::size_t>(k)], {id_gruppo_attivo});
        }
        db::Recordset& testi = tab_classif[1];
        db::Recordset& numeri = tab_classif[2];
        Printer.CurrentX(sinistra);
        Printer.Print(" Caratteristiche degli animali del gruppo");
        const double destra = sinistra + larghezza;
        stampa_riga_orizzontale(sinistra, destra);
        const double alto = Printer.CurrentY();
        std::vector<std::pair<std::string, std::string>> nomi;
        for (int i = 1; i <= max_caratteristiche; ++i) {
            std::string testo = nome_caratteristica("post", i), numero = nome_caratteristica("posn", i);
            if (testo.empty() && numero.empty()) break;
            nomi.emplace_back(std::move(testo), std::move(numero));
        }
        // Four columns of a quarter each, names, texts, names, numbers; a
        // column of names that needs more is as wide as its widest name,
        // and the values' columns share what is left.
        double larghe[2] = {larghezza / 4, larghezza / 4};
        for (const auto& [testo, numero] : nomi) {
            larghe[0] = std::max(larghe[0], Printer.TextWidth("  " + testo + " "));
            larghe[1] = std::max(larghe[1], Printer.TextWidth(" " + numero + " "));
        }
        const double valori = (larghezza - larghe[0] - larghe[1]) / 2;
        const double x[] = {sinistra, sinistra + larghe[0], sinistra + larghe[0] + valori,
                            sinistra + larghe[0] + valori + larghe[1], destra};
        for (std::size_t k = 0; k < nomi.size(); ++k) {
            const auto& [testo, numero] = nomi[k];
            const int i = static_cast<int>(k) + 1;
            Printer.CurrentX(sinistra);
            if (!testo.empty()) {
                Printer.Print("  " + testo, false);
                Printer.CurrentX(x[1]);
                Printer.Print(" " + testi(i).testo_o_vuoto(), false);
            }
            if (!numero.empty()) {
                Printer.CurrentX(x[2]);
                Printer.Print(" " + numero, false);
                stampa_centrato(x[3], x[4] - x[3], numero_o_zero(numeri, i), 0);
            }
            Printer.Print();
        }
        stampa_riga_orizzontale(sinistra, destra);
        const double basso = Printer.CurrentY();
        if (linee_stampa == 1)
            for (double xm : x) stampa_linea_box(alto, basso, xm);
        Printer.CurrentY(basso);
        Printer.Print();
    });
}

void Mdi_Stampa_datigruppo_Click() {
    proteggi("Mdi_Stampa_datigruppo_Click", [] {
        if (mix_attivo > 0) {
            avviso("Non è possibile stampare i dati degli animali con attivo un mix", "Avvertimento");
            return;
        }
        if (avviso_ok_annulla("Stampa caratteristiche animali del gruppo <" + MDIalimenti.Combo2.Text() + ">",
                              "Stampa") != ui::risposta_ok)
            return;
        ui::Screen.MousePointer(ui::vbHourglass);
        const Pagina p = stampa_intestazione("raz");
        stampa_dati_animali(p.sin_pagina, p.larg_utile);
        Printer.EndDoc();
    });
    ui::Screen.MousePointer(ui::vbDefault);
}

}  // namespace mangora
