// The mix list, the selector and the five buttons of the panel, in the
// ration workspace of a new set with shipped feeds and in the requirements mode.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "core/stato.h"
#include "engine/razione.h"
#include "engine/stato.h"
#include "main_window/elenco_mix.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/selettore.h"
#include "main_window/stato.h"
#include "masks/mostra1.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "platform/numeri_locale.h"
#include "platform/ui/ambiente.h"
#include "requirements/stato.h"
#include "search/stato.h"
#include "sets/chiavi_set.h"
#include "sets/comandi_set.h"
#include "sets/stato.h"
#include "support/avvio_programma.h"
#include "core/stato_programma.h"
#include "area_di_lavoro.h"

namespace mangora::test {
namespace {

// ---- Mix list

TEST_F(AreaDiLavoro, LeVociDellAreaDiLavoroEIlMixSalvato) {
    ASSERT_EQ(n_alimenti, 2);
    EXPECT_EQ(m.Combo1.ListCount(), 35);
    EXPECT_EQ(m.Combo1.List(0), "Razione con mix");
    EXPECT_EQ(m.Combo1.List(6), "Mix 6  ");
    EXPECT_EQ(m.Combo1.List(15), "Ora 5");
    EXPECT_EQ(m.Combo1.List(34), "Ora 24");
    // A group whose saved entry is mix 3: the workspace opens on it.
    db_set.esegui("UPDATE miscele SET sigla = 'A', nome = 'Unifeed' WHERE miscela = ?",
                  {chiave_miscela(static_cast<int>(id_gruppo_attivo), 0, 3)});
    m.Command5.Click();
    db_set.esegui("UPDATE generale SET oldraz = 3");
    m.Calcolo_manuale.Click();
    EXPECT_EQ(mix_attivo, 3);
    EXPECT_EQ(m.Combo1.Text(), "Mix 3s A Unifeed");
    EXPECT_EQ(finestre_maschera(2).Caption(), "Mix 3s A Unifeed");
    m.Combo1.ListIndex(15);
    EXPECT_EQ(mix_attivo, 15);
    EXPECT_EQ(mix_in_modifica, 0);
}

// The CNCPS view is released by a mix or an hour entry, kept by the whole ration.
TEST_F(AreaDiLavoro, MixOOraRilascianoIlCncps) {
    std::vector<int> clic;
    aggancio_pannello.clic_grafico = [&](int n) { clic.push_back(n); };
    for (auto [voce, resta] : {std::pair{0, true}, std::pair{2, false}, std::pair{15, false}, std::pair{7, false}}) {
        vista.grafico.GroupPush3D13 = true;
        clic.clear();
        m.Combo1.ListIndex(voce == 0 ? 1 : 0);  // from another entry
        vista.grafico.GroupPush3D13 = true;
        clic.clear();
        m.Combo1.ListIndex(voce);
        EXPECT_EQ(vista.grafico.GroupPush3D13, resta) << voce;
        EXPECT_EQ(clic, resta ? std::vector<int>{} : std::vector<int>{13}) << voce;
    }
}

// The quantities of the entry left are stored before the new one is recalled.
TEST_F(AreaDiLavoro, LaVoceLasciataERegistrataPrimaDelRichiamo) {
    const int slot = ordine_vis[1];
    kg_tq[slot] = 8.5;  // in memory only
    ASSERT_EQ(valore(razione(id_gruppo_attivo, pos_alimento[slot])), 0);
    m.Combo1.ListIndex(15);
    EXPECT_DOUBLE_EQ(valore(razione(id_gruppo_attivo, pos_alimento[slot])), 8.5);
    EXPECT_DOUBLE_EQ(kg_tq[slot], 0);  // hour 5 holds nothing yet
    m.Combo1.ListIndex(0);
    EXPECT_DOUBLE_EQ(kg_tq[slot], 8.5);
}

TEST_F(AreaDiLavoro, RinominaDiUnMix) {
    const int g = static_cast<int>(id_gruppo_attivo);
    m.Combo1.ListIndex(2);
    m.Combo1.Text("Fieno misto");
    invio(m.Combo1);
    EXPECT_EQ(miscela(chiave_miscela(g, 0, 2), 1).testo_o_vuoto(), "");
    EXPECT_EQ(miscela(chiave_miscela(g, 0, 2), 2).testo(), "Fieno misto");
    EXPECT_EQ(m.Combo1.List(2), "Mix 2 Fieno misto");
    EXPECT_EQ(m.Combo1.Text(), "Mix 2 Fieno misto");
    EXPECT_EQ(nomi_alim[n_alimenti + 2], "Mix 2 Fieno misto");

    // Nothing renamed: Enter on the whole ration or an hour, or four characters.
    struct Caso {
        int voce;
        const char* testo;
    };
    for (const Caso& c : {Caso{0, "Nuovo nome"}, Caso{15, "Nuovo nome"}, Caso{2, "Abcd"}}) {
        m.Combo1.ListIndex(c.voce);
        m.Combo1.Text(c.testo);
        invio(m.Combo1);
        EXPECT_EQ(miscela(chiave_miscela(g, 0, 2), 2).testo(), "Fieno misto") << c.voce;
    }

    // A shared mix renamed is renamed for every group.
    m.Combo1.ListIndex(7);
    m.Combo1.Text("MIX 7 Unifeed");
    invio(m.Combo1);
    EXPECT_EQ(miscela(7, 2).testo(), "Unifeed");
    secondo_gruppo();
    EXPECT_EQ(m.Combo1.List(7), "Mix 7  Unifeed");
    EXPECT_EQ(m.Combo1.List(2), "Mix 2s  ");  // the new group's own mix 2
}

// Sub-state 1 (a new group): a name already used gives the sub-state up; a
// name box left empty keeps it pending until the second loss of focus.
TEST_F(AreaDiLavoro, NuovoGruppoNomeDoppioOAnnullato) {
    m.Option1.Value(true);
    m.Command1.Click();
    ASSERT_EQ(sottostato, 1);
    d.input_box("nome del nuovo gruppo", std::string("Vacche")).avviso("Esiste già un gruppo con tale nome");
    m.Combo1.ListIndex(2);
    EXPECT_EQ(sottostato, 0);
    EXPECT_EQ(sottostato_attivo, 0);
    EXPECT_EQ(m.Combo1.ListCount(), 35);  // the workspace entries back
    EXPECT_EQ(m.Combo2.ListCount(), 1);

    m.Command1.Click();
    d.input_box("nome del nuovo gruppo", std::nullopt);
    m.Combo1.ListIndex(2);
    EXPECT_EQ(sottostato, 1);
    EXPECT_EQ(sottostato_attivo, 1);
    m.Combo1.LostFocus();
    EXPECT_EQ(m.Combo1.ListCount(), 35);
    EXPECT_EQ(sottostato, 1);
    EXPECT_EQ(sottostato_attivo, 0);
    m.Combo1.LostFocus();
    EXPECT_EQ(sottostato, 0);
    EXPECT_EQ(modo_lavoro, 8);
}

// ---- Selector

// The second group chosen: status line, masks and active group follow; the
// mix entry survives the change, the group left stored first; the active
// group chosen again does nothing.
TEST_F(AreaDiLavoro, CambioGruppoNellAreaDiLavoro) {
    const float vacche = id_gruppo_attivo;
    secondo_gruppo();
    const float manze = id_gruppo_attivo;
    m.Combo1.ListIndex(3);
    quantita(1, "40");  // 40 % of mix 3 in the first feed of "Manze"
    quantita(2, "60");
    m.Combo2.ListIndex(1);  // "Vacche" (the list is sorted)
    EXPECT_EQ(nome_gruppo_attivo, "Vacche");
    EXPECT_EQ(id_gruppo_attivo, vacche);
    EXPECT_NE(m.Label2.Caption().find("- Gruppo : Vacche"), std::string::npos);
    EXPECT_EQ(mix_attivo, 3);
    EXPECT_EQ(m.Combo1.Text(), m.Combo1.List(3));
    EXPECT_DOUBLE_EQ(valore(miscela(chiave_miscela(static_cast<int>(manze), 0, 3), ordinale_miscele(pos_alimento[1]))), 40);
    EXPECT_DOUBLE_EQ(kg_tq[1] + kg_tq[2], 0);  // mix 3 of "Vacche" is empty

    // The same group again: nothing stored, nothing recalled.
    kg_tq[1] = 99;
    m.Combo2.ListIndex(1);
    EXPECT_DOUBLE_EQ(kg_tq[1], 99);
    // Typed text gives way to the active group when the list is left.
    m.Combo2.Text("Manz");
    m.Combo2.LostFocus();
    EXPECT_EQ(m.Combo2.Text(), "Vacche");
}

// Requirements mode: with the save toggle released the group left keeps
// its stored values and the edits are dropped.
TEST_F(AreaDiLavoro, CambioGruppoNeiFabbisogniSenzaRegistrazione) {
    secondo_gruppo();
    m.Edita_fabbisogni.Click();
    ASSERT_EQ(modo_lavoro, 5);
    m.GroupPush3D4.Value(false);
    const std::string prima = testi_masc[1][3];
    testi_masc[1][3] = "modificato";
    config_modificata = 1;
    m.Combo2.ListIndex(1);
    EXPECT_EQ(nome_gruppo_attivo, "Vacche");
    EXPECT_EQ(config_modificata, 0);
    m.Combo2.ListIndex(0);
    EXPECT_EQ(nome_gruppo_attivo, "Manze");
    EXPECT_EQ(testi_masc[1][3], prima);
    m.Combo2.Text("xyz");
    m.Combo2.LostFocus();
    EXPECT_EQ(m.Combo2.Text(), "Manze");
}

// The set's feeds edited (mode 7): Cancel at the input check of the feed
// being left keeps it, unsaved; the feed shown again gives the captions only.
TEST_F(AreaDiLavoro, CambioAlimentoAnnullatoAlControllo) {
    m.Edita_alimenti.Click();
    ASSERT_EQ(modo_lavoro, 7);
    ASSERT_EQ(m.Combo2.ListCount(), 2);
    const std::string primo = alimento_selezionato;
    m.GroupPush3D4.Value(true);
    m.GroupPush3D1.Value(true);
    dati_mancanti();
    config_modificata = 1;
    d.si_no_annulla("Parametri calcolati non correttamente", ui::risposta_annulla);
    m.Combo2.ListIndex(m.Combo2.List(0) == primo ? 1 : 0);
    EXPECT_EQ(alimento_selezionato, primo);
    EXPECT_EQ(m.Combo2.Text(), primo);
    EXPECT_EQ(config_modificata, 1);

    m.GroupPush3D1.Value(false);
    config_modificata = 0;
    m.Combo2.ListIndex(m.Combo2.List(0) == primo ? 1 : 0);
    EXPECT_NE(alimento_selezionato, primo);
    EXPECT_EQ(m.Label5.Caption(), alimento_selezionato);
    EXPECT_EQ(m.Label2.Caption(), " File : " + titolo_file_set + " - Alimento : " + alimento_selezionato);
}

// "Nuovo alim.": the feed categories; one without feeds leaves the grid
// hidden and the addition pending; without the search it is said.
TEST_F(AreaDiLavoro, NuovoAlimentoPerCategoria) {
    m.Option2.Value(true);
    m.Command1.Click();
    EXPECT_EQ(sottostato, 6);
    ASSERT_GT(m.Combo1.ListCount(), 1);
    int ricerche = 0;
    aggancio_pannello.cerca_alim = [&](int) {
        ++ricerche;
        n_trovati = 0;
    };
    m.Grid1.Visible(false);  // the new set's own search listed its forages
    m.Combo1.ListIndex(1);
    EXPECT_EQ(ricerche, 1);
    EXPECT_EQ(n_vinc_ric, 2);
    EXPECT_EQ(griglia_criteri().TextMatrix(2, 2), m.Combo1.List(1));
    EXPECT_FALSE(m.Grid1.Visible());
    EXPECT_EQ(sottostato, 6);
    EXPECT_EQ(sottostato_attivo, 1);
    m.Combo1.LostFocus();  // the search stays pending
    EXPECT_EQ(sottostato, 6);
    EXPECT_EQ(m.Combo1.ListCount(), 35);
    aggancio_pannello = {};
    m.Command1.Click();
    d.avviso("Funzione non ancora disponibile");
    m.Combo1.ListIndex(0);
}

// ---- Panel buttons

// Every group slot in use: "Nuovo fabb." adds one slot, then goes on; a
// set that can take no more slots says so once and goes no further.
TEST_F(Programma, NuovoGruppoConISlotEsauriti) {
    m.Option1.Value(true);
    const long slot = tab_classif[1].record_count();
    while (m.Combo2.ListCount() < slot) m.Combo2.AddItem("gruppo " + std::to_string(m.Combo2.ListCount()));
    m.Command1.Click();
    EXPECT_EQ(tab_classif[1].record_count(), slot + 1);
    EXPECT_EQ(sottostato, 1);
    ASSERT_GT(m.Combo1.ListCount(), 0);
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(m.Combo1.List(0)[0])));

