// The company data boxes: what each stores on OK, on a long answer and on Cancel.
#include "main_window/stato.h"
#include "set_di_prova.h"
#include "sets/dati_azienda.h"
#include "sets/stato.h"

namespace mangora::test {
namespace {

using DatiAzienda = SetDiProva;

std::vector<std::string> generale() {
    db::Recordset g = db_set.apri_tabella("generale");
    std::vector<std::string> v;
    for (const char* c : {"Nome", "Via", "Località", "Provincia", "gruppoattivo"}) v.push_back(g(c).testo_o_vuoto());
    return v;
}

TEST_F(DatiAzienda, LunghezzeOkEAnnulla) {
    crea_set(1);
    apri();
    db_set.esegui("UPDATE generale SET Nome = 'Rossi', Via = 'Via Roma 1', \"Località\" = 'Lodi', gruppoattivo = 'A'");
    const std::string nome35(35, 'n'), provincia25(25, 'p');
    dialoghi.input_box("Nome Azienda", nome35).input_box("Via", std::nullopt).input_box("Località", std::string("Crema"))
        .input_box("Provincia", provincia25);
    rs_completa();
    EXPECT_TRUE(dialoghi.finiti());
    // A field with no value proposes an empty text.
    EXPECT_EQ(dialoghi.predefiniti_input, (std::vector<std::string>{"Rossi", "Via Roma 1", "Lodi", ""}));
    EXPECT_EQ(generale(), (std::vector<std::string>{nome35.substr(0, 30), "Via Roma 1", "Crema", provincia25.substr(0, 20), "A"}));
    EXPECT_EQ(set_modificato, 1);

    // OK on every proposed value: nothing changes, nothing is marked.
    set_modificato = 0;
    const auto prima = generale();
    dialoghi.predefiniti_input.clear();
    for (int i = 0; i < 4; ++i) dialoghi.input_box("", prima[static_cast<std::size_t>(i)]);
    rs_completa();
    EXPECT_EQ(dialoghi.predefiniti_input, std::vector<std::string>(prima.begin(), prima.begin() + 4));
    EXPECT_EQ(generale(), prima);
    EXPECT_EQ(set_modificato, 0);
}

}  // namespace
}  // namespace mangora::test
