#include "requirements/tecnici.h"

#include <gtest/gtest.h>

#include "core/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "parameters/avvio_spedito.h"
#include "requirements/stato.h"
#include "support/fixture_db.h"

namespace mangora {
namespace {

const std::string qa = "QA - Tradizionale";

// The shipped BOVINI configuration: profiles "QA - Tradizionale", "NRC
// 2001" and "CNCPS", each with the same rows.
class Tecnici : public test::AvvioSpedito {
protected:
    Tecnici() { apri_modello("BOVINI"); }
    ~Tecnici() override { MDIalimenti.Combo2.Clear(); }
    // Rows of a profile in each of the four tables: order, factors 1 and 3, limits.
    std::vector<long> righe(const std::string& nome) {
        std::vector<long> n;
        for (const char* t : {"ord_BOVINI", "percBO1", "percBO3", "limiti_BOVINI"})
            n.push_back(db_alimenti.query(std::string("SELECT * FROM ") + t + " WHERE nome = ?", {nome}).record_count());
        return n;
    }
    std::vector<std::string> elenco() {
        std::vector<std::string> v;
        for (int i = 1; i <= 10 && !nomi_tecnici[i].empty(); ++i) v.push_back(nomi_tecnici[i]);
        return v;
    }
};

TEST_F(Tecnici, AggiuntaDiUnProfilo) {
    const auto di_qa = righe(qa);
    ASSERT_GT(di_qa[0], 0);
    tecnico_attivo = "CNCPS";
    d.input_box("Nome nuovo tecnico/scuola\rMax 30 caratteri", std::string(31, 'x'))   // too long: again
        .input_box("", " " + std::string(29, 'y') + " ")                               // 31 with its blanks: again
        .input_box("", "  cncps ")
        .avviso("Trovato un tecnico con lo stesso nome. Utilizza un altro nome")
        .input_box("", "Tempor")
        .avviso("Trovato un tecnico con lo stesso nome")
        .input_box("", "  Rossi  ");
    MDIalimenti.Aggiungi_tecnic.Click();
    ASSERT_TRUE(d.finiti());
    EXPECT_EQ(d.mostrati[0].titolo, "Messaggio");
    EXPECT_EQ(tecnico_attivo, "Rossi");
    EXPECT_EQ(elenco(), (std::vector<std::string>{qa, "NRC 2001", "CNCPS", "Rossi"}));
    EXPECT_EQ(MDIalimenti.Combo4.Text(), "Rossi");
    // Profile 1's order and factor rows, ten limits rows without values.
    EXPECT_EQ(righe("Rossi"), (std::vector<long>{di_qa[0], di_qa[1], di_qa[2], 10}));
    auto limiti = db_alimenti.query("SELECT * FROM limiti_BOVINI WHERE nome = 'Rossi' AND categoria = '10'");
    ASSERT_EQ(limiti.record_count(), 1);
    EXPECT_EQ(limiti("essenza").testo(), "");
    EXPECT_TRUE(limiti("min1").null());

    // Cancel ends; a full list refuses before asking.
    d.input_box("", std::nullopt);
    MDIalimenti.Aggiungi_tecnic.Click();
    for (int i = 5; i <= 10; ++i) nomi_tecnici[i] = "T" + std::to_string(i);
    d.avviso("Max 10 tecnici per specie. Eliminare qualche tecnico");
    MDIalimenti.Aggiungi_tecnic.Click();
}

TEST_F(Tecnici, EliminazioneDiUnProfilo) {
    MDIalimenti.Elimina_tecnic.Click();
    EXPECT_EQ(modo_lavoro, 29);
    ASSERT_EQ(MDIalimenti.Combo2.ListCount(), 3);
    tecnico_attivo = "NRC 2001";
    d.ok_annulla("Sicuro di voler cancellare il tecnico QA - Tradizionale", ui::risposta_annulla)
        .ok_annulla("Sicuro di voler cancellare il tecnico QA - Tradizionale", ui::risposta_ok);
    auto scegli = [](const std::string& nome) {
        auto& l = MDIalimenti.Combo2;
        for (int i = 0; i < l.ListCount(); ++i)
            if (l.List(i) == nome) l.ListIndex(i);
    };
    scegli(qa);
    EXPECT_EQ(righe(qa)[0], righe("CNCPS")[0]);
    scegli(qa);
    EXPECT_EQ(righe(qa), (std::vector<long>{0, 0, 0, 0}));
    // The names in the order of the deletion list; the active one stays.
    EXPECT_EQ(elenco(), (std::vector<std::string>{"CNCPS", "NRC 2001"}));
    EXPECT_EQ(tecnico_attivo, "NRC 2001");
    EXPECT_EQ(MDIalimenti.Combo4.Text(), "NRC 2001");

    // The last profile cannot go.
    elimina_tecnico("CNCPS");
    EXPECT_EQ(elenco(), (std::vector<std::string>{"NRC 2001"}));
    d.avviso("Solo un Tecnico nell'elenco. Non si può eliminare");
    MDIalimenti.Elimina_tecnic.Click();
}

TEST_F(Tecnici, CambioDiNomeDelProfiloAttivo) {
    const auto prima = righe("NRC 2001");
    tecnico_attivo = "NRC 2001";
    d.input_box("Nome nuovo del tecnico  (Vecchio nome NRC 2001)", " cncps ")
        .avviso("Nome tecnico già esistente")
        .input_box("", "  NRC 2021 ");
    MDIalimenti.Cambia_nome_tecnico_attivo.Click();
    MDIalimenti.Cambia_nome_tecnico_attivo.Click();
    ASSERT_TRUE(d.finiti());
    ASSERT_EQ(d.mostrati.size(), 1u);
    EXPECT_EQ(d.mostrati[0].titolo, "Avvertimento");
    EXPECT_EQ(righe("NRC 2021"), prima);
    EXPECT_EQ(righe("NRC 2001"), (std::vector<long>{0, 0, 0, 0}));
    EXPECT_EQ(tecnico_attivo, "NRC 2021");
    EXPECT_EQ(nomi_tecnici[2], "NRC 2021");
    EXPECT_EQ(MDIalimenti.Combo4.List(1), "NRC 2001");  // until the next configuration
    EXPECT_FALSE(MDIalimenti.Combo3.Enabled());
    MDIalimenti.Combo3.Enabled(true);
    MDIalimenti.Combo4.Enabled(true);
}

// The completion copies to each profile the rows of the fullest that it
// lacks; profiles with as many rows as the fullest are left alone.
TEST_F(Tecnici, VerificaTecniciCompletaIProfili) {
    db_alimenti.esegui("DELETE FROM ord_BOVINI WHERE nome = ? AND \"Id categoria\" = 3", {"CNCPS"});
    db_alimenti.esegui("DELETE FROM percBO3 WHERE nome = ? AND n = 23", {"NRC 2001"});
    db_alimenti.esegui("DELETE FROM limiti_BOVINI WHERE nome = ? AND categoria = '4'", {qa});
    db_alimenti.esegui("UPDATE ord_BOVINI SET \"5\" = 77 WHERE nome = ? AND \"Id categoria\" = 4", {"NRC 2001"});
    const auto pieno = righe(qa);
    verifica_tecnici();
    EXPECT_TRUE(d.mostrati.empty());
    EXPECT_EQ(righe("CNCPS")[0], pieno[0]);
    EXPECT_EQ(righe("NRC 2001")[2], pieno[2]);
    EXPECT_EQ(righe(qa)[3], 10);
    EXPECT_EQ(db_alimenti.query("SELECT * FROM ord_BOVINI WHERE \"5\" = 77").record_count(), 6);
}

}  // namespace
}  // namespace mangora