    sottostato = 0;
    db_set.esegui("UPDATE classif1 SET gruppo = 500 WHERE rowid = (SELECT max(rowid) FROM classif1)");
    while (m.Combo2.ListCount() < tab_classif[1].record_count()) m.Combo2.AddItem("altro " + std::to_string(m.Combo2.ListCount()));
    d.avviso("Raggiunto il numero massimo di 500 gruppi");
    m.Command1.Click();
    EXPECT_EQ(sottostato, 0);
}

// A formula set: "Nuova" and "Nuovo fabb." take the formula category (the
// ninth) without dropping the list open.
TEST(PannelloFormule, LaCategoriaDelleFormuleSceltaDaSe) {
    azzera_stato_programma();
    CartellaProgramma cartella;
    DialoghiScriptati d;
    imposta_decimale(',');
    avvia_programma();
    d.ok_annulla("Sicuro di voler iniziare una nuova formula?", ui::risposta_ok)
        .input_box("Digita il nome del nuovo gruppo che vuoi creare.", std::string("Mangime"));
    nuovo_set(set_formule);
    ASSERT_TRUE(d.finiti());
    ASSERT_EQ(modo_lavoro, 8);
    EXPECT_EQ(modo_formula, 1);
    EXPECT_EQ(MDIalimenti.Combo1.List(0), "Formula con mix");
    EXPECT_EQ(MDIalimenti.Label5.Caption().substr(0, 1), "9");

    // A raw material in the set, so that closing the targets leads back to the workspace.
    MDIalimenti.Text1.Text("1");
    invio(MDIalimenti.Text1);
    ASSERT_EQ(n_alimenti, 1);
    MDIalimenti.Option1.Value(true);
    d.input_box("Digita il nome del nuovo gruppo che vuoi creare.", std::string("Mangime 2"));
    MDIalimenti.Command1.Click();
    EXPECT_TRUE(d.finiti());
    EXPECT_EQ(nome_gruppo_attivo, "Mangime 2");
    EXPECT_EQ(MDIalimenti.Combo2.ListCount(), 2);
    MDIalimenti.Option3.Value(true);
}

