#pragma once
// The launcher: the first window the user sees, with the six commands that
// usually begin the work and the button that ends the program.
#include "platform/ui/controlli.h"
#include "platform/ui/form.h"

namespace mangora {

class FormInternet : public ui::Form {
public:
    FormInternet();

    ui::PictureBox Picture1;
    ui::Frame Frame1, Frame2;
    ui::CommandButton Command8, Command1, Command2;  // "Razioni": new, recall, last
    ui::CommandButton Command3, Command4, Command5;  // "Formule": new, recall, last
    ui::CommandButton Command7;                     // "CHIUDI MANGORA"

    // Fills the screen, the background picture stretched over it.
    void Form_Load() override;
    void Command8_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    // Ends the program at once, without questions.
    void Command7_Click();

private:
    // Hides the launcher, maximises the main window and runs its command.
    void avvia(ui::Menu& comando);
};

extern FormInternet Internet;

}  // namespace mangora
