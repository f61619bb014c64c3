#include "parameters/controllo_calcolati.h"

#include <gtest/gtest.h>

#include "core/stato.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"
#include "support/fixture_db.h"
#include "core/stato_programma.h"

namespace mangora {
namespace {

using test::DialoghiScriptati;

// Three calculated parameters at mask positions 1..3 (fields 1..3):
// 1 reads input slot 2 and pure slot 100 (code 300); 2 reads input slots 1
// and 3, its built-in variant (1) reads nothing; 3 reads calculated slot 1.
// Inputs: slot 1 = 5, slot 2 = 10, slot 3 = 0; pure slot 100 = 7.
class ControlloCalcolati : public ::testing::Test {
protected:
    test::CartellaProgramma cartella;
    DialoghiScriptati d;

    ControlloCalcolati() {
        azzera_stato_programma();
        std::vector<db::DefCampo> campi = {{"n", db::Tipo::Integer}, {"descrizione"}};
        for (int i = 1; i <= 30; ++i) campi.push_back({std::to_string(i), db::Tipo::Integer});
        db_alimenti = test::crea_database(cartella.file("f.mdb"),
            {{"interne", campi, {{"n", {"n"}}},
              {{db::Valore(10), {}, db::Valore(102), db::Valore(300)},
               {db::Valore(20), {}, db::Valore(101), db::Valore(103), db::Valore(102)},
               {db::Valore(21), {}, db::Valore(0), db::Valore(103)},
               {db::Valore(30), {}, db::Valore(301)}}}});
        tab_interne = db_alimenti.apri_tabella("interne");
        for (int s = 1; s <= 100; ++s)
            for (int k = 1; k <= 3; ++k) num_par_ord[k][s] = static_cast<std::int16_t>(s);
        valori_masc[1][1] = 5;
        valori_masc[1][2] = 10;
        valori_masc[2][100] = 7;
        for (int p = 1; p <= 3; ++p) {
            campo_dati_par[4][p] = static_cast<float>(p);
            nome_par[4][p] = "Calcolato " + std::to_string(p);
            valori_masc[3][p] = 1.5f * p;
        }
        n_voci_maschera[4] = 3;
        prima_voce_maschera[4] = 1;
        righe_masc = 2;
    }
    ~ControlloCalcolati() override { EXPECT_TRUE(d.finiti()); }
};

// Only the visible page is looked at; the recalculation (which redraws the
// boxes in the mask's own slot 15) chooses variant 1 of parameter 2, whose
// formula reads nothing. Suspect rows get slot 24.
TEST_F(ControlloCalcolati, DipingeLeRigheDellaPaginaCheLeggonoUnoZero) {
    for (int k : {15, 24}) {
        colori_sfondo[k] = k;
        colori_carattere[k] = 100 + k;
    }
    const auto ridisegna = [] {
        for (int r = 1; r <= 2; ++r) {
            txt_maschera[4][r].BackColor(colori_sfondo[15]);
            txt_maschera[4][r].ForeColor(colori_carattere[15]);
        }
    };
    const auto sospetta = [](int r) {
        const ui::TextBox& t = txt_maschera[4][r];
        EXPECT_EQ(t.BackColor() == 24u, t.ForeColor() == 124u) << r;
        return t.BackColor() == 24u;
    };
    aggancio_dispcalcolati = [&](int modo) {
        EXPECT_EQ(modo, 1);
        ridisegna();
        flag_calcolato[2] = 1;
    };
    valori_masc[1][2] = 0;  // parameter 1 reads a zero input
    valori_masc[3][1] = 0;  // whatever its own value
    check_parametri();
    EXPECT_TRUE(sospetta(1));
    EXPECT_FALSE(sospetta(2));
    aggancio_dispcalcolati = [&](int) { ridisegna(); };
    valori_masc[3][1] = 1.5f;
    prima_voce_maschera[4] = 2;  // page 2..3: position 2 reads input 3 = 0 in variant 0
    check_parametri();
    EXPECT_TRUE(sospetta(1));
    EXPECT_FALSE(sospetta(2));  // position 3 reads calculated 1 = 1.5
    aggancio_dispcalcolati = nullptr;
}

struct CasoRisposta {
    int risposta;
    float atteso;  // value of the flagged parameter 2 afterwards
};

TEST_F(ControlloCalcolati, SiNoAnnullaSuiValoriSegnalati) {
    for (const CasoRisposta c : {CasoRisposta{ui::risposta_si, 0.0f}, {ui::risposta_no, 3.0f},
                                 {ui::risposta_annulla, 3.0f}}) {
        SCOPED_TRACE(c.risposta);
        valori_masc[3][2] = 3.0f;
        d.si_no_annulla("Parametri calcolati non correttamente:\rCalcolato 2\rVuoi azzerare i valori ??", c.risposta);
        int risposta = 0;
        check_parametri2(risposta);
        EXPECT_EQ(risposta, c.risposta);
        EXPECT_EQ(valori_masc[3][2], c.atteso);
        EXPECT_EQ(valori_masc[3][1], 1.5f);  // not flagged, never touched
        EXPECT_EQ(valori_masc[3][3], 4.5f);
    }
}

TEST_F(ControlloCalcolati, ValoriPiccoliNonSegnalatiENessunBox) {
    valori_masc[3][2] = 0.001f;
    int risposta = 0;
    check_parametri2(risposta);
    EXPECT_EQ(risposta, 0);
    EXPECT_EQ(valori_masc[3][2], 0.001f);
}

// A parameter without its record stops the check with the error box; the
// values flagged before it get their sign back and the caller goes on.
TEST_F(ControlloCalcolati, RecordMancanteRestituisceISegni) {
    campo_dati_par[4][3] = 9;  // no record 90
    d.avviso("Errore nella sub check_parametri2");
    int risposta = 0;
    check_parametri2(risposta);
    EXPECT_EQ(risposta, 0);
    EXPECT_EQ(valori_masc[3][2], 3.0f);
}

TEST_F(ControlloCalcolati, CodiceSenzaParametroEErrore) {
    num_par_ord[1][3] = 0;
    d.avviso("Errore nella sub check_parametri");
    check_parametri();
}

}  // namespace
}  // namespace mangora