// A group name typed on the panel, for a new set's first group or for a new
// group, longer than its 50-character field: told and asked again with the
// text typed, before any set or group is made.
const std::string nome_lungo(51, 'x');
void nome_lungo_poi(DialoghiScriptati& d, const std::string& nome) {
    const std::string prompt = "Digita il nome del nuovo gruppo che vuoi creare.";
    d.predefiniti_input.clear();
    d.input_box(prompt, nome_lungo)
        .avviso("al massimo 50 caratteri (ne sono stati digitati 51)")
        .input_box(prompt, nome);
}

TEST(PannelloNomi, NomeDelPrimoGruppoOltreIlCampoChiestoDiNuovo) {
    azzera_stato_programma();
    CartellaProgramma cartella;
    DialoghiScriptati d;
    imposta_decimale(',');
    avvia_programma();
    d.ok_annulla("Sicuro di voler iniziare una nuova razione?", ui::risposta_ok);
    nuovo_set(set_razioni);
    nome_lungo_poi(d, "Vacche");
    MDIalimenti.Combo1.ListIndex(0);
    EXPECT_TRUE(d.finiti());
    EXPECT_EQ(d.predefiniti_input, (std::vector<std::string>{"", nome_lungo}));
    EXPECT_EQ(modo_lavoro, 8);
    EXPECT_EQ(nome_gruppo_attivo, "Vacche");
    MDIalimenti.Option3.Value(true);
}

