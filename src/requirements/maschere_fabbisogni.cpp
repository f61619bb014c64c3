// Captions of the requirement masks. Reads the mask state, the parameter
// names and units, the species table of the requirement database and the
// category of the active group; the units are aligned as the other masks' are.
#include "requirements/maschere_fabbisogni.h"

#include "core/avvisi.h"
#include "engine/stato.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "parameters/nomi_righe.h"
#include "parameters/stato.h"
#include "requirements/impostazioni_gruppo.h"
#include "requirements/stato.h"

namespace mangora {

namespace {

void colora(ui::Label& l, int m) {
    l.BackColor(colori_sfondo[m + 6]);
    l.ForeColor(colori_carattere[m + 6]);
}

// Name and unit of each parameter row.
void righe_parametri(int m) {
    for (int r = 1; r <= righe_masc; ++r) {
        const int i = prima_voce_maschera[m] + r - 1;
        ui::Label& l = lab_maschera[m][r];
        colora(l, m);
        if (i > n_voci_maschera[m]) {
            l.Caption({});
            continue;
        }
        const int tipo = tipo_par_raz.at(i), slot = slot_par_raz.at(i);
        std::string unita = unita_par_tot[tipo][slot];
        if (m == 4 && modo_lavoro < 30 && i > 1 && !GroupPush3D1_maschera[4].Value()) {
            unita = unita_al_chilo(unita_par[tipo][slot]);
        }
        l.Caption(nome_con_unita(m, nome_breve_par[tipo][slot], unita));
    }
}

// The caption of each characteristic row from the species table, bold; the
// rows the user does not type (name, heads, cost factor, real milk) in grey.
void righe_caratteristiche(int m) {
    const std::string c = categoria_attiva.substr(0, 1);
    tab_fabbisogni_specie.indice(c + (m == 1 ? "post" : "posn"));
    for (int r = 1; r <= righe_masc; ++r) {
        const int i = prima_voce_maschera[m] + r - 1;
        ui::Label& l = lab_maschera[m][r];
        l.FontBold(true);
        l.ToolTipText({});
        colora(l, m);
        if (i == 1 || (m == 2 && (i == 2 || i == 19))) l.ForeColor(0x404040);
        tab_fabbisogni_specie.seek("=", i);
        l.Caption(tab_fabbisogni_specie.nomatch() ? std::string() : tab_fabbisogni_specie("nome").testo_o_vuoto());
    }
}

}  // namespace

void parfab() {
    proteggi("parfab", [] {
        const int m = masc_attiva;
        if (categoria_attiva.empty()) categoria_attiva = "2 - ";
        if (prima_voce_maschera.at(m) > n_voci_maschera[m]) prima_voce_maschera[m] = 1;
        const bool maschera_nomi = m == 1 || m == 2;
        if (m >= 3 || (maschera_nomi && modo_lavoro >= 34 && modo_lavoro <= 36))
            righe_parametri(m);
        else if (maschera_nomi && modo_lavoro < 30)
            righe_caratteristiche(m);
    });
}

void posiziona_fabbi() {
    proteggi("posiziona_fabbi", [] {
        const int i = riga_maschera - 1 + prima_voce_maschera.at(masc_attiva);
        tab_fabbisogni_specie.indice(categoria_attiva.substr(0, 1) + "post");
        tab_fabbisogni_specie.seek("=", i);
    });
}

void aggiorna_maschere_fabbisogni() {
    for (masc_attiva = 1; masc_attiva <= 4; ++masc_attiva) {
        chiamafab(0);
        if (aggancio_inser_dati) aggancio_inser_dati();
    }
    masc_attiva = 1;
}

}  // namespace mangora
