// The print-field configuration in the main window's list (working mode
// 61), its save through the panel's "Registra", and the printer choice.
#include "printing/campi_stampa.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/stato.h"
#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "platform/file_testo.h"
#include "platform/print/caratteri_stampante.h"
#include "platform/print/stampante.h"
#include "support/avvio_programma.h"
#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"
#include "core/stato_programma.h"

namespace mangora {
namespace {

struct Pulito {
    Pulito() { azzera_stato_programma(); }
};

struct CampiStampa : ::testing::Test {
    Pulito pulito;
    test::CartellaProgramma cartella;
    test::DialoghiScriptati d;
    CampiStampa() { test::avvia_programma(); }

    void lista(const std::string& file, const std::string& contenuto) const { scrivi_file(dir_programma + file, contenuto); }
    static std::vector<std::string> voci() {
        std::vector<std::string> v;
        for (int i = 0; i < MDIalimenti.Combo2.ListCount(); ++i) v.push_back(MDIalimenti.Combo2.List(i));
        return v;
    }
    // "Registra" of the panel with the list changed.
    static void registra() {
        config_modificata = 1;
        MDIalimenti.Command3D1.Click();
    }
};

// Each of the four commands reads its own file and opens working mode 61
// with the printed columns first, numbered by five, and the other codes
// 1 to 12 after them under "999"; the kind stays for the save.
TEST_F(CampiStampa, QuattroComandi) {
    struct Caso {
        ui::Menu FormMDIalimenti::*voce;
        const char* file;
        int miscela, tipo;
    };
    const Caso casi[] = {{&FormMDIalimenti::imposta_stampa_razione_estesa, "stmp_re", 0, 1},
                         {&FormMDIalimenti::imposta_stampa_razione_sintetica, "stmp_rs", 0, 0},
                         {&FormMDIalimenti::Imposta_stampa_formula_estesa, "stmp_me", 1, 1},
                         {&FormMDIalimenti::Imposta_stampa_formula_sintetica, "stmp_ms", 1, 0}};
    for (const Caso& c : casi) {
        for (const char* f : {"stmp_re", "stmp_rs", "stmp_me", "stmp_ms"}) lista(f, "12\n0\n");
        lista(c.file, "1\n9\n0\n");
        modo_formula = 1;
        (MDIalimenti.*c.voce).Click();
        EXPECT_TRUE(d.finiti());
        EXPECT_EQ(modo_lavoro, 61);
        EXPECT_EQ(masc_attiva, 1);
        EXPECT_EQ(modo_formula, 0);
        EXPECT_EQ(mix_in_modifica, c.miscela);
        EXPECT_EQ(tot_kg_tq_mix, c.tipo);
        EXPECT_FALSE(MDIalimenti.Combo3.Enabled());
        EXPECT_FALSE(MDIalimenti.Combo4.Enabled());
        EXPECT_FALSE(MDIalimenti.Configura.Enabled());
        EXPECT_EQ(MDIalimenti.Combo2.Text(), "Ordine parametri");
        EXPECT_EQ(MDIalimenti.Command5.Caption(), "CHIUDI");
        const auto v = voci();
        ASSERT_EQ(v.size(), 12u) << c.file;
        EXPECT_EQ(v[0], "005 Apporto  /kg ss   1");
        EXPECT_EQ(v[1], "010 Apporto  totale   9");
        for (std::size_t i = 2; i < v.size(); ++i) EXPECT_EQ(v[i].substr(0, 4), "999 ") << v[i];
        EXPECT_NE(std::find(v.begin(), v.end(), "999 Copert.  %   12"), v.end());
    }
}

// A list whose first line is 0 offers every code 1 to 12 that has a first
// heading line, as it stood before the headings are read again; saving it
// with all items unprinted writes 0 first and 21 lines in all.
TEST_F(CampiStampa, ListaVuotaESalvata) {
    lista("stmp_rs", "0\n3\n");
    rapporti_num[5].clear();
    MDIalimenti.imposta_stampa_razione_sintetica.Click();
    const auto v = voci();
    ASSERT_EQ(v.size(), 11u);
    for (const auto& voce : v) {
        EXPECT_EQ(voce.substr(0, 4), "999 ");
        EXPECT_NE(voce.substr(voce.size() - 2), " 5");
    }
    EXPECT_EQ(rapporti_num[5], "Fabb.min");  // read again after the list was made
    registra();
    const auto righe = leggi_righe(dir_programma + "stmp_rs");
    EXPECT_EQ(righe, std::vector<std::string>(21, "0"));
}

// A code 13 to 20 in the file keeps its place; once moved among the
// unprinted items and saved it is offered no more. Codes are written as
// the item's last digits: 7 as "7", 12 as "12".
TEST_F(CampiStampa, CodiciOltre12ESalvataggio) {
    lista("stmp_re", "13\n7\n12\n0\n");
    MDIalimenti.imposta_stampa_razione_estesa.Click();
    auto v = voci();
    ASSERT_EQ(v.size(), 13u);
    EXPECT_EQ(v[0], "005      13");
    EXPECT_EQ(v[1], "010 Fabb.min  /kg ss   7");
    EXPECT_EQ(v[2], "015 Copert.  %   12");
    registra();
    auto righe = leggi_righe(dir_programma + "stmp_re");
    ASSERT_EQ(righe.size(), 21u);
    EXPECT_EQ(std::vector<std::string>(righe.begin(), righe.begin() + 4), (std::vector<std::string>{"13", "7", "12", "0"}));

    // Code 13 moved among the unprinted ones, as the list's editing does.
    ui::ComboBox& c = MDIalimenti.Combo2;
    c.RemoveItem(0);
    c.AddItem("999      13");
    registra();
    righe = leggi_righe(dir_programma + "stmp_re");
    EXPECT_EQ(std::vector<std::string>(righe.begin(), righe.begin() + 3), (std::vector<std::string>{"7", "12", "0"}));
    MDIalimenti.imposta_stampa_razione_estesa.Click();
    v = voci();
    EXPECT_EQ(v.size(), 12u);
    for (const auto& voce : v) EXPECT_NE(voce.substr(voce.size() - 3), " 13") << voce;
    EXPECT_TRUE(d.finiti());
}

// The printer choice: chosen or cancelled, the printer's current font
// becomes the print font and is applied; one the printer lacks is replaced
// by its first, with the message, the setting keeping its name.
TEST_F(CampiStampa, ImpostaStampante) {
    const std::string prima = "DejaVu Sans";
    print::imposta_famiglie_caratteri_stampante(std::vector<std::string>{prima, "Liberation Serif"});
    struct Caso {
        bool scelta;
        std::string carattere;
        float dimensione;
        const char* dimensione_testo;
    };
    for (const Caso& c : {Caso{true, prima, 9.5f, "9.5"}, Caso{false, prima, 12, "12"}, Caso{false, "Inesistente", 10, "10"}}) {
        print::nome_carattere_stampante = c.carattere;
        print::dimensione_carattere_stampante = c.dimensione;
        font_stampa_nome = "Altro";
        d.stampante(c.scelta);
        if (c.carattere != prima)
            d.avviso("Font Inesistente non utilizzabile per questa stampante. Verrà settata con " + prima);
        MDIalimenti.Imposta_stampante.Click();
        EXPECT_TRUE(d.finiti());
        EXPECT_EQ(font_stampa_nome, c.carattere);
        EXPECT_EQ(font_stampa_dim, c.dimensione_testo);
        EXPECT_EQ(print::nome_carattere_stampante, prima);
        EXPECT_EQ(print::dimensione_carattere_stampante, c.dimensione);
        EXPECT_FALSE(print::Printer.documento_aperto());
    }
    print::imposta_famiglie_caratteri_stampante(std::nullopt);
}

}  // namespace
}  // namespace mangora