TEST_F(AreaDiLavoro, NomeDelNuovoGruppoOltreIlCampoChiestoDiNuovo) {
    m.Option1.Value(true);
    m.Command1.Click();
    nome_lungo_poi(d, "Manze");
    m.Combo1.ListIndex(2);
    EXPECT_TRUE(d.finiti());
    EXPECT_EQ(d.predefiniti_input, (std::vector<std::string>{"", nome_lungo}));
    EXPECT_EQ(nome_gruppo_attivo, "Manze");
    EXPECT_EQ(m.Combo2.ListCount(), 2);
}

// "Sostituisci" and "Duplica" on feeds need a row that shows a feed.
TEST_F(AreaDiLavoro, SostituisciEDuplicaSoloSuUnAlimento) {
    m.Option2.Value(true);
    for (ui::CommandButton* b : {&m.Command3, &m.Command4})
        for (int r : {0, n_righe_vis + 1}) {  // no row, the first mix's row
            riga(r);
            d.avviso("Attivare prima la casella contenente la quantità dell'alimento da sostituire");
            b->Click();
            EXPECT_EQ(d.mostrati.back().titolo, "Errore");
            EXPECT_EQ(n_alimenti, 2);
            EXPECT_EQ(sottostato, 0);
        }
    riga(1);
    const std::string nome = nomi_alim[ordine_vis[1]];
    d.ok_annulla("Vuoi procedere nella sostituzione delle caratteristiche chimico-nutritive dell'alimento : " + nome,
                 ui::risposta_ok);
    m.Command3.Click();
    EXPECT_EQ(sottostato, 8);
    EXPECT_EQ(pos_alimento_attivo, pos_alimento[ordine_vis[1]]);
    EXPECT_EQ(m.Combo1.List(0).substr(0, 2), "F.");  // the feed categories
}

