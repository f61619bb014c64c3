// The ration and formula report: its order, the column width check, the
// category line and the animal data, and the working state it borrows and
// gives back. Reads the engine's quantities and the view toggles, the
// set's groups, the print-field list (parameters) and the main window's
// group toggle.
#include "printing/razione_estesa.h"

#include <algorithm>

#include "core/avvisi.h"
#include "engine/razione.h"
#include "engine/righe_set.h"
#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "parameters/liste_stampa.h"
#include "platform/numeri.h"
#include "platform/print/stampante.h"
#include "platform/ui/dialoghi.h"
#include "printing/dati_animali.h"
#include "printing/intestazione.h"
#include "printing/sezioni_razione.h"
#include "sets/stato.h"

namespace mangora {

using print::Printer;

std::vector<int> miscele_usate() {
    std::vector<int> usate;
    for (int k = 1; k <= 10 && usate.size() < 5; ++k)
        if (kg_tq[n_alimenti + k] > 0) usate.push_back(k);
    return usate;
}

// Measured as the label prints it, its leading blank included, so that the
// widest name is printed whole.
double larghezza_nomi_alimenti() {
    double l = 0;
    for (int i = 1; i <= n_alimenti; ++i) l = std::max(l, Printer.TextWidth(" " + nomi_alim[static_cast<std::size_t>(i)]));
    return l;
}

std::string nome_accorciato(const std::string& nome, std::size_t caratteri) {
    return Len(nome) > caratteri ? Left(nome, caratteri) + "…" : nome;
}

std::optional<ColonneAlimenti> colonne_alimenti(const Pagina& p, int colonne, const std::string& campione) {
    const double intera = larghezza_nomi_alimenti(), numero = Printer.TextWidth(campione);
    if ((p.larg_utile - intera) / colonne >= numero) return ColonneAlimenti{intera, (p.larg_utile - intera) / colonne};
    double minima = 0;
    for (int i = 1; i <= n_alimenti; ++i)
        minima = std::max(minima, Printer.TextWidth(" " + nome_accorciato(nomi_alim[static_cast<std::size_t>(i)], caratteri_nome_minimi)));
    if (p.larg_utile - colonne * numero < minima) return std::nullopt;
    return ColonneAlimenti{p.larg_utile - colonne * numero, numero};
}

std::optional<ColonneAlimenti> colonne_alimenti_o_domanda(const Pagina& p, int colonne, const std::string& campione) {
    if (auto c = colonne_alimenti(p, colonne, campione)) return c;
    if (avviso_ok_annulla("Dimensione carattere eccessiva per stampare correttamente i dati. Procedere?", "Avviso") !=
        ui::risposta_ok)
        return std::nullopt;
    return ColonneAlimenti{larghezza_nomi_alimenti(), Printer.TextWidth(campione)};
}

void Rapporto::ripristina_quantita() const {
    if (!quantita) return;
    kg_tq = quantita->tq;
    kg_ss = quantita->ss;
}

double capi_gruppo() {
    tab_classif[2].indice("gruppo");
    trova_riga(tab_classif[2], {id_gruppo_attivo});
    return numero_o_zero(tab_classif[2], 1);
}

namespace {

// The report until the document ends; false when the user stops it at the
// font-size question.
bool stampa(Rapporto& r) {
    r.csv.apri();
    r.pagina = stampa_intestazione("raz");
    const Pagina& p = r.pagina;
    chiama_rap_stmp(r.tipo);
    if (mix_attivo == 0 && modo_formula == 0) chiama_kg_mix_scomp();
    if (mix_in_modifica == 1) vista.grafico.GroupPush3D11 = true;
    r.m = r.variante == Variante::miscela ? 0 : static_cast<int>(miscele_usate().size());
    const std::optional<ColonneAlimenti> colonne = colonne_alimenti_o_domanda(p, 6 + r.m, "99999.99");
    if (!colonne) return false;
    r.larghezza_nomi = colonne->nomi;
    r.larghezza_colonna = colonne->colonna;
    MDIalimenti.GroupPush3D7.Value(false);
    r.quantita = Rapporto::Quantita{kg_tq, kg_ss};

    std::string categoria = "Categoria : " + categoria_attiva;
    if (modo_formula == 0) {
        r.capi = capi_gruppo();
        categoria += " (numero capi : " + print::numero_stampato(r.capi) + ")";
    }
    Printer.CurrentX(p.sin_pagina);
    Printer.Print(categoria);
    Printer.Print();
    if (r.variante == Variante::razione &&
        (r.tipo == 1 || avviso_si_no("Vuoi stampare anche i dati degli animali?", "Stampa") == ui::risposta_si))
        stampa_dati_animali(p.sin_pagina, p.larg_utile);

    tabella_alimenti(r);
    tabella_parametri(r);
    note_e_griglie(r);
    Printer.EndDoc();
    r.csv.parametri();
    return true;
}

}  // namespace

void stampa_razione_estesa(int tipo) {
    Rapporto r;
    r.tipo = tipo;
    r.variante = mix_in_modifica == 1 ? Variante::miscela : modo_formula == 0 ? Variante::razione : Variante::formula;
    r.mix = static_cast<int>(mix_attivo);
    const auto formula = modo_formula;
    const auto in_modifica = mix_in_modifica;
    const float mix = mix_attivo;
    auto& g = vista.grafico;
    const bool p10 = g.GroupPush3D10, p11 = g.GroupPush3D11, p12 = g.GroupPush3D12;

    bool completa = false;
    proteggi("stampa_razione_estesa", [&] { completa = stampa(r); });

    modo_formula = formula;
    mix_in_modifica = in_modifica;
    mix_attivo = mix;
    g.GroupPush3D10 = p10;
    g.GroupPush3D11 = p11;
    g.GroupPush3D12 = p12;
    if (completa) return;
    // Stopped or failed: nothing borrowed stays behind, what was printed
    // and written so far is released.
    prefisso_limiti.clear();
    variante_limiti = 0;
    r.ripristina_quantita();
    proteggi("stampa_razione_estesa", [&] { r.csv.chiudi(); });
    proteggi("stampa_razione_estesa", [] { Printer.EndDoc(); });
}

}  // namespace mangora
