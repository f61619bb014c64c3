// Raw-material data from Brill workbooks and Format text files into the
// feeds of the active feed database: entries matched by the parameters'
// external names, values scaled by their power of ten and turned to dry
// matter when given as fed, imported values marked with digit 3, the
// others with digit 1, pure values recomputed.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/salvataggio_alimento.h"
#include "core/stato.h"
#include "exchange/brill_format.h"
#include "main_window/stato.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "fogli_di_prova.h"

namespace mangora {
namespace {

using test::Riga;
using test::Righe;

constexpr const char* spiegazione_brill = "Si consiglia di preparare un foglio di calcolo nel formato corretto.";
constexpr const char* spiegazione_format = "Preparare un file .txt corretto.";
constexpr const char* secco = "sono riferiti al secco?";
constexpr const char* conferma = "Vuoi aggiornare i dati nel database attivo di Mangora?";

class MateriePrime : public test::FogliDiProva {
protected:
    MateriePrime() {
        // External names and powers of ten, as the configuration sets them.
        nome_esterno(2, 1, "SS", "0");
        nome_esterno(2, 2, "PG", "1");
        nome_esterno(2, 3, "P3", "0");
        nome_esterno(4, 2, "C2", "");
        nome_esterno(4, 3, "UFL", "0");
        nome_esterno(3, 10, "PURO", "0");
        nome_esterno(1, 1, "ESSENZA", "0");
    }
    void nome_esterno(int tipo, int campo, const std::string& nome, const std::string& fattore) {
        const int p = test::parametro_del_campo(tipo, campo);
        nome_brill_par[tipo][p] = nome;
        fattore_brill_par[tipo][p] = fattore;
    }
    float db(int tipo, int nrec, int campo) { return valore_db(tipo, nrec, campo).singola(); }
    void imposta(const std::string& tabella, int nrec, int campo, const db::Valore& v) {
        db_alimenti.esegui("UPDATE " + tabella + " SET \"" + std::to_string(campo) + "\" = ? WHERE nrec = ?",
                           {v, nrec});
    }
    // The boxes of a Brill import up to the file.
    void avvio_brill(const std::string& file, bool sul_secco) {
        d.si_no(spiegazione_brill, ui::risposta_si)
            .si_no_annulla(secco, sul_secco ? ui::risposta_si : ui::risposta_no)
            .file(file);
    }
};

// On dry matter: a factor 1 multiplies by 10, an empty factor counts as 0;
// a value that is 0, negative or a word leaves the stored one; every value
// not imported is marked again with digit 1 and an empty field becomes 0;
// the pure values are recomputed (pure 1 from calculated 2) and every one
// of them, the imported one included, ends with digit 1. A classification
// name is ignored, an unknown code told and passed over.
TEST_F(MateriePrime, BrillSulSecco) {
    imposta("dati_inp", 1, 5, 2.34567);
    imposta("dati_inp", 1, 6, db::Valore());
    const float proteina_2 = db(2, 2, 2);
    const std::string f = cartella_xlsx(
        "brill.xlsx", {{1, {{1, "Codice"}, {2, "Nome"}, {3, "PG"}, {4, "SS"}, {5, "ESSENZA"}, {6, "C2"},
                            {7, "PURO"}, {8, "P3"}, {9, 12.0}, {10, "Ignoto"}}},
                       {2, {{1, "MEDICA-FI1"}, {3, 1.5}, {4, 12.3456}, {5, 99.0}, {6, 8.0}, {7, 3.0}, {8, "abc"}}},
                       {3, {{1, "NESSUNO-X"}, {3, 2.0}}},
                       {4, {{1, "MEDICA-FI2"}, {3, -1.0}, {4, 0.0}}}});
    const float p3 = db(2, 1, 3);
    avvio_brill(f, true);
    d.si_no("Trovato nel Database attivo di Mangora l'alimento con codice: MEDICA-FI1", ui::risposta_si)
        .avviso("Alimento con codice: NESSUNO-X non trovato nel database attivo di Mangora")
        .si_no("MEDICA-FI2", ui::risposta_si)
        .ok("Aggiornato  2 alimenti");
    EXPECT_EQ(Importa_mp_brill(), 2);
    EXPECT_EQ(d.mostrati[2].titolo, "Aggiornamento database con dati da foglio di calcolo");
    EXPECT_NE(d.mostrati[2].testo.find("\rParametri di Input: PG-SS-P3-\rParametri Puri: PURO-\rParametri Calcolati: C2-\r"),
              std::string::npos);
    EXPECT_NE(d.mostrati[2].testo.find("I dati verranno aggiornati nell'alimento con nrec: 1-MEDICA-F.FIENO-"),
              std::string::npos);
    EXPECT_EQ(d.mostrati[3].titolo, "Messaggio");
    EXPECT_EQ(db(2, 1, 2), singola(15.0003));
    EXPECT_EQ(db(2, 1, 1), singola(12.3453));
    EXPECT_EQ(db(2, 1, 3), valore_marcato(p3));
    EXPECT_EQ(db(2, 1, 5), singola(2.3451));
    EXPECT_EQ(db(2, 1, 6), 0);
    EXPECT_EQ(db(4, 1, 2), singola(8.0003));
    EXPECT_EQ(db(3, 1, 1), singola(8.0001));
    EXPECT_EQ(db(3, 1, 10), singola(3.0001));
    EXPECT_EQ(valore_db(1, 1, 1).testo(), "MEDICA");
    EXPECT_EQ(db(2, 2, 2), valore_marcato(proteina_2));
    EXPECT_EQ(foglio_aperto, 0);
}

// As fed: the dry matter itself is scaled and never divided; the input
// values after it are turned to dry matter, those before it are not, the
// calculated ones always are (they come after the inputs).
TEST_F(MateriePrime, BrillTalQualeSecondoLaPosizioneDellaSostanzaSecca) {
    struct Caso {
        Riga intestazione;
        double proteina;
    };
    const Caso casi[] = {
        {{{3, "SS"}, {4, "PG"}, {5, "UFL"}}, 30.0003},
        {{{3, "PG"}, {4, "SS"}, {5, "UFL"}}, 15.0003},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.proteina);
        Riga valori{{1, "MEDICA-FI1"}};
        for (const auto& [colonna, nome] : c.intestazione) {
            const std::string n = std::get<std::string>(nome);
            valori[colonna] = n == "SS" ? 50.0 : n == "PG" ? 1.5 : 0.5;
        }
        avvio_brill(cartella_xlsx("tal_quale.xlsx", {{1, c.intestazione}, {2, valori}}), false);
        d.si_no(conferma, ui::risposta_si).ok("Aggiornato  1 alimenti");
        EXPECT_EQ(Importa_mp_brill(), 1);
        EXPECT_EQ(db(2, 1, 1), singola(50.0003));
        EXPECT_EQ(db(2, 1, 2), singola(c.proteina));
        EXPECT_EQ(db(4, 1, 3), singola(1.0003));
    }
}

// Two feeds with one code: the first the code index gives is updated, the
// other never.
TEST_F(MateriePrime, CodiceDoppioAggiornaIlPrimo) {
    db_alimenti.esegui("INSERT INTO dati_class (nrec, \"1\", \"4\") VALUES (70, 'COPIA', 'MEDICA-FI1')");
    for (const char* t : {"dati_inp", "dati_puri", "dati_calc"})
        db_alimenti.esegui(std::string("INSERT INTO ") + t + " (nrec, \"2\") VALUES (70, 1)");
    avvio_brill(cartella_xlsx("doppio.xlsx", {{1, {{3, "PG"}}}, {2, {{1, "medica-fi1"}, {3, 2.0}}}}), true);
    d.si_no("nrec: 1-MEDICA", ui::risposta_si).ok("Aggiornato  1 alimenti");
    Importa_mp_brill();
    EXPECT_EQ(db(2, 1, 2), singola(20.0003));
    EXPECT_EQ(db(2, 70, 2), 1);
}

// No at the explanation, Cancel at the dry-matter question or at the file
// dialog: 0, nothing read; No to a feed: not written, not counted.
TEST_F(MateriePrime, FermateDellUtente) {
    const float prima = db(2, 1, 2);
    d.si_no(spiegazione_brill, ui::risposta_no);
    EXPECT_EQ(Importa_mp_brill(), 0);
    d.si_no(spiegazione_format, ui::risposta_si).si_no_annulla(secco, ui::risposta_annulla);
    EXPECT_EQ(Importa_mp_format(), 0);
    d.si_no(spiegazione_brill, ui::risposta_si).si_no_annulla(secco, ui::risposta_si).file(std::nullopt);
    EXPECT_EQ(Importa_mp_brill(), 0);
    avvio_brill(cartella_xlsx("no.xlsx", {{1, {{3, "PG"}}}, {2, {{1, "MEDICA-FI1"}, {3, 2.0}}}}), true);
    d.si_no(conferma, ui::risposta_no).ok("Aggiornato  0 alimenti");
    EXPECT_EQ(Importa_mp_brill(), 0);
    EXPECT_EQ(db(2, 1, 2), prima);
    EXPECT_EQ(d.file_chiesti.size(), 2u);
}

// A Format file: its own entries per feed; a feed without a code passed
// over silently; calculated 77, 92 and 93 derived from the values written.
TEST_F(MateriePrime, FormatConValoriDerivati) {
    const std::pair<const char*, std::vector<std::pair<int, double>>> memorizzati[] = {
        {"dati_inp", {{2, 20}, {10, 3}, {11, 4}}}, {"dati_calc", {{73, 2}, {59, 10}, {67, 5}, {25, 50}}}};
    for (int nrec : {1, 2})
        for (const auto& [tabella, campi] : memorizzati)
            for (const auto& [campo, v] : campi) imposta(tabella, nrec, campo, v);
    std::vector<std::string> righe(8, "intestazione");
    auto alimento = [&](const std::string& codice, const std::vector<std::string>& voci) {
        righe.insert(righe.end(), {"\"" + codice + "\",", "\"nome\",", "1,", "informazione", "0,", "0,", "0,",
                                   std::to_string(voci.size()) + ","});
        righe.insert(righe.end(), voci.begin(), voci.end());
    };
    alimento("MEDICA-FI1", {"1,1.5,\"PG\",", "2,\"7 %\",\"C2\","});
    alimento("", {"1,9,\"PG\","});
    alimento("MEDICA-FI2", {"1,0,\"PG\","});
    d.si_no(spiegazione_format, ui::risposta_si)
        .si_no_annulla("I dati nel file sono riferiti al secco?", ui::risposta_si)
        .file(file_testo("format.txt", righe))
        .si_no("MEDICA-FI1", ui::risposta_si)
        .si_no("MEDICA-FI2", ui::risposta_si)
        .ok("Aggiornato  2 alimenti");
    EXPECT_EQ(Importa_mp_format(), 2);
    EXPECT_EQ(d.mostrati.back().titolo, "Aggiornamento database con dati da file .txt");
    EXPECT_EQ(d.file_chiesti.at(0).filtro, " (txt)|*.txt");
    EXPECT_EQ(db(2, 1, 2), singola(15.0003));
    EXPECT_EQ(db(4, 1, 2), singola(7.0003));
    EXPECT_EQ(db(2, 2, 2), singola(20.0001));
    // 77: 3.0001 + 4.0001; 92: 2.0001 × 10.0001 / in 2 + 50.0001 × 8 / 100; 93:
    // the same with 5.0001 and 2.5; in 2 as written: 15.0003 imported into
    // the first feed, 20.0001 kept by the second.
    struct Atteso {
        int nrec;
        double c92, c93;
    };
    for (const Atteso& a : {Atteso{1, 5.3333, 1.9163}, Atteso{2, 5.0003, 1.7503}}) {
        SCOPED_TRACE(a.nrec);
        EXPECT_EQ(db(4, a.nrec, 77), singola(7.0003));
        EXPECT_EQ(db(4, a.nrec, 92), singola(a.c92));
        EXPECT_EQ(db(4, a.nrec, 93), singola(a.c93));
    }
}

// A Format file that ends inside a feed, or whose bytes after a feed are
// NUL: the error box, which says that the feed before stays updated; it
// does, and no count box follows.
TEST_F(MateriePrime, FormatTroncatoONulloDopoUnAlimento) {
    const std::vector<std::string> primo = {"\"MEDICA-FI1\",", "\"nome\",", "0,", "0,", "0,", "0,", "1,",
                                            "1,1.5,\"PG\","};
    const std::pair<const char*, std::vector<std::string>> dopo[] = {
        {"troncato", {"\"MEDICA-FI2\",", "\"nome\","}},
        {"byte nulli", {std::string(64, '\0')}},
    };
    for (const auto& [nome, resto] : dopo) {
        SCOPED_TRACE(nome);
        imposta("dati_inp", 1, 2, 1.0);
        std::vector<std::string> righe(8, "intestazione");
        righe.insert(righe.end(), primo.begin(), primo.end());
        righe.insert(righe.end(), resto.begin(), resto.end());
        d.mostrati.clear();
        d.si_no(spiegazione_format, ui::risposta_si)
            .si_no_annulla(secco, ui::risposta_si)
            .file(file_testo(std::string(nome) + ".txt", righe))
            .si_no("MEDICA-FI1", ui::risposta_si)
            .avviso("Errore nella sub Importa_mp_format\r62\r\r");
        EXPECT_EQ(Importa_mp_format(), 1);
        EXPECT_TRUE(d.finiti());
        EXPECT_TRUE(d.mostrati.back().testo.ends_with("\rGli alimenti aggiornati prima dell'errore restano aggiornati: 1"))
            << d.mostrati.back().testo;
        EXPECT_EQ(db(2, 1, 2), singola(15.0003));
    }
}

// A count of entries that is no whole number from 0 to 500 stops the import
// at that feed with a box naming the file and the line, before anything of
// that feed is written: it stays as it was, the feed before stays updated.
TEST_F(MateriePrime, FormatConUnNumeroDiVociNonValido) {
    auto riga_per_riga = [&](int nrec) {
        std::string tutto;
        for (const char* t : {"dati_class", "dati_inp", "dati_puri", "dati_calc"}) {
            db::Recordset r = db_alimenti.query(std::string("SELECT * FROM ") + t + " WHERE nrec = ?", {nrec});
            for (r.move_first(); !r.eof(); r.move_next())
                for (int i = 0; i < r.numero_campi(); ++i) {
                    const db::Valore v = r.leggi(i);
                    tutto += (v.null() ? "N" : v.numerico() ? "n" : "t") + v.testo_o_vuoto() + "|";
                }
        }
        return tutto;
    };
    for (const std::string conteggio : {std::string("-5,"), std::string("nan,"), std::string("molti,"),
                                        std::string("1\0\0,", 4), std::string("\0\0\0\0", 4), std::string("501,")}) {
        SCOPED_TRACE(conteggio);
        const std::string secondo = riga_per_riga(2);
        std::vector<std::string> righe(8, "intestazione");
        righe.insert(righe.end(), {"\"MEDICA-FI1\",", "\"nome\",", "1,", "informazione", "0,", "0,", "0,", "1,",
                                   "1,1.5,\"PG\",", "\"MEDICA-FI2\",", "\"nome\",", "1,", "informazione", "0,", "0,",
                                   "0,", conteggio, "1,2.5,\"PG\","});
        const std::string file = file_testo("conteggio.txt", righe);
        d.si_no(spiegazione_format, ui::risposta_si)
            .si_no_annulla(secco, ui::risposta_si)
            .file(file)
            .si_no("MEDICA-FI1", ui::risposta_si)
            .avviso("Errore nella sub Importa_mp_format");
        EXPECT_EQ(Importa_mp_format(), 1);
        EXPECT_TRUE(d.finiti());
        EXPECT_NE(d.mostrati.back().testo.find("alla riga 25 del file " + file), std::string::npos)
            << d.mostrati.back().testo;
        EXPECT_EQ(db(2, 1, 2), singola(15.0003));
        EXPECT_EQ(riga_per_riga(2), secondo);
        d.mostrati.clear();
    }
}

}  // namespace
}  // namespace mangora
