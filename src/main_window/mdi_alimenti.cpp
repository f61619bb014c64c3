#include "main_window/mdi_alimenti.h"

#include <string>
#include <tuple>

#include "core/avvisi.h"
#include "core/stato.h"
#include "engine/razione.h"
#include "engine/stato.h"
#include "main_window/comandi_modo.h"
#include "main_window/configurazione_liste.h"
#include "main_window/menu_modi.h"
#include "main_window/mostramasc.h"
#include "main_window/opzioni_pannello.h"
#include "main_window/stato.h"
#include "main_window/vuota_mdi.h"
#include "masks/disposizione.h"
#include "masks/mostra1.h"
#include "masks/stato.h"
#include "optimiser/alimenti_razione.h"
#include "optimiser/consumi_gruppo.h"
#include "parameters/foglio_calcolo.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "platform/numeri_locale.h"
#include "ration_view/grafico.h"
#include "ration_view/stato.h"
#include "requirements/configurazione_specie.h"
#include "requirements/ricalcolo.h"
#include "requirements/stato.h"
#include "sets/comandi_set.h"
#include "sets/database_set.h"
#include "sets/dati_in_maschera.h"
#include "sets/elenco_alimenti.h"

namespace mangora {

FormMDIalimenti MDIalimenti;

namespace {

using ui::colore::rgb;

template <class C>
C& metti(ui::Form& f, C& c, const char* nome, ui::Control* in, float l, float t, float w, float h) {
    f.aggiungi(c, nome, in);
    c.Move(l, t, w, h);
    return c;
}

void carattere(ui::Control& c, const char* nome, double dimensione, bool grassetto, bool corsivo = false) {
    c.Font(ui::Carattere{nome, dimensione, grassetto, corsivo});
}

// The grey frames of the panel: single border, grey back.
ui::Label& cornice(ui::Form& f, ui::Label& l, const char* nome, ui::Control* in, float x, float y, float w, float h) {
    metti(f, l, nome, in, x, y, w, h);
    l.BackColor(rgb(0x80, 0x80, 0x80));
    l.BorderStyle(1);
    return l;
}

// The strip and the panel: bars aligned to the top of the frame, borderless,
// in bold MS Sans Serif, hidden until the main window has loaded.
void barra(ui::Form& f, ui::PictureBox& p, const char* nome, float altezza, ui::ColoreBGR sfondo) {
    f.aggiungi(p, nome);
    p.Align(1);
    p.Height(altezza);
    p.BorderStyle(0);
    p.BackColor(sfondo);
    carattere(p, "MS Sans Serif", 9.75, true);
    p.Visible(false);
}

}  // namespace

FormMDIalimenti::FormMDIalimenti() : ui::Form("MDIalimenti", Tipo::mdi) {
    Caption("M A N G O R A   Ver. 5.50PD-I");
    progetta_striscia();
    progetta_pannello();
    progetta_menu();
    aiuto_sui_pulsanti();
    Combo3.Click = [this] { Combo3_Click(); };
    Combo4.Click = [this] { Combo4_Click(); };
}

void FormMDIalimenti::progetta_striscia() {
    barra(*this, Picture1, "Picture1", 315, rgb(0xFF, 0xFF, 0xFF));

    for (auto [c, nome, testo, suggerimento, sfondo, x] :
         {std::tuple{&Combo3, "Combo3", "Specie", "Scegli la specie", rgb(0xC0, 0xFF, 0xFF), 0.f},
          std::tuple{&Combo4, "Combo4", "Scuola", "Scegli la Scuola", rgb(0xFF, 0xFF, 0xE0), 2040.f}}) {
        metti(*this, *c, nome, &Picture1, x, 0, 2055, 315);
        c->Text(testo);
        c->ToolTipText(suggerimento);
        c->BackColor(sfondo);
        c->ForeColor(rgb(0, 0, 0));
        carattere(*c, "MS Sans Serif", 9.75, true);
    }
    metti(*this, Combo5, "Combo5", &Picture1, 4080, 0, 3495, 315);
    Combo5.Text("Parametri");
    Combo5.ToolTipText("Scegli il parametro");
    Combo5.Visible(false);

    metti(*this, Label10, "Label10", &Picture1, 4080, 0, 975, 225);
    Label10.BackColor(rgb(0xFF, 0xFF, 0x00));
    Label10.BorderStyle(1);
    Label10.Visible(false);

    metti(*this, Label2, "Label2", &Picture1, 4080, 0, 5475, 315);
    Label2.BackColor(rgb(0x00, 0x80, 0x00));
}

void FormMDIalimenti::progetta_pannello() {
    barra(*this, Picture2, "Picture2", 1740, rgb(0x80, 0x80, 0x80));
    ui::Control* p = &Picture2;

    for (ui::Label* l : {&cornice(*this, Label9, "Label9", p, 30, 20, 4035, 570),
                         &cornice(*this, Label8, "Label8", p, 4080, 15, 5865, 570)}) {
        l->Alignment(ui::vbCenter);
        carattere(*l, "Times New Roman", 18, true, true);
    }
    Label9.ForeColor(rgb(0x00, 0x00, 0xC0));
    cornice(*this, Label6, "Label6", p, 10080, 15, 2535, 1710);
    cornice(*this, Label11, "Label11", p, 30, 600, 4095, 1120);
    Label11.Caption("Gruppo attivo");
    Label11.ForeColor(rgb(0x00, 0x00, 0xFF));
    Label11.Alignment(ui::vbCenter);
    cornice(*this, Label5, "Label5", p, 90, 930, 2895, 405);
    cornice(*this, Label12, "Label12", p, 4080, 600, 6015, 1120);

    metti(*this, Text2, "Text2", p, 90, 590, 975, 350);
    Text2.Text("Note");
    Text2.ToolTipText("Visualizza e modifica le note alla razione del gruppo");
    metti(*this, Text1, "Text1", p, 3000, 960, 975, 350);
    Text1.Text("N/Essenza");
    Text1.ToolTipText(
        "Imposta il numero del record o le iniziali dell'essenza dell'alimento che desideri selezionare");
    for (ui::TextBox* t : {&Text2, &Text1}) t->BackColor(rgb(0xE0, 0xE0, 0xE0));

    for (auto [o, nome, testo, suggerimento, x, w, h] :
         {std::tuple{&Option3, "Option3", "Razione", "Imposta pulsanti sottostanti su gestione razione", 4200.f,
                     1215.f, 240.f},
          std::tuple{&Option1, "Option1", "Fabbisogni", "Imposta pulsanti sottostanti su gestione gruppi/fabbisogni",
                     6240.f, 1575.f, 255.f},
          std::tuple{&Option2, "Option2", "Alimenti", "Imposta pulsanti sottostanti su gestione alimenti", 8040.f,
                     1215.f, 255.f}}) {
        metti(*this, *o, nome, p, x, 620, w, h);
        o->Caption(testo);
        o->ToolTipText(suggerimento);
        o->BackColor(rgb(0x80, 0x80, 0x80));
        o->ForeColor(rgb(0x00, 0x00, 0xFF));
        carattere(*o, "MS Sans Serif", 9.75, true);
    }
    Option3.Value(true);

    for (auto [b, nome, testo, x, w] : {std::tuple{&Command1, "Command1", "Nuova", 4200.f, 975.f},
                                        std::tuple{&Command2, "Command2", "Richiama", 5160.f, 1095.f},
                                        std::tuple{&Command3, "Command3", "Salva", 6240.f, 1095.f},
                                        std::tuple{&Command4, "Command4", "Analizza", 7320.f, 1215.f},
                                        std::tuple{&Command7, "Command7", "Stampa", 8520.f, 1335.f}}) {
        metti(*this, *b, nome, p, x, 930, w, 400);
        b->Caption(testo);
        carattere(*b, "MS Sans Serif", 9.75, true);
    }
    Command1.BackColor(rgb(0xC0, 0xC0, 0xC0));
    metti(*this, Command5, "Command5", p, 10200, 120, 1380, 855);
    carattere(Command5, "MS Sans Serif", 12, true);
    metti(*this, Command6, "Command6", p, 10200, 1080, 1380, 495);
    carattere(Command6, "MS Sans Serif", 9.75, true);

    metti(*this, Combo2, "Combo2", p, 30, 1350, 4035, 315);
    Combo2.Sorted(true);
    metti(*this, Combo1, "Combo1", p, 4200, 1350, 5865, 315);
    for (ui::ComboBox* c : {&Combo2, &Combo1}) carattere(*c, "MS Sans Serif", 9.75, true);

    ui::SSRibbon* interruttori[] = {&GroupPush3D1, &GroupPush3D2, &GroupPush3D3, &GroupPush3D4,
                                    &GroupPush3D5, &GroupPush3D6, &GroupPush3D7};
    const float sinistra[] = {90, 590, 1090, 1590, 2090, 3090, 2590};
    for (int i = 0; i < 7; ++i) {
        bool basso = i == 3 || i == 4 || i == 6;
        metti(*this, *interruttori[i], ("GroupPush3D" + std::to_string(i + 1)).c_str(), p, sinistra[i], 40, 500,
              basso ? 495 : 500);
    }
    // The engine reads these three toggles from its view state: each click keeps it in step.
    GroupPush3D4.Click = [this] { mangora::vista.mdi.GroupPush3D4 = GroupPush3D4.Value(); };
    GroupPush3D7.Click = [this] {
        mangora::vista.mdi.GroupPush3D7 = GroupPush3D7.Value();
        mdi_grouppush3d7();
    };
    GroupPush3D3.Click = [this] { GroupPush3D3_Click(); };
    GroupPush3D5.Click = [this] { GroupPush3D5_Click(); };
    ui::SSCommand* strumenti[] = {&Command3D1, &Command3D2, &Command3D3, &Command3D4, &Command3D5,
                                  &Command3D6, &Command3D7, &Command3D8, &Command3D9};
    for (int i = 0; i < 9; ++i)
        metti(*this, *strumenti[i], ("Command3D" + std::to_string(i + 1)).c_str(), p, 4140 + 500.f * i,
              i == 0 ? 60 : 45, 500, 500);

    // The grid of found feeds, laid over the panel's left column when
    // shown: made last, it lies above the controls there.
    metti(*this, Grid1, "Grid1", p, 60, 0, 3615, 555);
    Grid1.ToolTipText(
        "Click singolo o doppio sul numero della colonna a sinistra (numero record) per aggiungere  "
        "l'alimento corrispondente alla razione sottostante");
    Grid1.Visible(false);
    Grid1.GotFocus = [] { Grid1_GotFocus(); };
    Grid1.Click = [] { Grid1_Click(); };
    Grid1.KeyPress = [](int& tasto) { Grid1_KeyPress(tasto); };
    Grid1.LostFocus = [] { Grid1_LostFocus(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command3D1.Click = [this] { Command3D1_Click(); };
    Command3D2.Click = [this] { Command3D2_Click(); };
    Command3D3.Click = [this] { Command3D3_Click(); };
    Command3D4.Click = [this] { Command3D4_Click(); };
    Command3D8.Click = [] { fabbis_ricalc(); };
    Command3D9.Click = [this] { Command3D9_Click(); };
    Command3D6.Click = [this] { Command3D6_Click(); };
    // Command3D5 and Command3D7 have no action, on click or on leaving them.
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Option3.Click = [this] { Option3_Click(); };
    for (ui::OptionButton* o : {&Option1, &Option2, &Option3})
        o->MouseUp = [](int, int, float, float) { testi_pulsanti(); };

    Combo1.Click = [this] { Combo1_Click(); };
    Combo1.KeyPress = [this](int& tasto) { Combo1_KeyPress(tasto); };
    Combo1.LostFocus = [this] { Combo1_LostFocus(); };
    Combo1.GotFocus = [this] { Combo1_GotFocus(); };
    Combo2.Click = [this] { Combo2_Click(); };
    Combo2.LostFocus = [this] { Combo2_LostFocus(); };
    Combo2.KeyPress = [](int&) { combo2_tasto(); };
    Combo2.DropDown = [] { combo2_apertura(); };
    Text1.GotFocus = [this] { Text1.Text(""); };
    Text1.KeyPress = [this](int& tasto) { Text1_KeyPress(tasto); };
    Combo5.GotFocus = [this] { Combo5.Text(""); };
    Combo5.Click = [this] { Combo5_Click(); };
    Combo5.LostFocus = [this] { Combo5_LostFocus(); };
    Text2.GotFocus = [this] { Text2_GotFocus(); };
    Text2.KeyPress = [](int& tasto) {
        if (tasto == 13) finestre_maschera(2).Text[1]->SetFocus();
    };
    Text2.LostFocus = [this] { Text2_LostFocus(); };
}

void icona_del_programma() { ui::icona_programma(percorso_figura("mangora.ico")); }

void FormMDIalimenti::Form_Load() {
    icona_del_programma();
    proteggi("Mdi_load", [this] {
        ss_mix_default = 0.87;
        menu_razione_chiusa();
        menu_formula_chiusa();
        Apri_fabbi();
        Apri_alfavinc(dir_programma, "alfarazi.mdb");
        file_set_uso = "alfarazi.mdb";
        spazi_allinea = std::string(16, ' ');
        WindowState(ui::vbMaximized);
        Show();
        Label2.Width(Width() - Combo3.Width() - Combo4.Width());
        Picture1.Visible(true);
        Picture1.Enabled(true);
        Picture2.Visible(true);
        Picture2.Enabled(false);
        spazi_nomi = std::string(60, ' ');
        larg_spazi_nomi = static_cast<std::int16_t>(CInt(Picture1.TextWidth(spazi_nomi)));
        lung_spazi_nomi = 60;
        figure_fisse();
        mostramasc();
        disabilita_maschere();
        grafico.Show();
        grafico.Enabled(false);
        Combo3.Text("SUINI");
        // The search window, loaded without showing, with its layout.
        chiama_aggancio(aggancio_carica_ricerca);
        riempi_combo5();
    });
}

void FormMDIalimenti::Form_Activate() {
    chiama_aggancio(aggancio_chiudi_impparstmp);
    chiama_aggancio(aggancio_ricerca.nascondi);
    if (appoggio == "da_alimenti" || appoggio == "da_aggiungi") {
        appoggio.clear();
        if (modo_formula == 1) Calcolo_manuale_f.Click();
        else Calcolo_manuale.Click();
        return;
    }
    if (modo_lavoro != 2 && modo_lavoro != 6) return;
    const bool duplicato = modo_lavoro == 2 && modo_formula == 1;
    if (nrec_corrente != 0) {
        ricarica_maschere_alimento();
        if (duplicato) {
            const std::string nome = "Duplicato (" + std::to_string(nrec_corrente) + ")";
            txt_maschera[1][5].Text(nome);
            testi_masc[1][5] = nome;
            const std::string adesso = data_ora_adesso();
            txt_maschera[1][13].Text(adesso);
            testi_masc[1][13] = adesso;
            // No record -1: the first free record number, a new row in each value table.
            nrec_corrente = -1;
            chiamadati();
        }
        etichetta_alimento();
    }
    if (!duplicato)
        for (int k = 1; k <= 4; ++k) tab_dati[k].edit();
    masc_attiva = 1;
    for (int k = 1; k <= 4; ++k) finestre_maschera(k).Enabled(true);
    finestre_maschera(1).SetFocus();
}

// The pictures that no tool strip builder changes: the input check, the
// automatic recalculation and help toggles, the empty-masks and
// save-settings buttons.
void FormMDIalimenti::figure_fisse() {
    for (auto [g, su, giu] : {std::tuple{&GroupPush3D1, "controllo.bmp", "controllod.bmp"},
                              std::tuple{&GroupPush3D2, "ricalcolo.bmp", "ricalcolod.bmp"},
                              std::tuple{&GroupPush3D6, "aiuto.bmp", "aiutod.bmp"}}) {
        g->PictureUp(percorso_figura(su));
        g->PictureDn(percorso_figura(giu));
    }
    Command3D5.Picture(percorso_figura("svuota.bmp"));
    Command3D6.Picture(percorso_figura("impostaz.bmp"));
}

// The abbreviations of the input, pure and calculated parameters, in table
// order; a kind's list ends at its first row without an abbreviation.
void FormMDIalimenti::riempi_combo5() {
    for (int tipo = 2; tipo <= 4; ++tipo) {
        db::Recordset& t = tab_param[tipo];
        t.move_first();
        while (!t.eof()) {
            db::Valore abbreviazione = t("nome_abbr");
            if (abbreviazione.null()) break;
            Combo5.AddItem(abbreviazione.testo());
            t.move_next();
        }
    }
}

void FormMDIalimenti::Form_QueryUnload(int&, int) {
    if (avviso_ok_annulla("Sicuro di voler chiudere Mangora?", "Avviso") != ui::risposta_ok) return;
    // A close whose input check the user cancelled keeps its mode open, and
    // the program with it: going on would lose what the mode holds.
    chiusura_annullata = false;
    if (modo_lavoro == 5 || modo_lavoro == 6) Command5.Click();
    if (chiusura_annullata) return;
    if (modo_lavoro == 6) lascia_ricerca();
    if (modo_lavoro > 0) Command5.Click();
    if (chiusura_annullata) return;
    Esci.Click();
}

// The close of the feed-add mode ends in the search window with the mode
// still open; closing it again would add its feed twice. The search is left
// as its "Esci" leaves it, for the workspace the feeds went into, whose
// quantities the next close stores; a set without feeds outside the
// workspace has none to store, and the program ends from the idle window.
void FormMDIalimenti::lascia_ricerca() {
    if (modo_precedente == 8 || set_con_alimenti()) {
        chiama_aggancio(aggancio_ricerca.esci);
        // Its hand-over, when the window was the active one all along.
        if (!appoggio.empty()) Form_Activate();
    }
    if (modo_lavoro != 6) return;
    riattiva_menu();
    vuota_mdi_alim();
}

void FormMDIalimenti::Form_Unload(int& Cancel) { Cancel = 1; }

void FormMDIalimenti::Esci_Click() {
    if (set_modificato == 1) {
        // A save that was cancelled or failed keeps the program running:
        // ending now would lose the changes the user asked to keep.
        // The open set by its feeds' menu item, which no mode switches off.
        for (const TipoSet* tipo : {&set_razioni, &set_formule}) {
            if (!tipo->voce(tipo->aperto).Enabled()) continue;
            int r = avviso_si_no_annulla(tipo->modificato, "Avvertimento");
            if (r == ui::risposta_annulla) return;
            if (r == ui::risposta_si && !salva_set(*tipo)) return;
        }
    }
    if (foglio_aperto) Apri_foglio(0, "");
    ui::End();
}

}  // namespace mangora
