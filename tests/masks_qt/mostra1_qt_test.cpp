// The mask windows drawn by Qt off screen, typed into with keystrokes as a
// user types them: the editing cycle of a row end to end.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <vector>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QToolButton>
#include <QWidget>

#include "main_window/barra_strumenti.h"
#include "main_window/internet.h"
#include "main_window/mdi_alimenti.h"
#include "platform/numeri.h"
#include "platform/numeri_locale.h"
#include "sets/alimenti_set.h"
#include "sets/dati_in_maschera.h"
#include "sets/stato.h"
#include "sets/gruppi.h"
#include "sets/fabbisogni_gruppo.h"
#include "requirements/stato.h"
#include "core/stato.h"
#include "engine/stato.h"
#include "masks/disposizione.h"
#include "masks/mostra1.h"
#include "masks/visualizza.h"
#include "parameters/stato.h"
#include "masks/maschera_di_prova.h"
#include "support/parametri_di_prova.h"
#include "platform/ui/qt/renderer.h"
#include "platform/ui/qt/vista_form.h"
#include "platform/ui/tasti.h"
#include "support/applicazione_qt.h"
#include "support/avvio_programma.h"
#include "support/cartella_programma.h"
#include "support/programma_qt.h"

namespace mangora::test {
namespace {

// The four masks of the ration workspace's start, mask 2 current; the ration
// engine stands behind its hooks as a table of quantities with no limits.
class MaschereQt : public MascheraDiProva {
protected:
    MaschereQt() {
        modo_lavoro = 8;
        // The main window's load opens the requirement database of the species.
        specie_attiva = "BOVINI";
        std::filesystem::copy_file(cartella_spedita() / "par_fab.mdb", dir_programma + "par_fab.mdb");
        // The characteristics window, made disabled by the same load, reads the basic parameter group.
        std::filesystem::copy_file(cartella_spedita() / "par_fond", dir_programma + "par_fond");
        // The same load opens the ration working copy.
        std::filesystem::copy_file(cartella_spedita() / "alfarazi.mdb", dir_programma + "alfarazi.mdb");
        MDIalimenti.Load();
        alt_riga_maschere = 285;
        for (int k = 1; k <= 4; ++k) {
            masc_attiva = static_cast<std::int16_t>(k);
            larg_maschera = 3000;
            alt_maschera = 4800;
            sin_maschera = 3000 * (k - 1);
            colonne_maschere[1][k][1] = colonne_maschere[2][k][1] = 1600;
            larg_etichette_masc[k] = 1000;
            finestre_maschera(k).Caption(k == 1 ? "Testo" : "Dati");
            finestre_maschera(k).Tag(std::to_string(k));
            finestre_maschera(k).Show();
            finestre_maschera(k).Enabled(true);  // as the workspace does
        }
        aggancio_quantita_in_maschera = [this](int voce) { return kg[voce]; };
        aggancio_passa_quantita = [this](int voce, double v) {
            kg[voce] = v;
            ++memorizzati;
            return true;
        };
        aggancio_ricalcola_razione = [this] { ++ricalcoli; };
        massimo_quantita(1000);  // feeds without inclusion limits
        ricalcolo_automatico(true);
        vai(2, 3);
    }
    ~MaschereQt() override { ricalcolo_automatico(false); }

    static void ricalcolo_automatico(bool v) { MDIalimenti.GroupPush3D2.Value(v); }
    // Every feed's quantity limits: 0 to `m`.
    static void massimo_quantita(float m) {
        aggancio_limiti_quantita = [m](int, float& minimo, float& massimo) {
            minimo = 0;
            massimo = m;
            return true;
        };
    }
    static void aspetta() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    void vai(int m, int r) {
        finestre_maschera(m).SetFocus();
        aspetta();
        finestre_maschera(m).Text[r]->SetFocus();
        aspetta();
    }
    static void digita_tasti(const std::string& tasti) {
        ui::SendKeys(tasti);
        aspetta();
    }

