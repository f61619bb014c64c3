#include "main_window/stato.h"

#include "main_window/internet.h"
#include "main_window/mdi_alimenti.h"

namespace mangora {

void azzera_stato_main_window() {
    modo_lavoro = modo_formula = modo_precedente = sottostato = sottostato_attivo = 0;
    nome_nuovo_gruppo.clear();
    set_modificato = config_modificata = 0;
    mix_attivo = 0;
    mix_in_modifica = gruppo_default = 0;
    chiusura_annullata = false;
    ss_mix_default = 0;
    spazi_allinea.clear();
    spazi_nomi.clear();
    larg_spazi_nomi = lung_spazi_nomi = 0;
    file_set_uso.clear();
    aggancio_pannello = {};
    aggancio_carica_ricerca = nullptr;
    aggancio_ricerca = {};
    ui::riporta_al_progetto(MDIalimenti);
    ui::riporta_al_progetto(Internet);
}

}  // namespace mangora
