#pragma once
// The commands on set files: new set, open ("Richiama"), save, save as and
// close, each once for ration sets and once for formula sets, with the menu
// states of an open and of a closed set. No command edits a set file in
// place: the set is worked on in its working copy, which opening replaces
// and saving copies back through a temporary file and a rename.
#include <string>
#include <vector>

#include "main_window/mdi_alimenti.h"

namespace mangora {

// What the twin commands of the two kinds differ in.
struct TipoSet {
    using Voce = ui::Menu FormMDIalimenti::*;
    int formula;                 // modo_formula of the kind
    const char* copia;           // the working copy in the program folder
    const char* estensione;      // without the dot
    std::string* ultimo;         // the last set file of the kind (settings)
    Voce menu, altro_menu;       // "Razioni" / "Formule"
    Voce aperto, altro_aperto;   // enabled while a set of the kind is open
    Voce elaborazione;           // the workspace item
    Voce apri_ultimo;            // reopens the last working copy
    Voce salva;
    const char* rifiuto_nuovo;
    const char* rifiuto_apri;
    const char* domanda_nuovo;
    const char* nessuno_slot;
    const char* modificato;      // the save offer
    const char* vecchio_formato;
    const char* errore_nuovo;    // names in the error box
    const char* errore_richiama;
    const char* errore_salva;
    const char* errore_salva_nome;
    const char* errore_chiudi;
    std::vector<Voce> voci_aperte;  // enabled by the menu state of an open set
    std::vector<Voce> voci_chiuse;  // disabled by the menu state of no set

    ui::Menu& voce(Voce v) const { return MDIalimenti.*v; }
    std::string filtro() const { return std::string(" (") + estensione + ")|*." + estensione; }
};

extern const TipoSet set_razioni;
extern const TipoSet set_formule;
// The kind of `modo_formula`.
const TipoSet& tipo_set_attivo();

// New set, first step: the question, then the panel's "Nuova", which asks
// for the first group's category and name and runs crea_nuovo_set.
void nuovo_set(const TipoSet& t);
// New set, second step: the template becomes the working copy.
void crea_nuovo_set(const TipoSet& t);
// "Richiama": a set file becomes the working copy and its workspace opens.
void richiama_set(const TipoSet& t);
// "Salva" (asks a name for a set without file) and "Salva con nome"; true
// when the set file was written.
bool salva_set(const TipoSet& t);
bool salva_set_con_nome(const TipoSet& t);
// Closes the set of the kind: menus and modified mark only.
void chiudi_set(const TipoSet& t);

// The menu states of an open set and of no set, per kind.
void menu_razione_aperta();
void menu_formula_aperta();
void menu_razione_chiusa();
void menu_formula_chiusa();

// The menu state of an open set and, unless a new set is being made, the
// set's feeds and their values.
void Apri_formu(const TipoSet& t);

}  // namespace mangora
