#include "core/avvio.h"

#include "core/avvisi.h"
#include "core/cartella_in_uso.h"
#include "core/collegamenti.h"
#include "core/database_alimenti.h"
#include "core/impostazioni.h"
#include "core/parametri_nrc2001.h"
#include "core/primo_avvio.h"
#include "core/stato.h"
#include "core/stato_programma.h"
#include "main_window/internet.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/vuota_mdi.h"
#include "masks/colori.h"
#include "parameters/catalogo.h"
#include "parameters/impostazioni_modelli.h"
#include "parameters/ordine_base.h"
#include "parameters/ordine_parametri.h"
#include "parameters/stato.h"
#include "platform/file_testo.h"
#include "platform/percorsi.h"
#include "platform/ui/ambiente.h"
#include "printing/impparstmp.h"
#include "requirements/configurazione_specie.h"
#include "requirements/stato.h"

namespace mangora {

namespace {

// The feed database of start-up: the saved one once the installation is
// complete, the one of the program folder otherwise or when the saved one
// is gone.
void scegli_database() {
    db_attivo = dir_programma + "analisi.mdb";
    if (percorso_db_salvato.empty()) return;
    if (esiste_file(dir_programma + "ord_par.cop")) db_attivo = percorso_db_salvato;
    if (!esiste_file(percorso_db_salvato)) {
        db_attivo = dir_programma + "database/analisi.mdb";
        percorso_db_salvato = db_attivo;
    }
}

}  // namespace

void Main() {
    azzera_stato_programma();
    collega_sottosistemi();
    proteggi("Main", [] {
        Internet.Show();
        leggiset();
        if (!prendi_cartella_programma()) ui::End();
        togli_file_temporanei();
        if (!esiste_file(dir_programma + "ord_par.cop")) {
            Copia_file_bmp();
            salvaset();
        }
        formule_esterne_attive = 0;
        FileTesto specie(trova_percorso(dir_programma + "specie"));
        specie_attiva = specie.voce();
        db_par_fab = db::Database::apri(trova_percorso(dir_programma + "par_fab.mdb"));
        Ord_par_base();
        scegli_database();
        foglio_excel = "Formule.xlsx";
        Apri_db1();
        Ord_par();
        paramsp();
        param_cornell();
        impost_cornell();
        Chiama_rap_stampa();
        // The rows, fonts and colours of "colori" before the main window
        // creates the mask windows with them.
        chiama_colori();
        chiama_coef_curve();
        MDIalimenti.Load();
        MDIalimenti.Label2.Caption("DB attivo : " + db_attivo);
        MDIalimenti.Caption(MDIalimenti.Caption() + " - Utente: " + nome_utente);
        Apri_conf_specie();
        esci_verifica_parametri_puri();
        auto& lista = MDIalimenti.Combo3;
        lista.Text(specie_attiva);
        lista.AddItem(specie_attiva);
        while (!specie.eof()) lista.AddItem(specie.voce());
        lista.ListIndex(0);
        // Colours and fonts once every window they paint exists and the
        // species change has laid the masks out again.
        setta_colori();
        for (int kind = 1; kind <= 4; ++kind) Setta_font(kind);
        setta_score();
        vuota_mdi_alim();
        // With no print pending its load does nothing.
        Impparstmp.Load();
        Impparstmp.Unload();
        MDIalimenti.WindowState(ui::vbMinimized);
    });
}

}  // namespace mangora