// "Duplica" on a feed: a new feed of the set with every value of the one
// copied, its classification texts too, through the spare record 402 of
// the feed database.
TEST_F(AreaDiLavoro, DuplicaAlimentoConTuttiIValori) {
    m.Option2.Value(true);
    riga(1);
    const int originale = pos_alimento[ordine_vis[1]];
    const int altro = pos_alimento[ordine_vis[2]];
    m.Command4.Click();
    ASSERT_EQ(n_alimenti, 3);
    EXPECT_EQ(modo_lavoro, 8);
    EXPECT_EQ(sottostato, 0);
    int copia = 0;
    for (int s = 1; s <= n_alimenti; ++s)
        if (pos_alimento[s] != originale && pos_alimento[s] != altro) copia = pos_alimento[s];
    ASSERT_GT(copia, 0);
    for (int k = 1; k <= 4; ++k) {
        db::Recordset& t = tab_dati_set[k];
        t.indice("nrec");
        t.seek("=", originale);
        std::vector<db::Valore> prima;
        for (int f = 1; f <= n_param_tipo[k]; ++f) prima.push_back(t.leggi(f));
        t.seek("=", copia);
        ASSERT_FALSE(t.nomatch()) << k;
        for (int f = 1; f <= n_param_tipo[k]; ++f) EXPECT_EQ(t.leggi(f), prima[f - 1]) << k << " " << f;
    }
}

