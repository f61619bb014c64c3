// The mask window `mostra1`: its controls, load and row layout, activation,
// the editing cycle of a row and the button bar's paging and unit toggles.
// Calls the mask engine of this folder; recalculation through its hooks.
#include "masks/mostra1.h"

#include <memory>

#include "core/avvisi.h"
#include "core/categorie_alimenti.h"
#include "core/formule_in_database.h"
#include "core/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/capi_extra.h"
#include "masks/controlla.h"
#include "masks/disposizione.h"
#include "masks/elenchi_valori.h"
#include "masks/memorizza.h"
#include "masks/minmax.h"
#include "masks/ricalcolo.h"
#include "masks/righe.h"
#include "engine/razione.h"
#include "engine/stato.h"
#include "masks/stato.h"
#include "masks/visualizza.h"
#include "parameters/formule_esterne.h"
#include "parameters/stato.h"
#include "parameters/tabelle_fattori.h"
#include "requirements/maschere_fabbisogni.h"
#include "requirements/stato.h"
#include "sets/azioni_riga.h"
#include "sets/comandi_gruppo.h"
#include "sets/stato.h"
#include "platform/numeri.h"
#include "platform/numeri_locale.h"
#include "platform/ui/ambiente.h"
#include "platform/ui/dialoghi.h"
#include "platform/ui/tasti.h"
#include "platform/utf8.h"

