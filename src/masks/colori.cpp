// File "colori" and the painting of the windows with its slots. Reads and
// writes the colour, font, row and step globals of masks/stato.h; paints the
// main window's panel and the mask rows directly, the rest through hooks.
#include "masks/colori.h"

#include <string>

#include "core/avvisi.h"
#include "core/stato.h"
#include "main_window/mdi_alimenti.h"
#include "masks/mostra1.h"
#include "masks/stato.h"
#include "masks/visualizza.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"
#include "platform/percorsi.h"

namespace mangora {

namespace {
using ui::colore::rgb;

struct Coppia {
    ui::ColoreBGR sfondo, carattere;
};
const ui::ColoreBGR nero = rgb(0, 0, 0), bianco = rgb(255, 255, 255);

// Slots 1..30: light backgrounds with black text, white headings on navy,
// the result bands green / amber / rose / grey, negatives in red.
Coppia slot_predefinito(int k) {
    if (k == 3) return {rgb(220, 235, 250), nero};
    if (k == 4) return {rgb(224, 224, 224), nero};
    if (k == 5) return {rgb(192, 192, 192), nero};
    if (k == 6) return {rgb(0, 0, 128), bianco};
    if (k >= 7 && k <= 10) return {rgb(255, 255, 225), nero};
    if (k == 11) return {rgb(240, 240, 240), nero};
    if (k == 18) return {rgb(200, 200, 200), nero};
    if (k == 19) return {rgb(255, 200, 200), nero};
    if (k == 20) return {rgb(200, 255, 200), nero};
    if (k == 21) return {rgb(255, 235, 160), nero};
    if (k == 22) return {rgb(200, 225, 255), rgb(0, 0, 160)};
    if (k == 23) return {rgb(230, 230, 230), nero};
    if (k == 24) return {bianco, rgb(220, 0, 0)};
    return {bianco, nero};
}

std::string percorso_colori() { return dir_programma + "colori"; }

// The two numbers of a line; false when it does not hold two.
bool due_numeri(const std::string& riga, double& a, double& b) {
    std::size_t virgola = riga.find(',');
    if (virgola == std::string::npos) return false;
    try {
        a = CDbl(Trim(riga.substr(0, virgola)));
        b = CDbl(Trim(riga.substr(virgola + 1)));
    } catch (const Errore&) {
        return false;
    }
    return true;
}

template <class T>
void se_valido(T& campo, double v, double minimo, double massimo) {
    if (v >= minimo && v <= massimo) campo = static_cast<T>(v);
}

std::string numero_file(double v) { return testo_numero(v); }
}  // namespace

void colori_predefiniti() {
    for (int k = 1; k <= 30; ++k) {
        Coppia c = slot_predefinito(k);
        colori_sfondo[k] = c.sfondo;
        colori_carattere[k] = c.carattere;
    }
    font_masc = {0, 900, 900, 900, 900, 0};
    righe_masc = 20;
    righe_razione = 20;
    passo_masc = 10;
    passo_razione = 10;
}

void chiama_colori() {
    colori_predefiniti();
    std::string percorso = trova_percorso(percorso_colori());
    std::vector<std::string> righe;
    try {
        righe = leggi_righe(percorso);
    } catch (const Errore&) {
        return;  // no file: the defaults
    }
    for (std::size_t i = 0; i < righe.size() && i < 34; ++i) {
        double a = 0, b = 0;
        if (!due_numeri(righe[i], a, b)) continue;
        int linea = static_cast<int>(i) + 1;
        if (linea <= 30) {
            se_valido(colori_sfondo[linea], a, 0, 0xFFFFFF);
            se_valido(colori_carattere[linea], b, 0, 0xFFFFFF);
        } else if (linea == 31 || linea == 32) {
            int k = linea == 31 ? 1 : 3;
            se_valido(font_masc[k], a, 100, 7200);
            se_valido(font_masc[k + 1], b, 100, 7200);
        } else if (linea == 33) {
            se_valido(righe_masc, a, 2, 30);
            se_valido(righe_razione, b, 2, 30);
        } else {
            se_valido(passo_masc, a, 1, 30);
            se_valido(passo_razione, b, 1, 30);
        }
    }
}

void salva_colori() {
    proteggi("salva_colori", [] {
        std::vector<std::string> righe;
        for (int k = 1; k <= 30; ++k)
            righe.push_back(numero_file(colori_sfondo[k]) + "," + numero_file(colori_carattere[k]));
        righe.push_back(numero_file(font_masc[1]) + "," + numero_file(font_masc[2]));
        righe.push_back(numero_file(font_masc[3]) + "," + numero_file(font_masc[4]));
        righe.push_back(numero_file(righe_masc) + "," + numero_file(righe_razione));
        righe.push_back(numero_file(passo_masc) + "," + numero_file(passo_razione));
        scrivi_righe(percorso_colori(), righe);
    });
}

void setta_colori() {
    proteggi("setta_colori", [] {
        colora(MDIalimenti.Label2, 3);
        MDIalimenti.Picture2.BackColor(colori_sfondo[4]);
        for (ui::Label* l : {&MDIalimenti.Label8, &MDIalimenti.Label9, &MDIalimenti.Label6})
            l->BackColor(colori_sfondo[5]);
        for (int m = 1; m <= 4; ++m)
            if (finestra_maschera_creata(m)) finestre_maschera(m).colori_intestazioni();
        for (int m = 1; m <= 4; ++m)
            for (int i = 1; i <= 30; ++i) {
                colora(lab_maschera[m][i], 6 + m);
                colora(txt_maschera[m][i], 11 + m);
            }
        if (aggancio_colori_finestre) aggancio_colori_finestre();
    });
}

void Setta_font(int kind) {
    proteggi("Setta_font", [kind] {
        double punti = font_masc[kind >= 1 && kind <= 4 ? kind : 0] / 100;
        if (kind == 1) {
            for (int r = 1; r <= 40; ++r) {
                txt_maschera[1][r].FontSize(punti);
                for (int m = 1; m <= 4; ++m) lab_maschera[m][r].FontSize(punti);
            }
        } else if (kind == 3) {
            for (int m = 2; m <= 4; ++m)
                for (int r = 1; r <= 40; ++r) txt_maschera[m][r].FontSize(punti);
        } else if ((kind == 2 || kind == 4) && aggancio_font_grafico) {
            aggancio_font_grafico(kind);
        }
    });
}

}  // namespace mangora