    std::array<double, 301> kg{};
    int memorizzati = 0, ricalcoli = 0;
    ParametriDiProva parametri;
    std::unique_ptr<QApplication> app = applicazione_qt();
    ui::qt::Renderer renderer;
    DialoghiScriptati boxes;  // over the Qt boxes
};

TEST_F(MaschereQt, InvioMemorizzaUnaVoltaERicalcolaSoloSeAutomatico) {
    ASSERT_EQ(masc_attiva, 2);
    ASSERT_EQ(riga_maschera, 3);
    digita_tasti("12,5~");
    EXPECT_EQ(memorizzati, 1);
    EXPECT_DOUBLE_EQ(kg[3], 12.5);
    EXPECT_EQ(ricalcoli, 1);
    EXPECT_EQ(riga_maschera, 4);
    EXPECT_EQ(txt_maschera[2][3].Text(), "    12,500");
    ricalcolo_automatico(false);
    digita_tasti("3~");
    EXPECT_EQ(memorizzati, 2);
    EXPECT_EQ(ricalcoli, 1);
    EXPECT_EQ(riga_maschera, 5);
    EXPECT_TRUE(boxes.finiti());
}

// The row as it shows once Enter has stored it: "###0.000" right-aligned by
// two blanks per character short of eight, eight characters kept whole,
// nine cut to seven; a value that reads zero empty; a negative in slot 24.
TEST_F(MaschereQt, TestoDellaRigaDopoLInvio) {
    massimo_quantita(1e7f);
    struct Caso {
        const char* digitato;
        double memorizzato;
        const char* mostrato;
        int slot;
    } casi[] = {
        {"12,5", 12.5, "    12,500", 13},   {"1234,567", 1234.567, "1234,567", 13},
        {"12345,678", 12345.678, "  12345,6", 13}, {"0,0004", 0.0004, "", 13},
        {"-2,5", -2.5, "    -2,500", 24},
    };
    for (const auto& c : casi) {
        vai(2, 3);
        digita_tasti(std::string(c.digitato) + "~");
        EXPECT_DOUBLE_EQ(kg[3], c.memorizzato) << c.digitato;
        EXPECT_EQ(riga_maschera, 4) << c.digitato;
        EXPECT_EQ(txt_maschera[2][3].Text(), c.mostrato) << c.digitato;
        EXPECT_EQ(slot_di(2, 3), c.slot) << c.digitato;
    }
    EXPECT_TRUE(boxes.finiti());
}

// Above the maximum with the input check on: stored, the warning, the focus
// back on the row; with the check off stored in silence.
TEST_F(MaschereQt, OltreIlMassimoMemorizzatoConLAvviso) {
    massimo_quantita(100);
    boxes.ok("Valore di input superiore al massimo consentito! In ogni caso il valore sale in memoria.");
    digita_tasti("5000~");
    EXPECT_DOUBLE_EQ(kg[3], 5000);
    EXPECT_EQ(riga_maschera, 3);
    EXPECT_TRUE(boxes.finiti());
    controllo_input(false);
    vai(2, 3);
    digita_tasti("6000~");
    EXPECT_DOUBLE_EQ(kg[3], 6000);
    EXPECT_EQ(riga_maschera, 4);
    EXPECT_TRUE(boxes.finiti());
}

TEST_F(MaschereQt, TestoNonNumericoRifiutatoEFocusDiRitorno) {
    kg[3] = 7;
    boxes.avviso("Il valore di input non è di tipo numerico");
    digita_tasti("abc~");
    EXPECT_EQ(memorizzati, 0);
    EXPECT_DOUBLE_EQ(kg[3], 7);
    EXPECT_EQ(riga_maschera, 3);
    EXPECT_EQ(txt_maschera[2][3].Text(), "7");  // the stored value again, ready to edit
    EXPECT_TRUE(boxes.finiti());
}

TEST_F(MaschereQt, InvioSullUltimaRigaEdSuSullaPrima) {
    vai(2, righe_masc);
    digita_tasti("~");
    EXPECT_EQ(riga_maschera, 1);
    EXPECT_EQ(memorizzati, 0);  // Enter as the first key starts no edit
    digita_tasti("{UP}");
    EXPECT_EQ(riga_maschera, righe_masc);
    digita_tasti("{UP}");
    EXPECT_EQ(riga_maschera, righe_masc - 1);
}

TEST_F(MaschereQt, PaginaConTestoNonValidoNonMemorizza) {
    n_voci_maschera[2] = 30;
    passo_masc = 10;
    boxes.avviso("Il valore di input non è di tipo numerico");
    digita_tasti("x{PGDN}");
    EXPECT_EQ(memorizzati, 0);
    EXPECT_EQ(prima_voce_maschera[2], 11);
    EXPECT_EQ(riga_maschera, 1);
    digita_tasti("4{PGUP}");
    EXPECT_EQ(memorizzati, 1);
    EXPECT_DOUBLE_EQ(kg[11], 4);
    EXPECT_EQ(prima_voce_maschera[2], 1);
    EXPECT_TRUE(boxes.finiti());
}

TEST_F(MaschereQt, ValoreDigitatoRestaNellaSuaMaschera) {
    modo_lavoro = 2;
    masc_su_ss.fill(1);
    vai(3, 2);
    digita_tasti("5");
    vai(4, 1);  // the focus leaves for another mask window
    EXPECT_NEAR(valori_masc[2][2], 5.0003, 1e-4);
    EXPECT_EQ(valori_masc[3][1], 0);
    EXPECT_EQ(txt_maschera[3][2].Text(), "      5,000");
    EXPECT_EQ(masc_attiva, 4);
}

// Feed 1 of the shipped feed database opened for correction, as the search
// window hands it to the main window: the four feed masks with its values.
TEST_F(ProgrammaQt, FotografiaDelleMaschereAlimentiSuUnAlimentoSpedito) {
    apri_alimento_spedito();
    EXPECT_TRUE(boxes.finiti());
    EXPECT_EQ(riga_maschera, 1);  // the layout left the focus in the first row of window 1
    EXPECT_EQ(QApplication::focusWidget(), renderer.widget(txt_maschera[1][1]));
    EXPECT_FALSE(Trim(txt_maschera[1][1].Text()).empty());      // the feed's name
    EXPECT_FALSE(Trim(txt_maschera[2][1].Text()).empty());      // its dry matter
    EXPECT_FALSE(Trim(lab_maschera[2][1].Caption()).empty());  // the parameters' names
    // The heading names the basis the values are shown on: as fed while
    // the dry-matter toggle is up.
    for (int k : {2, 4}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(finestre_maschera(k).Label42.Caption(), masc_su_ss[k] ? "s.s." : "t.q.");
    }
    EXPECT_EQ(masc_su_ss[2], 0);
    EXPECT_LT(finestre_maschera(1).Left(), finestre_maschera(2).Left());
    EXPECT_LT(finestre_maschera(2).Left(), finestre_maschera(4).Left());
    EXPECT_LT(finestre_maschera(4).Left(), finestre_maschera(3).Left());
    // Each window is drawn where its model lies, also the one that was
    // active when its place was set again.
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        FormMostra1& f = finestre_maschera(k);
        QRect g = static_cast<ui::qt::FinestraForm*>(f.vista())->finestra()->geometry();
        const float tpp = ui::Screen.TwipsPerPixelX();
        EXPECT_NEAR(g.x(), f.Left() / tpp, 1);
        EXPECT_NEAR(g.width(), f.Width() / tpp, 1);
        EXPECT_NEAR(g.height(), f.Height() / tpp, 1);
    }
    fotografa(renderer, "maschere_alimenti.png");
    // Every name keeps its unit on its own line, at the label's right edge:
    // the text, wrapped at words as the label draws it in the room left of
    // its border and indent, takes one line.
    for (int k = 2; k <= 4; ++k)
        for (int r = 1; r <= righe_masc; ++r) {
            auto* l = qobject_cast<QLabel*>(renderer.widget(lab_maschera[k][r]));
            ASSERT_NE(l, nullptr);
            const QFontMetrics fm(l->font());
            const int rientro = l->indent() >= 0 ? l->indent() : l->frameWidth() > 0 ? fm.horizontalAdvance(u'x') / 2 : 0;
            const QRect testo =
                fm.boundingRect(QRect(0, 0, l->contentsRect().width() - rientro, 1000), Qt::TextWordWrap, l->text());
            EXPECT_LT(testo.height(), 2 * fm.lineSpacing()) << k << "/" << r << " \"" << l->text().toStdString() << "\"";
        }

