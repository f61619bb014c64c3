// The tool strip builders. Reads modo_formula and modo_lavoro; writes the
// toggles, tool buttons, panel buttons, options and lists of MDIalimenti,
// the hover texts (masks' state) and, for the feed and requirement modes,
// the external-formulas flag with its workbook (parameter model).
// A picture missing from the program folder leaves its button blank.
#include "main_window/barra_strumenti.h"

#include <initializer_list>
#include <string>

#include "core/avvisi.h"
#include "main_window/impostazioni_pulsanti.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/opzioni_pannello.h"
#include "main_window/stato.h"
#include "masks/disposizione.h"
#include "masks/stato.h"
#include "parameters/foglio_calcolo.h"
#include "parameters/stato.h"

namespace mangora {

namespace {

enum class B { add_alim, edit_alim, fabb, razione, db, config };

bool tra(B b, std::initializer_list<B> elenco) {
    for (B x : elenco)
        if (x == b) return true;
    return false;
}

void aiuto(int n, const char* testo) { testi_aiuto[n] = testo; }

void interruttore(ui::SSRibbon& g, int n, const char* su, const char* giu, const char* suggerimento, const char* testo) {
    g.PictureUp(percorso_figura(su));
    g.PictureDn(percorso_figura(giu));
    g.ToolTipText(suggerimento);
    aiuto(n, testo);
}

void comando(ui::SSCommand& c, int n, const char* figura, const char* suggerimento, const char* testo) {
    c.Visible(true);
    c.Picture(percorso_figura(figura));
    c.ToolTipText(suggerimento);
    aiuto(n, testo);
}

constexpr const char* scegli_alimento = "Seleziona l'alimento da visualizzare";
constexpr const char* scegli_gruppo = "Seleziona il gruppo da elaborare";

// Steps 2 to 7: the input-check and recalculation toggles, the panel's
// buttons, boxes and options, the lists' tool tips, which toggles show.
void pannello(B b) {
    FormMDIalimenti& m = MDIalimenti;
    aiuto(11, "Controllo");
    aiuto(12, "Ricalcolo");
    m.GroupPush3D1.ToolTipText("Attiva/disattiva controllo sull'input");
    m.GroupPush3D2.ToolTipText("Attiva/disattiva ricalcolo automatico");
    if (b == B::razione) testi_pulsanti();
    switch (b) {
        case B::add_alim:
        case B::edit_alim: m.Combo2.ToolTipText(scegli_alimento); break;
        case B::fabb: m.Combo2.ToolTipText(scegli_gruppo); break;
        case B::razione:
            m.Combo1.ToolTipText("Seleziona il tipo di elaborazione: razione complessiva o singolo mix");
            m.Combo2.ToolTipText(scegli_gruppo);
            break;
        default: break;
    }
    m.GroupPush3D6.Visible(false);
    m.GroupPush3D6.Enabled(false);
    m.GroupPush3D6.Value(false);
    const bool lavoro = b == B::razione;
    // The found feeds wait for a pick in the workspace only: a feed taken
    // from them in another mode would rebuild the workspace under its panel.
    if (!lavoro) m.Grid1.Visible(false);
    for (ui::CommandButton* c : {&m.Command1, &m.Command2, &m.Command3, &m.Command4, &m.Command7}) c->Enabled(lavoro);
    for (ui::TextBox* t : {&m.Text1, &m.Text2}) t->Enabled(lavoro);
    for (ui::OptionButton* o : {&m.Option1, &m.Option2, &m.Option3}) o->Visible(lavoro);
    for (ui::SSRibbon* g : {&m.GroupPush3D1, &m.GroupPush3D2, &m.GroupPush3D3, &m.GroupPush3D4, &m.GroupPush3D6})
        g->Visible(true);
    if (tra(b, {B::config, B::razione})) {
        m.GroupPush3D5.Visible(true);
        m.GroupPush3D7.Visible(true);
    }
}

// Steps 8 to 13: the pictures, tips and hover texts of toggles 3 to 7, the
// workbook of the external formulas between them.
void interruttori(B b) {
    FormMDIalimenti& m = MDIalimenti;
    if (b == B::razione)
        interruttore(m.GroupPush3D3, 13, "saver.bmp", "saverd.bmp", "Attiva/disattiva registrazione razione",
                     "Registra razione");
    else
        interruttore(m.GroupPush3D3, 13, "macro.bmp", "macrod.bmp", "Attiva/disattiva uso formule esterne",
                     "Formule esterne");
    // The feed and requirement editors open the companion workbook as the
    // restored toggle says; the other modes leave it as it is.
    if (tra(b, {B::add_alim, B::edit_alim, B::fabb})) {
        formule_esterne_attive = m.GroupPush3D3.Value() ? 1 : 0;
        Apri_foglio(formule_esterne_attive, "");
    }
    m.GroupPush3D4.Enabled(true);
    if (b == B::add_alim)
        interruttore(m.GroupPush3D4, 14, "savedb.bmp", "savedbd.bmp", "Attiva/disattiva registrazione nel DB",
                     "Attiva/disattiva registrazione nel DB");
    else if (b == B::razione)
        interruttore(m.GroupPush3D4, 14, "savem.bmp", "savemd.bmp", "Attiva/disattiva registrazione conc 'ad hoc'",
                     "Registra conc 'ad hoc'");
    else
        interruttore(m.GroupPush3D4, 14, "save.bmp", "saved.bmp", "Attiva/disattiva registrazione", "Registra");
    m.GroupPush3D5.Enabled(tra(b, {B::add_alim, B::razione}));
    if (b == B::add_alim)
        interruttore(m.GroupPush3D5, 15, "saver.bmp", "saverd.bmp", "Attiva/disattiva registrazione in razione",
                     "Registra in razione");
    else if (b == B::razione)
        interruttore(m.GroupPush3D5, 15, "min.bmp", "maxd.bmp",
                     "Imposta obiettivo di minimo o di massimo per l'ottimizzazione", "Minimizza/massimizza");
    m.GroupPush3D6.Enabled(false);
    if (b == B::db) aiuto(16, "Messaggi di aiuto");
    m.GroupPush3D7.Enabled(false);
    if (b == B::razione) {
        m.GroupPush3D7.Enabled(true);
        interruttore(m.GroupPush3D7, 17, "tutti.bmp", "tuttid.bmp",
                     "Imposta visualizzazione consumi alimenti individuali o di gruppo", "Consumi gruppo");
        if (modo_formula == 1) m.GroupPush3D7.Enabled(false);
    }
}

// Step 14 in the configuration modes: the mix list on its first choice
// (fixed where the selector holds the whole choice), the selector on what
// it lists.
void liste_configurazione() {
    FormMDIalimenti& m = MDIalimenti;
    const auto primo = [](const ui::ComboBox& c) { return c.ListCount() > 0 ? c.List(0) : std::string(); };
    const int modo = modo_lavoro;
    if (modo >= 30) m.Combo1.Text(primo(m.Combo1));
    const bool scelta_nel_selettore = modo == 34 || modo == 35 || modo == 52 || modo == 53 || modo == 61;
    m.Combo1.Enabled(modo >= 30 && !scelta_nel_selettore);
    m.Combo2.Enabled(true);
    if (modo >= 30 && modo <= 51) m.Combo2.Text("Parametri");
    if (modo >= 27 && modo <= 29) m.Combo2.Text("Tecnici");
    if (modo >= 34 && modo <= 36) m.Combo2.Text(primo(m.Combo2));
    if (modo == 61) m.Combo2.Text("Ordine parametri");
}

// Step 14: the two lists.
void liste(B b) {
    FormMDIalimenti& m = MDIalimenti;
    if (b == B::config) return liste_configurazione();
    const auto spenta = [](ui::ComboBox& c) {
        c.Enabled(false);
        c.Text("");
    };
    if (b == B::razione) m.Combo1.Enabled(true);
    else spenta(m.Combo1);
    if (tra(b, {B::add_alim, B::db})) spenta(m.Combo2);
    else m.Combo2.Enabled(true);
}

// Step 15: the tool buttons.
void comandi(B b) {
    FormMDIalimenti& m = MDIalimenti;
    switch (b) {
        case B::add_alim: comando(m.Command3D1, 1, "csavedb.bmp", "Attiva/disattiva registrazione nel DB", "Registra in DB"); break;
        case B::edit_alim:
        case B::db: comando(m.Command3D1, 1, "csave.bmp", "Registra alimento", "Registra"); break;
        case B::fabb: comando(m.Command3D1, 1, "csave.bmp", "Registra fabbisogno", "Registra"); break;
        case B::razione: comando(m.Command3D1, 1, "paste.bmp", "Importa formula", "Importa formula"); break;
        case B::config: comando(m.Command3D1, 1, "csave.bmp", "Registra", "Registra"); break;
    }
    switch (b) {
        case B::add_alim: comando(m.Command3D2, 2, "csaver.bmp", "Registra in razione", "Registra in razione"); break;
        case B::edit_alim: comando(m.Command3D2, 2, "trash.bmp", "Delete alimento", "Delete alimento"); break;
        case B::fabb: comando(m.Command3D2, 2, "trash.bmp", "Delete gruppo", "Delete gruppo"); break;
        case B::razione: comando(m.Command3D2, 2, "trash.bmp", "Delete alimento attivo", "Delete alimenti"); break;
        case B::db: comando(m.Command3D2, 2, "trash.bmp", "Svuota maschere", "Svuota maschere"); break;
        case B::config:
            if (modo_lavoro == 52) comando(m.Command3D2, 2, "trash.bmp", "Delete record", "Delete record");
            else m.Command3D2.Visible(false);
            break;
    }
    switch (b) {
        case B::fabb: comando(m.Command3D3, 3, "copy.bmp", "Duplica il gruppo attivo", "Duplica gruppo attivo"); break;
        case B::razione: comando(m.Command3D3, 3, "ottimiz.bmp", "Avvia l'ottimizzazione", "Ottimizzazione"); break;
        case B::config: m.Command3D3.Visible(false); break;
        default:
            comando(m.Command3D3, 3, "cverifi.bmp",
                    "Controlla e visualizza per quali parametri calcolati ci sono problemi nel calcolo (mancano dei dati)",
                    "Check dati mancanti per calcolo");
    }
    if (b == B::fabb) comando(m.Command3D4, 4, "paste.bmp", "Aggiungi gruppo", "Aggiungi gruppo");
    else m.Command3D4.Visible(false);
    // Shown where the masks could be emptied, which no command does there.
    m.Command3D5.Visible(tra(b, {B::fabb, B::config}));
    m.Command3D5.Enabled(false);
    m.Command3D5.ToolTipText("Svuota maschere");
    if (b != B::razione) aiuto(5, "Svuota maschere");
    m.Command3D6.Visible(true);
    m.Command3D6.ToolTipText("Registra impostazioni pulsanti");
    aiuto(6, "Registra impostazioni");
    if (b != B::razione) {
        m.Command3D8.Visible(false);
        m.Command3D9.Visible(false);
    }
}

// Step 16: the close and abandon captions, the first option's.
void didascalie(B b) {
    FormMDIalimenti& m = MDIalimenti;
    switch (b) {
        case B::fabb: m.Command5.Caption("CHIUDI Fabbisogni"); break;
        case B::razione:
            m.Command5.Caption(modo_formula != 0 ? "CHIUDI Formula" : "CHIUDI Razione");
            m.Option3.Caption(modo_formula != 0 ? "Formula" : "Razione");
            break;
        case B::config: m.Command5.Caption("CHIUDI"); break;
        default: m.Command5.Caption("CHIUDI Alimento");
    }
    m.Command6.Caption("Abbandona");
}

// Every builder runs the same steps; the error box names the builder and
// the steps after a failure are not made.
void costruisci(const char* nome, B b) {
    proteggi(nome, [b] {
        richiama_imp();
        pannello(b);
        interruttori(b);
        liste(b);
        comandi(b);
        didascalie(b);
    });
}

}  // namespace

void picture2_add_alim() { costruisci("picture2_add_alim", B::add_alim); }
void picture2_edit_alim() { costruisci("picture2_edit_alim", B::edit_alim); }
void picture2_fabb() { costruisci("picture2_fabb", B::fabb); }
void picture2_razione() { costruisci("picture2_razione", B::razione); }
void picture2db() { costruisci("picture2db", B::db); }
void picture2_config() { costruisci("picture2_config", B::config); }

}  // namespace mangora
