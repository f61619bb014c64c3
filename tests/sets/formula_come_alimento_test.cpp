// Formulas as feeds: the values of a formula from its raw materials and
// mixes, written into the feed database (new, or replacing the feed with its
// code) or into the open set, whole or not at all.
#include "alimenti_di_prova.h"
#include "core/formule_in_database.h"
#include "core/stato.h"
#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "parameters/stato.h"
#include "sets/chiavi_set.h"
#include "sets/elenco_alimenti.h"
#include "sets/stato.h"
#include "support/fixture_db.h"

namespace mangora::test {
namespace {

// The engine's readers of a group's stored composition, as they read it:
// the "quantita" row into `apporti` and a mix's share spread over its feeds.
void chiama_kg_importa() {
    db::Recordset r = db_set.apri_tabella("razione");
    r.indice("grupporazione");
    r.seek("=", {id_gruppo_attivo, "quantita"});
    auto numero = [&](int o) { return r(o).null() ? 0.0 : r(o).numero(); };
    for (int s = 1; s <= n_alimenti; ++s) apporti[s] = numero(ordinale_razione(pos_alimento[s]));
    for (int m = 1; m <= 10; ++m) apporti[n_alimenti + m] = numero(ordinale_razione_mix(m));
}

void chiama_kg_mix_importa(int m) {
    db::Recordset t = db_set.apri_tabella("miscele");
    t.indice("miscela");
    t.seek("=", chiave_miscela(m < 6 ? static_cast<int>(id_gruppo_attivo) : 0, 0, m));
    for (int s = 1; s <= n_alimenti; ++s) {
        const db::Valore q = t(ordinale_miscele(pos_alimento[s]));
        if (!q.null()) apporti[s] += apporti[n_alimenti + m] * q.numero() / 100;
    }
}

class FormulaComeAlimento : public AlimentiDiProva {
protected:
    FormulaComeAlimento() {
        aggancio_chiama_kg_importa = chiama_kg_importa;
        aggancio_chiama_kg_mix_importa = chiama_kg_mix_importa;
        file_set = "/aziende/mangimi.m50";
        titolo_file_set = "mangimi.m50";
    }
    ~FormulaComeAlimento() override { MDIalimenti.Combo2.Clear(); }
    void quantita(int g, int ordinale, double q) {
        scrivi_set("razione", "grupporazione", {g, "quantita"}, db_set.apri_tabella("razione").nome_campo(ordinale), q);
    }
    // Field `campo` of kind k of the feed database record with code `codice`.
    db::Valore del_codice(const std::string& codice, int k, int campo) {
        const char* tabelle[] = {"", "dati_class", "dati_inp", "dati_puri", "dati_calc"};
        db::Recordset q = db_alimenti.query(std::string("SELECT d.\"") + std::to_string(campo) + "\" FROM " +
                                                tabelle[k] + " d JOIN dati_class c ON c.nrec = d.nrec WHERE c.\"4\" = ?1",
                                            {codice});
        q.move_first();
        return q.eof() ? db::Valore("nessuna riga") : q(0).valore();
    }
    static float singola(const db::Valore& v) { return v.singola(); }
};

TEST_F(FormulaComeAlimento, OgniGruppoDiventaUnAlimentoNuovo) {
    alimento(1, "X", 1, {{1, 90.0}, {2, 10.0}});
    alimento(2, "Y", 2, {{1, 80.0}, {2, 20.0}});
    quantita(1, ordinale_razione(1), 50);
    quantita(1, ordinale_razione(2), 50);
    modo_inser_formula = 2;
    dialoghi.si_no("\rVuoi inserire un nuovo alimento nel database per esportare la formula/razione : \r/aziende/mangimi.m50\rin elaborazione?",
                   ui::risposta_si)
        .si_no("Vuoi inserire un nuovo alimento", ui::risposta_si)
        .ok("Alimenti sono stati aggiunti/aggiornati al Data-base " + db_attivo + " : 2");
    add_formula();
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_EQ(dialoghi.mostrati[0].testo.substr(0, 1), "\r");
    EXPECT_FLOAT_EQ(singola(del_codice("Vacche", 2, 1)), 85.0001f);
    EXPECT_FLOAT_EQ(singola(del_codice("Vacche", 2, 2)), 14.7051f);
    EXPECT_EQ(del_codice("Vacche", 1, 1), db::Valore("Formula"));
    EXPECT_EQ(del_codice("Vacche", 1, 2), db::Valore("C.M.C.I. MANGIMI"));
    EXPECT_EQ(del_codice("Vacche", 1, 3), db::Valore("Vacche"));
    EXPECT_EQ(del_codice("Vacche", 1, 8), db::Valore("mangimi.m50"));
    EXPECT_FALSE(del_codice("Vacche", 1, 13).null());
    // A formula of nothing: dry matter 100, every other value 0.
    EXPECT_FLOAT_EQ(singola(del_codice("Manze", 2, 1)), 100.0001f);
    EXPECT_EQ(del_codice("Manze", 2, 2), db::Valore(0.0));
    EXPECT_EQ(modo_inser_formula, 0);
    EXPECT_EQ(nome_gruppo_attivo, "Vacche");
    EXPECT_EQ(id_gruppo_attivo, 1);
}

TEST_F(FormulaComeAlimento, MisceleEMateriePrimeSenzaSostanzaSecca) {
    struct Caso {
        const char* nome;
        db::Valore ss_x;
        double q_x, q_y, mix;
        float ss, pg;
    } casi[] = {
        // A 10 % mix that is 60 % X adds 6 points to X: 36 × 10 + 64 × 20.
        {"mix", 100.0, 30, 60, 10, 100.0001f, 16.4001f},
        // X without dry matter weighs as dry, adds no dry matter: 13 / 40.
        {"senza ss", {}, 50, 50, 0, 40.0001f, 32.5001f},
    };
    alimento(1, "X", 1, {{2, 10.0}});
    alimento(2, "Y", 2, {{1, 100.0}, {2, 20.0}});
    scrivi_set("miscele", "miscela", {chiave_miscela(1, 0, 1)}, "1", 60.0);
    scrivi_set("miscele", "miscela", {chiave_miscela(1, 0, 1)}, "2", 40.0);
    nomi_alimenti();  // the workspace's slots, which mode 2 uses
    modo_lavoro = 8;
    MDIalimenti.Combo2.Text("Vacche");
    int attivazioni = 0;
    aggancio_attiva_razione = [&] { ++attivazioni; };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        scrivi_set("dati_inp", "nrec", {1}, "1", c.ss_x);
        scrivi_set("dati_inp", "nrec", {2}, "1", c.ss_x.null() ? 80.0 : 100.0);
        quantita(1, ordinale_razione(1), c.q_x);
        quantita(1, ordinale_razione(2), c.q_y);
        quantita(1, ordinale_razione_mix(1), c.mix);
        modo_inser_formula = 2;
        dialoghi.si_no("Vuoi inserire", ui::risposta_si).ok("Data-base");
        add_formula();
        EXPECT_TRUE(dialoghi.finiti());
        EXPECT_FLOAT_EQ(valori_alimenti[2][1], c.ss);
        EXPECT_FLOAT_EQ(valori_alimenti[2][2], c.pg);
    }
    EXPECT_EQ(attivazioni, 2);
}

TEST_F(FormulaComeAlimento, SostituzionePerCodiceChiedeETieneIlCampo3) {
    alimento(1, "X", 1, {{1, 90.0}, {2, 10.0}});
    quantita(1, ordinale_razione(1), 100);
    record(7, {{1, "Mangime"}, {3, "Tenere"}, {4, "Vacche"}, {8, "vecchio.m50"}, {9, "Azienda"}});
    modo_lavoro = 8;
    MDIalimenti.Combo2.Text("Vacche");
    modo_inser_formula = 3;
    dialoghi.si_no("Codice : Vacche\rFile di origine : vecchio.m50\rData ultimo aggiornamento : \rRecord numero : 7\r",
                   ui::risposta_si)
        .ok(" : 1");
    add_formula();
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_EQ(righe(db_alimenti, "dati_class"), 1);
    EXPECT_EQ(del_codice("Vacche", 1, 1), db::Valore("Formula"));
    EXPECT_EQ(del_codice("Vacche", 1, 3), db::Valore("Tenere"));
    EXPECT_EQ(del_codice("Vacche", 1, 8), db::Valore("mangimi.m50"));
    EXPECT_EQ(del_codice("Vacche", 1, 9), db::Valore("Azienda"));
    EXPECT_FLOAT_EQ(singola(del_codice("Vacche", 2, 1)), 90.0001f);

    // No to both questions: skipped, nothing written.
    modo_inser_formula = 3;
    dialoghi.si_no("Vuoi sostituire", ui::risposta_no).si_no("Vuoi inserire", ui::risposta_no).ok(" : 0");
    add_formula();
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_EQ(dialoghi.mostrati.rbegin()[1].testo.substr(0, 1), "\r");
    EXPECT_EQ(righe(db_alimenti, "dati_class"), 1);
}

TEST_F(FormulaComeAlimento, UnGuastoNellaTerzaTabellaNonLasciaIlRecord) {
    alimento(1, "X", 1, {{1, 90.0}});
    quantita(1, ordinale_razione(1), 100);
    db_alimenti.crea_tabella("puri_corti", unisci({{"nrec", db::Tipo::Long}}, campi_numerati(1, 5, db::Tipo::Single)));
    db_alimenti.crea_indice("puri_corti", {"nrec", {"nrec"}, false, true});
    tab_dati[3] = db_alimenti.apri_tabella("puri_corti");
    modo_lavoro = 8;
    MDIalimenti.Combo2.Text("Vacche");
    modo_inser_formula = 2;
    dialoghi.si_no("Vuoi inserire", ui::risposta_si).avviso("Errore nella sub aggiungi_alimento_raz_importa").ok(" : 0");
    add_formula();
    EXPECT_TRUE(dialoghi.finiti());
    for (const char* t : {"dati_class", "dati_inp", "puri_corti", "dati_calc"}) EXPECT_EQ(righe(db_alimenti, t), 0) << t;
}

TEST_F(FormulaComeAlimento, UnaFormulaDiUnAltroSetDiventaAlimentoDelSet) {
    alimento(1, "X", 1, {{1, 90.0}, {2, 10.0}});
    alimento(2, "Y", 2, {{1, 80.0}, {2, 20.0}});
    quantita(1, ordinale_razione(1), 50);
    quantita(1, ordinale_razione(2), 50);
    file_scelto = "/altre/aziende/formule.m50";
    int riaperture = 0;
    aggancio_riapri_set_razioni = [&] { ++riaperture; };
    modo_lavoro = 8;
    modo_inser_formula = 1;
    appoggio = "Vacche";
    add_formula();
    EXPECT_TRUE(dialoghi.mostrati.empty());
    EXPECT_EQ(riaperture, 1);
    EXPECT_EQ(set("alimenti", "posizione", {3}, "nrec"), db::Valore(9999));
    EXPECT_EQ(set("alimenti", "posizione", {3}, "nome"), db::Valore("C.M.C.I. MANGIMI Formula 9999- Vacche "));
    EXPECT_EQ(set("alimenti", "posizione", {3}, "data_base"), db::Valore("/altre/aziende/formule.m50"));
    EXPECT_EQ(set("dati_class", "nrec", {3}, "4"), db::Valore("Vacche"));
    EXPECT_EQ(set("dati_class", "nrec", {3}, "8"), db::Valore("/altre/aziende/formule.m50"));
    EXPECT_FLOAT_EQ(set("dati_inp", "nrec", {3}, "2").singola(), 14.7051f);
    EXPECT_EQ(righe(db_alimenti, "dati_class"), 0);
}

TEST_F(FormulaComeAlimento, PuriDiUnAlimentoImportato) {
    valori_alimenti[4][2] = 0.6f;
    valori_alimenti[2][7] = 40;
    valori_alimenti[4][3] = 20;
    valori_alimenti[2][2] = 20;
    valori_alimenti[4][86] = 5;
    valori_alimenti[4][59] = 1;
    valori_alimenti[3][6] = 7;
    aggiorna_dati_puri();
    EXPECT_FLOAT_EQ(valori_alimenti[3][1], 0.6f);
    EXPECT_FLOAT_EQ(valori_alimenti[3][2], 50);
    EXPECT_FLOAT_EQ(valori_alimenti[3][4], 25);
    EXPECT_FLOAT_EQ(valori_alimenti[3][26], 5);
    EXPECT_FLOAT_EQ(valori_alimenti[3][6], 7);
}

}  // namespace
}  // namespace mangora::test
