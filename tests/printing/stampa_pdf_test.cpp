// The whole road on the shipped folder with Qt: a ration of three shipped
// feeds printed through "Stampa razione estesa" and the print-setup
// window's "Stampa" into a PDF file, the farmer's sheet and a feed's
// certificate likewise, read back as a user reads them; and the
// print-setup window as drawn.
#include <gtest/gtest.h>

#include "ration_view/stato.h"

#include <cmath>
#include <filesystem>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>

#include "core/stato.h"
#include "engine/razione.h"
#include "engine/stato.h"
#include "main_window/barra_strumenti.h"
#include "main_window/comandi_modo.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/disposizione.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"
#include "platform/numeri_locale.h"
#include "platform/print/stampante.h"
#include "platform/ui/qt/renderer.h"
#include "printing/impparstmp.h"
#include "printing/stato.h"
#include "requirements/stato.h"
#include "razione_di_stampa.h"
#include "sets/stato.h"
#include "support/applicazione_qt.h"
#include "support/testo_pdf.h"

namespace mangora {
namespace {

// Runs of blanks as one: the PDF's text keeps words, not the blanks between them.
std::string spazi_singoli(const std::string& s) {
    std::string r;
    for (char c : s)
        if (c != ' ' || r.empty() || r.back() != ' ') r += c;
    return r;
}

// Whether `testo` holds `parti` in this order.
bool in_ordine(const std::string& testo, std::initializer_list<std::string> parti) {
    std::size_t da = 0;
    for (const std::string& parte : parti) {
        const std::string p = spazi_singoli(parte);
        da = testo.find(p, da);
        if (da == std::string::npos) return false;
        da += p.size();
    }
    return true;
}

TEST(StampaPdf, RazioneEstesaDallaFinestraDiStampa) {
    auto app = test::applicazione_qt();
    test::RazioneDiStampa r;
    const std::string pdf = r.cartella.file("razione.pdf");
    print::imposta_file_pdf(pdf);
    print::Printer.imposta_dispositivo(nullptr);  // Qt's printer, on the file
    const int fieno = r.slot(1), orzo = r.slot(2), avena = r.slot(3);
    r.quantita({{fieno, 8}, {orzo, 5.5}, {avena, 3}});
    nome_ditta = "Azienda Agricola Rossi";
    localita = "Trento";
    nome_utente = "Mario Rossi";

    MDIalimenti.Stampa_razioneestesa.Click();
    FormImpparstmp& w = Impparstmp;
    ASSERT_TRUE(w.Visible());
    w.Option2.Value(true);
    ASSERT_EQ(w.Check2.Caption(), nome_par[2][2]);  // crude protein
    w.Check2.Value(0);
    w.Check2.Value(1);
    // The print ends naming the file it went to.
    r.d.si_no("tabella 'vis2'", ui::risposta_no).ok("Stampa salvata nel file:\r" + pdf);
    w.Command3.Click();
    EXPECT_TRUE(r.d.finiti());
    EXPECT_EQ(r.d.mostrati.back().titolo, "Stampa");
    EXPECT_FALSE(w.Visible());
    print::imposta_file_pdf("");

    const auto pagine = test::pagine_pdf(pdf);
    ASSERT_GE(pagine.size(), 2u);
    const std::string p1 = spazi_singoli(pagine[0]);
    std::filesystem::copy_file(pdf, test::cartella_uscita_test() / "razione_estesa.pdf",
                               std::filesystem::copy_options::overwrite_existing);
    for (const std::string& riga :
         {std::string("Azienda Agricola Rossi"), "Trento, " + data_oggi(), std::string("File : - Gruppo : Vacche"),
          "Scuola di riferimento : " + tecnico_attivo + " - Tradizionale", std::string("Elaborazione a cura di : Mario Rossi"),
          "Categoria : " + categoria_attiva + " (numero capi : 1 )", std::string("Caratteristiche degli animali del gruppo")})
        EXPECT_NE(p1.find(spazi_singoli(riga)), std::string::npos) << riga << "\n" << p1;
    EXPECT_TRUE(in_ordine(p1, {"Razione totale", "Razione con mix", "Alimenti", "t.q.", "s.s.", "Carro"}));
    // Each feed's row: its name, then its quantity as fed, on dry matter, for the wagon.
    for (auto [slot, kg] : {std::pair{fieno, 8.0}, std::pair{orzo, 5.5}, std::pair{avena, 3.0}})
        EXPECT_TRUE(in_ordine(p1, {nomi_alim[static_cast<std::size_t>(slot)].substr(0, 20), Format(kg, 2),
                                   Format(singola(kg * valori_alimenti[slot][1]), 2), Format(kg, 2)}))
            << nomi_alim[static_cast<std::size_t>(slot)];
    EXPECT_TRUE(in_ordine(p1, {"Totali", "16.50"}));
    // The parameter rows: their names and supplies.
    EXPECT_TRUE(in_ordine(p1, {"Apporto", "Parametri", "/kg ss"}));
    EXPECT_TRUE(in_ordine(p1, {Trim(nome_breve_par[2][2]), Format(singola(apporti[pos_par_raz[2]] / apporti[1] *
                                                                          std::pow(10.0, esp_concentr[pos_par_raz[2]])), 2)}));
    EXPECT_NE(p1.find(Format(singola(apporti[pos_par_raz[2]]), 2)), std::string::npos);

    const auto csv = leggi_righe(dir_programma + "razione.csv");
    ASSERT_EQ(csv.size(), 5 + 3 + 1 + 1 + static_cast<std::size_t>(n_param_raz));
    EXPECT_EQ(csv[1], "Azienda Agricola Rossi");
    // The window's first requirement box shows the decimal point: "," parts the fields.
    ASSERT_NE(txt_grafico[1].Text().find('.'), std::string::npos);
    EXPECT_EQ(csv[3], ",Vacche");
    EXPECT_EQ(csv[5 + orzo - 1], nomi_alim[orzo] + ", 5.5 , 0 ");
    EXPECT_EQ(csv[9], "Parametro,U-Mis,Totale,Su s.s.");
    EXPECT_EQ(csv[10].rfind(nome_breve_par[2][1] + "," + unita_par_tot[2][1] + ",", 0), 0u);
}

// The farmer's sheet of three shipped feeds with their prices typed into
// the set, through "Stampa allevatore" into a PDF file; then the
// certificate of shipped feed 1 in the feed masks, kind 4, from the
// print-setup window: both read back as a user reads them.
TEST(StampaPdf, FoglioAllevatoreECertificato) {
    auto app = test::applicazione_qt();
    test::RazioneDiStampa r;
    print::Printer.imposta_dispositivo(nullptr);  // Qt's printer, on a file
    const int fieno = r.slot(1), orzo = r.slot(2), avena = r.slot(3);
    // Prices in euro per quintal of dry matter, as typed in the set's feeds.
    db::Recordset& inp = tab_dati_set[2];
    inp.indice("nrec");
    for (auto [slot, euro] : {std::pair{fieno, 15.0}, std::pair{orzo, 25.0}, std::pair{avena, 30.0}}) {
        inp.seek("=", db::Valore(pos_alimento[static_cast<std::size_t>(slot)]));
        ASSERT_FALSE(inp.nomatch());
        inp.edit();
        inp("6") = euro;
        inp.update();
    }
    attiva_razione();
    r.quantita({{fieno, 8}, {orzo, 5.5}, {avena, 3}});
    nome_ditta = "Azienda Agricola Rossi";
    localita = "Trento";
    font_stampa_dim = "8";  // the sheet's ten columns beside the names, without the font question
    const std::string foglio = r.cartella.file("allevatore.pdf");
    print::imposta_file_pdf(foglio);
    r.d.ok_annulla("Stampa estesa <", ui::risposta_ok).input_box("Step capi", "5").si_no("tabella 'vis2'", ui::risposta_no).ok(foglio);
    MDIalimenti.Stampa_allevatore.Click();
    EXPECT_TRUE(r.d.finiti());

    const auto pagine = test::pagine_pdf(foglio);
    ASSERT_EQ(pagine.size(), 1u);
    std::filesystem::copy_file(foglio, test::cartella_uscita_test() / "allevatore.pdf",
                               std::filesystem::copy_options::overwrite_existing);
    const std::string p1 = spazi_singoli(pagine[0]);
    EXPECT_TRUE(in_ordine(p1, {"Azienda Agricola Rossi", "Categoria : " + categoria_attiva + " (numero capi : 1 )",
                               "Razione/capo", "Razione/gruppo", "Alimenti", "Razione", "Prezzo", "Costo", "-14", "-9",
                               "-4", "1", "6", "11", "16", "kg tq", "€/kg", "€/capo"}))
        << p1;
    double costo = 0;
    for (auto [slot, kg, euro] : {std::tuple{avena, 3.0, 30.0}, std::tuple{orzo, 5.5, 25.0}, std::tuple{fieno, 8.0, 15.0}}) {
        const double prezzo = singola(euro / 100) * valori_alimenti[slot][1];
        costo += kg * prezzo;
        EXPECT_TRUE(in_ordine(p1, {nomi_alim[static_cast<std::size_t>(slot)].substr(0, 20), Format(kg, 2),
                                   Format(singola(prezzo), 2), Format(singola(kg * prezzo), 2), Format(-14 * kg, 1),
                                   Format(16 * kg, 1)}))
            << nomi_alim[static_cast<std::size_t>(slot)] << "\n" << p1;
    }
    EXPECT_TRUE(in_ordine(p1, {"Totali", "16.50", Format(singola(costo), 2), "-231", "264"})) << p1;
    EXPECT_TRUE(in_ordine(p1, {"Costo aziendale", "(100 %)", "Costo extraziendale", "0 (0 %)", "Costo totale"})) << p1;

    // The certificate of feed 1, all its values with a value.
    modo_lavoro = 2;
    tipo_maschere = 2;
    picture2db();
    masc_alimenti();
    nrec_corrente = 1;
    ricarica_maschere_alimento();
    const std::string certificato = r.cartella.file("certificato.pdf");
    print::imposta_file_pdf(certificato);
    MDIalimenti.Stampa_valori_input_puri_calcolati.Click();
    FormImpparstmp& w = Impparstmp;
    ASSERT_TRUE(w.Visible());
    w.Option8.Value(true);
    r.d.ok_annulla("Stampa certificato dell'alimento", ui::risposta_ok).ok(certificato);
    w.Command3.Click();
    EXPECT_TRUE(r.d.finiti());
    EXPECT_FALSE(w.Visible());
    print::imposta_file_pdf("");
    const auto fogli = test::pagine_pdf(certificato);
    ASSERT_GE(fogli.size(), 1u);
    std::filesystem::copy_file(certificato, test::cartella_uscita_test() / "certificato.pdf",
                               std::filesystem::copy_options::overwrite_existing);
    std::string tutto;
    for (const auto& f : fogli) tutto += spazi_singoli(f);
    const float ss = valori_masc[1][1];
    EXPECT_TRUE(in_ordine(tutto, {"Azienda :", "Parametri", "Descrizione alimento",
                                  nome_par[1][1], testi_masc[1][1], "Caratteristiche alimento :", "Parametri",
                                  "Unità misura", "tal quale", "s.s.", "Valori analitici :", "Sostanza secca", "%",
                                  Format(ss, 2), "100.00", "Umidità", Format(singola(100 - ss), 2), "0.00",
                                  nome_par[2][2], Format(valori_masc[1][2] * ss / 100, 2), Format(valori_masc[1][2], 2),
                                  "Valori puri :", "Valori calcolati :", "L'ANALISTA"}))
        << tutto;
    if (valori_masc[1][15] > 0.001f && valori_masc[1][16] > 0.001f) {
        EXPECT_TRUE(in_ordine(tutto, {"Valori puri :", "Ca/P", Format(singola(valori_masc[1][15] / valori_masc[1][16]), 2),
                                      "Valori calcolati :"}))
            << tutto;
    }
}

TEST(StampaPdf, FinestraDiImpostazioneDisegnata) {
    auto app = test::applicazione_qt();
    ui::qt::Renderer renderer;
    test::RazioneDiStampa r;
    QApplication::processEvents();  // the workspace drawn and settled, as when the user reaches the menu
    MDIalimenti.Stampa_razioneestesa.Click();
    QApplication::processEvents();
    QWidget* finestra = renderer.finestra(Impparstmp);
    ASSERT_NE(finestra, nullptr);
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(finestra->windowTitle(), "Imposta Parametri per la stampa");
    const QImage immagine = finestra->grab().toImage();
    const auto file = test::cartella_uscita_test() / "impparstmp.png";
    ASSERT_TRUE(immagine.save(QString::fromStdString(file.string())));
    QStringList pulsanti;
    for (auto* b : finestra->findChildren<QPushButton*>()) {
        pulsanti << b->text();
        EXPECT_TRUE(finestra->rect().contains(QRect(b->mapTo(finestra, QPoint(0, 0)), b->size())))
            << b->text().toStdString();
    }
    for (const char* t : {"Scorri Avanti", " Scorri Indietro", "Stampa", "Salva e Stampa", "Annulla"})
        EXPECT_TRUE(pulsanti.contains(t)) << t;
    int caselle = 0;
    for (auto* c : finestra->findChildren<QCheckBox*>()) {
        ++caselle;
        EXPECT_FALSE(c->text().isEmpty());
    }
    EXPECT_EQ(caselle, 10);
    for (auto* o : finestra->findChildren<QRadioButton*>())
        EXPECT_TRUE(finestra->rect().contains(QRect(o->mapTo(finestra, QPoint(0, 0)), o->size())))
            << o->text().toStdString();
    Impparstmp.Command5.Click();
    QApplication::processEvents();
}

}  // namespace
}  // namespace mangora