namespace mangora {

namespace {
std::array<std::unique_ptr<FormMostra1>, 6> istanze;

// The limit view on the maximum (down) or minimum limits.
void scegli_limiti(bool massimi) {
    prefisso_limiti = massimi ? "max " : "min ";
    variante_limiti = massimi ? 2 : 1;
}

constexpr int tasto_invio = 13, tasto_pgsu = 33, tasto_pggiu = 34, tasto_su = 38, tasto_giu = 40, tasto_canc = 46,
              tasto_f2 = 113, tasto_f3 = 114, tasto_f4 = 115;

bool maschera_dati(int m) { return m > n_masc_nomi; }
}  // namespace

bool aiuto_da_mostrare(int numero, std::chrono::steady_clock::time_point adesso) {
    if (n_aiuto != numero) {
        ora_aiuto = adesso;
        n_aiuto = static_cast<float>(numero);
    }
    return adesso - ora_aiuto > std::chrono::milliseconds(1296);
}

void imposta_senza_click(ui::SSRibbon& t, bool giu) {
    const float prima = masc_in_costruzione;
    masc_in_costruzione = 1;
    t.Value(giu);
    masc_in_costruzione = prima;
}

void mostra_vista_razione() {
    if (modo_lavoro != 8 || !finestra_maschera_creata(2)) return;
    FormMostra1& f = finestre_maschera(2);
    const VistaRazione::Maschera v = vista.maschera;
    for (auto [t, giu] : {std::pair{&f.GroupPush3D1, v.GroupPush3D1}, std::pair{&f.GroupPush3D2, v.GroupPush3D2},
                          std::pair{&f.GroupPush3D3, v.GroupPush3D3}, std::pair{&f.GroupPush3D4, v.GroupPush3D4},
                          std::pair{&f.GroupPush3D6, v.GroupPush3D6}, std::pair{&f.GroupPush3D7, v.GroupPush3D7},
                          std::pair{&f.GroupPush3D8, v.GroupPush3D8}, std::pair{&f.GroupPush3D9, v.GroupPush3D9}})
        imposta_senza_click(*t, giu);
    if (!v.Label42.empty()) f.Label42.Caption(v.Label42);
    f.Text42.Text(testo_numero(capi_piu_meno));
}

bool finestra_maschera_creata(int k) { return k >= 0 && k <= 5 && istanze[k] != nullptr; }

void scarta_finestre_maschera() {
    for (auto& f : istanze) f.reset();
}

FormMostra1& finestre_maschera(int k) {
    if (!istanze.at(k)) {
        istanze[k] = std::make_unique<FormMostra1>(k);
        istanze[k]->Load();
    }
    return *istanze[k];
}

FormMostra1::FormMostra1(int indice)
    : ui::Form("mostra1", Tipo::figlia), Label43(Label43_maschera[indice]),
      GroupPush3D1(GroupPush3D1_maschera[indice]), indice_(indice) {
    Move(0, 0, 4080, 6915);
    BackColor(ui::colore::rgb(0x80, 0x80, 0x80));
    auto etichetta = [this](ui::Label& l, const char* nome, float x, float y, float w, float h) {
        aggiungi(l, nome);
        l.Move(x, y, w, h);
        l.BorderStyle(1);
    };
    etichetta(Label41, "Label41", 0, 0, 1600, 315);
    Label41.ForeColor(ui::colore::rgb(0, 0, 0xFF));
    etichetta(Label42, "Label42", 1605, 0, 645, 315);
    Label42.Alignment(ui::vbCenter);
    etichetta(Label43, "Label43", 0, 2880, 1600, 615);
    Label43.BackColor(ui::colore::rgb(0xFF, 0, 0));
    Label43.Visible(false);
    etichetta(Label44, "Label44", 0, 6180, 1515, 285);
    Label44.BackColor(ui::colore::rgb(0xFF, 0xFF, 0));
    Label44.Visible(false);
    etichetta(Label45, "Label45", 0, 360, 2865, 255);
    Label45.Caption("Completare quadro e poi premere enter");
    Label45.Visible(false);
    aggiungi(Label46, "Label46");
    Label46.Move(840, 0, 735, 315);
    Label46.Caption("Capi+/-:");
    Label46.BackColor(ui::colore::rgb(0, 0, 0xFF));
    Label46.ForeColor(ui::colore::rgb(0xFF, 0xFF, 0xFF));
    Label46.Visible(false);
    Label41.DblClick = [this] { Label41_DblClick(); };
    for (int r = 1; r <= 40; ++r) {
        Label[r] = &lab_maschera[indice][r];
        Text[r] = &txt_maschera[indice][r];
        aggiungi(*Label[r], "Label" + std::to_string(r));
        // Every row's name framed as its value box and level with its value:
        // names that alternate between framed and bare stand at two indents
        // and two heights, which reads as disorder.
        Label[r]->BorderStyle(1);
        Label[r]->centrata_in_altezza(true);
        aggiungi(*Text[r], "Text" + std::to_string(r));
        Text[r]->Alignment((r >= 21 && r <= 25) || r == 27 || r == 28 ? ui::vbLeftJustify : ui::vbRightJustify);
        Text[r]->TabIndex(r);
        Text[r]->GotFocus = [this, r] { Text_GotFocus(r); };
        Text[r]->KeyPress = [this, r](int& k) { Text_KeyPress(r, k); };
        Text[r]->KeyDown = [this, r](int& k, int s) { Text_KeyDown(r, k, s); };
        Text[r]->LostFocus = [this, r] { Text_LostFocus(r); };
        Text[r]->DblClick = [this, r] { Text_DblClick(r); };
        // A ration row's label opens its feed or mix; the other masks' rows are no ration rows.
        if (indice == 2) Label[r]->DblClick = [r] { cerca_gru_mix(r); };
        // The pointer over the even rows 10 to 24, and over the labels of
        // rows 25 to 40, puts the button hint away.
        const bool pari = r >= 10 && r <= 24 && r % 2 == 0;
        if (pari) Text[r]->MouseMove = [this](int, int, float, float) { Label44.Visible(false); };
        if (pari || r >= 25) Label[r]->MouseMove = [this](int, int, float, float) { Label44.Visible(false); };
    }
    for (ui::Label* l : {&Label41, &Label42})
        l->MouseMove = [](int, int, float, float) { MDIalimenti.Label10.Visible(false); };
    aggiungi(Text41, "Text41");
    Text41.Move(0, 840, 1575, 525);
    Text41.Visible(false);
    Text41.KeyPress = [this](int& k) { Text41_KeyPress(k); };
    aggiungi(Text42, "Text42");
    Text42.Move(2280, 0, 495, 315);
    Text42.BackColor(ui::colore::rgb(0xE0, 0xE0, 0xE0));
    Text42.Text("0");
    aggiungi(Combo1, "Combo1");
    Combo1.Click = [this] { Combo1_Click(); };
    Combo1.GotFocus = [this] {
        appoggio.clear();
        Combo1.Width(Text[1]->Width() + Label[3]->Width());
    };
    Combo1.KeyUp = [this](int&, int) { valore_in_edit = Combo1.Text(); };
    Combo1.KeyPress = [this](int& k) { Combo1_KeyPress(k); };
    Combo1.KeyDown = [this](int& k, int) {
        if (k == tasto_canc && elenco_modificabile() && !Combo1.Text().empty() && Del_rec_clas(Combo1.Text()))
            Combo1.Visible(false);
    };
    Combo1.LostFocus = [this] {
        // A formula import left without a choice: the working set again.
        if (appoggio.empty() && modo_inser_formula == 1) riapri_set_razioni();
        modo_inser_formula = 0;
        if (combo_valori_fisso == 0) {
            Combo1.Visible(false);
            riga_elenco_ = 0;
        }
        combo_valori_fisso = 0;
    };
    Combo1.Move(0, 6540, 1695, 300);
    Combo1.Sorted(true);
    Combo1.Visible(false);
    aggiungi(Picture1, "Picture1");
    Picture1.Move(0, 6480, 3840, 420);
    Picture1.BackColor(ui::colore::rgb(0xC0, 0xC0, 0xC0));
    struct Pulsante {
        ui::Control& b;
        const char* nome;
        float left, top, width;
    };
    const Pulsante barra[] = {
        {Command3D1, "Command3D1", 0, 25, 300},      {Command3D2, "Command3D2", 300, 25, 300},
        {Command3D3, "Command3D3", 600, 25, 315},    {GroupPush3D1, "GroupPush3D1", 990, 30, 300},
        {GroupPush3D2, "GroupPush3D2", 1290, 25, 300}, {GroupPush3D3, "GroupPush3D3", 1590, 25, 300},
        {GroupPush3D4, "GroupPush3D4", 1890, 25, 300}, {GroupPush3D5, "GroupPush3D5", 2250, 30, 300},
        {GroupPush3D6, "GroupPush3D6", 2550, 25, 300}, {GroupPush3D7, "GroupPush3D7", 2850, 25, 300},
        {GroupPush3D8, "GroupPush3D8", 3150, 25, 300}, {GroupPush3D9, "GroupPush3D9", 3450, 25, 300},
    };
    int numero_aiuto = 21;
    for (const auto& p : barra) {
        aggiungi(p.b, p.nome, &Picture1);
        p.b.Move(p.left, p.top, p.width, 315);
        p.b.MouseMove = [this, numero_aiuto](int, int, float, float) {
            if (aiuto_da_mostrare(numero_aiuto, std::chrono::steady_clock::now())) mostra1_label_button_mostra();
            else Label44.Visible(false);
        };
        numero_aiuto = numero_aiuto == 23 ? 31 : numero_aiuto + 1;
    }
    Picture1.MouseMove = [](int, int, float, float) {
        if (finestra_maschera_creata(masc_attiva)) finestre_maschera(masc_attiva).Label44.Visible(false);
    };
    Command3D1.Click = [] { scendi(); };
    Command3D2.Click = [] { sali(); };
    Command3D3.Click = [this] { Command3D3_Click(); };
    // The ration mask's toggles are the engine's view state: each click first
    // hands the engine the toggle's new state, also while the masks are rebuilt.
    using Vista = VistaRazione::Maschera;
    struct Interruttore {
        ui::SSRibbon& t;
        bool Vista::*stato;
        void (FormMostra1::*click)();
    };
    const Interruttore interruttori[] = {
        {GroupPush3D1, &Vista::GroupPush3D1, &FormMostra1::GroupPush3D1_Click},
        {GroupPush3D2, &Vista::GroupPush3D2, &FormMostra1::GroupPush3D2_Click},
        {GroupPush3D3, &Vista::GroupPush3D3, &FormMostra1::GroupPush3D3_Click},
        {GroupPush3D4, &Vista::GroupPush3D4, &FormMostra1::GroupPush3D4_Click},
        {GroupPush3D6, &Vista::GroupPush3D6, &FormMostra1::GroupPush3D6_Click},
        {GroupPush3D7, &Vista::GroupPush3D7, &FormMostra1::GroupPush3D7_Click},
        {GroupPush3D8, &Vista::GroupPush3D8, &FormMostra1::GroupPush3D8_Click},
        {GroupPush3D9, &Vista::GroupPush3D9, &FormMostra1::GroupPush3D9_Click},
    };
    for (const Interruttore& i : interruttori)
        i.t.Click = [this, t = &i.t, stato = i.stato, click = i.click] {
            if (indice_ == 2) mangora::vista.maschera.*stato = t->Value();
            (this->*click)();
        };
    GroupPush3D5.Click = [this] { GroupPush3D5_Click(); };
    GroupPush3D2.MouseDown = [](int, int, float, float) {
        if (modo_formula == 1) ui::dialoghi().beep();  // a formula's quantities stay in percent
    };
    Text42.ToolTipText("Imposta quante razioni in più o meno, ripetto ai capi presenti, vengono effettivamente somministrate");
    Text42.KeyPress = [this](int& k) {
        if (!capi_extra_impostabili()) k = 0;
        else if (k == tasto_invio) imposta_capi_extra(Text42.Text());
    };
    Text42.LostFocus = [this] { Text42.Text(testo_numero(capi_piu_meno)); };
    Tag("0");
}

void FormMostra1::Form_Load() {
    proteggi("Mostra1_load", [this] {
        int m = masc_attiva;
        if (m < 0 || m > 5) throw Errore(9, "Indice non compreso nell'intervallo");
        Move(sin_maschera, cima_maschera, larg_maschera, alt_maschera);
        figure();
        installa_ricalcolo_maschere();
        float c = colonne_maschere[tipo_maschere][m][1];
        Label41.Width(c);
        Label42.Left(c);
        Label42.Width(larg_etichette_masc[m]);
        Text42.Width(larg_etichette_masc[m] / 2.0f);
        Text42.Left(Label42.Left() + Text42.Width());
        Label43.Width(c);
        colori_intestazioni();
        for (int r = righe_masc + 1; r <= 40; ++r) {
            Label[r]->Visible(false);
            Text[r]->Visible(false);
        }
        visualizza();
        if (m > n_masc_nomi) visualnum1();
        else visualtext();
    });
}

// The headings and the button bar in their colour slots (6 and 5).
void FormMostra1::colori_intestazioni() {
    Picture1.BackColor(colori_sfondo[5]);
    colora(Label41, 6);
    colora(Label42, 6);
}

// The bar's pictures: released and pressed state of each toggle.
void FormMostra1::figure() {
    Command3D1.Picture(percorso_figura("scendi.bmp"));
    Command3D2.Picture(percorso_figura("sali.bmp"));
    Command3D3.Picture(percorso_figura(figura_ricalcolo));
    struct Coppia {
        ui::SSRibbon& t;
        const char* su;
        const char* giu;
    };
    const Coppia coppie[] = {
        {GroupPush3D1, figura_tal_quale, figura_secco}, {GroupPush3D2, "perc.bmp", "kg.bmp"},
        {GroupPush3D3, "quantita.bmp", "vincoli.bmp"},  {GroupPush3D4, "min.bmp", "maxd.bmp"},
        {GroupPush3D5, "nomi.bmp", "nomi.bmp"},         {GroupPush3D6, "tot.bmp", "totd.bmp"},
        {GroupPush3D7, "zero.bmp", "zero.bmp"},         {GroupPush3D8, "zeromix.bmp", "zeromix.bmp"},
        {GroupPush3D9, "ordina.bmp", "ordina.bmp"},
    };
    for (const auto& c : coppie) {
        c.t.PictureUp(percorso_figura(c.su));
        c.t.PictureDn(percorso_figura(c.giu));
    }
}

void FormMostra1::visualizza() {
    proteggi("visualizza", [this] {
        int m = indice_;
        float w = colonne_maschere[m <= 1 ? 1 : 2][m][1];
        if (righe_masc < 1) return;
        for (int r = 1; r <= righe_masc; ++r) {
            ui::Label& l = *Label[r];
            l.Width(w);
            l.Height(alt_riga_maschere);
            l.Top((r - 1) * l.Height() * 1.02f + Label41.Height());
            l.Visible(true);
            ui::TextBox& t = *Text[r];
            t.Move(w, l.Top(), larg_etichette_masc[m], alt_riga_maschere);
            t.Visible(true);
            colora(t, m + 11);
        }
        ui::Label& ultima = *Label[righe_masc];
        Picture1.Top(ultima.Top() + ultima.Height());
        Label44.Top(ultima.Top());
    });
}

void FormMostra1::Form_Activate() {
    chiama_aggancio(aggancio_chiudi_impostazione_stampa);
    if (masc_attiva >= 1 && masc_attiva <= 4 && finestra_maschera_creata(masc_attiva))
        finestre_maschera(masc_attiva).Label44.Visible(false);
    if (!Tag().empty()) masc_attiva = static_cast<std::int16_t>(std::stoi(Tag()));
    Label44.Visible(false);
}

void FormMostra1::Form_QueryUnload(int& Cancel, int) { Cancel = 1; }

void FormMostra1::Text_GotFocus(int n) {
    riga_maschera = static_cast<std::int16_t>(n);
    valore_modificato = 0;
    Edita();
}

void FormMostra1::Edita() {
    proteggi("Edita", [this] {
        int m = masc_attiva, r = riga_maschera;
        if (m == 0) return;
        limite_min = 0;
        limite_max = 999999;
        ui::TextBox& box = txt_maschera[m][r];
        if (maschera_dati(m) && !box.Text().empty()) {
            double v = 0;
            // The overflow mark, or any text that is not a number, edits the stored value.
            if (!leggi_numero_locale(box.Text(), v)) v = valore_in_riga(m, r);
            box.Text(numero_locale(v));
        }
        if (errore_input == 0) {
            valore_in_edit = box.Text();
            etichetta_in_edit = lab_maschera[m][r].Caption();
            box.SelStart(0);
            box.SelLength(static_cast<int>(box.Text().size()));
        }
        // A list kept open by a command, or the formulas offered for import, stays filled.
        if (modo_lavoro < 30 && combo_valori_fisso != 1 && modo_inser_formula != 1) Combo1.Clear();
        finestre_maschera(static_cast<int>(masc_etichetta_limiti)).Label43.Visible(false);
    });
}

void FormMostra1::Text_KeyPress(int n, int& tasto) {
    // A key that reaches a box the focus has already left (a move made by
    // the key's own handling) starts no edit there.
    if (valore_modificato != 0 || masc_attiva != indice_ || riga_maschera != n) return;
    minmax();
    if (tasto != tasto_invio) valore_modificato = 1;
}

void FormMostra1::Text_KeyDown(int n, int& codice, int) {
    int m = masc_attiva;
    if (codice == tasto_canc) {
        if (valore_modificato == 0) minmax();
        valore_modificato = 1;
    }
    if (codice == tasto_f2) txt_maschera[m][riga_maschera].SelLength(0);
    if (codice == tasto_f3) {
        txt_maschera[m][riga_maschera].Text(valore_in_edit);
        passa_in_vet();
    }
    if (codice == tasto_f4 && m <= n_masc_nomi) Riempicombo();
    if (codice == tasto_invio || codice == tasto_giu) {
        if (n != 1 && riga_maschera >= righe_masc) Text[1]->SetFocus();
        else ui::SendKeys("{TAB}");
    }
    if (codice == tasto_su) {
        if (n == 1) txt_maschera[m][righe_masc].SetFocus();
        else ui::SendKeys("+{TAB}");
    }
    if (codice == tasto_pgsu || codice == tasto_pggiu) {
        chiudi_modifica();
        Text[1]->SetFocus();
        if (codice == tasto_pgsu) sali();
        else scendi();
    }
}

// A pending edit is stored only when it passes the check: a refused text
// never reaches memory (the dry-matter guard stores its 100 by itself).
void FormMostra1::chiudi_modifica() {
    if (valore_modificato != 1) return;
    bool controllato = Controlla();
    if (controllato && errore_input != 1) {
        passa_in_vet();
    } else {
        Disponi();
        if (errore_input == 1) avviso_valore_errato();
        errore_input = 0;
    }
    fuori_limiti = 0;
    valore_modificato = 0;  // the edit is closed: leaving the row stores nothing more
}

void FormMostra1::Text_LostFocus(int n) {
    // The value belongs to this window's row, even when the focus went to
    // another mask window that became the current one meanwhile.
    std::int16_t attiva = masc_attiva;
    masc_attiva = static_cast<std::int16_t>(indice_);
    riga_maschera = static_cast<std::int16_t>(n);
    bool rifiutato = false;
    if (valore_modificato > 0) {
        bool controllato = Controlla();
        rifiutato = !controllato || errore_input == 1;
        if (!rifiutato) {
            passa_in_vet();
            if (MDIalimenti.GroupPush3D2.Value()) dispcalcolati(0);
            finestre_maschera(static_cast<int>(masc_etichetta_limiti)).Label43.Visible(false);
        }
    }
    Disponi();
    avviso_fuori_range();
    bool torna = fuori_limiti != 0 || errore_input == 1;
    fuori_limiti = 0;
    if (errore_input == 1) {
        avviso_valore_errato();
        errore_input = 0;
    }
    if (attiva != indice_) masc_attiva = attiva;
    if (torna || rifiutato) Text[n]->SetFocus();
}

// Shows the row's stored value, formatted and coloured: after a refusal the
// box reads the value memory still holds.
// Dispatch by mask and mode; the tests are independent, in this order.
void FormMostra1::Label41_DblClick() {
    ui::ComboBox& mix = MDIalimenti.Combo1;
    if (mix.ListIndex() != 0 && mix.ListCount() > 0) {
        mix.ListIndex(0);
        mix.Text(mix.List(0));
        return;
    }
    finestre_maschera(masc_attiva).Enabled(false);
    chiama_aggancio(aggancio_passa_alimenti_ingrid);
}

void FormMostra1::Text_DblClick(int n) {
    int modo = modo_lavoro;
    if (masc_attiva <= n_masc_nomi) Riempicombo();
    bool modo_alimenti = modo == 1 || modo == 2 || modo == 6 || modo == 7;
    if (masc_attiva == 4 && modo_alimenti && aggancio_par_formule) aggancio_par_formule();
    if (modo == 36 || modo == 54) mostracombo();
    if (modo == 8 && n <= 30 && aggancio_visualizza_pdf) aggancio_visualizza_pdf(n);
}

// The list shown on the current row, focused and dropped down.
void FormMostra1::mostracombo() {
    proteggi("mostracombo", [] {
        FormMostra1& f = finestre_maschera(masc_attiva);
        f.elenco_sulla_riga();
        f.Combo1.SetFocus();
        f.Combo1.apri_elenco();
    });
}

// Right under the row whose value it offers, so that the row's label and
// value stay readable while the user chooses.
void FormMostra1::elenco_sulla_riga() {
    riga_elenco_ = riga_maschera;
    const ui::TextBox& box = txt_maschera[masc_attiva][riga_maschera];
    Combo1.Top(box.Top() + box.Height());
    Combo1.Height(box.Height());
    Combo1.Visible(true);
}

void FormMostra1::Disponi() {
    int m = masc_attiva, r = riga_maschera;
    if (!maschera_dati(m)) {
        int voce = prima_voce_maschera[m] + r - 1;
        if (voce <= n_voci_maschera[m] && m >= 0 && m <= 2) txt_maschera[m][r].Text(testi_masc[m][voce]);
        return;
    }
    if (!proteggi("Disponi", [m, r] {
            int voce = prima_voce_maschera[m] + r - 1;
            mostra_numero(m, r, voce <= n_voci_maschera[m] ? valore_in_riga(m, r) : 0.0, taglio_disponi1);
        }))
        txt_maschera[m][r].Text("");
}

// The list of item 2 of a name mask, the requirement mode's lists and a
// formula import can be chosen from but not changed.
bool FormMostra1::elenco_modificabile() const {
    int voce = prima_voce_maschera[masc_attiva] + riga_maschera - 1;
    return modo_lavoro < 30 && voce != 2 && modo_inser_formula == 0 && modo_lavoro != 5;
}

void FormMostra1::Combo1_Click() {
    proteggi("Mostra1_combo1", [this] {
        // The configuration views with values load the chosen item's row.
        if (modo_lavoro > 30 && modo_lavoro != 36 && modo_lavoro != 54) {
            etichette_maschera[1] = Combo1.Text();
            fill_fattori();
            Combo1.Visible(false);
            return;
        }
        riga_dell_elenco();
        appoggio = Combo1.Text();
        // The formulas of another set file: the chosen one becomes a feed.
        if (modo_inser_formula == 1) {
            if (!appoggio.empty()) add_formula();
            txt_maschera[masc_attiva][1].SetFocus();
            return;
        }
        // A ratio's row starts with the code of the parameter it relates to,
        // the number that ends the entry ("194  aCa     194").
        if (modo_lavoro == 36) appoggio = Trim(Str(Val(Right(appoggio, 3)))) + "  " + appoggio;
        txt_maschera[masc_attiva][riga_maschera].Text(appoggio);
        passa_in_vet();
        if (MDIalimenti.GroupPush3D2.Value()) dispcalcolati(0);
        const int voce = prima_voce_maschera[masc_attiva] + riga_maschera - 1;
        if (modo_lavoro == 5 && masc_attiva == 1 && voce == 2) categoria_gruppo_scelta();
        Combo1.Visible(false);
        riga_elenco_ = 0;
        txt_maschera[masc_attiva][riga_maschera].SetFocus();
    });
}

// The note editor: Esc or Enter closes it; Enter over the group's note (in
// the ration workspace) stores its first 250 characters in the set.
void FormMostra1::Text41_KeyPress(int& tasto) {
    if (tasto != 27 && tasto != tasto_invio) return;
    Label45.Visible(false);
    Text41.Visible(false);
    if (tasto != tasto_invio || modo_lavoro != 8 || Label45.Caption().rfind("Note", 0) != 0) return;
    proteggi("Text41_KeyPress", [this] {
        tab_gruppi.edit();
        tab_gruppi("note") = sottotesto(finestre_maschera(2).Text41.Text(), 0, 250);
        tab_gruppi.update();
    });
}

void FormMostra1::mostra1_label_button_mostra() {
    proteggi("mostra1_label_button_mostra", [this] {
        if (!MDIalimenti.GroupPush3D6.Value()) return;
        const std::string& testo = testi_aiuto[static_cast<int>(n_aiuto)];
        Label44.Visible(true);
        MDIalimenti.Picture1.FontSize(Label44.FontSize());
        Label44.Width(MDIalimenti.Picture1.TextWidth(testo) + 100);
        Label44.Caption(testo);
    });
}

void FormMostra1::Combo1_KeyPress(int& tasto) {
    // A ratio's list emptied: its row relates to nothing.
    if (modo_lavoro == 36 && Combo1.Text().empty()) {
        riga_dell_elenco();
        config_modificata = 1;
        txt_maschera[masc_attiva][riga_maschera].Text("");
        const int voce = prima_voce_maschera[masc_attiva] + riga_maschera - 1;
        if (voce >= 1 && voce <= 200) testi_masc[1][voce].clear();
    }
    if (tasto == tasto_invio && elenco_modificabile()) aggiungi_a_elenco(valore_in_edit);
}

// The value goes to the row the list was opened on, wherever the focus
// passed while the list was open.
void FormMostra1::riga_dell_elenco() {
    if (riga_elenco_ <= 0) return;
    masc_attiva = static_cast<std::int16_t>(indice_);
    riga_maschera = static_cast<std::int16_t>(riga_elenco_);
}

void FormMostra1::intestazione() {
    Label42.Caption(etichette_maschera[GroupPush3D1.Value() ? 2 : 1] + etichette_maschera[GroupPush3D2.Value() ? 4 : 3]);
}

void FormMostra1::GroupPush3D1_Click() {
    if (masc_in_costruzione == 1) return;
    proteggi("Mostra1_grouppush3d1", [this] {
        masc_su_ss[indice_] = GroupPush3D1.Value() ? 1 : 0;
        if (modo_lavoro == 5 && indice_ == 4) versione_fabbisogni();
        unita_cambiate();
    });
}

void FormMostra1::GroupPush3D2_Click() {
    if (masc_in_costruzione == 1) return;
    proteggi("Mostra1_grouppush3d2", [this] {
        if (GroupPush3D2.Value() && (modo_formula == 1 || rifiuta_kg_senza_mix())) {
            imposta_senza_click(GroupPush3D2, false);
            return;
        }
        unita_cambiate();
    });
}

// The computed requirements' version 1 (down) or 2 (up) into the mask, the
// row names in its units. What the mask showed, values typed into it
// included, first goes back to the version it showed: a formula's typed
// requirements are both its versions.
void FormMostra1::versione_fabbisogni() {
    const int k = GroupPush3D1.Value() ? 1 : 2;
    for (int i = 1; i <= n_param_raz; ++i) {
        if (modo_formula == 1) fabb_alternativi[1][i] = fabb_alternativi[2][i] = valori_masc[3][i];
        else fabb_alternativi[3 - k][i] = valori_masc[3][i];
        valori_masc[3][i] = singola(fabb_alternativi[k][i]);
    }
    const std::int16_t attiva = masc_attiva;
    masc_attiva = static_cast<std::int16_t>(indice_);
    parfab();
    masc_attiva = attiva;
}

// A mix chosen with no quantity of its own: kilograms lose its formula,
// unless the user confirms.
bool FormMostra1::rifiuta_kg_senza_mix() {
    if (mix_attivo <= 0 || kg_tq[n_alimenti + static_cast<int>(mix_attivo)] != 0) return false;
    return avviso_ok_annulla("Attenzione: Non c'è quantità nel mix. Se attivi kg verrà persa la formula del mix. "
                             "Vuoi attivare kg?",
                             "Avvertimento") != ui::risposta_ok;
}

void FormMostra1::GroupPush3D3_Click() {
    if (masc_in_costruzione == 1) return;
    ui::Screen.MousePointer(ui::vbHourglass);
    proteggi("Mostra1_grouppush3d3", [this] {
        if (GroupPush3D3.Value()) {
            GroupPush3D6.Value(false);
            MDIalimenti.GroupPush3D7.Value(false);
            kg_d_registra();
            scegli_limiti(GroupPush3D4.Value());
        } else {
            kg_d_registra();
            prefisso_limiti.clear();
            variante_limiti = 0;
            dss_alimenti();
        }
        limiti_cambiati();
    });
    ui::Screen.MousePointer(ui::vbDefault);  // also after a failure
}

void FormMostra1::GroupPush3D4_Click() {
    if (masc_in_costruzione == 1 || !GroupPush3D3.Value()) return;
    kg_d_registra();
    scegli_limiti(GroupPush3D4.Value());
    limiti_cambiati();
}

// The quantities or limits of the new view recalled, the ration worked out
// and both windows redrawn.
void FormMostra1::limiti_cambiati() {
    kg_d_richiama();
    Calcola_raz();
    visualnum1();
    chiama_aggancio(aggancio_aggiorna_risultati);
}

void FormMostra1::GroupPush3D5_Click() {
    if (masc_in_costruzione == 1) return;
    modo_nomi_masc[masc_attiva] = static_cast<std::int16_t>(GroupPush3D5.Value() ? 2 : 1);
    Dimens_masc();
    if (tipo_maschere == 2) chiama_aggancio(aggancio_nomi_righe);
    else if (tipo_maschere == 1) parfab();
}

void FormMostra1::GroupPush3D6_Click() {
    if (masc_in_costruzione == 1) return;
    proteggi("Mostra1_grouppush3d6", [this] {
        const bool giu = GroupPush3D6.Value();
        if (giu && (GroupPush3D3.Value() || MDIalimenti.GroupPush3D7.Value() || modo_formula == 1)) {
            avviso("Non possibile nella formulazione e/o con attivi i pulsanti 'all'", "Avvertimento");
            imposta_senza_click(GroupPush3D6, false);
            return;
        }
        if (modo_lavoro != 8) return;
        if (giu && mangora::vista.grafico.GroupPush3D12) {
            if (mix_attivo == 0) {
                salva_kg();
                chiama_kg_mix_scomp();
            }
            chiama_aggancio(aggancio_quantita_totali, 1);
            if (mix_attivo == 0)
                for (int i = 1; i <= n_alimenti; ++i) kg_tq[i] += kg_da_mix[i];
            visualnum1();
        } else if (!giu && mix_attivo == 0) {
            chiama_kg(1);
            visualnum1();
        }
    });
}

void FormMostra1::GroupPush3D7_Click() {
    if (masc_in_costruzione == 1 || modo_lavoro != 8) return;
    Setta_gap_salta();
    ordine_cambiato();
}

void FormMostra1::GroupPush3D8_Click() { GroupPush3D7_Click(); }

void FormMostra1::GroupPush3D9_Click() {
    if (masc_in_costruzione == 1 || modo_lavoro != 8) return;
    if (GroupPush3D9.Value()) Setta_gap_sort();
    else Setta_gap_salta();
    ordine_cambiato();
    Text[1]->SetFocus();
}

// The feed rows in their new display order: names, then quantities.
void FormMostra1::ordine_cambiato() {
    chiama_aggancio(aggancio_nomi_righe);
    visualnum1();
}

// The heading, and in the ration workspace the unit mode of the quantities
// (1 kg DM, 2 kg as fed, 3 % DM, 4 % as fed), then the values again.
void FormMostra1::unita_cambiate() {
    intestazione();
    if (modo_lavoro == 8 && aggancio_unita_razione)
        aggancio_unita_razione((GroupPush3D1.Value() ? 1 : 2) + (GroupPush3D2.Value() ? 0 : 2));
    std::int16_t attiva = masc_attiva;
    masc_attiva = static_cast<std::int16_t>(indice_);
    visualnum1();
    masc_attiva = attiva;
}

// Ration workspace: the feeds once in decreasing quantity, whatever
// GroupPush3D9 says; elsewhere every calculated mask recomputed.
void FormMostra1::Command3D3_Click() {
    if (modo_lavoro == 8) {
        Setta_gap_sort();
        ordine_cambiato();
        return;
    }
    ricalcolo_forzato = 1;
    dispcalcolati(0);
    if (modo_lavoro == 5) formule_esterne_fabbisogni(1);
    else formule_esterne_alimenti(1);
    ricalcolo_forzato = 0;
}

}  // namespace mangora
