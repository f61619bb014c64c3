#include "platform/ui/form.h"

#include <algorithm>
#include <optional>

namespace mangora::ui {

namespace {
Form* form_attiva = nullptr;
Form* form_principale = nullptr;
}

Form::Form(std::string nome, Tipo tipo) : nome_(std::move(nome)), tipo_(tipo) {
    if (tipo_ == Tipo::mdi) {
        back_ = colore::area_applicazione;
        form_principale = this;
    }
}

Form::~Form() {
    if (form_attiva == this) form_attiva = nullptr;
    if (form_principale == this) form_principale = nullptr;
}

void Form::Move(float left, float top, float width, float height) {
    bool nuova_misura = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (stato_finestra_ == vbNormal) normale_ = {left, top, width, height};
    if (vista_) vista_->aggiorna();
    if (nuova_misura) Form_Resize();
}

void Form::WindowState(int v) {
    if (v == stato_finestra_) return;
    // Maximised, a window takes the screen's size until the window system
    // tells the exact one.
    if (v == vbMaximized && tipo_ != Tipo::figlia) {
        width_ = Screen.Width();
        height_ = Screen.Height();
    } else if (v == vbNormal) {
        Rettangolo r = rettangolo_ripristino();
        left_ = r.left;
        top_ = r.top;
        width_ = r.width;
        height_ = r.height;
    }
    imposta(stato_finestra_, v);
    Form_Resize();
}

namespace {

// Where a control lies on its form, through its containers; nothing when
// it or one of them is hidden.
std::optional<Form::Rettangolo> in_vista(const Control& c) {
    if (!c.Visible()) return std::nullopt;
    Form::Rettangolo r{c.Left(), c.Top(), c.Width(), c.Height()};
    for (const Control* in = c.Container(); in; in = in->Container()) {
        if (!in->Visible()) return std::nullopt;
        r.left += in->Left();
        r.top += in->Top();
    }
    return r;
}

}  // namespace

Form::Rettangolo Form::rettangolo_ripristino() const {
    Rettangolo r = normale_;
    if (tipo_ == Tipo::figlia) return r;
    if (tipo_ == Tipo::mdi) {
        r.width = std::max(r.width, Screen.Width() * 3 / 4);
        r.height = std::max(r.height, Screen.Height() * 3 / 4);
    }
    // Containers (backgrounds, strips, frames) may span the screen: what
    // must show is what they hold, with a margin of one design step.
    constexpr float margine = 120;
    for (const Control* c : controlli_) {
        if (c->contenitore()) continue;
        if (auto v = in_vista(*c)) {
            r.width = std::max(r.width, v->left + v->width + margine);
            r.height = std::max(r.height, v->top + v->height + margine);
        }
    }
    r.width = std::min(r.width, Screen.Width());
    r.height = std::min(r.height, Screen.Height());
    r.left = std::clamp(r.left, 0.f, Screen.Width() - r.width);
    r.top = std::clamp(r.top, 0.f, Screen.Height() - r.height);
    return r;
}

void Form::Visible(bool v) {
    if (v) {
        Load();
        // A child window shows its frame.
        if (tipo_ == Tipo::figlia && form_principale && !form_principale->Visible()) form_principale->Show();
        imposta(visible_, true);
        attiva();
    } else {
        imposta(visible_, false);
        if (form_attiva == this) form_attiva = nullptr;
    }
}

void Form::Load() {
    if (caricata_) return;
    caricata_ = true;
    crea_vista(*this);
    Form_Load();
}

void Form::Show(int stile) {
    if (stile != vbModal) {
        Visible(true);
        return;
    }
    modale_ = true;
    if (vista_) vista_->aggiorna();
    struct Fine {
        Form& f;
        ~Fine() {
            f.modale_ = false;
            if (f.vista_) f.vista_->aggiorna();
        }
    } fine{*this};
    Visible(true);
    attendi_modale(*this);
}

bool Form::Unload() { return scarica(vbFormCode); }

bool Form::chiusura_utente() { return scarica(vbFormControlMenu); }

bool Form::scarica(int modo) {
    if (!caricata_) return true;
    int cancel = 0;
    Form_QueryUnload(cancel, modo);
    if (cancel) return false;
    Form_Unload(cancel);
    if (cancel) return false;
    Visible(false);
    caricata_ = false;
    return true;
}

void Form::SetFocus() {
    if (visible_) attiva();
    if (vista_) vista_->focus();
}

void Form::attiva() {
    // A hidden window is not the active one, whatever the window system
    // reports late about it.
    if (form_attiva == this || !visible_) return;
    // A child window reported active while another top-level window was in
    // front: its main frame came back in front first, an activation of its own.
    Form* cornice = principale();
    if (tipo_ == Tipo::figlia && cornice && form_attiva && form_attiva != cornice && form_attiva->tipo_ != Tipo::figlia)
        cornice->attiva();
    // The main frame stays the active window while one of its child windows
    // is: coming back to it from a child, or after a message box, is no
    // activation of its own.
    const bool da_figlia = tipo_ == Tipo::mdi && form_attiva && form_attiva->tipo_ == Tipo::figlia;
    form_attiva = this;
    if (!da_figlia) Form_Activate();
}

Form* Form::attiva_ora() { return form_attiva; }
Form* Form::principale() { return form_principale; }

void Form::ridimensionata(float left, float top, float width, float height) {
    bool nuova_misura = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (nuova_misura) Form_Resize();
}

void Form::stato_cambiato(int stato) { stato_finestra_ = stato; }

void Form::aggiungi(Control& c, std::string nome, Control* contenitore, int indice) {
    c.nome_ = std::move(nome);
    c.indice_ = indice;
    c.form_ = this;
    c.contenitore_ = contenitore;
    controlli_.push_back(&c);
    if (vista_) vista_->controllo_aggiunto(c);
}

void Form::rimuovi(Control& c) {
    if (vista_) vista_->controllo_rimosso(c);
    controlli_.erase(std::remove(controlli_.begin(), controlli_.end(), &c), controlli_.end());
    c.form_ = nullptr;
    c.vista_ = nullptr;
}

}  // namespace mangora::ui
