#include "platform/ui/qt/renderer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <map>
#include <type_traits>
#include <vector>

#include "platform/ui/controlli.h"
#include "platform/ui/elenchi.h"
#include "platform/ui/form.h"
#include "platform/ui/griglia.h"
#include "platform/ui/qt/colori_qt.h"
#include "platform/ui/qt/dialoghi_qt.h"

namespace mangora::ui::qt {

namespace {

bool programma_finito = false;

QString q(const std::string& s) { return QString::fromStdString(s); }

QString righe(const std::string& s) {
    QString t = q(s);
    t.replace("\r\n", "\n");
    t.replace('\r', '\n');
    return t;
}

QRect rettangolo(const Control& c) { return QRect(px(c.Left()), px(c.Top()), px(c.Width()), px(c.Height())); }

// The platform's key codes for the keys the program tells apart.
int codice_tasto(int k) {
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return 112 + (k - Qt::Key_F1);
    switch (k) {
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab: return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        case Qt::Key_Alt: return 18;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Space: return 32;
        case Qt::Key_PageUp: return 33;
        case Qt::Key_PageDown: return 34;
        case Qt::Key_End: return 35;
        case Qt::Key_Home: return 36;
        case Qt::Key_Left: return 37;
        case Qt::Key_Up: return 38;
        case Qt::Key_Right: return 39;
        case Qt::Key_Down: return 40;
        case Qt::Key_Insert: return 45;
        case Qt::Key_Delete: return 46;
        default: return 0;
    }
}

int stato_maiuscole(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

int pulsante_mouse(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

// Marks the widget of a control, as opposed to the parts inside it.
constexpr const char* proprieta_controllo = "mangora_controllo";

// Mouse and key events that a widget ignores pass on to its parent: they
// belong to the control under the mouse, or with the focus, only.
bool passato_da_altro(QObject* o, QWidget* proprio, QEvent* e) {
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)
        return QApplication::focusWidget() && o != QApplication::focusWidget();
    auto* m = static_cast<QMouseEvent*>(e);
    QWidget* sotto = QApplication::widgetAt(m->globalPosition().toPoint());
    while (sotto && !sotto->property(proprieta_controllo).toBool()) sotto = sotto->parentWidget();
    return sotto && sotto != proprio;
}

QPixmap immagine(const std::string& file) { return file.empty() ? QPixmap() : QPixmap(q(file)); }

// A picture box: its back colour and picture. A stretched background whose
// picture is missing is drawn as a soft shade of the back colour.
class Superficie : public QWidget {
public:
    Superficie(PictureBox& m, QWidget* genitore) : QWidget(genitore), m_(m) {}
    void ricarica() { pixmap_ = immagine(m_.Picture()); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QColor sfondo = colore_qt(m_.BackColor());
        if (m_.Stretch() && pixmap_.isNull()) {
            QLinearGradient g(0, 0, width() * 0.4, height());
            g.setColorAt(0, sfondo.lighter(112));
            g.setColorAt(1, sfondo.darker(118));
            p.fillRect(rect(), g);
        } else {
            p.fillRect(rect(), sfondo);
        }
        if (!pixmap_.isNull()) {
            if (m_.Stretch()) p.drawPixmap(rect(), pixmap_);
            else p.drawPixmap(0, 0, pixmap_);
        }
        if (m_.BorderStyle() == 1) {
            p.setPen(palette().color(QPalette::Dark));
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

private:
    PictureBox& m_;
    QPixmap pixmap_;
};

// A gauge: a sunken bar filled in its fore colour up to Value.
class Barra : public QWidget {
public:
    Barra(Gauge& m, QWidget* genitore) : QWidget(genitore), m_(m) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), colore_qt(m_.BackColor()));
        int campo = m_.Max() - m_.Min();
        double parte = campo > 0 ? double(m_.Value() - m_.Min()) / campo : 0;
        QRect interno = rect().adjusted(1, 1, -1, -1);
        QRect pieno = interno;
        if (m_.Style() == 1) pieno.setTop(interno.bottom() - int(interno.height() * parte) + 1);
        else pieno.setWidth(int(interno.width() * parte));
        p.fillRect(pieno, colore_qt(m_.ForeColor()));
        p.setPen(palette().color(QPalette::Dark));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    Gauge& m_;
};

}  // namespace

// ---------------------------------------------------------------- views

// The view of one control: its widget, kept in step with the model.
class VistaControllo : public QObject, public Vista {
public:
    explicit VistaControllo(Control& c) : c_(c) {}
    ~VistaControllo() override {
        if (c_.vista() == this) c_.vista(nullptr);
    }

    void aggiorna() override {
        if (!w_) return;
        applicando_ = true;
        if (!allineata_) w_->setGeometry(rettangolo(c_));
        else w_->setFixedHeight(px(c_.Height()));
        w_->setVisible(c_.Visible());
        w_->setEnabled(c_.Enabled());
        w_->setToolTip(q(c_.ToolTipText()));
        w_->setFont(font_qt(c_.Font()));
        applica();
        applicando_ = false;
    }
    void focus() override {
        if (w_) {
            w_->activateWindow();
            w_->setFocus(Qt::OtherFocusReason);
        }
    }

