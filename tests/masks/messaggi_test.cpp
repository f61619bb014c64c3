// The formula and missing-data messages, and the sounds of the program folder.
#include "masks/messaggi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/stato.h"
#include "engine/stato.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "ration_view/etichette.h"
#include "ration_view/stato.h"
#include "sets/stato.h"
#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"
#include "support/fixture_db.h"
#include "core/stato_programma.h"
#include "support/suoni_registrati.h"

namespace mangora::test {
namespace {

// Calculated parameters at mask-4 positions 1..4 (fields 1..4), the
// parameters of each kind named after their number; field 1 has two
// definitions (10 and 11), field 2 one whose first code is 0, field 3 none.
class ParFormule : public ::testing::Test {
protected:
    CartellaProgramma cartella{true};
    DialoghiScriptati d;

    ParFormule() {
        azzera_stato_programma();
        std::vector<db::DefCampo> campi = {{"n", db::Tipo::Integer}, {"descrizione"}};
        for (int i = 1; i <= 30; ++i) campi.push_back({std::to_string(i), db::Tipo::Integer});
        db_alimenti = crea_database(cartella.file("f.mdb"),
            {{"interne", campi, {{"n", {"n"}}},
              {{db::Valore(10), {}, db::Valore(102), db::Valore(215), db::Valore(301), db::Valore(0), db::Valore(104)},
               {db::Valore(11), {}, db::Valore(103)},
               {db::Valore(20), {}, db::Valore(0), db::Valore(103)},
               {db::Valore(40), {}, db::Valore(101)}}}});
        tab_interne = db_alimenti.apri_tabella("interne");
        for (int s = 1; s <= 100; ++s)
            for (int k = 1; k <= 3; ++k) num_par_ord[k][s] = static_cast<std::int16_t>(s);
        for (int tipo = 2; tipo <= 4; ++tipo)
            for (int n = 1; n <= 20; ++n) nome_par[tipo][n] = "P" + std::to_string(tipo) + "." + std::to_string(n);
        for (int p = 1; p <= 4; ++p) campo_dati_par[4][p] = static_cast<float>(p);
        prima_voce_maschera[4] = 1;
        riga_maschera = 1;
    }
    ~ParFormule() override { EXPECT_TRUE(d.finiti()); }
};

TEST_F(ParFormule, ParametriConIlLoroTipoDopoUnaRigaVuota) {
    flag_calcolato[1] = 1;  // left from before: the recalculation decides again
    int ricalcoli = 0;
    aggancio_dispcalcolati = [&](int modo) {
        EXPECT_EQ(modo, 1);
        EXPECT_EQ(flag_calcolato[1], 0);
        ++ricalcoli;
    };
    d.ok("Parametri usati per il calcolo di: P4.1\r\rP2.2 (dato di input)\rP3.15 (dato puro)\rP4.1 (calcolato)");
    aggancio_par_formule();  // what a double click on mask 4 runs
    EXPECT_EQ(d.mostrati.back().titolo, "Parametri calcolo formule alimenti");
    EXPECT_EQ(ricalcoli, 1);
}

TEST_F(ParFormule, VersioneDellaFormulaSceltaDalRicalcolo) {
    aggancio_dispcalcolati = [](int) { flag_calcolato[1] = 1; };
    d.ok("Parametri usati per il calcolo di: P4.1\r\rP2.3 (dato di input)");
    par_formule();
}

TEST_F(ParFormule, SenzaParametriOSenzaDefinizioneNessunMessaggio) {
    for (int riga : {2, 3}) {
        riga_maschera = static_cast<std::int16_t>(riga);
        par_formule();
    }
    EXPECT_TRUE(d.mostrati.empty());
    prima_voce_maschera[4] = 3;  // the page moved: row 2 shows position 4
    riga_maschera = 2;
    d.ok("Parametri usati per il calcolo di: P4.4\r\rP2.1 (dato di input)");
    par_formule();
}

// Two feeds and a mix in the ration, row 2 of the characteristics window
// showing ration position 7.
class DatiMancanti : public ::testing::Test {
protected:
    DialoghiScriptati d;

    DatiMancanti() {
        azzera_stato_programma();
        n_param_raz = 10;
        n_alimenti = 3;
        prima_voce_maschera[3] = 1;
        par_riga_grafico[2] = 7;
        par_dato_mancante[7] = 1;
        nomi_alim[1] = "Fieno";
        nomi_alim[2] = "Mais";
        nomi_alim[3] = "Soia";
        nomi_alim[4] = "Mix unifeed";
        kg_tq[1] = 5;                   // a value: not listed
        valori_alimenti[1][7] = 2;
        kg_tq[2] = 0;                   // no quantity: not listed
        kg_tq[3] = 1.5;                 // listed
        kg_tq[4] = 10;                  // the mix, listed under its name
    }
    ~DatiMancanti() override { EXPECT_TRUE(d.finiti()); }
};

TEST_F(DatiMancanti, ElencaGliAlimentiConQuantitaESenzaValore) {
    d.avviso("Mancano i dati per gli alimenti : \rSoia\rMix unifeed\r");
    collega_etichette_grafico();
    lab_grafico[2].DblClick();  // the name of row 2
    EXPECT_EQ(d.mostrati.back().titolo, "Dati mancanti alimenti dove quantità <>0");
    EXPECT_EQ(d.mostrati.back().icona, ui::Icona::esclamazione);
}

TEST_F(DatiMancanti, NienteSenzaSegnaleOFuoriElenco) {
    par_dato_mancante[7] = 0;
    avviso_dati_mancanti(2);
    par_dato_mancante[7] = 1;
    prima_voce_maschera[3] = 10;  // row 2 lies past the parameter list
    avviso_dati_mancanti(2);
    prima_voce_maschera[3] = 1;
    par_riga_grafico[2] = 160;  // past the positions that carry a flag
    avviso_dati_mancanti(2);
    EXPECT_TRUE(d.mostrati.empty());
}

TEST(Suoni, FileDellaCartellaDelProgrammaSenzaRiguardoAlleMaiuscole) {
    azzera_stato_programma();
    CartellaProgramma cartella;
    DialoghiScriptati d;
    SuoniRegistrati suoni;
    Riproduci("MUGGITO1.WAV");
    Riproduci("applausi.wav");
    ASSERT_EQ(suoni.suonati.size(), 2u);
    EXPECT_EQ(suoni.suonati[0], cartella.file("muggito1.wav"));
    EXPECT_EQ(suoni.suonati[1], cartella.file("applausi.wav"));
    d.avviso("Errore nella sub Riproduci");
    Riproduci("nessuno.wav");
    EXPECT_EQ(suoni.suonati.size(), 2u);
    EXPECT_TRUE(d.finiti());
}

// The score's three sounds ship as playable wave files.
TEST(Suoni, SuoniSpeditiSonoWaveLeggibili) {
    for (const char* nome : {"muggito1.wav", "muggito2.wav", "applausi.wav"}) {
        std::ifstream f(cartella_spedita() / nome, std::ios::binary);
        ASSERT_TRUE(f) << nome;
        char testa[44] = {};
        f.read(testa, sizeof testa);
        EXPECT_EQ(std::string(testa, 4), "RIFF") << nome;
        EXPECT_EQ(std::string(testa + 8, 8), "WAVEfmt ") << nome;
        EXPECT_GT(std::filesystem::file_size(cartella_spedita() / nome), 10000u) << nome;
    }
}

}  // namespace
}  // namespace mangora::test
