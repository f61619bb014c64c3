// The file dialog's extension check: the whole ending "." + DefaultExt, or
// the extension of any pattern the filter lists.
#include <gtest/gtest.h>

#include <optional>

#include "exchange/scelta_file.h"
#include "main_window/mdi_alimenti.h"
#include "sets/stato.h"
#include "support/dialoghi_scriptati.h"
#include "core/stato_programma.h"

namespace mangora {
namespace {

TEST(SceltaFile, EstensioneDelFiltroODellEstensionePredefinita) {
    azzera_stato_programma();
    test::DialoghiScriptati d;
    struct Caso {
        const char* filtro;
        const char* estensione;
        const char* nome;
        bool accettato;
    };
    const Caso casi[] = {
        {" (xlsx, xls)|*.xlsx;*.xls", "xlsx", "/tmp/a/dati.xlsx", true},
        {" (xlsx, xls)|*.xlsx;*.xls", "xlsx", "/tmp/a/VECCHIO.XLS", true},
        {" (xlsx, xls)|*.xlsx;*.xls", "xlsx", "/tmp/a/dati.txt", false},
        {" (xlsx, xls)|*.xlsx;*.xls", "xlsx", "/tmp/a/xlsx", false},
        {" (xlsx)|*.xlsx", "xlsx", "/tmp/a/dati.xls", false},
        {" (xlsx)|*.xlsx", "xlsx", "/tmp/a/Dati.XlSx", true},
        // Three-letter callers as before.
        {" (xls)|*.xls", "xls", "/tmp/a/DATI.XLS", true},
        {" (xls)|*.xls", "xls", "/tmp/a/dati.xlsx", false},
        {" (xls)|*.xls", "xls", "/tmp/a/xls", false},
        {" (txt)|*.txt", "txt", "/tmp/a/formule.txt", true},
        {" (txt)|*.txt", "txt", "/tmp/a/formule.xls", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        d.file(c.nome);
        if (!c.accettato) d.avviso("File con estensione non corretta").file(std::nullopt);
        const std::optional<std::string> scelto = scegli_nome_file(1, c.filtro, c.estensione);
        EXPECT_EQ(scelto.has_value(), c.accettato);
        EXPECT_EQ(errore_dialogo, c.accettato ? 0 : ui::cdlCancel);
        if (c.accettato) EXPECT_EQ(*scelto, c.nome);
        EXPECT_TRUE(d.finiti());
    }
}

// A refused name is followed by the dialog again, on the name just refused,
// until a name of the right kind.
TEST(SceltaFile, NomeRifiutatoPoiAccettato) {
    azzera_stato_programma();
    test::DialoghiScriptati d;
    d.file("/tmp/a/prova.txt").avviso("File con estensione non corretta").file("/tmp/a/prova.xlsx");
    EXPECT_EQ(scegli_nome_file(2, " (xlsx)|*.xlsx", "xlsx"), "/tmp/a/prova.xlsx");
    ASSERT_EQ(d.file_chiesti.size(), 2u);
    EXPECT_TRUE(d.file_chiesti[0].salva);
    EXPECT_EQ(d.file_chiesti[1].nome_iniziale, "/tmp/a/prova.txt");
    EXPECT_EQ(d.file_chiesti[1].filtro, " (xlsx)|*.xlsx");
    EXPECT_TRUE(d.finiti());
}

}  // namespace
}  // namespace mangora
