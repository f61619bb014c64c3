/*
 * Changes the state that controls share and tells the attached view about it. The single-value
 * setters go through imposta, which skips an equal value, while Move compares four values and then
 * notifies once. Without a view, changes are only stored and SetFocus does nothing.
 */
#include "platform/ui/controllo.h"

#include "platform/errore.h"
#include "platform/ui/ambiente.h"

namespace mangora::ui {

Control::Control() = default;

// Name, index, form and container stay at their defaults until Form::aggiungi sets them.
Control::Control(const Control& a)
    : left_(a.left_), top_(a.top_), width_(a.width_), height_(a.height_), enabled_(a.enabled_),
      visible_(a.visible_), fore_(a.fore_), back_(a.back_), font_(a.font_), tooltip_(a.tooltip_),
      tab_index_(a.tab_index_), tag_(a.tag_) {}

Control::~Control() = default;

void Control::Left(float v) { imposta(left_, v); }
void Control::Top(float v) { imposta(top_, v); }
void Control::Width(float v) { imposta(width_, v); }
void Control::Height(float v) { imposta(height_, v); }

void Control::Move(float left, float top) { Move(left, top, width_, height_); }

void Control::Move(float left, float top, float width, float height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    cambiato();
}

void Control::Font(const Carattere& c) {
    // Carattere declares no equality operator for imposta to use, so the view is told even when
    // the same font is set.
    font_ = c;
    cambiato();
}

void Control::SetFocus() {
    if (vista_) vista_->focus();
}

float Control::TextWidth(const std::string& testo) const { return larghezza_testo(font_, testo); }

void valore_non_valido(const std::string& proprieta) {
    throw Errore(err_ui::proprieta_non_valida, "Valore della proprietà non valido: " + proprieta);
}

}  // namespace mangora::ui
