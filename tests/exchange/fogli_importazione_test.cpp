// The imports of a feed workbook: into the open set (new feeds of the set,
// record −1, origin "Foglio", at most 100 feeds) and into the feed database
// (new records from the first free number). Both read by position from row
// 2 to the first empty cell of column 1 and keep only numbers above 0.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <utility>

#include "core/stato.h"
#include "engine/stato.h"
#include "exchange/fogli_alimenti.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "fogli_di_prova.h"
#include "sets/stato.h"
#include "support/avvio_programma.h"

namespace mangora {
namespace {

using test::Riga;
using test::Righe;

constexpr const char* istruzioni = "Hai preparato il file correttamente e vuoi procedere?";

int col(int tipo, int campo) { return colonna_foglio_alimenti(tipo, campo); }

class ImportazioneSet : public test::FogliDiProva {
protected:
    void importa(const std::string& percorso) {
        d.si_no(istruzioni, ui::risposta_si).file(percorso);
        Importa_alimenti();
    }
};

// The row's columns 2, 1 and 3 name the feed; a classification cell is kept
// as it stands (a number as its text); input, pure and calculated cells
// only above 0, a text that spells a number included.
TEST_F(ImportazioneSet, UnaRigaDiventaUnAlimentoDelSet) {
    set_razioni(true);
    const std::string f =
        cartella_xlsx("nuovi.xlsx", {{1, {{1, "ESSENZA"}}},
                                     {2,
                                      {{1, "FORAGGI"},
                                       {2, "FIENO"},
                                       {3, "PRATO"},
                                       {4, 1234.0},
                                       {col(2, 1), 88.0},
                                       {col(2, 2), 0.0},
                                       {col(2, 3), -5.0},
                                       {col(2, 4), 12.5},
                                       {col(2, 5), "7.5"},
                                       {col(3, 1), 3.0},
                                       {col(4, n_param_tipo[4]), 4.0}}}});
    importa(f);
    ASSERT_EQ(alimenti_set().size(), 1u);
    const std::vector<db::Valore> alimento = alimenti_set()[0];
    EXPECT_EQ(alimento[0].numero(), 1);
    EXPECT_EQ(alimento[1].numero(), -1);
    EXPECT_EQ(alimento[2].testo(), "FIENO FORAGGI PRATO");
    EXPECT_EQ(alimento[3].testo(), "Foglio");
    EXPECT_EQ(valore_set(1, 1, 1).testo(), "FORAGGI");
    EXPECT_EQ(valore_set(1, 1, 4).testo(), "1234");
    EXPECT_TRUE(valore_set(1, 1, 5).null());
    EXPECT_EQ(valore_set(2, 1, 1).numero(), 88);
    EXPECT_TRUE(valore_set(2, 1, 2).null());
    EXPECT_TRUE(valore_set(2, 1, 3).null());
    EXPECT_EQ(valore_set(2, 1, 4).numero(), 12.5);
    EXPECT_EQ(valore_set(2, 1, 5).numero(), 7.5);
    EXPECT_EQ(valore_set(3, 1, 1).numero(), 3);
    EXPECT_EQ(valore_set(4, 1, n_param_tipo[4]).numero(), 4);
    EXPECT_EQ(n_alimenti, 1);
    EXPECT_EQ(set_modificato, 1);
    EXPECT_EQ(foglio_aperto, 0);
    ASSERT_EQ(d.file_chiesti.size(), 1u);
    EXPECT_FALSE(d.file_chiesti[0].salva);
    EXPECT_EQ(d.file_chiesti[0].filtro, " (xlsx, xls)|*.xlsx;*.xls");
    EXPECT_EQ(d.mostrati.at(0).titolo, "Importa dati");
    EXPECT_NE(d.mostrati.at(0).testo.find("\r- la prima riga del foglio di calcolo è riservata al nome dei parametri\r"),
              std::string::npos);
}

// The data end at the first empty cell of column 1: an empty (2, 1) imports
// nothing, whatever rows 3 and below hold.
TEST_F(ImportazioneSet, PrimaCellaVuotaNonImportaNiente) {
    set_razioni(true);
    importa(cartella_xlsx("vuoto.xlsx", {{2, {{2, "FIENO"}}}, {3, {{1, "FORAGGI"}, {2, "ERBA"}}}}));
    EXPECT_TRUE(alimenti_set().empty());
    EXPECT_EQ(n_alimenti, 0);
    EXPECT_EQ(set_modificato, 0);
}

// 98 feeds and 5 rows: two are added, and the user is told that three
// were left out.
TEST_F(ImportazioneSet, LimiteDiCentoAlimenti) {
    set_razioni(true);
    {
        db::Transazione t(db_set);
        for (int p = 1; p <= 98; ++p) alimento_nel_set(p, "A" + std::to_string(p), {{1, "X"}});
        t.conferma();
    }
    ASSERT_EQ(n_alimenti, 98);
    Righe righe;
    for (int r = 2; r <= 6; ++r) righe[r] = Riga{{1, "R" + std::to_string(r)}, {col(2, 1), 50.0}};
    d.si_no(istruzioni, ui::risposta_si)
        .file(cartella_xlsx("cinque.xlsx", righe))
        .avviso("Raggiunto il limite di 100 alimenti: 3 righe non importate");
    Importa_alimenti();
    const auto alimenti = alimenti_set();
    ASSERT_EQ(alimenti.size(), 100u);
    EXPECT_EQ(alimenti[98][0].numero(), 99);
    EXPECT_EQ(alimenti[99][0].numero(), 100);
    EXPECT_EQ(valore_set(1, 100, 1).testo(), "R3");
    EXPECT_EQ(n_alimenti, 100);
}

// In the workspace the ration is stored before the set changes and the
// workspace activated after: the quantities typed stay, the new feed is in
// the list.
TEST_F(ImportazioneSet, NellAreaDiLavoroRegistraPrimaERiattivaDopo) {
    set_razioni();
    test::alimenti_spediti_in_razione({1, 2});
    ASSERT_EQ(n_alimenti, 2);
    MDIalimenti.GroupPush3D3.Value(true);  // "Registra razione"
    test::digita_quantita({{"MEDICA-FI1", "5"}, {"MEDICA-FI2", "3"}});
    importa(cartella_xlsx("uno.xlsx", {{2, {{1, "CEREALI"}, {2, "ORZO"}, {col(2, 1), 89.0}}}}));
    EXPECT_EQ(modo_lavoro, 8);
    ASSERT_EQ(n_alimenti, 3);
    EXPECT_EQ(nomi_alim[3], "ORZO CEREALI ");
    double kg = 0;
    for (int i = 1; i <= 3; ++i) kg += kg_tq[i];
    EXPECT_EQ(kg, 8);
    EXPECT_EQ(set_modificato, 1);
}

// A text in a value column stops the import at its row: the feeds of the
// rows before stay, nothing of that row's feed is left; the workbook is
// let go.
TEST_F(ImportazioneSet, TestoNonNumericoFermaLaRigaIntera) {
    set_razioni(true);
    d.si_no(istruzioni, ui::risposta_si)
        .file(cartella_xlsx("errore.xlsx", {{2, {{1, "FORAGGI"}, {2, "FIENO"}}},
                                            {3, {{1, "CEREALI"}, {2, "MAIS"}, {col(3, 2), "abc"}}},
                                            {4, {{1, "CEREALI"}, {2, "ORZO"}}}}))
        .avviso("Errore nella sub Importa_alimenti");
    Importa_alimenti();
    EXPECT_NE(d.mostrati.back().testo.find("abc"), std::string::npos);
    ASSERT_EQ(alimenti_set().size(), 1u);
    EXPECT_EQ(alimenti_set()[0][2].testo(), "FIENO FORAGGI ");
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(valore_set(k, 2, 0).null()) << k;
    EXPECT_EQ(n_alimenti, 1);
    EXPECT_EQ(foglio_aperto, 0);
}

// No at the instructions or Cancel at the file dialog: the set as it was.
TEST_F(ImportazioneSet, NoOAnnullaNonCambianoIlSet) {
    set_razioni(true);
    alimento_nel_set(1, "ERBA", {{1, "FORAGGI"}});
    d.si_no(istruzioni, ui::risposta_no);
    Importa_alimenti();
    d.si_no(istruzioni, ui::risposta_si).file(std::nullopt);
    Importa_alimenti();
    EXPECT_EQ(d.file_chiesti.size(), 1u);
    EXPECT_EQ(alimenti_set().size(), 1u);
    EXPECT_EQ(n_alimenti, 1);
    EXPECT_EQ(set_modificato, 0);
}

class ImportazioneDatabase : public test::FogliDiProva {
protected:
    // Classification rows for the record numbers da..a, nothing else.
    void occupa(int da, int a) {
        db_alimenti.esegui(
            "WITH RECURSIVE n(x) AS (SELECT ? UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
            "INSERT INTO dati_class (nrec, \"1\") SELECT x, 'OCCUPATO' FROM n",
            {da, a});
    }
    std::string tre_righe() {
        return cartella_xlsx("tre.xlsx", {{2, {{1, "CEREALI"}, {2, "MAIS"}, {col(2, 1), 88.0}, {col(2, 2), 0.0}}},
                                          {3, {{1, "CEREALI"}, {2, "ORZO"}, {col(2, 1), 89.0}}},
                                          {4, {{1, "FORAGGI"}, {2, "ERBA"}, {col(4, 1), 2.5}}},
                                          {6, {{1, "DOPO"}, {2, "LA FINE"}}}});
    }
    // Row 2 sound, row 3 with a word in a pure column.
    std::string errore_alla_terza_riga() {
        return cartella_xlsx("errore.xlsx", {{2, {{1, "CEREALI"}, {2, "MAIS"}}},
                                             {3, {{1, "CEREALI"}, {2, "ORZO"}, {col(3, 1), "molto"}}}});
    }
    void importa(const std::string& percorso, int quanti) {
        d.si_no(istruzioni, ui::risposta_si)
            .file(percorso)
            .ok("Importati  " + std::to_string(quanti) + " alimenti");
        Importa_alimenti_db();
        EXPECT_EQ(d.mostrati.back().titolo, "Importa da foglio di calcolo");
    }
};

// With records 1 to 402 and 405 taken, three rows become 403, 404 and 406,
// each in the four value tables; the row after the empty cell is not read.
TEST_F(ImportazioneDatabase, NumeriLiberiEConteggio) {
    occupa(66, 402);
    occupa(405, 405);
    importa(tre_righe(), 3);
    struct Atteso {
        int nrec;
        const char* nome;
    };
    for (const Atteso& a : {Atteso{403, "MAIS"}, Atteso{404, "ORZO"}, Atteso{406, "ERBA"}}) {
        SCOPED_TRACE(a.nrec);
        EXPECT_EQ(valore_db(1, a.nrec, 2).testo(), a.nome);
        for (int k = 2; k <= 4; ++k) EXPECT_EQ(db_alimenti.query(std::string("SELECT count(*) FROM ") +
                                                                      (k == 2 ? "dati_inp" : k == 3 ? "dati_puri" : "dati_calc") +
                                                                      " WHERE nrec = ?",
                                                                  {a.nrec})
                                                   .leggi(0)
                                                   .numero(),
                                               1);
    }
    EXPECT_EQ(valore_db(2, 403, 1).numero(), 88);
    EXPECT_TRUE(valore_db(2, 403, 2).null());
    EXPECT_EQ(valore_db(4, 406, 1).numero(), 2.5);
    EXPECT_EQ(nrec_corrente, 406);
    EXPECT_EQ(righe_db("dati_class"), 402 + 1 + 3);  // 1..402, 405 and the three new ones
}

// An empty row 2 imports nothing and says 0; the same workbook twice adds
// its feeds twice.
TEST_F(ImportazioneDatabase, VuotoEDueVolte) {
    const long prima = righe_db("dati_class");
    importa(cartella_xlsx("vuoto.xlsx", {{3, {{1, "CEREALI"}}}}), 0);
    EXPECT_EQ(righe_db("dati_class"), prima);
    const std::string f = tre_righe();
    importa(f, 3);
    importa(f, 3);
    for (const char* t : {"dati_class", "dati_inp", "dati_puri", "dati_calc"}) EXPECT_EQ(righe_db(t), prima + 6) << t;
}

// A failure at the third table of a row (a word in a pure column) leaves
// nothing of that feed, and no count is shown; the feeds before stay, and
// the error box says how many.
TEST_F(ImportazioneDatabase, ErroreAllaTerzaTabellaNessunAlimentoParziale) {
    const long prima = righe_db("dati_class");
    d.si_no(istruzioni, ui::risposta_si)
        .file(errore_alla_terza_riga())
        .avviso("Errore nella sub Importa_alimenti_db\r13\r\r");
    Importa_alimenti_db();
    for (const char* t : {"dati_class", "dati_inp", "dati_puri", "dati_calc"}) EXPECT_EQ(righe_db(t), prima + 1) << t;
    EXPECT_EQ(valore_db(1, nrec_corrente, 2).testo(), "MAIS");
    EXPECT_EQ(foglio_aperto, 0);
    EXPECT_TRUE(d.mostrati.back().testo.ends_with("\rGli alimenti importati prima dell'errore restano nel data-base: 1"))
        << d.mostrati.back().testo;
}

// The commit at the end refused (another program reads the database all
// the while): after a failure of a row the box tells that error first, the
// commit's failure after it; after rows all written, the commit's failure.
// Either way the box says that no feed was kept, and none is.
TEST_F(ImportazioneDatabase, RegistrazioneFinaleRifiutataLoDiceDopoLErrorePrimo) {
    const std::string non_registrati = "Registrazione degli alimenti nel data-base non riuscita, errore 3045: ";
    const struct {
        const char* nome;
        std::string foglio;
        std::string inizio;
        bool con_registrazione;
    } casi[] = {
        {"errore a una riga", errore_alla_terza_riga(), "Errore nella sub Importa_alimenti_db\r13\r\r", true},
        {"righe tutte scritte", tre_righe(), "Errore nella sub Importa_alimenti_db\r3045\r\r", false},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        const long prima = righe_db("dati_class");
        const std::int16_t nrec_prima = nrec_corrente;
        d.mostrati.clear();
        d.si_no(istruzioni, ui::risposta_si).file(k.foglio).avviso(k.inizio);
        {
            db::Database lettore = db::Database::apri(db_alimenti.percorso());
            lettore.inizia_transazione();
            lettore.query("SELECT count(*) FROM dati_class").leggi(0);
            Importa_alimenti_db();
        }
        EXPECT_TRUE(d.finiti());
        const std::string& box = d.mostrati.back().testo;
        EXPECT_EQ(box.find(non_registrati) != std::string::npos, k.con_registrazione) << box;
        EXPECT_TRUE(box.ends_with("\rNessun alimento è stato importato.")) << box;
        for (const char* t : {"dati_class", "dati_inp", "dati_puri", "dati_calc"}) EXPECT_EQ(righe_db(t), prima) << t;
        EXPECT_EQ(nrec_corrente, nrec_prima);
        EXPECT_FALSE(db_alimenti.in_transazione());
        EXPECT_EQ(foglio_aperto, 0);
    }
}

// Every number taken: the user is told and nothing is written.
TEST_F(ImportazioneDatabase, NessunNumeroLibero) {
    occupa(66, 30000);
    const long prima = righe_db("dati_class");
    d.si_no(istruzioni, ui::risposta_si)
        .file(tre_righe())
        .avviso("non ci sono più numeri di record liberi")
        .ok("Importati  0 alimenti");
    Importa_alimenti_db();
    EXPECT_EQ(righe_db("dati_class"), prima);
    EXPECT_EQ(righe_db("dati_inp"), 65);
}

// A set exported and imported into an empty feed database: each feed comes
// back with its texts and with every positive value equal in single
// precision; zero and negative values stay empty.
TEST_F(ImportazioneDatabase, AndataERitorno) {
    set_razioni(true);
    alimenti_dal_database({1, 2, 12});
    d.si_no("Vuoi esportare", ui::risposta_si).file(file("set.xlsx"));
    Esporta_alimenti();
    for (const char* t : {"dati_class", "dati_inp", "dati_puri", "dati_calc"})
        db_alimenti.esegui(std::string("DELETE FROM ") + t);
    importa(file("set.xlsx"), 3);
    db::Recordset ordine = db_set.query("SELECT posizione FROM alimenti ORDER BY nome");
    int nrec = 0;
    int positivi = 0;
    for (ordine.move_first(); !ordine.eof(); ordine.move_next()) {
        const double posizione = ordine(0).numero();
        ++nrec;
        for (int k = 1; k <= 4; ++k)
            for (int j = 1; j <= n_param_tipo[k]; ++j) {
                SCOPED_TRACE(std::to_string(nrec) + " " + std::to_string(k) + " " + std::to_string(j));
                const db::Valore nel_set = valore_set(k, posizione, j);
                const db::Valore importato = valore_db(k, nrec, j);
                if (k == 1) {
                    EXPECT_EQ(importato.testo_o_vuoto(), nel_set.testo_o_vuoto());
                } else if (!nel_set.null() && nel_set.numero() > 0) {
                    ++positivi;
                    EXPECT_EQ(importato.singola(), nel_set.singola());
                } else {
                    EXPECT_TRUE(importato.null());
                }
            }
    }
    EXPECT_EQ(nrec, 3);
    EXPECT_GT(positivi, 100);
}

// A workbook whose texts are stored inside their cells imports whole, as
// the same workbook with shared texts does.
TEST_F(ImportazioneDatabase, TestiNelleCelleImportatiInteri) {
    occupa(66, 402);
    importa(cartella_xlsx_in_linea("in_linea.xlsx", {{2, {{1, "CEREALI"}, {2, "MAIS"}, {col(2, 1), 88.0}}},
                                                     {3, {{1, "CEREALI"}, {2, "ORZO & AVENA"}, {col(2, 1), 89.0}}},
                                                     {4, {{1, "FORAGGI"}, {2, "ERBA"}, {col(4, 1), 2.5}}}}),
            3);
    EXPECT_EQ(valore_db(1, 403, 1).testo(), "CEREALI");
    EXPECT_EQ(valore_db(1, 404, 2).testo(), "ORZO & AVENA");
    EXPECT_EQ(valore_db(2, 404, 1).numero(), 89);
    EXPECT_EQ(valore_db(1, 405, 2).testo(), "ERBA");
    EXPECT_EQ(valore_db(4, 405, 1).numero(), 2.5);
}

// A damaged workbook is one box, naming the import with the reason the
// workbook could not be read, for either import; nothing is written and
// no workbook stays held.
TEST_F(ImportazioneDatabase, UnaCartellaDanneggiataDaUnSoloBox) {
    set_razioni(true);
    const std::string buona = tre_righe();
    std::string contenuto;
    {
        std::ifstream in(buona, std::ios::binary);
        contenuto.assign(std::istreambuf_iterator<char>(in), {});
    }
    struct Caso {
        const char* nome;
        std::string contenuto;
    };
    const Caso casi[] = {{"troncata.xlsx", contenuto.substr(0, contenuto.size() / 2)},
                         {"rumore.xlsx", "PK\x03\x04" + std::string(3000, '\x5A')}};
    const std::pair<const char*, void (*)()> importazioni[] = {{"Importa_alimenti_db", Importa_alimenti_db},
                                                               {"Importa_alimenti", Importa_alimenti}};
    for (const auto& [sub, importa] : importazioni)
        for (const Caso& k : casi) {
            SCOPED_TRACE(std::string(sub) + " " + k.nome);
            std::ofstream(file(k.nome), std::ios::binary) << k.contenuto;
            const long prima = righe_db("dati_class");
            const std::size_t nel_set = alimenti_set().size();
            d.mostrati.clear();
            d.si_no(istruzioni, ui::risposta_si).file(file(k.nome)).avviso(std::string("Errore nella sub ") + sub);
            importa();
            EXPECT_TRUE(d.finiti());
            ASSERT_EQ(d.mostrati.size(), 2u);
            EXPECT_NE(d.mostrati[1].testo.find("è danneggiato"), std::string::npos) << d.mostrati[1].testo;
            EXPECT_NE(d.mostrati[1].testo.find(k.nome), std::string::npos) << d.mostrati[1].testo;
            EXPECT_EQ(righe_db("dati_class"), prima);
            EXPECT_EQ(alimenti_set().size(), nel_set);
            EXPECT_EQ(foglio_aperto, 0);
        }
}

// "Annulla" on the progress box after two feeds of five: those two stay in
// the database, the others are not written, and the box says how many.
TEST_F(ImportazioneDatabase, AnnullataDopoDueAlimentiIDueRestano) {
    occupa(66, 402);
    Righe righe;
    for (int r = 2; r <= 6; ++r) righe[r] = {{1, "CEREALI"}, {2, "RIGA " + std::to_string(r)}, {col(2, 1), 80.0 + r}};
    const char* const tabelle[] = {"dati_class", "dati_inp", "dati_puri", "dati_calc"};
    std::map<std::string, long> prima;
    for (const char* t : tabelle) prima[t] = righe_db(t);
    d.si_no(istruzioni, ui::risposta_si)
        .file(cartella_xlsx("cinque.xlsx", righe))
        .annulla_avanzamento_dopo(2)
        .ok("Importazione annullata: gli alimenti già importati restano nel data-base.\rImportati  2 alimenti");
    MDIalimenti.Importa_da_foglio_db.Click();
    EXPECT_TRUE(d.finiti());
    ASSERT_EQ(d.avanzamenti.size(), 1u);
    EXPECT_EQ(d.avanzamenti[0].titolo, "Importa da foglio di calcolo");
    for (const char* t : tabelle) EXPECT_EQ(righe_db(t), prima[t] + 2) << t;
    EXPECT_EQ(valore_db(1, 403, 2).testo(), "RIGA 2");
    EXPECT_EQ(valore_db(2, 404, 1).numero(), 83);
    EXPECT_EQ(nrec_corrente, 404);
    EXPECT_EQ(foglio_aperto, 0);
    EXPECT_FALSE(db_alimenti.in_transazione());
}

}  // namespace
}  // namespace mangora
