#include "core/parametri_nrc2001.h"

#include <array>
#include <string>

#include "core/avvisi.h"
#include "core/database_alimenti.h"
#include "core/stato.h"
#include "parameters/catalogo.h"
#include "parameters/ordine_parametri.h"
#include "requirements/configurazione_specie.h"

namespace mangora {

namespace {

struct ParametroPuro {
    int n;
    const char* nome;
    const char* abbreviazione;
    const char* unita;
};

constexpr std::array<ParametroPuro, 4> parametri_nrc2001{{
    {46, "Fatt.Tratt.Fisico NRC01", "PAF-NRC", "U"},
    {47, "PG.Fraz.A bags NRC01", "P.A-NRC", "%PG"},
    {48, "PG.Fraz.B bags NRC01", "P.B-NRC", "%PG"},
    {49, "PG.kd(Fraz.B)NRC01", "kd-NRC", "%/h"},
}};

bool in_ord_par(const std::string& abbreviazione) {
    tab_ord_par.indice("parabb");
    tab_ord_par.seek("=", abbreviazione);
    return !tab_ord_par.nomatch();
}

// A parameter that the order does not hold takes its own slot, so "PAF-NRC"
// stands in "ord_par" and the next start finds the installation done. An
// abbreviation already in that slot named the row just overwritten: it gives
// way too, or the next start would install again and find the shipped
// abbreviation out of order.
void metti_in_ordine(const ParametroPuro& p) {
    if (in_ord_par(p.abbreviazione)) return;
    tab_ord_par.indice("ordine");
    tab_ord_par.seek("=", 100 + p.n);
    if (tab_ord_par.nomatch()) return;
    tab_ord_par.edit();
    tab_ord_par("parabb") = p.abbreviazione;
    tab_ord_par.update();
}

}  // namespace

bool scrivi_parametri_puri_nrc2001() {
    if (in_ord_par("PAF-NRC")) return false;
    db::Recordset& t = tab_param[3];
    for (const auto& p : parametri_nrc2001) {
        if (!cerca_riga_parametro(t, p.n)) return false;
        t.edit();
        t(0) = p.nome;
        t(4) = p.abbreviazione;
        t(2) = p.unita;
        t(3) = "g";
        t(5) = 1;
        t(6) = -1;
        t(7) = 0;
        t(8) = 100;
        t.update();
    }
    for (const auto& p : parametri_nrc2001) metti_in_ordine(p);
    return true;
}

void esci_verifica_parametri_puri() {
    proteggi("esci_verifica_parametri_puri", [] {
        if (!scrivi_parametri_puri_nrc2001()) return;
        Apri_db1();
        Ord_par();
        paramsp();
        Apri_conf_specie();
    });
}

}  // namespace mangora