    // The names toggle of the input window: the parameters' full names in
    // the wider column, then the abbreviated ones again.
    FormMostra1& f = finestre_maschera(2);
    masc_attiva = 2;
    const std::string breve = lab_maschera[2][1].Caption();
    const float larga = f.Width();
    f.GroupPush3D5.Value(true);
    EXPECT_NE(lab_maschera[2][1].Caption(), breve);
    EXPECT_EQ(lab_maschera[2][1].Width(), colonne_maschere[2][2][2]);
    f.GroupPush3D5.Value(false);
    EXPECT_EQ(lab_maschera[2][1].Caption(), breve);
    EXPECT_EQ(f.Width(), larga);
}

// A new ration set with three shipped feeds and their quantities typed in
// the ration mask.
TEST_F(ProgrammaQt, FotografiaDellaMascheraRazione) {
    set_di_alimenti_spediti(3);
    digita_quantita({{"MEDICA-FI1", "8,5~"}, {"MEDICA-FI2", "3,25~"}, {"POLIFITA-FI", "1,2~"}});
    EXPECT_TRUE(boxes.finiti());
    EXPECT_FALSE(finestre_maschera(1).Visible());
    EXPECT_EQ(Trim(txt_maschera[2][1].Text()), "8,500");
    fotografa(renderer, "maschera_razione.png");
}

// A quantity typed in the row of a mix with no composition, within the
// mix's maximum and above it: the mix takes no quantity and the box says
// why; no notice claims that the value went to memory, and the row shows
// what memory holds.
TEST_F(ProgrammaQt, IlMixSenzaComposizioneNonPrendeQuantitaEDiceIlPerche) {
    ASSERT_NO_FATAL_FAILURE(set_di_alimenti_spediti(1));
    MDIalimenti.GroupPush3D1.Value(true);  // input check on
    aspetta();
    const int riga_mix = 2;  // the feed, then mix 1s
    ASSERT_EQ(Trim(lab_maschera[2][riga_mix].Caption()).rfind("Mix 1s", 0), 0u) << lab_maschera[2][riga_mix].Caption();
    ASSERT_EQ(valori_alimenti[n_alimenti + 1][1], 0);
    ASSERT_LT(ss_fabbisogno, 50);  // the mix's maximum: the group's dry matter
    for (const char* digitato : {"5", "50"}) {
        SCOPED_TRACE(digitato);
        finestre_maschera(2).Text[riga_mix]->SetFocus();
        aspetta();
        boxes.avviso("Il mix non ha ancora una composizione");
        ui::SendKeys(std::string(digitato) + "~");
        aspetta();
        EXPECT_TRUE(boxes.finiti());
        EXPECT_DOUBLE_EQ(kg_tq[n_alimenti + 1], 0);
        EXPECT_FLOAT_EQ(kg_ss[n_alimenti + 1], 0);
        EXPECT_EQ(Trim(txt_maschera[2][riga_mix].Text()), "");
    }
    // A mix with a composition takes the value above its maximum, with the
    // notice, and shows it.
    valori_alimenti[n_alimenti + 1][1] = 0.9f;
    finestre_maschera(2).Text[riga_mix]->SetFocus();
    aspetta();
    boxes.ok("Valore di input superiore al massimo consentito! In ogni caso il valore sale in memoria.");
    ui::SendKeys("50~");
    aspetta();
    EXPECT_TRUE(boxes.finiti());
    EXPECT_DOUBLE_EQ(kg_tq[n_alimenti + 1], 50);
    EXPECT_EQ(riga_maschera, riga_mix);
    EXPECT_EQ(Trim(txt_maschera[2][riga_mix].Text()), "50");
}

// "Aggiungi gruppo": the category list drops open under the category row
// with the species' categories, the row's label in sight; the category typed there
// is the one the group is stored with, its requirements those of the
// category, as the group read back from the set shows. The same from the
// menu and from the requirements workspace's tool strip.
class AggiungiGruppoQt : public ProgrammaQt {
protected:
    void categoria_digitata(const std::function<void()>& comando, const char* foto);
};

TEST_F(AggiungiGruppoQt, DalMenuConLaCategoriaScelta) {
    nuovo_set_con_gruppo(boxes);
    aspetta();
    categoria_digitata([] { MDIalimenti.aggiungi_gruppo_r.Click(); }, "aggiungi_gruppo_categorie.png");
}

TEST_F(AggiungiGruppoQt, DalloStrumentoConLaCategoriaScelta) {
    nuovo_set_con_gruppo(boxes);
    MDIalimenti.Edita_fabbisogni.Click();
    ASSERT_EQ(modo_lavoro, 5);
    aspetta();
    categoria_digitata([] { MDIalimenti.Command3D4.Click(); }, "aggiungi_gruppo_strumento.png");
}

void AggiungiGruppoQt::categoria_digitata(const std::function<void()>& comando, const char* foto) {
    boxes.input_box("Digita il nome del gruppo", std::string("Manze"));
    comando();
    aspetta();
    EXPECT_TRUE(boxes.finiti());
    auto* c = qobject_cast<QComboBox*>(renderer.widget(finestre_maschera(1).Combo1));
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isVisible());
    EXPECT_TRUE(c->view()->isVisible());  // dropped open
    QStringList categorie;
    for (int i = 0; i < c->count(); ++i) categorie << c->itemText(i);
    EXPECT_TRUE(categorie.contains("3 - Manze")) << categorie.join(" | ").toStdString();
    EXPECT_TRUE(categorie.contains("2 - Vacche in lattazione")) << categorie.join(" | ").toStdString();
    // Under the category row: its label and value stay in sight.
    for (ui::Control* cella : {static_cast<ui::Control*>(&lab_maschera[1][2]), static_cast<ui::Control*>(&txt_maschera[1][2])})
        EXPECT_GE(c->geometry().top(), renderer.widget(*cella)->geometry().bottom()) << cella->Name();
    fotografa(renderer, foto);

