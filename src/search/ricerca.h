#pragma once
// The feed search window: a top-level window, always maximised, that stands
// in for the main window while it is in use. Above, the criteria: the
// classification grid (a text per parameter) and the numeric grid (a
// parameter with a minimum and a maximum per row); below, one row of
// buttons and the result grid, a page of found feeds at a time. The command
// that opens it names the job (the working mode) and the action button.
#include <string>

#include "platform/ui/controlli.h"
#include "platform/ui/elenchi.h"
#include "platform/ui/form.h"
#include "platform/ui/griglia.h"

namespace mangora {

class FormRicerca : public ui::Form {
public:
    FormRicerca();

    ui::Label Label1;         // title over Grid1
    ui::Grid Grid1;           // classification criteria
    ui::ComboBox Combo2;      // value list of a classification parameter
    ui::Label Label2;         // title over Grid2
    ui::Grid Grid2;           // numeric criteria
    ui::ComboBox Combo3;      // numeric parameters for Grid2
    ui::ComboBox Combo1;      // the feeds already in the ration
    ui::CommandButton Command1;  // "Cerca "
    ui::SSCommand Command3D1, Command3D2;  // next and previous page
    ui::CommandButton Command4;  // the action of the working mode
    ui::CommandButton Command3;  // "Salva imp"
    ui::CommandButton Command2;  // "Esci"
    ui::SSRibbon GroupPush3D1;   // down: values as fed
    ui::TextBox Text1;           // record number typed by the user
    ui::SpinButton Spin1;        // sort column
    ui::Label Label3;            // sort direction and column
    ui::SpinButton SpinButton1;  // sort direction
    ui::ComboBox Combo4;         // classification parameter of a result column
    ui::ComboBox Combo5;         // numeric parameter of a result column
    ui::Grid Grid3;              // found feeds

    // ricerca_load: sizes from the screen, the parameters into the grids
    // and lists, the headings.
    void Form_Load() override;
    // The search window stands in for the main window: this hides it.
    void Form_Activate() override;
    // The window is never closed, only hidden ("Esci").
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

    // The controls as designed: captions, tool tips, places, empty grids and
    // lists. The constructor runs it; the reset of the search's state too.
    void progetta();

    // Criteria (classification grid and its value list; numeric grid and
    // its parameter list).
    void Grid1_GotFocus();
    void Grid1_DblClick();
    void Combo2_GotFocus();
    void Combo2_Click();
    void Combo2_KeyPress(int& tasto);
    void Grid2_DblClick();
    void Grid2_KeyPress(int& tasto);
    void Combo3_Click();
    void Combo3_KeyPress(int& tasto);
    void Combo3_LostFocus();

    // Search and sort; the pages of the result.
    void Command1_Click();
    // Adding feeds (mode 6): the list of the ration's feeds over the
    // right-hand heading; with none to list the heading stays.
    void mostra_alimenti_razione();
    void Command3D1_Click();
    void Command3D2_Click();
    void Spin1_SpinDown();
    void Spin1_SpinUp();
    void SpinButton1_SpinDown();
    void SpinButton1_SpinUp();

    // Result grid: columns, typed values, the basis of the values.
    void Grid3_DblClick();
    void Grid3_KeyDown(int& codice, int maiuscole);
    void Grid3_KeyPress(int& tasto);
    void Combo4_Click();
    void Combo5_Click();
    void GroupPush3D1_Click();

    // Actions on the found feeds; saving the layout; leaving.
    void Command4_Click();
    void Command3_Click();
    void Command2_Click();
    void Grid3_Click();
    void Text1_GotFocus();
    void Text1_KeyPress(int& tasto);
    void Text1_DblClick();

private:
    // Sizes that follow the screen (ricerca_load, layout steps 1 to 9).
    void disponi();
    void riempi_parametri();
    // Column choice of Combo4 or Combo5 for column colonna_cursore: heading,
    // kind and field, then the search again.
    void imposta_colonna(const std::string& titolo, int tipo, int campo);
    // Text1's Enter (modes that take the number: 6, 8, 10, or 6, 8 for a
    // double click).
    void prendi_numero(bool doppio_click);
};

extern FormRicerca Ricerca;

// The search window's share of setta_colori: the criteria titles in slot 6,
// the three grids in slot 17.
void colori_ricerca();

}  // namespace mangora