    QWidget* widget() const { return w_; }

protected:
    // Creates the widget (and wires its signals), then the first drawing.
    void metti(QWidget* w, bool allineata = false) {
        w_ = w;
        allineata_ = allineata;
        w_->setObjectName(q(c_.Index() < 0 ? c_.Name() : c_.Name() + "(" + std::to_string(c_.Index()) + ")"));
        w_->setProperty(proprieta_controllo, true);
        w_->installEventFilter(this);
        if (w_->focusProxy()) w_->focusProxy()->installEventFilter(this);
        w_->setMouseTracking(true);
        c_.vista(this);
        aggiorna();
    }
    virtual void applica() = 0;
    // Raises Click on a mouse release (controls without a click signal).
    virtual bool clic_dal_mouse() const { return false; }
    void colori(QPalette::ColorRole sfondo, QPalette::ColorRole testo) {
        QPalette p = w_->palette();
        p.setColor(sfondo, colore_qt(c_.BackColor()));
        p.setColor(testo, colore_qt(c_.ForeColor()));
        // Check and option boxes fill their background with the button role.
        if (sfondo == QPalette::Window && qobject_cast<QAbstractButton*>(w_))
            p.setColor(QPalette::Button, colore_qt(c_.BackColor()));
        w_->setPalette(p);
    }
    void filtra_anche(QWidget* w) { w->installEventFilter(this); }

    bool eventFilter(QObject* o, QEvent* e) override;

    Control& c_;
    QWidget* w_ = nullptr;
    bool allineata_ = false;
    bool applicando_ = false;
    bool con_focus_ = false;
};

bool VistaControllo::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            if (passato_da_altro(o, w_, e)) return false;
            break;
        default: break;
    }
    switch (e->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            int codice = codice_tasto(k->key());
            int maiuscole = stato_maiuscole(k->modifiers());
            if (codice) {
                int prima = codice;
                Renderer::esegui([&] { c_.KeyDown(codice, maiuscole); });
                if (codice == 0 && prima != 0) return true;
            }
            int ascii = 0;
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) ascii = 13;
            else if (k->key() == Qt::Key_Escape) ascii = 27;
            else if (k->key() == Qt::Key_Backspace) ascii = 8;
            else if (!k->text().isEmpty() && k->text()[0].isPrint()) ascii = k->text()[0].unicode();
            if (ascii) {
                int prima = ascii;
                Renderer::esegui([&] { c_.KeyPress(ascii); });
                if (ascii == 0) return true;
                if (ascii != prima) {
                    // The handler changed the character: type that one instead.
                    if (auto* le = qobject_cast<QLineEdit*>(o)) le->insert(QString(QChar(ascii)));
                    return true;
                }
            }
            break;
        }
        case QEvent::KeyRelease: {
            auto* k = static_cast<QKeyEvent*>(e);
            int codice = codice_tasto(k->key());
            if (codice) Renderer::esegui([&] { c_.KeyUp(codice, stato_maiuscole(k->modifiers())); });
            break;
        }
        // A control with parts (an editable combo box) hears focus from each.
        case QEvent::FocusIn:
            if (!con_focus_) {
                con_focus_ = true;
                Renderer::esegui([&] { c_.GotFocus(); });
            }
            break;
        case QEvent::FocusOut:
            if (con_focus_ && !w_->isAncestorOf(QApplication::focusWidget()) && QApplication::focusWidget() != w_) {
                con_focus_ = false;
                Renderer::esegui([&] { c_.LostFocus(); });
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(e);
            auto* sorgente = qobject_cast<QWidget*>(o);
            QPoint p = sorgente ? sorgente->mapTo(w_->window(), m->position().toPoint()) : m->position().toPoint();
            p -= w_->mapTo(w_->window(), QPoint(0, 0));
            float x = twips(p.x()), y = twips(p.y());
            int maiuscole = stato_maiuscole(m->modifiers());
            if (e->type() == QEvent::MouseMove) {
                Renderer::esegui([&] { c_.MouseMove(pulsante_mouse(m->buttons()), maiuscole, x, y); });
            } else if (e->type() == QEvent::MouseButtonPress) {
                Renderer::esegui([&] { c_.MouseDown(pulsante_mouse(m->button()), maiuscole, x, y); });
            } else {
                Renderer::esegui([&] { c_.MouseUp(pulsante_mouse(m->button()), maiuscole, x, y); });
                if (clic_dal_mouse() && m->button() == Qt::LeftButton && w_->rect().contains(p))
                    Renderer::esegui([&] { c_.Click(); });
            }
            break;
        }
        case QEvent::MouseButtonDblClick: Renderer::esegui([&] { c_.DblClick(); }); break;
        default: break;
    }
    return false;
}

