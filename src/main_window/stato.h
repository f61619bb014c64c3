#pragma once
// Shared state of the main window and its working modes.
#include <cstdint>
#include <functional>
#include <string>

namespace mangora {

// The working mode: 0 none, 1 new database feed, 2 editing a database feed,
// 5 groups and requirements, 6 adding database feeds to the set, 7 editing
// the set's feeds, 8 ration or formula workspace, ...
inline std::int16_t modo_lavoro = 0;
// 0 a ration set, 1 a formula set (in mode 2: a database feed being duplicated).
inline std::int16_t modo_formula = 0;
// The mode to return to when a function closes (8: the workspace), and the
// operation a panel button has prepared.
inline std::int16_t modo_precedente = 0;
inline std::int16_t sottostato = 0;
inline std::int16_t sottostato_attivo = 0;  // 1 while a sub-state is in progress
inline std::string nome_nuovo_gruppo;       // the name typed for a new group
// 1 while the open set has unsaved changes; 1 while an item shown in the
// masks was edited and not saved.
inline std::int16_t set_modificato = 0;
inline std::int16_t config_modificata = 0;
// The entry chosen in the mix list (in the factor modes, the animal category).
inline float mix_attivo = 0;
// 1 while a mix 1..10 is under edit, -1 while the 'ad hoc' concentrate is
// computed, 0 otherwise.
inline std::int16_t mix_in_modifica = 0;
// 1: the requirement masks load the defaults of the group's category; 0 the stored group.
inline std::int16_t gruppo_default = 0;
// The last close ("CHIUDI …") ended at a Cancel of its input check, the
// mode still open: the shutdown that ran it stops there.
inline bool chiusura_annullata = false;

// Set when the main window loads.
inline double ss_mix_default = 0;          // dry-matter fraction of a mix or formula
inline std::string spazi_allinea;          // blanks for right-aligning numbers
inline std::string spazi_nomi;             // blanks that lengthen parameter names
inline std::int16_t larg_spazi_nomi = 0;   // their width in twips
inline std::int16_t lung_spazi_nomi = 0;   // their number
inline std::string file_set_uso;           // working copy of the open set in the program folder

// The feed search window as the main window's commands use it, installed
// by collega_sottosistemi; a command whose step is missing says "Funzione
// non ancora disponibile" where the window would open.
struct AgganciRicerca {
    // Hidden whenever the main window becomes the active one.
    std::function<void()> nascondi;
    // Its list of the ration's feeds emptied; in the workspace (mode 8)
    // titled "Elenco alimenti nella razione" and filled with the set's feeds.
    std::function<void()> riempi_elenco_razione;
    // Opened for the job of modo_lavoro (6 add to the set, 10 replace the
    // active feed; the feed-database commands' 2, 3, 4 and 15): caption,
    // action button, then shown, not modal.
    std::function<void()> apri_ricerca;
    // Its "Esci": back to the main window as the job asks.
    std::function<void()> esci;
};
inline AgganciRicerca aggancio_ricerca;

// Steps of the feed search, the optimiser, the characteristics window and
// printing that the panel's commands run, installed by collega_sottosistemi.
// A command whose step is missing says "Funzione non ancora disponibile"
// where the step would run and goes on with its own steps.
struct AgganciPannello {
    // The search layout n_vinc_ric loaded into the search window's grids;
    // the search over the feed database (0) or the open set (1), which sets
    // n_trovati; the found feeds into MDIalimenti.Grid1; the search window
    // shown, not modal.
    std::function<void()> carica_ordine_grid_ricerca;
    std::function<void(int)> cerca_alim;
    std::function<void()> metti_ingrid_razione;
    std::function<void()> mostra_ricerca;
    // The linear program built and solved into the characteristics window's
    // grid; a formula of another set imported into the open set.
    std::function<void()> simple;
    std::function<void()> inser_formula;
    // A switch of the characteristics window (12, 13 or 14) whose new state
    // vista.grafico holds: the window's own click on it. The ration
    // evaluation with its verdict (quantita_totali, flag 0 from the critique).
    std::function<void(int)> clic_grafico;
    std::function<void(int)> quantita_totali;
    // The synthetic print of the ration ("Stampa sintetica").
    std::function<void()> stampa_sintetica;
};
inline AgganciPannello aggancio_pannello;

// The feed search's step in the main window's load: the search window
// loaded, not shown, and the search layout read into it and into the list
// of found feeds (installed by collega_sottosistemi).
inline std::function<void()> aggancio_carica_ricerca;

void azzera_stato_main_window();  // tests start from here

}  // namespace mangora
