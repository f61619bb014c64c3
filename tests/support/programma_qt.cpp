// What the screenshot tests share: the program drawn off screen and the
// check of what its main window shows.
#include "support/programma_qt.h"

#include <QAbstractButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QToolButton>
#include <QWidget>

#include "main_window/barra_strumenti.h"
#include "main_window/internet.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "core/stato.h"
#include "platform/ui/form.h"
#include "platform/ui/tasti.h"
#include "sets/alimenti_set.h"
#include "masks/disposizione.h"
#include "masks/mostra1.h"
#include "masks/stato.h"
#include "masks/visualizza.h"
#include "sets/dati_in_maschera.h"
#include "platform/numeri_locale.h"
#include "platform/ui/qt/vista_form.h"
#include "support/avvio_programma.h"

namespace mangora::test {

void fotografa(ui::qt::Renderer& r, const char* nome) {
    QWidget* principale = r.finestra(MDIalimenti);
    ASSERT_NE(principale, nullptr);
    auto file = cartella_uscita_test() / nome;
    EXPECT_TRUE(principale->grab().save(QString::fromStdString(file.string()))) << file;
    auto in_una_maschera = [](QWidget* w) {
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<QMdiSubWindow*>(p)) return true;
        return false;
    };
    for (QAbstractButton* b : principale->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(principale) && (b->isEnabled() || qobject_cast<QToolButton*>(b)) && !in_una_maschera(b)) {
            EXPECT_TRUE(!b->icon().isNull() || !b->text().isEmpty()) << b->objectName().toStdString();
        }
    for (int k = 1; k <= 4; ++k) {
        FormMostra1& f = finestre_maschera(k);
        if (!f.Visible()) continue;
        for (ui::Control* c : f.controlli()) {
            auto* b = qobject_cast<QAbstractButton*>(r.widget(*c));
            if (b && c->Visible()) {
                EXPECT_TRUE(!b->icon().isNull() || !b->text().isEmpty()) << k << " " << c->Name();
            }
        }
        QWidget* w = static_cast<ui::qt::FinestraForm*>(f.vista())->finestra();
        auto* area = qobject_cast<QMdiArea*>(w->parentWidget()->parentWidget());
        ASSERT_NE(area, nullptr);
        const bool dentro = area->viewport()->rect().contains(w->geometry());
        EXPECT_TRUE(dentro || area->horizontalScrollBar()->isVisible()) << k;  // reached by scrolling
    }
}

ProgrammaQt::ProgrammaQt(int larghezza, int altezza) : app(applicazione_qt(larghezza, altezza)) {
    imposta_decimale(',');
    avvia_programma();
    Internet.Hide();
    MDIalimenti.WindowState(ui::vbMaximized);
    aspetta();
}

void ProgrammaQt::set_di_alimenti_spediti(int n) {
    nuovo_set_con_gruppo(boxes);
    for (int k = 1; k <= n; ++k) {
        modo_lavoro = 6;
        cerca_alim_vuoto();
        nrec_corrente = static_cast<std::int16_t>(k);
        aggiungi_alimento_raz(0);
    }
    MDIalimenti.Calcolo_manuale.Click();
    ASSERT_EQ(modo_lavoro, 8);
    aspetta();
}

void ProgrammaQt::digita_quantita(std::initializer_list<QuantitaAlimento> tasti) {
    for (const QuantitaAlimento& q : tasti) {
        const int riga = riga_alimento(q.codice);
        ASSERT_GT(riga, 0) << q.codice;
        finestre_maschera(2).Text[riga]->SetFocus();
        aspetta();
        ui::SendKeys(q.kg);
        aspetta();
    }
}

void ProgrammaQt::apri_alimento_spedito() {
    modo_lavoro = 2;
    tipo_maschere = 2;
    picture2db();
    masc_alimenti();
    nrec_corrente = 1;
    for (int k = 1; k <= 4; ++k) {
        masc_attiva = static_cast<std::int16_t>(k);
        chiamadati();
        inser_dati();
    }
    masc_attiva = 1;
    aspetta();
}

void ProgrammaQt::fabbisogni_del_primo_gruppo() {
    nuovo_set_con_gruppo(boxes);
    MDIalimenti.Edita_fabbisogni.Click();
    ASSERT_EQ(modo_lavoro, 5);
    aspetta();
    EXPECT_TRUE(boxes.finiti());
}

}  // namespace mangora::test