namespace {

class VistaLabel : public VistaControllo {
public:
    VistaLabel(Label& m, QWidget* genitore) : VistaControllo(m), m_(m) {
        auto* l = new QLabel(genitore);
        l->setAutoFillBackground(true);
        l->setTextFormat(Qt::PlainText);
        metti(l);
    }

private:
    void applica() override {
        auto* l = static_cast<QLabel*>(w_);
        l->setText(righe(m_.Caption()));
        Qt::Alignment a = m_.Alignment() == vbCenter ? Qt::AlignHCenter
                          : m_.Alignment() == vbRightJustify ? Qt::AlignRight
                                                             : Qt::AlignLeft;
        l->setAlignment(a | Qt::AlignTop);
        l->setWordWrap(true);
        l->setFrameStyle(m_.BorderStyle() == 1 ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
        colori(QPalette::Window, QPalette::WindowText);
    }
    bool clic_dal_mouse() const override { return true; }
    Label& m_;
};

class VistaTextBox : public VistaControllo {
public:
    VistaTextBox(TextBox& m, QWidget* genitore) : VistaControllo(m), m_(m) {
        auto* e = new QLineEdit(genitore);
        connect(e, &QLineEdit::textEdited, this, [this, e](const QString& t) {
            if (applicando_) return;
            Renderer::esegui([&] { m_.modificato_da_utente(t.toStdString(), e->cursorPosition(), 0); });
        });
        connect(e, &QLineEdit::selectionChanged, this, [this, e] { sincronizza_selezione(e); });
        connect(e, &QLineEdit::cursorPositionChanged, this, [this, e] { sincronizza_selezione(e); });
        metti(e);
    }

private:
    void sincronizza_selezione(QLineEdit* e) {
        if (applicando_) return;
        if (e->hasSelectedText()) m_.selezione_da_utente(e->selectionStart(), e->selectedText().size());
        else m_.selezione_da_utente(e->cursorPosition(), 0);
    }
    void applica() override {
        auto* e = static_cast<QLineEdit*>(w_);
        if (e->text() != q(m_.Text())) e->setText(q(m_.Text()));
        e->setReadOnly(m_.Locked());
        e->setMaxLength(m_.MaxLength() > 0 ? m_.MaxLength() : 32767);
        e->setAlignment(m_.Alignment() == vbCenter ? Qt::AlignHCenter
                        : m_.Alignment() == vbRightJustify ? Qt::AlignRight
                                                           : Qt::AlignLeft);
        e->setFrame(m_.BorderStyle() == 1);
        if (m_.SelLength() > 0) e->setSelection(m_.SelStart(), m_.SelLength());
        else e->setCursorPosition(m_.SelStart());
        colori(QPalette::Base, QPalette::Text);
    }
    TextBox& m_;
};

// The items of a list widget or combo box, rebuilt only when they differ.
template <class W>
void voci(W* w, const Elenco& m) {
    bool uguali = w->count() == m.ListCount();
    for (int i = 0; uguali && i < m.ListCount(); ++i) {
        if constexpr (std::is_same_v<W, QComboBox>) uguali = w->itemText(i) == q(m.List(i));
        else uguali = w->item(i)->text() == q(m.List(i));
    }
    if (uguali) return;
    w->clear();
    QStringList l;
    for (int i = 0; i < m.ListCount(); ++i) l << q(m.List(i));
    w->addItems(l);
}

class VistaComboBox : public VistaControllo {
public:
    VistaComboBox(ComboBox& m, QWidget* genitore) : VistaControllo(m), m_(m) {
        auto* c = new QComboBox(genitore);
        c->setInsertPolicy(QComboBox::NoInsert);
        connect(c, &QComboBox::activated, this, [this](int i) {
            if (!applicando_) Renderer::esegui([&] { m_.scelto_da_utente(i); });
        });
        metti(c);
    }
    void apri_elenco() override { static_cast<QComboBox*>(w_)->showPopup(); }

private:
    void applica() override {
        auto* c = static_cast<QComboBox*>(w_);
        bool modificabile = m_.Style() != 2;
        if (c->isEditable() != modificabile) {
            c->setEditable(modificabile);
            if (modificabile) {
                filtra_anche(c->lineEdit());
                connect(c->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
                    if (!applicando_) Renderer::esegui([&] { m_.modificato_da_utente(t.toStdString()); });
                });
            }
        }
        voci(c, m_);
        c->setCurrentIndex(m_.ListIndex());
        if (modificabile) {
            if (c->currentText() != q(m_.Text())) c->setEditText(q(m_.Text()));
            if (m_.SelLength() > 0) c->lineEdit()->setSelection(m_.SelStart(), m_.SelLength());
            else c->lineEdit()->setCursorPosition(m_.SelStart());
        }
        colori(QPalette::Base, QPalette::Text);
        if (modificabile) c->lineEdit()->setPalette(c->palette());
    }
    ComboBox& m_;
};

class VistaListBox : public VistaControllo {
public:
    VistaListBox(ListBox& m, QWidget* genitore) : VistaControllo(m), m_(m) {
        auto* l = new QListWidget(genitore);
        connect(l, &QListWidget::currentRowChanged, this, [this](int r) {
            if (!applicando_ && r >= 0) Renderer::esegui([&] { m_.scelto_da_utente(r); });
        });
        metti(l);
        filtra_anche(l->viewport());
    }

private:
    void applica() override {
        auto* l = static_cast<QListWidget*>(w_);
        voci(l, m_);
        l->setCurrentRow(m_.ListIndex());
        colori(QPalette::Base, QPalette::Text);
    }
    ListBox& m_;
};

class VistaCommandButton : public VistaControllo {
public:
    VistaCommandButton(CommandButton& m, QWidget* genitore) : VistaControllo(m), m_(m) {
        auto* b = new QPushButton(genitore);
        connect(b, &QPushButton::clicked, this, [this] { Renderer::esegui([&] { m_.Click(); }); });
        metti(b);
    }

private:
    void applica() override {
        auto* b = static_cast<QPushButton*>(w_);
        b->setText(q(m_.Caption()));
        b->setDefault(m_.Default());
        colori(QPalette::Button, QPalette::ButtonText);
    }
    CommandButton& m_;
};

class VistaCheckBox : public VistaControllo {
public:
    VistaCheckBox(CheckBox& m, QWidget* genitore) : VistaControllo(m), m_(m) {
        auto* b = new QCheckBox(genitore);
        b->setAutoFillBackground(true);
        connect(b, &QCheckBox::clicked, this, [this](bool spuntata) {
            Renderer::esegui([&] { m_.Value(spuntata ? 1 : 0); });
            aggiorna();
        });
        metti(b);
    }

private:
    void applica() override {
        auto* b = static_cast<QCheckBox*>(w_);
        b->setText(q(m_.Caption()));
        b->setTristate(m_.Value() == 2);
        b->setCheckState(m_.Value() == 2 ? Qt::PartiallyChecked : m_.Value() == 1 ? Qt::Checked : Qt::Unchecked);
        colori(QPalette::Window, QPalette::WindowText);
    }
    CheckBox& m_;
};

class VistaOptionButton : public VistaControllo {
public:
    VistaOptionButton(Opzione& m, QAbstractButton* b) : VistaControllo(m), m_(m) {
        b->setAutoExclusive(false);
        b->setCheckable(true);
        connect(b, &QAbstractButton::clicked, this, [this] {
            Renderer::esegui([&] { m_.Value(true); });
            aggiorna();
        });
        metti(b);
    }

private:
    void applica() override {
        auto* b = static_cast<QAbstractButton*>(w_);
        b->setText(q(m_.Caption()));
        b->setChecked(m_.Value());
        if (qobject_cast<QRadioButton*>(b)) {
            b->setAutoFillBackground(true);
            colori(QPalette::Window, QPalette::WindowText);
        } else {
            colori(QPalette::Button, QPalette::ButtonText);
        }
    }
    Opzione& m_;
};

QToolButton* pulsante_3d(QWidget* genitore) {
    auto* b = new QToolButton(genitore);
    b->setAutoRaise(false);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return b;
}

void icona(QToolButton* b, const std::string& file) {
    QPixmap p = immagine(file);
    b->setIcon(p.isNull() ? QIcon() : QIcon(p));
    b->setIconSize(b->size() - QSize(6, 6));
}

class VistaSSCommand : public VistaControllo {
public:
    VistaSSCommand(SSCommand& m, QWidget* genitore) : VistaControllo(m), m_(m) {
        auto* b = pulsante_3d(genitore);
        connect(b, &QToolButton::clicked, this, [this] { Renderer::esegui([&] { m_.Click(); }); });
        metti(b);
    }

private:
    void applica() override {
        auto* b = static_cast<QToolButton*>(w_);
        b->setText(q(m_.Caption()));
        icona(b, m_.Picture());
        colori(QPalette::Button, QPalette::ButtonText);
    }
    SSCommand& m_;
};

class VistaSSRibbon : public VistaControllo {
public:
    VistaSSRibbon(SSRibbon& m, QWidget* genitore) : VistaControllo(m), m_(m) {
        auto* b = pulsante_3d(genitore);
        b->setCheckable(true);
        connect(b, &QToolButton::clicked, this, [this](bool giu) {
            Renderer::esegui([&] { m_.Value(giu); });
            aggiorna();
        });
        metti(b);
    }

private:
    void applica() override {
        auto* b = static_cast<QToolButton*>(w_);
        b->setChecked(m_.Value());
        icona(b, m_.Value() && !m_.PictureDn().empty() ? m_.PictureDn() : m_.PictureUp());
        colori(QPalette::Button, QPalette::ButtonText);
    }
    SSRibbon& m_;
};

class VistaFrame : public VistaControllo {
public:
    VistaFrame(Frame& m, QWidget* genitore) : VistaControllo(m), m_(m) {
        auto* g = new QGroupBox(genitore);
        g->setAutoFillBackground(true);
        metti(g);
    }

private:
    void applica() override {
        static_cast<QGroupBox*>(w_)->setTitle(q(m_.Caption()));
        colori(QPalette::Window, QPalette::WindowText);
    }
    bool clic_dal_mouse() const override { return true; }
    Frame& m_;
};

class VistaPictureBox : public VistaControllo {
public:
    VistaPictureBox(PictureBox& m, QWidget* genitore, bool allineata)
        : VistaControllo(m), m_(m) {
        metti(new Superficie(m, genitore), allineata);
    }

private:
    void applica() override {
        static_cast<Superficie*>(w_)->ricarica();
        w_->update();
    }
    bool clic_dal_mouse() const override { return true; }
    PictureBox& m_;
};

class VistaGauge : public VistaControllo {
public:
    VistaGauge(Gauge& m, QWidget* genitore) : VistaControllo(m) { metti(new Barra(m, genitore)); }

private:
    void applica() override { w_->update(); }
};

class VistaSpinButton : public VistaControllo {
public:
    VistaSpinButton(SpinButton& m, QWidget* genitore) : VistaControllo(m), m_(m) {
        auto* w = new QWidget(genitore);
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        for (bool su : {true, false}) {
            auto* b = new QToolButton(w);
            b->setArrowType(su ? Qt::UpArrow : Qt::DownArrow);
            b->setAutoRepeat(true);
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            b->setObjectName(su ? "su" : "giu");
            connect(b, &QToolButton::clicked, this, [this, su] {
                Renderer::esegui([&] { su ? m_.SpinUp() : m_.SpinDown(); });
            });
            l->addWidget(b);
        }
        metti(w);
    }

private:
    void applica() override {}
    SpinButton& m_;
};

class VistaGrid : public VistaControllo {
public:
    VistaGrid(Grid& m, QWidget* genitore) : VistaControllo(m), m_(m) {
        auto* t = new QTableWidget(genitore);
        t->horizontalHeader()->hide();
        t->verticalHeader()->hide();
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionMode(QAbstractItemView::ContiguousSelection);
        connect(t, &QTableWidget::cellClicked, this, [this](int r, int c) {
            Renderer::esegui([&] {
                m_.scelta_da_utente(r, c, r, c);
                m_.Click();
            });
        });
        connect(t, &QTableWidget::cellDoubleClicked, this, [this] { Renderer::esegui([&] { m_.DblClick(); }); });
        metti(t);
        filtra_anche(t->viewport());
    }
    void cella(int r, int c) override {
        auto* t = static_cast<QTableWidget*>(w_);
        if (r < t->rowCount() && c < t->columnCount()) voce(t, r, c);
        else aggiorna();
    }

private:
    void voce(QTableWidget* t, int r, int c) {
        QTableWidgetItem* it = t->item(r, c);
        if (!it) {
            it = new QTableWidgetItem;
            t->setItem(r, c, it);
        }
        it->setText(q(m_.TextMatrix(r, c)));
        int a = m_.ColAlignment(c);
        it->setTextAlignment((a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        bool fissa = r < m_.FixedRows() || c < m_.FixedCols();
        it->setBackground(fissa ? t->palette().button() : QBrush());
        it->setFlags(fissa ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    void applica() override {
        auto* t = static_cast<QTableWidget*>(w_);
        t->setRowCount(m_.Rows());
        t->setColumnCount(m_.Cols());
        for (int c = 0; c < m_.Cols(); ++c) t->setColumnWidth(c, px(m_.ColWidth(c)));
        for (int r = 0; r < m_.Rows(); ++r) {
            t->setRowHeight(r, px(m_.RowHeight(r)));
            for (int c = 0; c < m_.Cols(); ++c) voce(t, r, c);
        }
        if (m_.Rows() > 0 && m_.Cols() > 0) {
            t->setCurrentCell(m_.Row(), m_.Col(), QItemSelectionModel::NoUpdate);
            t->clearSelection();
            t->setRangeSelected(QTableWidgetSelectionRange(m_.SelStartRow(), m_.SelStartCol(), m_.SelEndRow(),
                                                           m_.SelEndCol()),
                                true);
            t->scrollToItem(t->item(m_.TopRow(), 0), QAbstractItemView::PositionAtTop);
        }
        colori(QPalette::Base, QPalette::Text);
    }
    Grid& m_;
};

// A timer has no widget: a QTimer runs it.
class VistaTimer : public QObject, public Vista {
public:
    explicit VistaTimer(Timer& m) : m_(m) {
        connect(&t_, &QTimer::timeout, this, [this] { Renderer::esegui([&] { m_.Tick(); }); });
        m_.vista(this);
        aggiorna();
    }
    ~VistaTimer() override {
        if (m_.vista() == this) m_.vista(nullptr);
    }
    void aggiorna() override {
        if (m_.Enabled() && m_.Interval() > 0) t_.start(m_.Interval());
        else t_.stop();
    }

private:
    Timer& m_;
    QTimer t_;
};

}  // namespace

// ---------------------------------------------------------------- menus

namespace {

// A menu item: an action, with a menu of its own when it holds items.
class VistaMenu : public QObject, public Vista {
public:
    VistaMenu(Menu& m, bool ha_voci, QWidget* genitore) : m_(m) {
        if (ha_voci) {
            menu_ = new QMenu(genitore);
            azione_ = menu_->menuAction();
            if (m_.WindowList()) connect(menu_, &QMenu::aboutToShow, this, [this] { elenca_finestre(); });
        } else {
            azione_ = new QAction(genitore);
            connect(azione_, &QAction::triggered, this, [this] {
                Renderer::esegui([&] { m_.Click(); });
                aggiorna();
            });
        }
        azione_->setObjectName(q(m.Name()));
        m_.vista(this);
        aggiorna();
    }
    ~VistaMenu() override {
        if (m_.vista() == this) m_.vista(nullptr);
        if (menu_) delete menu_;
        else delete azione_;
    }
    void aggiorna() override {
        azione_->setText(q(m_.Caption()));
        azione_->setSeparator(m_.Caption() == "-");
        azione_->setEnabled(m_.Enabled());
        azione_->setVisible(m_.Visible());
        azione_->setCheckable(m_.Checked());
        azione_->setChecked(m_.Checked());
    }
    QAction* azione() const { return azione_; }
    QMenu* menu() const { return menu_; }
    QMdiArea* area = nullptr;

private:
    // The open child windows of the main frame, after the item's own entries.
    void elenca_finestre() {
        for (QAction* a : finestre_) {
            menu_->removeAction(a);
            a->deleteLater();
        }
        finestre_.clear();
        if (!area) return;
        for (QMdiSubWindow* s : area->subWindowList()) {
            if (s->isHidden()) continue;
            QAction* a = menu_->addAction(s->windowTitle());
            a->setCheckable(true);
            a->setChecked(s == area->activeSubWindow());
            connect(a, &QAction::triggered, area, [a = QPointer<QMdiArea>(area), s] {
                if (a) a->setActiveSubWindow(s);
            });
            finestre_.push_back(a);
        }
    }
    Menu& m_;
    QAction* azione_ = nullptr;
    QMenu* menu_ = nullptr;
    std::vector<QAction*> finestre_;
};

}  // namespace

// ---------------------------------------------------------------- forms

// The window of a form: a QMainWindow with its client area for the main
// frame, a sub-window of that area for a child, a window of its own
// otherwise. Controls lie on the client widget at their twips places.
class VistaFormQt : public QObject, public VistaForm {
public:
    VistaFormQt(Form& f, QMdiArea* area_principale) : f_(f) {
        if (f.tipo() == Form::Tipo::mdi) {
            auto* w = new QMainWindow;
            auto* centro = new QWidget(w);
            strisce_ = new QVBoxLayout(centro);
            strisce_->setContentsMargins(0, 0, 0, 0);
            strisce_->setSpacing(0);
            area_ = new QMdiArea(centro);
            strisce_->addWidget(area_, 1);
            w->setCentralWidget(centro);
            finestra_ = w;
            cliente_ = centro;
            barra_ = w->menuBar();
            connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* s) {
                if (!s) return;
                if (auto* v = static_cast<VistaFormQt*>(s->property("vista").value<void*>()))
                    Renderer::esegui([v] { v->f_.attiva(); });
            });
        } else {
            auto* cornice = new QWidget(nullptr, Qt::Window);
            auto* l = new QVBoxLayout(cornice);
            l->setContentsMargins(0, 0, 0, 0);
            l->setSpacing(0);
            cliente_ = new QWidget(cornice);
            l->addWidget(cliente_, 1);
            barra_ = new QMenuBar(cornice);
            l->setMenuBar(barra_);
            finestra_ = cornice;
            if (f.tipo() == Form::Tipo::figlia && area_principale) {
                sub_ = area_principale->addSubWindow(cornice);
                sub_->setProperty("vista", QVariant::fromValue(static_cast<void*>(this)));
                finestra_ = sub_;
            }
        }
        cliente_->setAutoFillBackground(true);
        finestra_->setObjectName(q(f.Name()));
        finestra_->installEventFilter(this);
        f.vista(this);
        for (Control* c : f.controlli()) crea(*c);
        barra_->setVisible(!barra_->actions().isEmpty());
        ordina_tabulazione();
        aggiorna();
    }

    ~VistaFormQt() override {
        if (f_.vista() == this) f_.vista(nullptr);
        finestra_->removeEventFilter(this);
        if (area_) area_->disconnect(this);
        viste_.clear();
        delete finestra_.data();
    }

    void aggiorna() override {
        if (applicando_) return;
        applicando_ = true;
        finestra_->setWindowTitle(q(f_.Caption()));
        finestra_->setEnabled(f_.Enabled());
        QPalette p = cliente_->palette();
        p.setColor(QPalette::Window, colore_qt(f_.BackColor()));
        cliente_->setPalette(p);
        if (area_) area_->setBackground(colore_qt(f_.BackColor()));
        Qt::WindowModality modalita = f_.modale() ? Qt::ApplicationModal : Qt::NonModal;
        if (finestra_->windowModality() != modalita) {
            if (finestra_->isVisible()) finestra_->hide();
            finestra_->setWindowModality(modalita);
        }
        if (f_.WindowState() == vbNormal)
            finestra_->setGeometry(px(f_.Left()), px(f_.Top()), px(f_.Width()), px(f_.Height()));
        if (f_.Visible()) {
            Qt::WindowStates s = f_.WindowState() == vbMaximized   ? Qt::WindowMaximized
                                 : f_.WindowState() == vbMinimized ? Qt::WindowMinimized
                                                                   : Qt::WindowNoState;
            if (finestra_->windowState() != s || !finestra_->isVisible()) {
                bool nuova = !finestra_->isVisible();
                finestra_->setWindowState(s);
                finestra_->show();
                if (sub_) sub_->widget()->show();
                if (nuova) finestra_->raise();
            }
        } else {
            finestra_->hide();
            if (ciclo_) ciclo_->quit();
        }
        applicando_ = false;
    }

    void focus() override {
        finestra_->activateWindow();
        finestra_->setFocus();
    }

    void controllo_aggiunto(Control& c) override {
        crea(c);
        if (auto* v = vista_di(c)) v->aggiorna();
    }
    void controllo_rimosso(Control& c) override {
        auto it = viste_.find(&c);
        if (it == viste_.end()) return;
        if (auto* v = dynamic_cast<VistaControllo*>(it->second.get())) delete v->widget();
        viste_.erase(it);
    }

    QWidget* finestra() const { return finestra_; }
    QMdiArea* area() const { return area_; }
    QWidget* widget_di(const Control& c) const {
        auto it = viste_.find(&c);
        if (it == viste_.end()) return nullptr;
        if (auto* v = dynamic_cast<VistaControllo*>(it->second.get())) return v->widget();
        return nullptr;
    }
    void attendi() {
        QEventLoop ciclo;
        ciclo_ = &ciclo;
        if (f_.Visible()) ciclo.exec();
        ciclo_ = nullptr;
        if (programma_finito) throw FineProgramma{};
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != finestra_) return false;
        switch (e->type()) {
            case QEvent::Close:
                e->ignore();
                Renderer::esegui([this] { f_.chiusura_utente(); });
                return true;
            case QEvent::WindowActivate:
                if (!sub_) Renderer::esegui([this] { f_.attiva(); });
                break;
            case QEvent::Resize:
            case QEvent::Move:
                if (!applicando_ && finestra_->isVisible()) {
                    QRect g = finestra_->geometry();
                    Renderer::esegui([&] { f_.ridimensionata(twips(g.x()), twips(g.y()), twips(g.width()), twips(g.height())); });
                }
                break;
            case QEvent::WindowStateChange:
                if (!applicando_) {
                    Qt::WindowStates s = finestra_->windowState();
                    f_.stato_cambiato(s & Qt::WindowMinimized ? vbMinimized : s & Qt::WindowMaximized ? vbMaximized : vbNormal);
                }
                break;
            default: break;
        }
        return false;
    }

private:
    Vista* vista_di(const Control& c) const {
        auto it = viste_.find(&c);
        return it == viste_.end() ? nullptr : it->second.get();
    }
    QWidget* genitore_di(const Control& c) const {
        if (c.Container())
            if (auto* v = dynamic_cast<VistaControllo*>(vista_di(*c.Container()))) return v->widget();
        return cliente_;
    }
    bool ha_voci(const Menu& m) const {
        for (Control* c : f_.controlli())
            if (c->Container() == &m) return true;
        return false;
    }

