// The display preferences and colours on the shipped program folder: the
// input boxes of the fonts, rows and paging steps with their bounds, the
// printer font dialog, the colour dialogs, and what the files "colori" and
// "set-KZ" hold afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/stato.h"
#include "main_window/mdi_alimenti.h"
#include "masks/mostra1.h"
#include "masks/stato.h"
#include "platform/print/caratteri_stampante.h"
#include "platform/ui/dialogo_comune.h"
#include "programma_avviato.h"
#include "ration_view/stato.h"
#include "sets/stato.h"

namespace mangora {
namespace {

std::optional<ui::ColoreBGR> colore(ui::ColoreBGR c) { return c; }

class ImpostazioniVideo : public test::ProgrammaAvviato {
protected:
    void TearDown() override { EXPECT_TRUE(d.finiti()); }

    // Line n (from 1) of a file of the program folder.
    static std::string riga(const std::string& file, int n) {
        std::ifstream f(dir_programma + file);
        std::string l;
        for (int i = 1; i <= n && std::getline(f, l); ++i) {
        }
        if (!l.empty() && l.back() == '\r') l.pop_back();
        return l;
    }
    static void togli_colori() { std::filesystem::remove(dir_programma + "colori"); }
    static bool colori_scritto() { return std::filesystem::exists(dir_programma + "colori"); }

};

// The eight questions, one table: the answers typed in turn (nullopt =
// Cancel) and what each value is afterwards. Out of bounds or letters only
// is asked again; a fractional size keeps its whole part; an answer that
// only begins with a number, an empty one and Cancel keep the value; the
// second question comes after a Cancel in the first; "colori" is written
// after both.
TEST_F(ImpostazioniVideo, DomandeDiFontRigheEPasso) {
    lab_maschera[1][1].FontSize(9.75);
    lab_grafico[1].FontSize(10);
    struct Caso {
        const char* nome;
        ui::Menu& voce;
        std::vector<std::optional<std::string>> risposte;
        std::vector<std::string> titoli;
        std::function<void()> verifica;
    } casi[] = {
        {"font nomi, predefinito frazionario accettato",
         MDIalimenti.font_maschere,
         {"9.75", std::nullopt},
         {"Setta Font NOMI maschere alimenti e fabbisogni", "Setta Font NOMI maschera razione"},
         [] {
             EXPECT_EQ(font_masc[1], 900);
             EXPECT_EQ(font_masc[2], 900);
         }},
        {"font nomi",
         MDIalimenti.font_maschere,
         {"7.5", "21", "20.9", "12abc"},
         {"Setta Font NOMI maschere alimenti e fabbisogni", "Setta Font NOMI maschere alimenti e fabbisogni",
          "Setta Font NOMI maschere alimenti e fabbisogni", "Setta Font NOMI maschera razione"},
         [] {
             EXPECT_EQ(font_masc[1], 2000);
             EXPECT_EQ(lab_maschera[2][1].FontSize(), 20);
             EXPECT_EQ(font_masc[2], 900);
         }},
        {"font numeri",
         MDIalimenti.font_maschere_numeri,
         {std::nullopt, "abc", "8"},
         {"Setta Font NUMERI maschere alimenti e fabbisogni", "Setta Font NUMERI maschera razione",
          "Setta Font NUMERI maschera razione"},
         [] {
             EXPECT_EQ(font_masc[3], 900);
             EXPECT_EQ(font_masc[4], 800);
             EXPECT_EQ(txt_grafico[1].FontSize(), 8);
         }},
        {"righe",
         MDIalimenti.righe_maschere,
         {"31", "12", "31", "1", "15"},
         {"Setta N. righe nelle maschere alimenti e fabbisogni", "Setta N. righe nelle maschere alimenti e fabbisogni",
          "Setta N. righe nelle output razione", "Setta N. righe nelle output razione",
          "Setta N. righe nelle output razione"},
         [] {
             EXPECT_EQ(righe_masc, 12);
             EXPECT_EQ(righe_razione, 15);
             EXPECT_EQ(riga("colori", 33), "12,15");
         }},
        {"passo",
         MDIalimenti.Passo_di_scorrimento,
         {"1", "16", "0", "15"},
         {"Setta righe di scorrimento nelle maschere alimenti e fabbisogni",
          "Setta righe di scorrimento nelle maschere di output razione",
          "Setta righe di scorrimento nelle maschere di output razione",
          "Setta righe di scorrimento nelle maschere di output razione"},
         [] {
             EXPECT_EQ(passo_masc, 1);
             EXPECT_EQ(passo_razione, 15);
             EXPECT_EQ(riga("colori", 34), "1,15");
         }},
    };
    for (Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (const auto& r : c.risposte) d.input_box("", r);
        d.titoli_input.clear();
        d.prompt_input.clear();
        d.predefiniti_input.clear();
        togli_colori();
        c.voce.Click();
        EXPECT_TRUE(d.finiti());
        EXPECT_EQ(d.titoli_input, c.titoli);
        EXPECT_TRUE(colori_scritto());
        c.verifica();
        if (std::string(c.nome).ends_with("accettato")) EXPECT_EQ(d.predefiniti_input.at(0), "9.75");
    }
    EXPECT_EQ(d.prompt_input.front(), "Min=1 Max=12");
    EXPECT_EQ(d.prompt_input.back(), "Min=1 Max=15");
    // New rows lay the windows out at once: row 12 shown, row 13 not.
    EXPECT_TRUE(txt_maschera[1][12].Visible());
    EXPECT_FALSE(txt_maschera[1][13].Visible());
}

// The printer font: Cancel changes nothing; a choice the printer can use is
// the printer's font and lines 5 and 6 of "set-KZ".
TEST_F(ImpostazioniVideo, FontDiStampa) {
    print::imposta_famiglie_caratteri_stampante(std::vector<std::string>{"DejaVu Sans", "DejaVu Serif"});
    const std::string prima = font_stampa_nome;
    d.carattere(std::nullopt);
    MDIalimenti.Font_stampa.Click();
    EXPECT_EQ(font_stampa_nome, prima);
    EXPECT_EQ(errore_dialogo, ui::cdlCancel);
    d.carattere(std::optional<ui::Carattere>({"DejaVu Serif", 11, false, false}));
    MDIalimenti.Font_stampa.Click();
    EXPECT_EQ(font_stampa_nome, "DejaVu Serif");
    EXPECT_EQ(print::nome_carattere_stampante, "DejaVu Serif");
    EXPECT_EQ(riga("set-KZ", 5), "DejaVu Serif");
    EXPECT_EQ(riga("set-KZ", 6), "11");
    // A font the printer lacks: said, and the one in use stays.
    d.carattere(std::optional<ui::Carattere>({"Comic Neue", 12, false, false})).avviso("non utilizzabile per questa stampante");
    MDIalimenti.Font_stampa.Click();
    EXPECT_EQ(riga("set-KZ", 5), "DejaVu Serif");
    print::imposta_famiglie_caratteri_stampante(std::nullopt);
}

// "Label nome specie" asks slot 1, background then text, and writes both;
// no window changes. The five-slot item with Cancel in every background
// dialog: five messages, five dialogs, "colori" written.
TEST_F(ImpostazioniVideo, Colori) {
    const auto sfondo_label2 = MDIalimenti.Label2.BackColor();
    const auto sfondo_pannello = MDIalimenti.Picture2.BackColor();
    d.colore(colore(0x123456)).colore(colore(0x654321));
    togli_colori();
    MDIalimenti.Label_nome_specie.Click();
    EXPECT_EQ(colori_sfondo[1], 0x123456u);
    EXPECT_EQ(colori_carattere[1], 0x654321u);
    EXPECT_EQ(d.titoli_colore, (std::vector<std::string>{"Sfondo", "Carattere"}));
    EXPECT_EQ(riga("colori", 1), std::to_string(0x123456) + "," + std::to_string(0x654321));
    EXPECT_EQ(MDIalimenti.Label2.BackColor(), sfondo_label2);
    EXPECT_EQ(MDIalimenti.Picture2.BackColor(), sfondo_pannello);

    // Cancel in the text dialog keeps the background chosen.
    d.colore(colore(0x00FF00)).colore(std::nullopt);
    MDIalimenti.Risultati_entro_range.Click();
    EXPECT_EQ(colori_sfondo[20], 0x00FF00u);

    d.titoli_colore.clear();
    const auto prima = colori_sfondo;
    const char* const righe[] = {"di classificazione", "di Input", "Puri", "calcolati", "output ella razione"};
    for (int k = 0; k < 5; ++k) d.avviso("Verranno chiesti sequenzialmente").colore(std::nullopt);
    togli_colori();
    d.mostrati.clear();
    MDIalimenti.Parametri_maschere_testo.Click();
    ASSERT_EQ(d.mostrati.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(d.mostrati[k].titolo, "Messaggio");
        EXPECT_NE(d.mostrati[k].testo.find(righe[k]), std::string::npos) << k;
    }
    EXPECT_EQ(d.titoli_colore, std::vector<std::string>(5, "Sfondo"));
    EXPECT_TRUE(colori_scritto());
    EXPECT_EQ(colori_sfondo, prima);
    EXPECT_EQ(errore_dialogo, ui::cdlCancel);
}

}  // namespace
}  // namespace mangora
