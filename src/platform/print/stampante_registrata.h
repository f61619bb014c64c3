#pragma once
// A printer device that keeps what it is given, for tests: every text and
// line with its page and position, the pages and the documents. Texts are
// measured by a fixed rule, so a test can work out every position: each
// character is half the font's size wide (10 points: 100 twips) and a line
// is 1.2 times the size high (10 points: 240 twips). The paper is A4
// unless the test gives another size.
#include <string>
#include <vector>

#include "platform/print/stampante.h"

namespace mangora::print {

struct TestoStampato {
    int documento, pagina;  // from 1
    double x, y;
    std::string testo;
    ui::Carattere carattere;
};

struct LineaStampata {
    int documento, pagina;
    double x1, y1, x2, y2;
};

class StampanteRegistrata : public Dispositivo {
public:
    explicit StampanteRegistrata(double larghezza = 11906, double altezza = 16838)
        : larghezza_(larghezza), altezza_(altezza) {}

    double larghezza_pagina() override { return larghezza_; }
    double altezza_pagina() override { return altezza_; }
    double larghezza_testo(const ui::Carattere& c, const std::string& testo) override;
    double altezza_riga(const ui::Carattere& c) override { return c.dimensione * 24; }
    void inizia_documento() override;
    void testo(double x, double y, const ui::Carattere& c, const std::string& testo) override;
    void linea(double x1, double y1, double x2, double y2) override;
    void nuova_pagina() override { ++pagina_; }
    std::string fine_documento() override {
        ++documenti_finiti;
        return "";
    }

    std::vector<TestoStampato> testi;
    std::vector<LineaStampata> linee;
    int documenti_iniziati = 0;
    int documenti_finiti = 0;
    // Pages of the last document.
    int pagine() const { return pagina_; }

private:
    double larghezza_, altezza_;
    int pagina_ = 0;
};

// Installs a recording device on the printer for the life of the object and
// gives the system's back at its end.
class RegistrazioneStampa {
public:
    explicit RegistrazioneStampa(double larghezza = 11906, double altezza = 16838);
    ~RegistrazioneStampa();
    RegistrazioneStampa(const RegistrazioneStampa&) = delete;
    RegistrazioneStampa& operator=(const RegistrazioneStampa&) = delete;
    StampanteRegistrata& operator*() const { return *d_; }
    StampanteRegistrata* operator->() const { return d_; }

private:
    StampanteRegistrata* d_;
};

}  // namespace mangora::print
