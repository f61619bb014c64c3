// The menu bar in the state of each working mode: what laying out the masks
// of a mode takes away, what closing it gives back, and the objective's
// ticks that follow the toolbar's toggle.
#include "main_window/menu_modi.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "sets/comandi_set.h"

namespace mangora {
namespace {

using Stato = std::map<const ui::Menu*, bool>;

Stato fotografia() {
    Stato s;
    for (ui::Control* c : MDIalimenti.controlli())
        if (auto* m = dynamic_cast<ui::Menu*>(c)) s[m] = m->Enabled();
    return s;
}

// The items whose state is not the one of `prima`: "-" turned off, "+" on,
// in menu order.
std::string cambiate(const Stato& prima) {
    std::string testo;
    for (ui::Control* c : MDIalimenti.controlli())
        if (auto* m = dynamic_cast<ui::Menu*>(c); m && m->Enabled() != prima.at(m))
            testo += (testo.empty() ? "" : " ") + std::string(m->Enabled() ? "+" : "-") + m->Name();
    return testo;
}

enum class Base { nessun_set, razioni, formule };

// The menu bar as the set commands leave it: with no set open (as at the
// main window's load), or with a set of rations or formulas open (the
// exchange and second-database commands off).
void prepara(Base b) {
    FormMDIalimenti& m = MDIalimenti;
    for (ui::Control* c : m.controlli())
        if (auto* v = dynamic_cast<ui::Menu*>(c)) v->Enabled(true);
    menu_razione_chiusa();
    menu_formula_chiusa();
    if (b == Base::nessun_set) return;
    if (b == Base::razioni) menu_razione_aperta();
    else menu_formula_aperta();
    for (ui::Menu* v : {&m.Apri_2db, &m.Apri_2db_importa, &m.Importa_esporta_DB_Internet, &m.aggiorna_data_base})
        v->Enabled(false);
}

struct Caso {
    int modo, formula;
    Base base;
    std::string aperto;  // the changes of disattiva_menu
    std::string chiuso;  // what differs from the start once riattiva_menu ran
};

class MenuModi : public ::testing::Test {
protected:
    ~MenuModi() override { azzera_stato_main_window(); }
};

TEST_F(MenuModi, AperturaEChiusuraDiOgniModo) {
    const std::string scambio = " -aggiorna_data_base -Apri_2db -Apri_2db_importa -Importa_esporta_DB_Internet";
    const std::string database = " -Aggiungi -duplica_alimento -edita -Importa_da_foglio_db";
    const std::string database2 = " -Elimina -Ricalcola -Duplica_data_base -compatta_data_base -Ripara_data_base"
                                  " -crea_nuovo_data_base";
    const std::string area = database + database2 + " -Configura";
    const Caso casi[] = {
        // 0: only the exit and the exchange, which come back with no set open.
        {0, 0, Base::nessun_set, "-Esci" + scambio, ""},
        // 1: the set menus, the feed database and the configuration.
        {1, 0, Base::nessun_set, "-Esci -Razioni -Formule -Data_base" + scambio + " -Configura", ""},
        // 2 (a feed duplicated): of the feed database only the certificate prints.
        {2, 1, Base::nessun_set,
         "-Esci -Razioni -Formule -Apri_db" + database + " +Stampa_certificato" + database2 + scambio + " -Configura",
         ""},
        // 5 with a ration set open: the formulas stay off after it.
        {5, 0, Base::razioni, "-Esci -Razioni -Data_base -Configura", ""},
        // 6, 7: the feed database's commands but the certificate prints.
        {6, 0, Base::razioni, "-Esci -Razioni" + database + " +Stampa_certificato" + database2 + " -Configura", ""},
        {7, 0, Base::razioni, "-Esci -Razioni" + database + " +Stampa_certificato" + database2 + " -Configura", ""},
        // 8, rations: the set's own menu with the workspace's tools; closed,
        // the tools go off again, view selection and mix copy included.
        {8, 0, Base::razioni,
         "-Esci -Nuova_razione -Richiama_razione -apri_razione -salva_razione -Salva_r_nome +Ragione_sociale "
         "+Sostituisci_alimento -Calcolo_manuale +Ottimizzazione +output_razione +Costi_consumi -Chiudi_razione" +
             area,
         "-Nascondi_visualizza"},
        // 8, formulas.
        {8, 1, Base::formule,
         "-Esci -Nuova_formula -Richiama_formula -Apri_ultima_formula -Salva_formula -Salva_f_nome "
         "+Ragione_sociale_f +Sostituisci_alimento_f -Calcolo_manuale_f +Ottimizzazione_f +Output_formula "
         "-Chiudi_formula" +
             area,
         "-Nascondi_visualizza_f"},
        // 9: nothing but the exit.
        {9, 0, Base::razioni, "-Esci", ""},
        // Configuration: the whole bar but the window list.
        {29, 0, Base::nessun_set, "-file -Esci -Razioni -Formule -Data_base" + scambio + " -Configura", ""},
        {42, 0, Base::razioni, "-file -Esci -Razioni -Data_base -Configura", ""},
        {61, 0, Base::formule, "-file -Esci -Formule -Data_base -Configura", ""},
    };
    for (const Caso& c : casi) {
        prepara(c.base);
        const Stato inizio = fotografia();
        modo_lavoro = static_cast<std::int16_t>(c.modo);
        modo_formula = static_cast<std::int16_t>(c.formula);
        disattiva_menu();
        EXPECT_EQ(cambiate(inizio), c.aperto) << c.modo << " " << c.formula;
        riattiva_menu();
        EXPECT_EQ(cambiate(inizio), c.chiuso) << c.modo << " " << c.formula;
    }
}

// An open set keeps the other kind's menu off when the menus come back,
// even while its own workspace item is off (as a new set leaves it).
TEST_F(MenuModi, IlSetApertoTieneSpentoLAltroMenu) {
    FormMDIalimenti& m = MDIalimenti;
    struct {
        Base base;
        ui::Menu& elaborazione;
        ui::Menu& altro;
    } casi[] = {{Base::razioni, m.Calcolo_manuale, m.Formule}, {Base::formule, m.Calcolo_manuale_f, m.Razioni}};
    for (auto& c : casi) {
        prepara(c.base);
        c.elaborazione.Enabled(false);
        c.altro.Enabled(true);
        riattiva_menu();
        EXPECT_FALSE(c.altro.Enabled()) << c.altro.Name();
    }
}

// Mode 2: of the feed database's menu only the certificate prints can be used.
TEST_F(MenuModi, Modo2LasciaSoloLaStampaDeiCertificati) {
    prepara(Base::nessun_set);
    modo_lavoro = 2;
    disattiva_menu();
    std::string usabili;
    for (ui::Control* c : MDIalimenti.controlli())
        if (auto* m = dynamic_cast<ui::Menu*>(c); m && m->Container() == &MDIalimenti.Data_base && m->Enabled())
            usabili += m->Name();
    EXPECT_TRUE(MDIalimenti.Data_base.Enabled());
    EXPECT_EQ(usabili, "Stampa_certificato");
}

// The objective's toggle moves the ticks of the two objective items of both
// menus, in the workspace only; a second press moves them back.
TEST_F(MenuModi, ObiettivoDellOttimizzazioneSegueIlPulsante) {
    FormMDIalimenti& m = MDIalimenti;
    const auto spunte = [&] {
        std::string s;
        for (ui::Menu* v : {&m.minimizza, &m.massimizza, &m.minimizza_f, &m.massimizza_f}) s += v->Checked() ? "x" : ".";
        return s;
    };
    ASSERT_EQ(spunte(), "x.x.");
    modo_lavoro = 5;
    m.GroupPush3D5.Value(true);
    EXPECT_EQ(spunte(), "x.x.");
    m.GroupPush3D5.Value(false);
    modo_lavoro = 8;
    m.GroupPush3D5.Value(true);
    EXPECT_EQ(spunte(), ".x.x");
    m.GroupPush3D5.Value(false);
    EXPECT_EQ(spunte(), "x.x.");
}

}  // namespace
}  // namespace mangora
