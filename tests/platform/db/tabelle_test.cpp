// Table cursors: fields, values as the field types keep them, moves, edits.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/db/db.h"
#include "platform/errore.h"
#include "support/cartella_programma.h"
#include "support/fixture_db.h"
#include "support/numero_errore.h"

namespace mangora {
namespace {

using db::Tipo;
using db::Valore;
using test::CartellaProgramma;
using test::numero_errore;

struct Tabelle : ::testing::Test {
    CartellaProgramma cartella{true};
    db::Database d = db::Database::crea(cartella.file("prova.mdb"));
};

TEST_F(Tabelle, ValoriConvertitiComeIlTipoDelCampo) {
    d.crea_tabella("t", {{"testo", Tipo::Text, 5},
                         {"memo", Tipo::Memo},
                         {"singola", Tipo::Single},
                         {"doppia", Tipo::Double},
                         {"intero", Tipo::Integer},
                         {"lungo", Tipo::Long},
                         {"byte", Tipo::Byte},
                         {"vero", Tipo::Boolean},
                         {"valuta", Tipo::Currency}});
    auto rs = d.apri_tabella("t");
    rs.add_new();
    rs("testo") = "12345";
    rs("memo") = "123";
    rs("singola") = 0.7;
    rs("doppia") = 0.7;
    rs("intero") = 2.5;
    rs("lungo") = "3.5";
    rs("byte") = 255;
    rs("vero") = 7;
    rs("valuta") = 1.23456;
    rs.update();
    rs.move_first();
    EXPECT_EQ(rs("testo").valore(), Valore("12345"));
    EXPECT_EQ(rs("memo").valore(), Valore("123"));  // a text field keeps a text made of digits
    EXPECT_EQ(rs("singola").valore(), Valore(0.699999988079071));
    EXPECT_EQ(rs("singola").testo(), "0.699999988079071");
    EXPECT_EQ(rs("doppia").valore(), Valore(0.7));
    EXPECT_EQ(rs("intero").numero(), 2);  // halves to even
    EXPECT_EQ(rs("lungo").numero(), 4);
    EXPECT_EQ(rs("byte").numero(), 255);
    EXPECT_EQ(rs("vero").numero(), -1);
    EXPECT_EQ(rs("valuta").numero(), 1.2346);

    rs.edit();
    struct Caso {
        const char* campo;
        Valore v;
        int errore;
    };
    const Caso casi[] = {
        {"testo", "123456", err::campo_troppo_piccolo},
        {"testo", "àèìòù", 0},  // characters, not bytes, count
        {"intero", 32767.5, err::overflow},
        {"intero", -32768, 0},
        {"lungo", 2147483648.0, err::overflow},
        {"byte", 256, err::overflow},
        {"byte", -1, err::overflow},
        {"singola", 1e39, err::overflow},
        {"doppia", "abc", err::conversione_dati},
        {"doppia", "", err::conversione_dati},
        // A NaN would be kept as Null, an infinity as no number the engine had.
        {"singola", std::nan(""), err::overflow},
        {"doppia", std::nan(""), err::overflow},
        {"valuta", std::nan(""), err::overflow},
        {"doppia", HUGE_VAL, err::overflow},
        {"vero", std::nan(""), err::overflow},
        {"doppia", "nan", err::conversione_dati},
        {"singola", "inf", err::conversione_dati},
    };
    for (const auto& c : casi) EXPECT_EQ(numero_errore([&] { rs(c.campo) = c.v; }), c.errore) << c.campo;
    EXPECT_EQ(rs("testo").testo(), "àèìòù");
    rs.update();
    rs.move_first();
    EXPECT_EQ(rs("testo").testo(), "àèìòù");
    EXPECT_EQ(rs("intero").numero(), -32768);
}

TEST_F(Tabelle, DateComeNumeroDelGiornoLetteInItaliano) {
    d.crea_tabella("t", {{"n", Tipo::Long}, {"data", Tipo::Date}});
    d.crea_indice("t", {"data", {"data"}});
    test::aggiungi_righe(d, "t", {{1, "25/12/2005"}, {2, 38000}, {3, "2005-12-25 10:30"}, {4, "1/3/2024"}});
    auto rs = d.apri_tabella("t");
    rs.indice("data");
    std::vector<std::string> lette;
    for (rs.move_first(); !rs.eof(); rs.move_next()) lette.push_back(rs("data").testo());
    EXPECT_EQ(lette, (std::vector<std::string>{"14/01/2004", "25/12/2005", "25/12/2005 10:30:00", "01/03/2024"}));
    EXPECT_EQ(db::numero_data(Valore("25/12/2005")), 38711);
    rs.seek("=", "25/12/2005");  // a text key is taken as the field takes it
    ASSERT_FALSE(rs.nomatch());
    EXPECT_EQ(rs("n").numero(), 1);
    rs.edit();
    EXPECT_EQ(numero_errore([&] { rs("data") = "31/02/2005"; }), err::conversione_dati);
    rs("n") = 10;
    rs.update();  // the date is written back unchanged
    rs.seek(">", "25/12/2005");
    EXPECT_EQ(rs("n").numero(), 3);
    rs.move_previous();
    EXPECT_EQ(rs("n").numero(), 10);
    EXPECT_EQ(rs("data").testo(), "25/12/2005");
}

TEST_F(Tabelle, NullDistintoDaTestoVuotoEZero) {
    d.crea_tabella("t", {{"a", Tipo::Text, 10}, {"b", Tipo::Single}, {"sì", Tipo::Boolean}});
    test::aggiungi_righe(d, "t", {{Valore(), Valore(), Valore()}, {"", 0}, {"0", Valore()}});
    auto righe = test::righe_tabella(d, "t");
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_TRUE(righe[0][0].null());
    EXPECT_TRUE(righe[0][1].null());
    EXPECT_EQ(righe[0][2], Valore(0));  // a Yes/No field holds No, never Null
    EXPECT_EQ(righe[1][2], Valore(0));
    EXPECT_EQ(righe[1][0], Valore(""));
    EXPECT_EQ(righe[1][1], Valore(0));
    EXPECT_EQ(righe[2][0], Valore("0"));
    EXPECT_NE(righe[1][0], righe[0][0]);
    EXPECT_EQ(righe[0][0].testo_o_vuoto(), "");
    EXPECT_EQ(numero_errore([&] { righe[0][1].numero(); }), err::uso_non_valido_di_null);
    EXPECT_EQ(numero_errore([&] { Valore("x").numero(); }), err::tipo_non_corrispondente);
}

TEST_F(Tabelle, TipiDichiaratiENomiDeiCampiRestanoNelloSchema) {
    const std::vector<db::DefCampo> campi = {
        {"nrec", Tipo::Long},      {"Id categoria", Tipo::Integer}, {"Brill-Fattore", Tipo::Integer},
        {"nome", Tipo::Text, 30},  {"note", Tipo::Memo},            {"data", Tipo::Date},
        {"b", Tipo::Boolean},      {"by", Tipo::Byte},              {"v", Tipo::Currency},
        {"s", Tipo::Single},       {"dd", Tipo::Double}};
    d.crea_tabella("t", campi);
    auto letti = d.campi("t");
    ASSERT_EQ(letti.size(), campi.size());
    for (std::size_t i = 0; i < campi.size(); ++i) {
        EXPECT_EQ(letti[i].nome, campi[i].nome);
        EXPECT_EQ(letti[i].tipo, campi[i].tipo) << campi[i].nome;
    }
    EXPECT_EQ(letti[3].dimensione, 30);
    EXPECT_TRUE(d.esiste_campo("t", "Brill-Fattore"));
    EXPECT_FALSE(d.esiste_campo("t", "brill-fattore"));  // exact, letter case included
    EXPECT_TRUE(d.esiste_tabella("t"));
    EXPECT_FALSE(d.esiste_tabella("T"));
    EXPECT_EQ(numero_errore([&] { d.crea_tabella("t", campi); }), err::tabella_esistente);
    EXPECT_EQ(numero_errore([&] { d.crea_tabella("u", {{"a\"b", Tipo::Long}}); }), err::nome_non_valido);
    EXPECT_EQ(numero_errore([&] { d.crea_tabella("u", {{"a", Tipo::Text, 256}}); }), err::chiamata_non_valida);
    EXPECT_FALSE(d.esiste_tabella("u"));
    EXPECT_EQ(numero_errore([&] { d.apri_tabella("manca"); }), err::tabella_non_trovata);
}

TEST_F(Tabelle, OrdinaliInvariatiQuandoSiAggiungonoCampi) {
    d.crea_tabella("dati_class", test::unisci({{"nrec", Tipo::Long}}, test::campi_numerati(1, 12, Tipo::Text, 10)));
    test::aggiungi_righe(d, "dati_class", {{1, "a", "b"}});
    for (const auto& c : test::campi_numerati(13, 212, Tipo::Text, 10)) d.aggiungi_campo("dati_class", c);
    auto rs = d.apri_tabella("dati_class");
    ASSERT_EQ(rs.numero_campi(), 213);  // the hidden key never counts
    EXPECT_EQ(rs.nome_campo(0), "nrec");
    EXPECT_EQ(rs.nome_campo(2), "2");
    EXPECT_EQ(rs.nome_campo(212), "212");
    EXPECT_EQ(rs.ordinale("212"), 212);
    EXPECT_EQ(rs(2).testo(), "b");
    rs.edit();
    rs("212") = rs(1);  // a field takes another's value
    rs.update();
    EXPECT_EQ(rs(212).testo(), "a");
    EXPECT_TRUE(rs("150").null());  // rows that predate a field hold Null in it
    EXPECT_EQ(rs(1).testo(), "a");
    EXPECT_EQ(rs(2).testo(), "b");
    EXPECT_EQ(numero_errore([&] { rs.ordinale("213"); }), err::campo_non_trovato);
}

TEST_F(Tabelle, DefinizioneBloccataConUnCursoreAperto) {
    d.crea_tabella("t", {{"a", Tipo::Long}});
    auto rs = d.apri_tabella("t");
    auto copia = rs;  // handles are shared: closing one closes the table
    EXPECT_EQ(numero_errore([&] { d.aggiungi_campo("t", {"b", Tipo::Long}); }), err::tabella_aperta);
    EXPECT_EQ(numero_errore([&] { d.crea_indice("t", {"a", {"a"}}); }), err::tabella_aperta);
    copia.chiudi();
    EXPECT_FALSE(rs.aperto());
    d.aggiungi_campo("t", {"b", Tipo::Long});
    d.crea_indice("t", {"a", {"a"}});
    EXPECT_EQ(numero_errore([&] { d.aggiungi_campo("t", {"B", Tipo::Long}); }), err::campo_esistente);
    EXPECT_EQ(numero_errore([&] { d.crea_indice("t", {"a", {"b"}}); }), err::indice_esistente);
    EXPECT_TRUE(d.esiste_indice("t", "a"));
    EXPECT_FALSE(d.esiste_indice("t", "A"));
}

TEST_F(Tabelle, OrdineDiInserimentoEMovimenti) {
    d.crea_tabella("t", {{"v", Tipo::Long}});
    auto rs = d.apri_tabella("t");
    EXPECT_TRUE(rs.eof() && rs.bof());
    EXPECT_EQ(numero_errore([&] { rs.move_next(); }), err::nessun_record_corrente);
    for (int v : {30, 10, 20}) {
        rs.add_new();
        rs(0) = v;
        rs.update();
    }
    EXPECT_EQ(rs.record_count(), 3);
    rs.move_first();
    std::vector<double> visti;
    for (; !rs.eof(); rs.move_next()) visti.push_back(rs(0).numero());
    EXPECT_EQ(visti, (std::vector<double>{30, 10, 20}));
    EXPECT_EQ(numero_errore([&] { rs.move_next(); }), err::nessun_record_corrente);
    EXPECT_EQ(numero_errore([&] { rs(0).valore(); }), err::nessun_record_corrente);
    rs.move_previous();
    EXPECT_EQ(rs(0).numero(), 20);
    rs.move_previous();
    rs.move_previous();
    EXPECT_EQ(rs(0).numero(), 30);
    rs.move_previous();
    EXPECT_TRUE(rs.bof());
    EXPECT_FALSE(rs.eof());
    rs.move_next();
    EXPECT_EQ(rs(0).numero(), 30);
    rs.move_last();
    EXPECT_EQ(rs(0).numero(), 20);
}

TEST_F(Tabelle, StatiDiModificaEdErrori) {
    d.crea_tabella("t", {{"v", Tipo::Long}, {"n", Tipo::Text, 10}});
    auto rs = d.apri_tabella("t");
    EXPECT_EQ(numero_errore([&] { rs.update(); }), err::aggiornamento_senza_addnew);
    EXPECT_EQ(numero_errore([&] { rs.cancel_update(); }), err::aggiornamento_senza_addnew);
    EXPECT_EQ(numero_errore([&] { rs.edit(); }), err::nessun_record_corrente);
    EXPECT_EQ(numero_errore([&] { rs(0) = 1; }), err::aggiornamento_senza_addnew);
    test::aggiungi_righe(d, "t", {{1, "uno"}, {2, "due"}, {3, "tre"}});
    rs.move_first();
    rs.move_next();  // on "due"
    rs.add_new();
    EXPECT_EQ(rs.modo_modifica(), db::ModoModifica::aggiunta);
    rs(0) = 4;
    EXPECT_EQ(rs(0).numero(), 4);  // the buffer reads back while adding
    rs.update();
    EXPECT_EQ(rs.modo_modifica(), db::ModoModifica::nessuno);
    EXPECT_EQ(rs("n").testo(), "due");  // the current record is the one before AddNew
    const auto aggiunto = rs.ultimo_modificato();
    rs.vai_a(aggiunto);
    EXPECT_EQ(rs(0).numero(), 4);

    rs.move_first();
    rs.edit();
    rs("n") = "UNO";
    rs.cancel_update();
    EXPECT_EQ(rs("n").testo(), "uno");
    rs.edit();
    rs("n") = "UNO";
    rs.update();
    EXPECT_EQ(rs("n").testo(), "UNO");
    EXPECT_EQ(rs.ultimo_modificato(), rs.segnalibro());

    rs.elimina();
    EXPECT_EQ(numero_errore([&] { rs(0).valore(); }), err::record_eliminato);
    EXPECT_EQ(numero_errore([&] { rs.edit(); }), err::nessun_record_corrente);
    rs.move_next();  // the record after the deleted one
    EXPECT_EQ(rs(0).numero(), 2);
    EXPECT_EQ(rs.record_count(), 3);
    EXPECT_EQ(numero_errore([&] { rs.vai_a(999); }), err::segnalibro_non_valido);
}

TEST_F(Tabelle, PiuCursoriSullaStessaTabellaVedonoLeScrittureDegliAltri) {
    d.crea_tabella("t", {{"v", Tipo::Long}});
    d.crea_indice("t", {"v", {"v"}});
    test::aggiungi_righe(d, "t", {{10}, {20}, {30}});
    auto a = d.apri_tabella("t");
    auto b = d.apri_tabella("t");
    a.indice("v");
    b.indice("v");
    a.move_first();
    b.seek("=", 20);
    b.edit();
    b(0) = 5;  // moves before a's current record
    b.update();
    b.seek("=", 30);
    b.elimina();
    a.move_next();  // from 10: 20 became 5 and 30 is gone
    EXPECT_TRUE(a.eof());
    a.move_previous();
    EXPECT_EQ(a(0).numero(), 10);
    a.move_previous();
    EXPECT_EQ(a(0).numero(), 5);
    a.move_first();
    std::vector<double> visti;
    for (; !a.eof(); a.move_next()) visti.push_back(a(0).numero());
    EXPECT_EQ(visti, (std::vector<double>{5, 10}));
}

// A row that another cursor deleted can be neither updated nor deleted:
// the edit would be lost without a word. Another opening of the file counts
// as another cursor.
TEST_F(Tabelle, ModificaOEliminazioneDiUnaRigaEliminataDaAltri) {
    for (bool stessa_apertura : {true, false}) {
        SCOPED_TRACE(stessa_apertura);
        const std::string t = stessa_apertura ? "stessa" : "altra";
        d.crea_tabella(t, {{"v", Tipo::Long}});
        test::aggiungi_righe(d, t, {{1}, {2}});
        db::Database altra = stessa_apertura ? d : db::Database::apri(d.percorso());
        auto a = d.apri_tabella(t);
        auto b = d.apri_tabella(t);
        auto c = altra.apri_tabella(t);
        a.move_first();
        b.move_first();
        a.edit();
        a(0) = 7;
        c.move_first();
        c.elimina();
        EXPECT_EQ(numero_errore([&] { a.update(); }), err::record_eliminato);
        EXPECT_EQ(numero_errore([&] { b.elimina(); }), err::record_eliminato);
        EXPECT_EQ(numero_errore([&] { b(0).valore(); }), err::record_eliminato);
        b.move_next();  // the cursor goes on from where the row was
        EXPECT_EQ(b(0).numero(), 2);
        EXPECT_EQ(test::righe_tabella(d, t), (std::vector<std::vector<Valore>>{{2}}));
    }
}

TEST_F(Tabelle, IlRecordModificatoSegueLaSuaNuovaChiave) {
    // As the engine did: raising the key of the current record moves it in
    // the index, and the next move starts from its new place.
    d.crea_tabella("t", {{"v", Tipo::Long}});
    d.crea_indice("t", {"v", {"v"}});
    test::aggiungi_righe(d, "t", {{3}, {1}, {2}});
    auto rs = d.apri_tabella("t");
    rs.indice("v");
    rs.move_first();
    rs.edit();
    rs(0) = 101;
    rs.update();
    EXPECT_EQ(rs(0).numero(), 101);
    rs.move_next();
    EXPECT_TRUE(rs.eof());
    rs.move_previous();
    rs.move_previous();
    EXPECT_EQ(rs(0).numero(), 3);
}

TEST_F(Tabelle, TransazioneAnnullataNonLasciaNulla) {
    d.crea_tabella("a", {{"v", Tipo::Long}});
    d.crea_tabella("b", {{"v", Tipo::Long}});
    test::aggiungi_righe(d, "a", {{1}});
    auto ta = d.apri_tabella("a");
    auto tb = d.apri_tabella("b");
    try {
        db::Transazione tr(d);
        ta.edit();
        ta(0) = 2;
        ta.update();
        tb.add_new();
        tb(0) = 2;
        tb.update();
        throw Errore(err::overflow);  // a failure half way
    } catch (const Errore&) {
    }
    ta.move_first();
    EXPECT_EQ(ta(0).numero(), 1);
    EXPECT_EQ(tb.record_count(), 0);
    {
        db::Transazione tr(d);
        tb.add_new();
        tb(0) = 3;
        tb.update();
        tr.conferma();
    }
    EXPECT_EQ(tb.record_count(), 1);
    EXPECT_EQ(numero_errore([&] { d.conferma_transazione(); }), err::commit_senza_begintrans);
}

// Parts of one transaction: a part that fails is undone alone, the parts
// before it stay and are committed with the transaction; no part outside one.
TEST_F(Tabelle, UnaParteAnnullataLasciaLeAltre) {
    d.crea_tabella("b", {{"v", Tipo::Long}});
    auto tb = d.apri_tabella("b");
    EXPECT_EQ(numero_errore([&] { d.inizia_parte(); }), err::commit_senza_begintrans);
    {
        db::Transazione tr(d);
        for (int v = 1; v <= 3; ++v) {
            try {
                db::ParteDiTransazione parte(d);
                tb.add_new();
                tb(0) = v;
                tb.update();
                if (v == 2) throw Errore(err::overflow);
                parte.conferma();
            } catch (const Errore&) {
            }
        }
        tr.conferma();
    }
    db::Recordset r = d.query("SELECT v FROM b ORDER BY v");
    std::vector<double> valori;
    for (r.move_first(); !r.eof(); r.move_next()) valori.push_back(r(0).numero());
    EXPECT_EQ(valori, (std::vector<double>{1, 3}));
    EXPECT_FALSE(d.in_transazione());
}

}  // namespace
}  // namespace mangora
