#include "sets/manutenzione_set.h"

#include <filesystem>

#include "core/stato.h"
#include "main_window/stato.h"
#include "set_di_prova.h"
#include "sets/comandi_set.h"
#include "sets/database_set.h"
#include "sets/slot_gruppi.h"
#include "sets/stato.h"

namespace mangora::test {
namespace {

const char* domanda_uso = "Vuoi procedere nell'impostazione del numero di gruppi per il file in uso?";
const char* domanda_base = "Vuoi procedere nell'impostazione del numero di gruppi per il file di base?";

// The ration working copy open with 10 slots and 3 groups, the template with 20.
class Manutenzione : public SetDiProva {
protected:
    Manutenzione() {
        crea_set(slot_set_vuoto_prova, "alfavuot.mdb");
        crea_set(10, "alfarazi.mdb");
        file_set_uso = "alfarazi.mdb";
        apri("alfarazi.mdb");
        for (int g = 1; g <= 3; ++g) gruppo("G" + std::to_string(g), g);
    }
    ~Manutenzione() override { EXPECT_TRUE(dialoghi.finiti()); }
    static constexpr int slot_set_vuoto_prova = 20;
};

TEST_F(Manutenzione, NumeroDiSlotChiestoFinoAUnaRispostaNeiLimiti) {
    struct Caso {
        std::vector<std::string> risposte;  // the last is accepted (or empty)
        int slot;
    };
    const Caso casi[] = {{{"2", "501", "3"}, 3}, {{"500"}, 500}, {{"abc", "500.5"}, 500}, {{""}, 10}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.risposte.back());
        ASSERT_TRUE(numrazi(db::Valore(10), numero_slot(), 3));
        dialoghi.ok_annulla(domanda_uso, ui::risposta_ok);
        for (const auto& r : c.risposte) dialoghi.input_box("Numero gruppi \rMin=3 Max=500\rAttivi: 10", r);
        Setta_num_raz_uso();
        EXPECT_TRUE(dialoghi.finiti());
        EXPECT_EQ(numero_slot(), c.slot);
        EXPECT_TRUE(db_set.aperto());
    }
    EXPECT_FALSE(std::filesystem::exists(cartella.file("tempor.mdb")));
}

TEST_F(Manutenzione, NessunCambioConUnAreaDiLavoroAperta) {
    modo_lavoro = 8;
    dialoghi.avviso("Chiudere prima l'area di lavoro aperta");
    Setta_num_raz_uso();
    EXPECT_EQ(numero_slot(), 10);
}

TEST_F(Manutenzione, IlModelloDaIlNumeroDiSlotDeiNuoviSet) {
    dialoghi.ok_annulla(domanda_base, ui::risposta_ok)
        .input_box("Numero gruppi \rMin=1 Max=500\rAttivi: 20", std::string("5"));
    Setta_num_raz_base();
    EXPECT_EQ(numero_slot(), 10);  // the working copy is open again
    EXPECT_EQ(db_set.percorso(), cartella.file("alfarazi.mdb"));
    EXPECT_FALSE(std::filesystem::exists(cartella.file("tempor.mdb")));
    crea_nuovo_set(set_razioni);
    EXPECT_EQ(numero_slot(), 5);
}

TEST_F(Manutenzione, CompattazioneApreLaCopiaDelSuoTipo) {
    crea_set(4, "alfaform.mdb");
    dialoghi.ok_annulla("Vuoi compattare il file del set di formule in uso??", ui::risposta_ok);
    compatta_set_uso(set_formule);
    EXPECT_EQ(file_set_uso, "alfaform.mdb");
    EXPECT_EQ(numero_slot(), 4);
    EXPECT_FALSE(std::filesystem::exists(cartella.file("tempor.mdb")));
    dialoghi.ok_annulla("Vuoi riparare il file del set di razioni in uso??", ui::risposta_ok);
    ripara_set_uso(set_razioni);
    EXPECT_EQ(file_set_uso, "alfarazi.mdb");
    EXPECT_EQ(numero_slot(), 10);
}

}  // namespace
}  // namespace mangora::test