// The groups from the panel ("Fabbisogni"): a copy of the active group, a
// new category for it, its deletion, each back in the workspace; in the
// requirements mode the tool buttons copy and add groups.
TEST_F(AreaDiLavoro, GruppiDalPannello) {
    quantita(1, "7");
    const int slot = ordine_vis[1];
    m.Option1.Value(true);
    d.input_box("Digita il nome del gruppo che desideri creare duplicando il gruppo attivo.", std::string("Copia"))
        .si_no("storico", ui::risposta_no);
    m.Command4.Click();
    ASSERT_EQ(modo_lavoro, 8);
    EXPECT_EQ(nome_gruppo_attivo, "Copia");
    EXPECT_EQ(m.Combo2.ListCount(), 2);
    EXPECT_DOUBLE_EQ(kg_tq[slot], 7);
    EXPECT_EQ(sottostato, 0);

    m.Command3.Click();
    EXPECT_EQ(sottostato, 3);
    const std::string categoria = m.Combo1.List(2);
    d.ok_annulla("Sicuro di voler sostituire il gruppo attivo", ui::risposta_ok);
    m.Combo1.ListIndex(2);
    ASSERT_EQ(modo_lavoro, 8);
    EXPECT_EQ(nome_gruppo_attivo, "Copia");
    EXPECT_EQ(m.Label5.Caption(), categoria);
    EXPECT_EQ(sottostato, 0);
    m.Command3.Click();
    d.ok_annulla("Sicuro di voler sostituire il gruppo attivo", ui::risposta_annulla);
    m.Combo1.ListIndex(1);
    EXPECT_EQ(sottostato, 0);
    EXPECT_EQ(m.Label5.Caption(), categoria);
    EXPECT_EQ(m.Combo1.ListCount(), 35);

    d.ok_annulla("Sicuro di voler cancellare il gruppo Copia", ui::risposta_ok);
    m.Command7.Click();
    ASSERT_EQ(modo_lavoro, 8);
    EXPECT_EQ(m.Combo2.ListCount(), 1);
    EXPECT_EQ(nome_gruppo_attivo, "Vacche");

    m.Edita_fabbisogni.Click();
    ASSERT_EQ(modo_lavoro, 5);
    d.input_box("Nome gruppo ", std::string("Terzo")).si_no("storico", ui::risposta_no);
    m.Command3D3.Click();
    EXPECT_EQ(m.Combo2.ListCount(), 2);
    d.input_box("Digita il nome del gruppo.\rSi aprirà poi la tendina", std::string("Quarto"));
    m.Command3D4.Click();
    EXPECT_EQ(m.Combo2.ListCount(), 3);
    EXPECT_EQ(nome_gruppo_attivo, "Quarto");
    EXPECT_EQ(riga_maschera, 2);
    EXPECT_EQ(masc_attiva, 1);
}

// The groups of a set listed for an import, none for a set without groups.
TEST_F(AreaDiLavoro, GruppiDiUnSetDaImportare) {
    combo_nomegr_imp();
    const ui::ComboBox& scelta = finestre_maschera(2).Combo1;
    ASSERT_EQ(scelta.ListCount(), 1);
    EXPECT_EQ(scelta.List(0), "Vacche");
    db_set.esegui("DELETE FROM gruppi");
    combo_nomegr_imp();
    EXPECT_EQ(scelta.ListCount(), 0);
}

TEST_F(AreaDiLavoro, LUnicoGruppoNonSiCancella) {
    m.Option1.Value(true);
    d.avviso("Non si può cancellare l'unico gruppo presente nel file");
    m.Command7.Click();
    EXPECT_EQ(d.mostrati.back().titolo, "Messaggio di aiuto");
    EXPECT_EQ(modo_lavoro, 8);
    EXPECT_EQ(m.Combo2.ListCount(), 1);
}

}  // namespace
}  // namespace mangora::test
