#include "platform/print/stampante.h"

#include "platform/numeri_locale.h"
#include "platform/print/caratteri_stampante.h"

namespace mangora::print {

std::unique_ptr<Dispositivo> dispositivo_di_sistema();

Stampante Printer;

Stampante::Stampante() = default;
Stampante::~Stampante() = default;

Dispositivo& Stampante::dispositivo() {
    if (!dispositivo_) dispositivo_ = dispositivo_di_sistema();
    return *dispositivo_;
}

void Stampante::imposta_dispositivo(std::unique_ptr<Dispositivo> d) {
    if (aperto_) EndDoc();
    dispositivo_ = std::move(d);
    x_ = y_ = 0;
    grassetto_ = corsivo_ = false;
}

double Stampante::Width() { return dispositivo().larghezza_pagina(); }
double Stampante::Height() { return dispositivo().altezza_pagina(); }

std::string Stampante::FontName() const { return nome_carattere_stampante; }
void Stampante::FontName(const std::string& v) { nome_carattere_stampante = v; }
double Stampante::FontSize() const { return dimensione_carattere_stampante; }
void Stampante::FontSize(double v) { dimensione_carattere_stampante = static_cast<float>(v); }

ui::Carattere Stampante::carattere() const {
    return {nome_carattere_stampante, dimensione_carattere_stampante, grassetto_, corsivo_};
}

double Stampante::TextWidth(const std::string& testo) { return dispositivo().larghezza_testo(carattere(), testo); }
double Stampante::TextHeight(const std::string&) { return dispositivo().altezza_riga(carattere()); }

void Stampante::apri() {
    if (aperto_) return;
    dispositivo().inizia_documento();
    aperto_ = true;
}

void Stampante::Print(const std::string& testo, bool a_capo) {
    apri();
    if (!testo.empty()) dispositivo().testo(x_, y_, carattere(), testo);
    if (a_capo) {
        x_ = 0;
        y_ += TextHeight();
    } else {
        x_ += TextWidth(testo);
    }
}

void Stampante::Line(double x1, double y1, double x2, double y2) {
    apri();
    dispositivo().linea(x1, y1, x2, y2);
    x_ = x2;
    y_ = y2;
}

void Stampante::NewPage() {
    apri();
    dispositivo().nuova_pagina();
    x_ = y_ = 0;
}

void Stampante::EndDoc() {
    x_ = y_ = 0;
    if (!aperto_) return;
    aperto_ = false;
    const std::string file = dispositivo().fine_documento();
    if (!file.empty() && avviso_file_) avviso_file_(file);
}

std::string numero_stampato(double v) { return (v < 0 ? "" : " ") + numero_locale(v) + " "; }

}  // namespace mangora::print