    void crea(Control& c) {
        QWidget* g = genitore_di(c);
        std::unique_ptr<Vista> v;
        if (auto* m = dynamic_cast<Menu*>(&c)) {
            v = crea_menu(*m);
        } else if (auto* m = dynamic_cast<Label*>(&c)) {
            v = std::make_unique<VistaLabel>(*m, g);
        } else if (auto* m = dynamic_cast<TextBox*>(&c)) {
            v = std::make_unique<VistaTextBox>(*m, g);
        } else if (auto* m = dynamic_cast<ComboBox*>(&c)) {
            v = std::make_unique<VistaComboBox>(*m, g);
        } else if (auto* m = dynamic_cast<ListBox*>(&c)) {
            v = std::make_unique<VistaListBox>(*m, g);
        } else if (auto* m = dynamic_cast<CommandButton*>(&c)) {
            v = std::make_unique<VistaCommandButton>(*m, g);
        } else if (auto* m = dynamic_cast<CheckBox*>(&c)) {
            v = std::make_unique<VistaCheckBox>(*m, g);
        } else if (auto* m = dynamic_cast<OptionButton*>(&c)) {
            v = std::make_unique<VistaOptionButton>(*m, new QRadioButton(g));
        } else if (auto* m = dynamic_cast<SSOption*>(&c)) {
            v = std::make_unique<VistaOptionButton>(*m, pulsante_3d(g));
        } else if (auto* m = dynamic_cast<SSCommand*>(&c)) {
            v = std::make_unique<VistaSSCommand>(*m, g);
        } else if (auto* m = dynamic_cast<SSRibbon*>(&c)) {
            v = std::make_unique<VistaSSRibbon>(*m, g);
        } else if (auto* m = dynamic_cast<Frame*>(&c)) {
            v = std::make_unique<VistaFrame>(*m, g);
        } else if (auto* m = dynamic_cast<PictureBox*>(&c)) {
            bool striscia = m->Align() == 1 && strisce_ && !c.Container();
            v = std::make_unique<VistaPictureBox>(*m, g, striscia);
            if (striscia) strisce_->insertWidget(strisce_->count() - 1, static_cast<VistaControllo*>(v.get())->widget());
        } else if (auto* m = dynamic_cast<Gauge*>(&c)) {
            v = std::make_unique<VistaGauge>(*m, g);
        } else if (auto* m = dynamic_cast<SpinButton*>(&c)) {
            v = std::make_unique<VistaSpinButton>(*m, g);
        } else if (auto* m = dynamic_cast<Grid*>(&c)) {
            v = std::make_unique<VistaGrid>(*m, g);
        } else if (auto* m = dynamic_cast<Timer*>(&c)) {
            v = std::make_unique<VistaTimer>(*m);
        }
        if (v) viste_[&c] = std::move(v);
    }

