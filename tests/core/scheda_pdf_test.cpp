#include "core/scheda_pdf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/stato.h"
#include "engine/stato.h"
#include "masks/stato.h"
#include "platform/ui/documenti.h"
#include "sets/stato.h"
#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"
#include "support/fixture_db.h"
#include "core/stato_programma.h"

namespace mangora {
namespace {

using test::DialoghiScriptati;

// A set whose classification copy holds one feed at place 7 with the given
// code (nullopt: Null), shown in row 1 of the ration mask; two feeds shown,
// a third one hidden, so display index 3 is the first mix.
class SchedaPdf : public ::testing::Test {
protected:
    test::CartellaProgramma cartella;
    std::vector<std::string> aperti;
    ui::ApriDocumento precedente;

    SchedaPdf() {
        azzera_stato_programma();
        dir_programma = cartella.con_separatore();
        std::filesystem::create_directories(cartella.file("DataBase"));
        std::ofstream(cartella.file("DataBase/F001.pdf")) << "%PDF";
        precedente = ui::imposta_apri_documento([this](const std::string& p) {
            aperti.push_back(p);
            return true;
        });
        n_alimenti = 3;
        n_righe_vis = 2;
        ordine_vis[1] = 1;
        ordine_vis[2] = 3;
        ordine_vis[3] = 4;  // first mix
        pos_alimento[1] = 7;
        pos_alimento[3] = 8;
        prima_voce_maschera[2] = 1;
    }
    ~SchedaPdf() override { ui::imposta_apri_documento(std::move(precedente)); }

    void set_con_codice(const db::Valore& codice) {
        tab_dati_set[1].chiudi();
        db_set.chiudi();
        std::filesystem::remove(cartella.file("set.r50"));
        db_set = test::crea_database(cartella.file("set.r50"),
            {{"dati_class", test::unisci({{"nrec", db::Tipo::Long}}, test::campi_numerati(1, 50, db::Tipo::Text, 50)),
              {{"nrec", {"nrec"}}}, {{db::Valore(7), {}, {}, {}, codice}, {db::Valore(8)}}}});
        tab_dati_set[1] = db_set.apri_tabella("dati_class");
    }
};

TEST_F(SchedaPdf, ApreLaSchedaDelCodiceNellaCartellaDataBase) {
    set_con_codice(db::Valore("f001"));  // found without regard to case
    DialoghiScriptati d;
    Visualizza_pdf(1);
    ASSERT_EQ(aperti.size(), 1u);
    EXPECT_EQ(aperti[0], std::filesystem::canonical(cartella.file("DataBase/F001.pdf")).string());
    EXPECT_TRUE(d.finiti());
}

// Codes are data from imports: whatever is not a plain name of an existing
// sheet gets the missing-file message and nothing is opened.
TEST_F(SchedaPdf, CodiciNonSempliciOSenzaFileRifiutati) {
    std::filesystem::create_directories(cartella.file("DataBase/a"));
    std::ofstream(cartella.file("DataBase/a/b.pdf")) << "%PDF";
    std::ofstream(cartella.file("x.pdf")) << "%PDF";
    // A sheet that is a link to a file outside the folder.
    std::filesystem::create_symlink(cartella.file("x.pdf"), cartella.file("DataBase/fuori.pdf"));
    for (const std::string codice : {"../x", "a/b", "a\\b", "c:x", "", "..", "F002", "fuori"}) {
        SCOPED_TRACE(codice);
        set_con_codice(db::Valore(codice));
        DialoghiScriptati d;
        d.avviso("File pdf " + dir_programma + "DataBase\\" + codice + ".pdf associato a questo alimento non trovato.");
        Visualizza_pdf(1);
        EXPECT_TRUE(d.finiti());
    }
    EXPECT_TRUE(aperti.empty());
}

TEST_F(SchedaPdf, RigheSenzaAlimentoOCodiceNullNonFannoNulla) {
    set_con_codice(db::Valore());
    DialoghiScriptati d;
    Visualizza_pdf(1);  // Null code
    Visualizza_pdf(3);  // the first mix, although n_alimenti = 3 reaches it
    prima_voce_maschera[2] = 2;
    Visualizza_pdf(2);  // the same mix, scrolled
    Visualizza_pdf(30);
    EXPECT_TRUE(aperti.empty());
    EXPECT_TRUE(d.mostrati.empty());
}

TEST_F(SchedaPdf, SenzaVisualizzatoreAvvisoDellAssociazione) {
    set_con_codice(db::Valore("F001"));
    ui::imposta_apri_documento([](const std::string&) { return false; });
    DialoghiScriptati d;
    d.avviso("necessario installare un visualizzatore di PDF");
    Visualizza_pdf(1);
    EXPECT_TRUE(d.finiti());
}

TEST_F(SchedaPdf, RigaNonTrovataNelSetDaLErrore) {
    set_con_codice(db::Valore("F001"));
    pos_alimento[1] = 99;
    DialoghiScriptati d;
    d.avviso("Errore nella sub Visualizza_pdf\r3021");
    Visualizza_pdf(1);
    EXPECT_TRUE(d.finiti());
    EXPECT_TRUE(aperti.empty());
}

}  // namespace
}  // namespace mangora
