#include "area_di_lavoro.h"

#include "core/stato.h"
#include "engine/stato.h"
#include "main_window/barra_strumenti.h"
#include "main_window/stato.h"
#include "masks/disposizione.h"
#include "masks/mostra1.h"
#include "masks/stato.h"
#include "masks/visualizza.h"
#include "platform/numeri_locale.h"
#include "sets/chiavi_set.h"
#include "sets/dati_in_maschera.h"
#include "sets/stato.h"
#include "support/avvio_programma.h"
#include "core/stato_programma.h"

namespace mangora::test {

void invio(ui::Control& c) {
    int tasto = 13;
    c.KeyPress(tasto);
}

double valore(const db::Valore& v) { return v.null() ? 0 : v.numero(); }

Programma::Azzera::Azzera() { azzera_stato_programma(); }

Programma::Programma() {
    imposta_decimale(',');
    avvia_programma();
    nuovo_set_con_gruppo(d);
}

Programma::~Programma() {
    EXPECT_TRUE(d.finiti());
    for (ui::SSRibbon* t : {&m.GroupPush3D1, &m.GroupPush3D3, &m.GroupPush3D4, &m.GroupPush3D5, &m.GroupPush3D7})
        t->Value(false);
    m.Option3.Value(true);
}

void Programma::numero(const std::string& testo) {
    m.Text1.GotFocus();
    m.Text1.Text(testo);
    invio(m.Text1);
}

void quantita(int r, const std::string& kg) {
    FormMostra1& f = finestre_maschera(2);
    masc_attiva = 2;
    f.Text_GotFocus(r);
    txt_maschera[2][r].Text(kg);
    valore_modificato = 1;
    f.Text_LostFocus(r);
}

void riga(int r) {
    masc_attiva = 2;
    riga_maschera = static_cast<std::int16_t>(r);
}

void maschere_alimento(int modo, int nrec) {
    modo_lavoro = static_cast<std::int16_t>(modo);
    tipo_maschere = 2;
    picture2db();
    masc_alimenti();
    nrec_corrente = static_cast<std::int16_t>(nrec);
    for (masc_attiva = 1; masc_attiva <= 4; ++masc_attiva) {
        chiamadati();
        inser_dati();
    }
    masc_attiva = 1;
}

void dati_mancanti() {
    for (int j = 1; j <= 100; ++j) valori_masc[1][j] = valori_masc[2][j] = 0;
    for (int j = 1; j <= n_voci_maschera[4]; ++j) valori_masc[3][j] = 5;
}

db::Valore Programma::razione(double gruppo, int posizione, const std::string& riga) {
    tab_razione.indice("grupporazione");
    tab_razione.seek("=", {gruppo, riga});
    return tab_razione.leggi(ordinale_razione(posizione));
}

db::Valore Programma::miscela(int chiave, int campo) {
    tab_miscele.indice("miscela");
    tab_miscele.seek("=", chiave);
    return tab_miscele.leggi(campo);
}

void Programma::secondo_gruppo() {
    m.Option1.Value(true);
    m.Command1.Click();
    d.input_box("Digita il nome del nuovo gruppo che vuoi creare.", std::string("Manze"));
    m.Combo1.ListIndex(2);
    ASSERT_EQ(modo_lavoro, 8);
    ASSERT_EQ(nome_gruppo_attivo, "Manze");
}

AreaDiLavoro::AreaDiLavoro() {
    m.GroupPush3D3.Value(true);  // "Registra razione"
    m.GroupPush3D4.Value(true);  // mixes stored
    for (const char* n : {"1", "2"}) numero(n);
}

}  // namespace mangora::test