    std::unique_ptr<Vista> crea_menu(Menu& m) {
        auto* sopra = m.Container() ? dynamic_cast<VistaMenu*>(vista_di(*m.Container())) : nullptr;
        QWidget* genitore = sopra && sopra->menu() ? static_cast<QWidget*>(sopra->menu()) : barra_;
        auto v = std::make_unique<VistaMenu>(m, ha_voci(m) || m.WindowList(), genitore);
        Form* principale = Form::principale();
        if (m.WindowList() && principale && principale->vista())
            v->area = static_cast<VistaFormQt*>(principale->vista())->area();
        genitore->addAction(v->azione());
        return v;
    }

    // Tab order follows TabIndex.
    void ordina_tabulazione() {
        std::vector<std::pair<int, QWidget*>> ordine;
        for (Control* c : f_.controlli())
            if (QWidget* w = widget_di(*c); w && w->focusPolicy() & Qt::TabFocus) ordine.emplace_back(c->TabIndex(), w);
        std::stable_sort(ordine.begin(), ordine.end(), [](auto& a, auto& b) { return a.first < b.first; });
        for (std::size_t i = 1; i < ordine.size(); ++i) QWidget::setTabOrder(ordine[i - 1].second, ordine[i].second);
    }

    Form& f_;
    QPointer<QWidget> finestra_;
    QWidget* cliente_ = nullptr;
    QMenuBar* barra_ = nullptr;
    QMdiArea* area_ = nullptr;
    QMdiSubWindow* sub_ = nullptr;
    QVBoxLayout* strisce_ = nullptr;
    std::map<const Control*, std::unique_ptr<Vista>> viste_;
    QEventLoop* ciclo_ = nullptr;
    bool applicando_ = false;
};

// ---------------------------------------------------------------- renderer

struct Renderer::Impl {
    DialoghiQt dialoghi;
    Dialoghi* dialoghi_prima = nullptr;
    MisuraTesto misura_prima;
    CicloModale ciclo_prima;
    FabbricaViste fabbrica_prima;
    std::map<const Form*, std::unique_ptr<VistaFormQt>> forms;

