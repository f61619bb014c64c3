#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/ambiente.h"
#include "platform/ui/controlli.h"
#include "platform/ui/form.h"

namespace mangora::ui {
namespace {

// A dialog with OK: its handler hides it. It records its events.
class FormDialogo : public Form {
public:
    FormDialogo() : Form("dialogo") {
        aggiungi(Command1, "Command1");
        Command1.Click = [this] {
            eventi.push_back("OK");
            Hide();
        };
    }
    void Form_Load() override { eventi.push_back("Load"); }
    void Form_Activate() override {
        eventi.push_back("Activate");
        if (chiudi_subito) Hide();
    }
    void Form_Resize() override { eventi.push_back("Resize"); }
    void Form_QueryUnload(int& Cancel, int modo) override {
        eventi.push_back("QueryUnload " + std::to_string(modo));
        Cancel = rifiuta;
    }
    void Form_Unload(int&) override { eventi.push_back("Unload"); }
    CommandButton Command1;
    std::vector<std::string> eventi;
    bool chiudi_subito = false;
    int rifiuta = 0;
};

// Installs a modal step for the test and removes it at the end.
struct PassoModale {
    explicit PassoModale(CicloModale c) : prima(imposta_ciclo_modale(std::move(c))) {}
    ~PassoModale() { imposta_ciclo_modale(std::move(prima)); }
    CicloModale prima;
};

TEST(Form, ShowCaricaUnaVoltaEAttiva) {
    FormDialogo f;
    f.Show();
    f.Show();
    f.WindowState(vbMaximized);
    EXPECT_EQ(f.eventi, (std::vector<std::string>{"Load", "Activate", "Resize"}));
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(Form::attiva_ora(), &f);
}

// The main frame's Activate comes when it is reached from another window of
// the program, also through one of its child windows, not when it comes
// back from one of its child windows; a hidden window is never made active.
TEST(Form, LaCorniceNonSiAttivaTornandoDaUnaFiglia) {
    struct Cornice : Form {
        Cornice() : Form("cornice", Tipo::mdi) {}
        void Form_Activate() override { ++attivazioni; }
        int attivazioni = 0;
    } cornice;
    Form figlia("figlia", Form::Tipo::figlia);
    FormDialogo altra;
    cornice.Show();
    figlia.Show();
    cornice.attiva();
    EXPECT_EQ(cornice.attivazioni, 1);
    EXPECT_EQ(Form::attiva_ora(), &cornice);
    altra.Show();
    cornice.attiva();
    EXPECT_EQ(cornice.attivazioni, 2);
    // A hidden window reported active late by the window system: nothing.
    altra.Hide();
    altra.attiva();
    EXPECT_EQ(altra.eventi, (std::vector<std::string>{"Load", "Activate"}));
    EXPECT_EQ(Form::attiva_ora(), &cornice);
    // Back from another window the window system may report a child window
    // first: the frame came back in front, its Activate comes all the same.
    altra.Show();
    figlia.attiva();
    EXPECT_EQ(cornice.attivazioni, 3);
    EXPECT_EQ(Form::attiva_ora(), &figlia);
}

TEST(Form, UnloadChiedeEPuoEssereRifiutato) {
    FormDialogo f;
    f.Show();
    f.rifiuta = 1;
    EXPECT_FALSE(f.chiusura_utente());
    EXPECT_TRUE(f.Visible());
    f.rifiuta = 0;
    EXPECT_TRUE(f.Unload());
    EXPECT_FALSE(f.Visible());
    EXPECT_FALSE(f.caricata());
    EXPECT_EQ(f.eventi, (std::vector<std::string>{"Load", "Activate", "QueryUnload 0", "QueryUnload 1", "Unload"}));
}

TEST(FormModale, ShowModaleTornaQuandoLaFormSiNasconde) {
    FormDialogo f;
    f.chiudi_subito = true;
    f.Show(vbModal);
    EXPECT_FALSE(f.Visible());
    EXPECT_FALSE(f.modale());
}

TEST(FormModale, IlCicloDelTestRispondeAlPostoDellUtente) {
    FormDialogo f;
    std::vector<std::string> passi;
    PassoModale p([&](Form& m) {
        passi.push_back(m.Name() + (m.modale() ? " modale" : ""));
        f.Command1.Click();
    });
    f.Show(vbModal);
    f.eventi.push_back("dopo Show");
    EXPECT_EQ(passi, (std::vector<std::string>{"dialogo modale"}));
    EXPECT_EQ(f.eventi, (std::vector<std::string>{"Load", "Activate", "OK", "dopo Show"}));
}

TEST(FormModale, SenzaNessunoCheLaNascondaNonSiBlocca) {
    FormDialogo f;
    PassoModale p(nullptr);
    EXPECT_THROW(f.Show(vbModal), std::logic_error);
    EXPECT_FALSE(f.modale());
}

// A window restored from maximised: back to its design place, grown so
// that every control shows; the main frame at least three quarters of the
// screen; never beyond the screen.
class FormLanciatore : public Form {
public:
    FormLanciatore() : Form("lanciatore") {
        Move(60, 345, 4680, 3195);
        aggiungi(Picture1, "Picture1");
        aggiungi(Frame2, "Frame2", &Picture1);
        aggiungi(Command5, "Command5", &Frame2);
        aggiungi(Nascosto, "Nascosto");
        Picture1.Move(0, 120, 14895, 10815);
        Frame2.Move(120, 2880, 2415, 2535);
        Command5.Move(120, 1800, 2175, 495);
        Nascosto.Move(0, 0, 30000, 30000);
        Nascosto.Visible(false);
    }
    PictureBox Picture1;
    Frame Frame2;
    CommandButton Command5, Nascosto;
};

TEST(Form, RipristinataDaMassimizzataHaUnaMisuraUsabile) {
    FormLanciatore f;
    f.WindowState(vbMaximized);
    f.Width(Screen.Width());
    EXPECT_EQ(f.Width(), Screen.Width());
    f.WindowState(vbNormal);
    EXPECT_EQ(f.Left(), 60);
    EXPECT_EQ(f.Width(), 4680);
    EXPECT_EQ(f.Height(), 120 + 2880 + 1800 + 495 + 120);

    Form cornice("cornice", Form::Tipo::mdi);
    cornice.WindowState(vbMaximized);
    cornice.WindowState(vbNormal);
    EXPECT_EQ(cornice.Width(), Screen.Width() * 3 / 4);
    EXPECT_EQ(cornice.Height(), Screen.Height() * 3 / 4);

    // Larger than the screen: the screen.
    f.Move(9000, 9000, 90000, 4000);
    f.WindowState(vbMaximized);
    f.WindowState(vbNormal);
    EXPECT_EQ(f.Width(), Screen.Width());
    EXPECT_EQ(f.Left(), 0);
    EXPECT_EQ(f.Top(), Screen.Height() - f.Height());
}

TEST(Form, EndNonEUnErroreDelProgramma) {
    bool preso_come_errore = false;
    try {
        try {
            End();
        } catch (const std::exception&) {
            preso_come_errore = true;
        }
    } catch (const FineProgramma&) {
    }
    EXPECT_FALSE(preso_come_errore);
}

}  // namespace
}  // namespace mangora::ui