    // Typed in the list's box, as the user may rather than pick with the mouse.
    c->hidePopup();
    aspetta();
    ui::SendKeys("3 - Manze~");
    aspetta();
    EXPECT_TRUE(boxes.finiti());
    EXPECT_EQ(testi_masc[1][2], "3 - Manze");
    EXPECT_EQ(txt_maschera[1][2].Text(), "3 - Manze");
    EXPECT_FALSE(c->isVisible());
    const float peso = valori_masc[1][campo_peso_vivo];

    // The group read back from the set, after the other one.
    for (const char* gruppo : {"Vacche", "Manze"}) {
        nome_gruppo_attivo = gruppo;
        cerca_gruppo_attivo(1);
        gruppo_oldraz_registra();
        MDIalimenti.Edita_fabbisogni.Click();
        EXPECT_EQ(testi_masc[1][1], gruppo);
    }
    EXPECT_TRUE(boxes.finiti());
    EXPECT_EQ(testi_masc[1][2], "3 - Manze");
    EXPECT_FLOAT_EQ(valori_masc[1][campo_peso_vivo], peso);
    EXPECT_NE(peso, 650);
}

// Every window shows the program's own icon, the picture of the program
// folder: the launcher, the main window and the mask windows in it.
TEST_F(ProgrammaQt, OgniFinestraMostraLIconaDelProgramma) {
    ASSERT_NO_FATAL_FAILURE(apri_alimento_spedito());
    const QImage attesa = QImage(QString::fromStdString(dir_programma + "mangora.ico")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(attesa.isNull());
    std::vector<std::pair<std::string, QWidget*>> finestre{{"Internet", renderer.finestra(Internet)},
                                                          {"MDIalimenti", renderer.finestra(MDIalimenti)}};
    for (int k = 1; k <= 4; ++k)
        finestre.emplace_back("maschera " + std::to_string(k),
                              static_cast<ui::qt::FinestraForm*>(finestre_maschera(k).vista())->finestra());
    for (const auto& [nome, w] : finestre) {
        SCOPED_TRACE(nome);
        ASSERT_NE(w, nullptr);
        const QImage mostrata = w->windowIcon().pixmap(attesa.size()).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(mostrata, attesa);
    }
}

// The requirement masks of the first group of a new ration set.
TEST_F(ProgrammaQt, FotografiaDelleMaschereDeiFabbisogni) {
    ASSERT_NO_FATAL_FAILURE(fabbisogni_del_primo_gruppo());
    EXPECT_EQ(masc_attiva, 1);  // window 1 current, the focus in its first row
    EXPECT_EQ(QApplication::focusWidget(), renderer.widget(txt_maschera[1][1]));
    fotografa(renderer, "maschere_fabbisogni.png");
}

// A 1600 by 1000 screen: the four feed masks, and the four requirement
// masks, side by side inside the work area, none reached only by
// scrolling; in every mask the row names start at one indent, level with
// their values.
class ProgrammaQt1600 : public ProgrammaQt {
protected:
    ProgrammaQt1600() : ProgrammaQt(1600, 1000) {}

    void quattro_maschere_nello_schermo(const char* foto) {
        fotografa(renderer, foto);
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE(k);
            QWidget* w = static_cast<ui::qt::FinestraForm*>(finestre_maschera(k).vista())->finestra();
            auto* area = qobject_cast<QMdiArea*>(w->parentWidget()->parentWidget());
            ASSERT_NE(area, nullptr);
            EXPECT_TRUE(area->viewport()->rect().contains(w->geometry()))
                << w->geometry().right() << " past " << area->viewport()->rect().right();
            std::set<int> rientri, altezze;
            for (int r = 1; r <= righe_masc; ++r) {
                auto* l = qobject_cast<QLabel*>(renderer.widget(lab_maschera[k][r]));
                QWidget* t = renderer.widget(txt_maschera[k][r]);
                ASSERT_TRUE(l && t);
                rientri.insert(l->contentsRect().left());
                altezze.insert(l->height());
                EXPECT_EQ(l->y(), t->y()) << r;
                EXPECT_TRUE(l->alignment() & Qt::AlignVCenter) << r;  // level with the value
            }
            EXPECT_EQ(rientri.size(), 1u);
            EXPECT_EQ(altezze.size(), 1u);
        }
    }
};

TEST_F(ProgrammaQt1600, LeQuattroMaschereAlimentiNelloSchermoConINomiAllineati) {
    apri_alimento_spedito();
    quattro_maschere_nello_schermo("maschere_alimenti_1600.png");
}

TEST_F(ProgrammaQt1600, LeQuattroMaschereFabbisogniNelloSchermoConINomiAllineati) {
    ASSERT_NO_FATAL_FAILURE(fabbisogni_del_primo_gruppo());
    quattro_maschere_nello_schermo("maschere_fabbisogni_1600.png");
}

}  // namespace
}  // namespace mangora::test
