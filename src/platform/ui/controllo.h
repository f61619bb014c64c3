#pragma once
// The common part of every control of a form: name and index, place and size
// in twips, colours, font, tool tip, state, and the events that every kind
// raises. A renderer follows a control through its Vista.
#include <string>

#include "platform/ui/dialoghi.h"
#include "platform/ui/evento.h"

namespace mangora::ui {

class Form;

// Error numbers of the controls, as the platform numbered them.
namespace err_ui {
inline constexpr int proprieta_non_valida = 380;         // invalid property value
inline constexpr int indice_proprieta_non_valido = 381;  // invalid property array index
inline constexpr int elemento_inesistente = 340;         // control array element does not exist
inline constexpr int chiamata_non_valida = 5;            // invalid procedure call or argument
}  // namespace err_ui

// Colours with the high bit set name a colour of the system, as stored in
// the forms' design; the others are 0x00BBGGRR.
namespace colore {
inline constexpr ColoreBGR finestra = 0x80000005;          // background of text boxes and lists
inline constexpr ColoreBGR testo_finestra = 0x80000008;
inline constexpr ColoreBGR area_applicazione = 0x8000000C; // background of the MDI client area
inline constexpr ColoreBGR pulsante = 0x8000000F;          // face of buttons and dialogs
inline constexpr ColoreBGR testo_pulsante = 0x80000012;
inline constexpr bool di_sistema(ColoreBGR c) { return (c & 0x80000000u) != 0; }
// #RRGGBB as written in the design tables, in the stored form.
inline constexpr ColoreBGR rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }
}  // namespace colore

// What a renderer attaches to a control or a form to follow its changes.
class Vista {
public:
    virtual ~Vista() = default;
    virtual void aggiorna() = 0;           // some property changed
    virtual void cella(int riga, int colonna) { aggiorna(); }  // one cell of a grid changed
    virtual void focus() {}                // SetFocus
    virtual void apri_elenco() {}          // drop a list open
};

class Control {
public:
    Control();
    // A copy has the properties but no form, view or handlers: a new
    // element of a control array starts from it.
    Control(const Control& altro);
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    const std::string& Name() const { return nome_; }
    int Index() const { return indice_; }       // -1 outside a control array
    Form* Parent() const { return form_; }
    Control* Container() const { return contenitore_; }

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void Left(float v);
    void Top(float v);
    void Width(float v);
    void Height(float v);
    void Move(float left, float top);
    void Move(float left, float top, float width, float height);

    // Enabled and Visible are the control's own; a disabled or hidden
    // container disables or hides what lies on it.
    bool Enabled() const { return enabled_; }
    void Enabled(bool v) { imposta(enabled_, v); }
    bool Visible() const { return visible_; }
    void Visible(bool v) { imposta(visible_, v); }

    ColoreBGR ForeColor() const { return fore_; }
    void ForeColor(ColoreBGR v) { imposta(fore_, v); }
    ColoreBGR BackColor() const { return back_; }
    void BackColor(ColoreBGR v) { imposta(back_, v); }

    const Carattere& Font() const { return font_; }
    void Font(const Carattere& c);
    const std::string& FontName() const { return font_.nome; }
    void FontName(const std::string& v) { imposta(font_.nome, v); }
    double FontSize() const { return font_.dimensione; }
    void FontSize(double v) { imposta(font_.dimensione, v); }
    bool FontBold() const { return font_.grassetto; }
    void FontBold(bool v) { imposta(font_.grassetto, v); }
    bool FontItalic() const { return font_.corsivo; }
    void FontItalic(bool v) { imposta(font_.corsivo, v); }

    const std::string& ToolTipText() const { return tooltip_; }
    void ToolTipText(const std::string& v) { imposta(tooltip_, v); }
    int TabIndex() const { return tab_index_; }
    void TabIndex(int v) { imposta(tab_index_, v); }
    const std::string& Tag() const { return tag_; }
    void Tag(const std::string& v) { tag_ = v; }

    // Moves the keyboard focus to the control (drawn controls only).
    void SetFocus();
    // The width of a text in twips at the control's font.
    float TextWidth(const std::string& testo) const;

    Evento<> Click;
    Evento<> DblClick;
    Evento<> GotFocus;
    Evento<> LostFocus;
    Evento<int&, int> KeyDown;   // key code, shift state; code 0 swallows the key
    Evento<int&> KeyPress;       // character code; 0 swallows it
    Evento<int&, int> KeyUp;
    Evento<int, int, float, float> MouseDown;  // button, shift state, x, y in twips
    Evento<int, int, float, float> MouseMove;
    Evento<int, int, float, float> MouseUp;

    // Renderer side.
    Vista* vista() const { return vista_; }
    void vista(Vista* v) { vista_ = v; }
    // A control that can hold others (frame, picture box, menu).
    virtual bool contenitore() const { return false; }

protected:
    friend class Form;
    template <class T>
    void imposta(T& campo, const T& valore) {
        if (campo == valore) return;
        campo = valore;
        cambiato();
    }
    void cambiato() {
        if (vista_) vista_->aggiorna();
    }

private:
    std::string nome_;
    int indice_ = -1;
    Form* form_ = nullptr;
    Control* contenitore_ = nullptr;
    Vista* vista_ = nullptr;

    float left_ = 0, top_ = 0, width_ = 1215, height_ = 375;
    bool enabled_ = true;
    bool visible_ = true;
    ColoreBGR fore_ = colore::testo_pulsante;
    ColoreBGR back_ = colore::pulsante;
    Carattere font_{"MS Sans Serif", 8.25, false, false};
    std::string tooltip_;
    int tab_index_ = 0;
    std::string tag_;
};

// Reports an invalid property value (error 380).
[[noreturn]] void valore_non_valido(const std::string& proprieta);

}  // namespace mangora::ui
