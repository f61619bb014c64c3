#pragma once
// The mask window: a column of labelled value rows with its button bar, one
// class with up to six instances (1 to 4 used) as children of the main
// window. Its rows, its unit toggle and its hint label are the shared
// controls of masks/stato.h, so the mask engine reaches them by mask and row.
#include <array>
#include <chrono>
#include <string>

#include "platform/ui/controlli.h"
#include "platform/ui/elenchi.h"
#include "platform/ui/form.h"

namespace mangora {

class FormMostra1 : public ui::Form {
public:
    explicit FormMostra1(int indice);

    std::array<ui::Label*, 41> Label{};   // Label1..40: lab_maschera(indice, r)
    std::array<ui::TextBox*, 41> Text{};  // Text1..40: txt_maschera(indice, r)
    ui::Label Label41, Label42, Label44, Label45, Label46;
    ui::Label& Label43;                   // Label43_maschera(indice)
    ui::TextBox Text41, Text42;
    ui::ComboBox Combo1;
    ui::PictureBox Picture1;
    ui::SSCommand Command3D1, Command3D2, Command3D3;
    ui::SSRibbon& GroupPush3D1;           // GroupPush3D1_maschera(indice)
    ui::SSRibbon GroupPush3D2, GroupPush3D3, GroupPush3D4, GroupPush3D5, GroupPush3D6, GroupPush3D7, GroupPush3D8,
        GroupPush3D9;

    // The instance number as text, set by the window's creator.
    const std::string& Tag() const { return tag_; }
    void Tag(const std::string& v) { tag_ = v; }

    void Form_Load() override;            // Mostra1_load
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;  // never closes
    // Lays out rows 1..righe_masc, the button bar and the hover hint.
    void visualizza();

    // Row editing (the handlers of Text1..40).
    void Text_GotFocus(int n);
    void Text_KeyPress(int n, int& tasto);
    void Text_KeyDown(int n, int& codice, int maiuscole);
    void Text_LostFocus(int n);
    void Text_DblClick(int n);
    // The heading: the mix list back to the whole ration, or, on the whole
    // ration, this window disabled and the set's feeds' data in the main
    // window's grid.
    void Label41_DblClick();
    void Disponi();
    void Edita();
    void mostracombo();
    // The value list shown under the current row of the current mask.
    void elenco_sulla_riga();
    // The row whose value the shown list offers; 0 with the list hidden.
    int riga_elenco_aperto() const { return Combo1.Visible() ? riga_elenco_ : 0; }

    void GroupPush3D1_Click();  // dry matter / as fed
    void GroupPush3D2_Click();  // kg / percent
    void GroupPush3D3_Click();  // the feeds' optimisation limits in place of their quantities
    void GroupPush3D4_Click();  // maximum / minimum limits
    void GroupPush3D5_Click();  // extended / abbreviated names
    void GroupPush3D6_Click();  // the group's total quantities, mixes included
    void GroupPush3D7_Click();  // feeds with no quantity hidden (the three below: ration workspace only)
    void GroupPush3D8_Click();  // feeds the group uses nowhere hidden
    void GroupPush3D9_Click();  // feeds sorted by decreasing quantity
    void Combo1_Click();        // a value chosen from the list is stored
    void Combo1_KeyPress(int& tasto);
    void Text41_KeyPress(int& tasto);  // the note editor
    // Shows the hover hint testi_aiuto(n_aiuto) while the main window's help toggle is down.
    void mostra1_label_button_mostra();
    void Command3D3_Click();    // forced recalculation
    // The bar's pictures from the program folder (at load).
    void figure();
    // Headings and bar in the colours of file "colori" (at load and by setta_colori).
    void colori_intestazioni();

private:
    int indice_;
    std::string tag_;
    int riga_elenco_ = 0;       // the row the value list was last shown on
    void riga_dell_elenco();    // that row made the current one
    void chiudi_modifica();     // the page keys' store of a pending edit
    void intestazione();        // Label42 from the unit toggles
    void unita_cambiate();
    bool elenco_modificabile() const;
    bool rifiuta_kg_senza_mix();
    void versione_fabbisogni();
    void limiti_cambiati();
    void ordine_cambiato();
};

// The pointer over button `numero` at time `adesso`: true once it has rested
// on that button longer than the hint's wait (1.296 s); a new button restarts it.
bool aiuto_da_mostrare(int numero, std::chrono::steady_clock::time_point adesso);

// A toggle pressed or released as a rebuild sets it: without its click.
void imposta_senza_click(ui::SSRibbon& t, bool giu);

// Ration workspace: the toggles and heading of mask window 2 as the engine's
// view state holds them (the engine sets that state when the workspace
// opens, a group or mix becomes active or the unit mode changes), set
// without their clicks; the extra-rations box with the active group's number.
void mostra_vista_razione();

// Instance k (0..5), created and loaded on first access.
FormMostra1& finestre_maschera(int k);
// True once instance k exists.
bool finestra_maschera_creata(int k);
// Every instance gone, as before the first access.
void scarta_finestre_maschera();

}  // namespace mangora
