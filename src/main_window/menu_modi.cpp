// Menu states of the working modes, and the two toolbar toggles whose click
// acts at once. Reads modo_lavoro, modo_formula and the set menus' own
// Enabled states; writes the menu items of MDIalimenti; the toggles reach
// the ration engine's stored mixes and the companion workbook.
#include "main_window/menu_modi.h"

#include <initializer_list>

#include "engine/razione.h"
#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "parameters/foglio_calcolo.h"
#include "parameters/stato.h"

namespace mangora {

namespace {

using M = FormMDIalimenti;
using Voci = std::initializer_list<ui::Menu M::*>;

void abilita(Voci voci, bool si) {
    for (ui::Menu M::*v : voci) (MDIalimenti.*v).Enabled(si);
}

// The commands of the feed database that a feed mode or the workspace
// locks, in two runs around the certificate prints.
constexpr Voci database_prima = {&M::Aggiungi, &M::duplica_alimento, &M::edita, &M::Importa_da_foglio_db};
constexpr Voci database_dopo = {&M::Elimina, &M::Ricalcola, &M::Duplica_data_base, &M::compatta_data_base,
                                &M::Ripara_data_base, &M::crea_nuovo_data_base};

// The workspace of a kind of set: its own set commands and what serves the
// work in it, then the other top menu and what it keeps locked.
struct MenuArea {
    Voci set;         // off while the workspace is open
    Voci strumenti;   // on while it is open
    ui::Menu M::*chiudi;
    ui::Menu M::*altro;
};
constexpr MenuArea area_razione{
    {&M::Nuova_razione, &M::Richiama_razione, &M::apri_razione, &M::salva_razione, &M::Salva_r_nome,
     &M::Calcolo_manuale},
    {&M::output_razione, &M::Costi_consumi, &M::Ragione_sociale, &M::Ottimizzazione, &M::Sostituisci_alimento,
     &M::Nascondi_visualizza},
    &M::Chiudi_razione, &M::Formule};
constexpr MenuArea area_formula{
    {&M::Nuova_formula, &M::Richiama_formula, &M::Apri_ultima_formula, &M::Salva_formula, &M::Salva_f_nome,
     &M::Calcolo_manuale_f},
    {&M::Output_formula, &M::Ragione_sociale_f, &M::Ottimizzazione_f, &M::Sostituisci_alimento_f,
     &M::Nascondi_visualizza_f},
    &M::Chiudi_formula, &M::Razioni};

// `aperto`: the menus of a mode open (disattiva_menu) or closed again.
void menu_del_modo(bool aperto) {
    const int modo = modo_lavoro;
    const bool su = !aperto;
    switch (modo) {
        case 1:
        case 3:
        case 4:
        case 5: return abilita({&M::Razioni, &M::Formule, &M::Data_base, &M::Configura}, su);
        case 2:
            abilita({&M::Razioni, &M::Formule, &M::Configura}, su);
            abilita({&M::Data_base}, true);
            abilita({&M::Apri_db}, su);
            if (aperto) abilita({&M::Stampa_certificato}, true);
            abilita(database_prima, su);
            return abilita(database_dopo, su);
        case 6:
        case 7:
            abilita({&M::Razioni, &M::Formule}, su);
            abilita(database_prima, su);
            if (aperto) abilita({&M::Stampa_certificato}, true);
            abilita(database_dopo, su);
            return abilita({&M::Configura}, su);
        case 8: {
            const MenuArea& a = modo_formula == 0 ? area_razione : area_formula;
            abilita(a.set, su);
            abilita(a.strumenti, aperto);
            abilita({a.chiudi, a.altro}, su);
            abilita(database_prima, su);
            abilita(database_dopo, su);
            abilita({&M::Configura}, su);
            if (!aperto) abilita({modo_formula == 0 ? &M::Copia_mix : &M::Copia_mix_f}, false);
            return;
        }
        default:
            if (modo >= 27) abilita({&M::file, &M::Razioni, &M::Formule, &M::Data_base, &M::Configura}, su);
    }
}

constexpr Voci scambio_database = {&M::Apri_2db, &M::Apri_2db_importa, &M::Importa_esporta_DB_Internet,
                                   &M::aggiorna_data_base};

}  // namespace

void disattiva_menu() {
    abilita({&M::Esci}, false);
    abilita(scambio_database, false);
    menu_del_modo(true);
}

void riattiva_menu() {
    FormMDIalimenti& m = MDIalimenti;
    m.Esci.Enabled(true);
    m.Stampa_certificato.Enabled(false);
    menu_del_modo(false);
    // An open set keeps the other kind's menu off; with none open the
    // second-database and exchange commands come back.
    // The workspace item is off while its workspace is in use; the feeds'
    // menu stays on for as long as a set of its kind is open.
    if (m.Calcolo_manuale.Enabled() || m.Aggiungi_alimenti.Enabled()) m.Formule.Enabled(false);
    if (m.Calcolo_manuale_f.Enabled() || m.aggiungi_alimenti_f.Enabled()) m.Razioni.Enabled(false);
    if (m.Razioni.Enabled() && m.Formule.Enabled()) abilita(scambio_database, true);
}

// "Registra razione" in the workspace, "Formule esterne" in the feed and
// requirement modes. A state restored while a mode is built acts on nothing.
void FormMDIalimenti::GroupPush3D3_Click() {
    mangora::vista.mdi.GroupPush3D3 = GroupPush3D3.Value();
    if (masc_in_costruzione == 1) return;
    if (GroupPush3D3.Value() && modo_lavoro == 8) chiama_kg(0);
    if (modo_lavoro == 2 || modo_lavoro == 5 || modo_lavoro == 6 || modo_lavoro == 7) {
        formule_esterne_attive = GroupPush3D3.Value() ? 1 : 0;
        Apri_foglio(formule_esterne_attive, "");
    }
}

// The objective of the optimisation: down to maximise. The ticks of the two
// objective items follow the toggle in the workspace, also when a build
// restores it.
void FormMDIalimenti::GroupPush3D5_Click() {
    if (modo_lavoro != 8) return;
    const bool massimo = GroupPush3D5.Value();
    for (ui::Menu* m : {&massimizza, &massimizza_f}) m->Checked(massimo);
    for (ui::Menu* m : {&minimizza, &minimizza_f}) m->Checked(!massimo);
}

}  // namespace mangora
