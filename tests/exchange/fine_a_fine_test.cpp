// The feed-database commands in the started program, as a user runs them
// one after the other, and the progress listing as Qt draws it.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/stato.h"
#include "exchange/apertura_database.h"
#include "exchange/dati_originali.h"
#include "exchange/file_database.h"
#include "exchange/importazione_secondo_database.h"
#include "main_window/mdi_alimenti.h"
#include "platform/numeri.h"
#include "programma_avviato.h"
#include "support/programma_qt.h"

namespace mangora {
namespace {

// "Duplica Data-base", "Apri Data-Base" on the copy kept for start-up,
// "Converti dati DB in originali" with Yes; after a restart the copy is the
// active database and a value stored there as 12.3456 reads 12.3451, while
// the shipped database keeps its own.
TEST(FineAFine, DuplicaApriConvertiERiavvia) {
    azzera_stato_programma();
    test::CartellaProgramma cartella;
    test::DialoghiScriptati d;
    test::avvia_programma();
    const std::string copia = cartella.file("copia.mdb");
    const db::Valore spedito = test::valore(cartella.file("analisi.mdb"), "dati_inp", 1, "2");

    d.file(copia);
    mdi_duplica_data_base();
    d.file(copia).si_no("venga aperto automaticamente all'avvio di Mangora?", ui::risposta_si);
    Mdi_Apri_db_Click();
    ASSERT_EQ(db_attivo, copia);
    db::Recordset& input = tab_dati[2];
    input.indice("nrec");
    input.seek("=", 1);
    input.edit();
    input(2) = singola(12.3456);
    input.update();
    d.si_no_annulla("Questa procedura pone la quarta cifra dopo la virgola pari a 1", ui::risposta_si);
    converti_datidb_click();

    azzera_stato_programma();
    test::avvia_programma();
    EXPECT_TRUE(d.finiti());
    EXPECT_EQ(db_attivo, copia);
    EXPECT_EQ(MDIalimenti.Label2.Caption(), "DB attivo : " + copia);
    tab_dati[2].indice("nrec");
    tab_dati[2].seek("=", 1);
    EXPECT_EQ(tab_dati[2](2).singola(), singola(12.3451));
    EXPECT_EQ(test::valore(cartella.file("analisi.mdb"), "dati_inp", 1, "2"), spedito);
}

// Over the Qt boxes: the first pause of a progress listing photographed.
class FotoAllaPausa : public ui::Dialoghi {
public:
    FotoAllaPausa(ui::qt::Renderer& r, const char* nome) : r_(r), nome_(nome), sotto_(ui::imposta_dialoghi(this)) {}
    ~FotoAllaPausa() override { ui::imposta_dialoghi(sotto_); }
    bool fatta = false;
    void beep() override { sotto_->beep(); }
    int messaggio(const ui::Messaggio& m) override {
        if (m.testo != "Premi OK per proseguire") return sotto_->messaggio(m);
        if (!fatta) {
            for (int i = 0; i < 5; ++i) QApplication::processEvents();
            test::fotografa(r_, nome_);
            fatta = true;
        }
        return ui::risposta_ok;
    }
    std::optional<std::string> input_box(const std::string& p, const std::string& t, const std::string& v) override {
        return sotto_->input_box(p, t, v);
    }
    std::optional<std::string> file(const ui::RichiestaFile& r) override { return sotto_->file(r); }
    std::optional<ui::Carattere> carattere(const ui::Carattere& c) override { return sotto_->carattere(c); }
    std::optional<ui::ColoreBGR> colore(ui::ColoreBGR c) override { return sotto_->colore(c); }
    bool stampante() override { return sotto_->stampante(); }

private:
    ui::qt::Renderer& r_;
    const char* nome_;
    ui::Dialoghi* sotto_;
};

class ImportaDisegnato : public test::ProgrammaQt {};

// The shipped feeds, dated, imported from a copy: the panel lists them
// under the toolbar until the pause, the label counts the incoming feeds.
TEST_F(ImportaDisegnato, ElencoDiAvanzamentoSulPannello) {
    const std::string secondo = cartella.file("secondo.mdb");
    std::filesystem::copy_file(cartella.file("analisi.mdb"), secondo);
    {
        db::Database s = db::Database::apri(secondo);
        s.esegui("UPDATE dati_class SET \"13\" = ?1", {db::numero_data(db::Valore("15/03/2020"))});
    }
    boxes.file(secondo).input_box("Imposta la data", "31-12-1999").ok("Importato/i   N. 65");
    FotoAllaPausa foto(renderer, "importa_secondo_db_pausa.png");
    Mdi_Apri_2db_importa_Click();
    EXPECT_TRUE(foto.fatta);
    EXPECT_TRUE(boxes.finiti());
}

}  // namespace
}  // namespace mangora
