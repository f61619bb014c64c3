// Keystrokes written as the program writes them, and the mouse pointer:
// what reaches the renderer, or a test in its place.
#include "platform/ui/tasti.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ui/ambiente.h"
#include "support/numero_errore.h"

namespace mangora::ui {
namespace {

using test::numero_errore;

Tasto codice(int c, int maiuscole = 0) { return {c, "", maiuscole}; }
Tasto carattere(const char* c, int maiuscole = 0) { return {0, c, maiuscole}; }

TEST(Tasti, SiLeggonoComeLiScriveIlProgramma) {
    struct Caso {
        const char* tasti;
        std::vector<Tasto> attesi;
    } casi[] = {
        {"{F4}", {codice(115)}},
        {"{DOWN}", {codice(40)}},
        {"{tab}", {codice(9)}},
        {"+{tab}", {codice(9, 1)}},
        {"+{END}", {codice(35, 1)}},
        {"{HOME}+{END}", {codice(36), codice(35, 1)}},
        {"{DOWN 3}", {codice(40), codice(40), codice(40)}},
        {"12,5~", {carattere("1"), carattere("2"), carattere(","), carattere("5"), codice(13)}},
        {"{+}{}}à", {carattere("+"), carattere("}"), carattere("à")}},
        {"^+(ab)c", {carattere("a", 3), carattere("b", 3), carattere("c")}},
        {"%{F16}", {codice(127, 4)}},
    };
    for (const Caso& c : casi) EXPECT_EQ(leggi_tasti(c.tasti), c.attesi) << c.tasti;
    for (const char* sbagliato : {"{NESSUNO}", "{F17}", "{TAB", "(ab", "a)", "{DOWN x}"})
        EXPECT_EQ(numero_errore([&] { leggi_tasti(sbagliato); }), 5) << sbagliato;
}

// Installs a receiver for the test and removes it at the end.
struct TastiRegistrati {
    TastiRegistrati() : prima(imposta_invio_tasti([this](const std::vector<Tasto>& t) { inviati.push_back(t); })) {}
    ~TastiRegistrati() { imposta_invio_tasti(std::move(prima)); }
    std::vector<std::vector<Tasto>> inviati;
    InvioTasti prima;
};

TEST(Tasti, SendKeysConsegnaAlRicevitoreENonSiPerdeSenza) {
    {
        TastiRegistrati r;
        SendKeys("{F4}");
        SendKeys("{HOME}+{END}");
        EXPECT_EQ(r.inviati, (std::vector<std::vector<Tasto>>{{codice(115)}, {codice(36), codice(35, 1)}}));
        EXPECT_EQ(numero_errore([] { SendKeys("{NESSUNO}"); }), 5);
        EXPECT_EQ(r.inviati.size(), 2u);
    }
    EXPECT_THROW(SendKeys("{TAB}"), std::logic_error);
}

TEST(Puntatore, LaClessidraEIlPuntatoreNormaleArrivanoAlRenderer) {
    std::vector<int> mostrati;
    Puntatore prima = imposta_puntatore([&](int p) { mostrati.push_back(p); });
    Screen.MousePointer(vbHourglass);
    EXPECT_EQ(Screen.MousePointer(), 11);
    Screen.MousePointer(vbDefault);
    EXPECT_EQ(numero_errore([] { Screen.MousePointer(16); }), 380);
    imposta_puntatore(std::move(prima));
    EXPECT_EQ(mostrati, (std::vector<int>{11, 0}));
    EXPECT_EQ(Screen.MousePointer(), 0);
}

}  // namespace
}  // namespace mangora::ui