    void disegna(Form& f) {
        if (forms.count(&f)) return;
        QMdiArea* area = nullptr;
        if (f.tipo() == Form::Tipo::figlia) {
            if (Form* p = Form::principale()) {
                p->Load();
                if (auto it = forms.find(p); it != forms.end()) area = it->second->area();
            }
        }
        forms[&f] = std::make_unique<VistaFormQt>(f, area);
    }
};

Renderer::Renderer() : d_(std::make_unique<Impl>()) {
    programma_finito = false;
    QApplication::setStyle("Fusion");
    if (QScreen* s = QGuiApplication::primaryScreen())
        Screen.imposta(s->geometry().width(), s->geometry().height(), s->logicalDotsPerInch());
    d_->dialoghi_prima = imposta_dialoghi(&d_->dialoghi);
    d_->misura_prima = imposta_misura_testo([](const Carattere& c, const std::string& t) {
        return twips(static_cast<int>(std::ceil(QFontMetricsF(font_qt(c)).horizontalAdvance(q(t)))));
    });
    d_->ciclo_prima = imposta_ciclo_modale([this](Form& f) {
        auto it = d_->forms.find(&f);
        if (it == d_->forms.end()) throw std::logic_error("finestra modale non disegnata: " + f.Name());
        it->second->attendi();
    });
    d_->fabbrica_prima = imposta_fabbrica_viste([this](Form& f) { d_->disegna(f); });
}

Renderer::~Renderer() {
    // Children before the main frame, whose area holds their windows.
    for (auto it = d_->forms.begin(); it != d_->forms.end();) {
        if (it->first->tipo() == Form::Tipo::figlia) it = d_->forms.erase(it);
        else ++it;
    }
    d_->forms.clear();
    imposta_fabbrica_viste(std::move(d_->fabbrica_prima));
    imposta_ciclo_modale(std::move(d_->ciclo_prima));
    imposta_misura_testo(std::move(d_->misura_prima));
    imposta_dialoghi(d_->dialoghi_prima);
}

QWidget* Renderer::finestra(const Form& f) const {
    auto it = d_->forms.find(&f);
    return it == d_->forms.end() ? nullptr : it->second->finestra();
}

QWidget* Renderer::widget(const Control& c) const {
    if (!c.Parent()) return nullptr;
    auto it = d_->forms.find(c.Parent());
    return it == d_->forms.end() ? nullptr : it->second->widget_di(c);
}

void Renderer::esegui(const std::function<void()>& f) {
    if (programma_finito) return;
    try {
        f();
    } catch (const FineProgramma&) {
        programma_finito = true;
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
        QCoreApplication::exit(0);
    } catch (const std::exception& e) {
        dialoghi().messaggio({e.what(), "Errore", Pulsanti::ok, Icona::esclamazione});
    }
}

bool Renderer::finito() { return programma_finito; }

}  // namespace mangora::ui::qt

