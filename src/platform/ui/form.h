#pragma once
// A form: a window of the program with its controls. A form of the program
// is a class derived from Form that owns its controls as members with their
// design names, registers them in its constructor and overrides the events
// it handles. The program reaches each form through one global instance.
#include <new>
#include <string>
#include <vector>

#include "platform/ui/ambiente.h"
#include "platform/ui/controllo.h"

namespace mangora::ui {

// The form's window state.
inline constexpr int vbNormal = 0;
inline constexpr int vbMinimized = 1;
inline constexpr int vbMaximized = 2;
// Show's style.
inline constexpr int vbModeless = 0;
inline constexpr int vbModal = 1;
// Why a form is being closed (QueryUnload).
inline constexpr int vbFormControlMenu = 0;  // the user's close box
inline constexpr int vbFormCode = 1;         // Unload from the program

// A renderer's view of a form also follows controls that come and go
// (elements of control arrays loaded at run time).
class VistaForm : public Vista {
public:
    virtual void controllo_aggiunto(Control& c) = 0;
    virtual void controllo_rimosso(Control& c) = 0;
    // The twips that the window's frame takes across its width.
    virtual float cornice_orizzontale() const { return 0; }
};

class Form {
public:
    // normale: a window of its own; mdi: the main frame with the client
    // area; figlia: a child window inside the main frame's client area.
    enum class Tipo { normale, mdi, figlia };

    Form(std::string nome, Tipo tipo = Tipo::normale);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    const std::string& Name() const { return nome_; }
    Tipo tipo() const { return tipo_; }

    const std::string& Caption() const { return caption_; }
    void Caption(const std::string& v) { imposta(caption_, v); }
    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void Left(float v) { Move(v, top_, width_, height_); }
    void Top(float v) { Move(left_, v, width_, height_); }
    void Width(float v) { Move(left_, top_, v, height_); }
    void Height(float v) { Move(left_, top_, width_, v); }
    void Move(float left, float top, float width, float height);
    // The width inside the window's frame, where its controls lie.
    float ScaleWidth() const { return width_ - (vista_ ? vista_->cornice_orizzontale() : 0); }
    // Maximised, a window takes the screen; restored, it goes back to the
    // place the program last gave it while normal (its design), grown to a
    // usable size: every control in sight, the main frame three quarters of
    // the screen at least; never beyond the screen.
    int WindowState() const { return stato_finestra_; }
    void WindowState(int v);
    struct Rettangolo {
        float left, top, width, height;
    };
    Rettangolo rettangolo_ripristino() const;
    bool Visible() const { return visible_; }
    void Visible(bool v);
    bool Enabled() const { return enabled_; }
    void Enabled(bool v) { imposta(enabled_, v); }
    ColoreBGR BackColor() const { return back_; }
    void BackColor(ColoreBGR v) { imposta(back_, v); }

    // Load runs Form_Load once; Show loads, shows and activates, and with
    // vbModal returns only when the form is hidden again; Unload asks
    // QueryUnload and Unload, either of which may cancel.
    void Load();
    void Show(int stile = vbModeless);
    void Hide() { Visible(false); }
    bool Unload();
    void SetFocus();
    bool caricata() const { return caricata_; }
    bool modale() const { return modale_; }

    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Resize() {}
    virtual void Form_QueryUnload(int& Cancel, int UnloadMode) {}
    virtual void Form_Unload(int& Cancel) {}

    // The controls in the order of their registration: a container comes
    // before what it holds; menus hold their items.
    const std::vector<Control*>& controlli() const { return controlli_; }
    // Registers a control of the form (in the constructor, or by a control
    // array loading a new element).
    void aggiungi(Control& c, std::string nome, Control* contenitore = nullptr, int indice = -1);
    void rimuovi(Control& c);

    // Renderer side.
    VistaForm* vista() const { return vista_; }
    void vista(VistaForm* v) { vista_ = v; }
    // The window became the active one: Activate, once until another form
    // becomes active; the main frame's not when it comes back from one of
    // its child windows.
    void attiva();
    // The user closes the window: QueryUnload with vbFormControlMenu, then
    // Unload; true when the form was unloaded.
    bool chiusura_utente();
    // The window was resized or moved by the user or the window system.
    void ridimensionata(float left, float top, float width, float height);
    void stato_cambiato(int stato);

    // The form that is active now (nullptr: none).
    static Form* attiva_ora();
    // The main frame (the one form of kind mdi), nullptr before it exists.
    static Form* principale();

private:
    template <class T>
    void imposta(T& campo, const T& valore) {
        if (campo == valore) return;
        campo = valore;
        if (vista_) vista_->aggiorna();
    }
    bool scarica(int modo);

    std::string nome_;
    Tipo tipo_;
    std::string caption_;
    float left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    Rettangolo normale_{left_, top_, width_, height_};
    int stato_finestra_ = vbNormal;
    bool visible_ = false;
    bool enabled_ = true;
    ColoreBGR back_ = colore::pulsante;
    bool caricata_ = false;
    bool modale_ = false;
    std::vector<Control*> controlli_;
    VistaForm* vista_ = nullptr;
};

// A form or control as a fresh start of the program finds it: the instance
// made anew in place from its design, so that whoever holds it keeps a valid
// reference. Only while no renderer shows it; a form's controls that live
// outside it (control arrays) are made anew before the form that takes them.
template <class F>
void riporta_al_progetto(F& f) {
    f.~F();
    ::new (static_cast<void*>(&f)) F();
}

}  // namespace mangora::ui
