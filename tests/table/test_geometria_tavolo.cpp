// Every control of the table window against its place, size, colour, font, alignment, text and
// tooltip, and the window, the panels and the menus as they are built.
#include "supporto_tavolo.h"

#include "table/caratteri.h"
#include "table/etichetta_tavolo.h"
#include "table/miniatura.h"
#include "table/posizione_finestra.h"
#include "table/posto_carta.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <tuple>

using namespace sorvanta;
using namespace sorvanta::prova;

namespace {

// Both markers are negative so that they can't meet a real colour: the colours in the table are
// 0xRRGGBB values, which start at 0 for black.
constexpr int Predefinito = -1; // the platform's text colour
constexpr int Nessuno = -2;     // not a text control

// One row of expectations for one widget, found by its objectName. In the tooltip and label text
// columns nullptr and "" differ: nullptr skips the comparison, while "" demands that the widget
// has none, as for the tooltip of frameC or the text of lblRisTotX.
struct Controllo {
    const char* nome;
    const char* genitore;
    // The place is relative to the inside of the parent, after any border. It may be negative:
    // lblCom starts 8 pixels above the top of frameC.
    int x, y, w, h;
    int colore;
    // A 0 also ends the check of the row after the tooltip, so the colour, weight, alignment and
    // text of such a row are not compared.
    int pixel; // 0 for a control without text
    bool grassetto;
    // The horizontal half alone. The vertical half is not a column because every label is expected
    // to be top-aligned.
    Qt::Alignment allineamento;
    const char* testo;   // after the first deal; nullptr where the deal decides it
    const char* tooltip; // nullptr where the deal decides it
};

// Purely horizontal flags, to be compared after masking: a label's full alignment also holds its
// vertical flag, and left plus top would not equal left.
constexpr Qt::Alignment S = Qt::AlignLeft;
constexpr Qt::Alignment C = Qt::AlignHCenter;
constexpr Qt::Alignment D = Qt::AlignRight;

// The card places are 59 x 89 while empty and take the size of the picture they show.
const Controllo Tabella[] = {
    {"frameC", "tavolo", 8, 4, 457, 129, Nessuno, 0, false, S, nullptr, ""},
    {"lblCom", "frameC", 128, -8, 121, 33, 0x0000C0, 24, true, S, "computer", nullptr},
    {"imgCom(1)", "frameC", 80, 24, 59, 89, Nessuno, 0, false, S, nullptr, nullptr},
    {"imgCom(2)", "frameC", 152, 24, 59, 89, Nessuno, 0, false, S, nullptr, nullptr},
    {"imgCom(3)", "frameC", 224, 24, 59, 89, Nessuno, 0, false, S, nullptr, nullptr},
    {"imgCom(0)", "frameC", 360, 24, 59, 89, Nessuno, 0, false, S, nullptr,
     " Carte acquisite dal COMPUTER - CLICK per visualizzarle "},
    {"lblComCA", "frameC", 360, 8, 57, 17, Predefinito, 11, false, C, nullptr, nullptr},
    {"lblComPU", "frameC", 360, 112, 57, 17, Predefinito, 11, false, C, nullptr, nullptr},
    {"lblComGioca", "frameC", 0, 0, 81, 41, 0xC00000, 11, true, S,
     "Cliccare su \"computer\" per giocare --->", nullptr},

    {"frameG", "tavolo", 8, 336, 457, 145, Nessuno, 0, false, S, nullptr, ""},
    {"imgGio(1)", "frameG", 80, 16, 59, 89, Nessuno, 0, false, S, nullptr, nullptr},
    {"imgGio(2)", "frameG", 152, 16, 59, 89, Nessuno, 0, false, S, nullptr, nullptr},
    {"imgGio(3)", "frameG", 224, 16, 59, 89, Nessuno, 0, false, S, nullptr, nullptr},
    {"imgGio(0)", "frameG", 360, 16, 59, 89, Nessuno, 0, false, S, nullptr,
     " Carte acquisite dal GIOCATORE - CLICK per visualizzarle "},
    {"lblGio", "frameG", 80, 104, 201, 33, 0xC000C0, 24, true, C, "giocatore", nullptr},
    {"lblGioCA", "frameG", 360, 0, 57, 17, Predefinito, 11, false, C, nullptr, nullptr},
    {"lblGioPU", "frameG", 360, 104, 57, 17, Predefinito, 11, false, C, nullptr, nullptr},
    {"lblGioGioca", "frameG", 0, 40, 81, 41, 0xC00000, 11, true, S,
     "Cliccare sulla carta da giocare --->", nullptr},

    {"img_Com", "tavolo", 160, 136, 59, 89, Nessuno, 0, false, S, nullptr, ""},
    {"img_Gio", "tavolo", 160, 240, 59, 89, Nessuno, 0, false, S, nullptr, ""},
    {"lblRis", "tavolo", 248, 192, 81, 49, 0x00C000, 11, true, S, nullptr, nullptr},
    {"lblRisTot", "tavolo", 232, 240, 129, 81, 0x00C000, 16, true, C, nullptr, nullptr},
    {"img_Sorvanta", "tavolo", 320, 192, 59, 89, Nessuno, 0, false, S, nullptr, nullptr},
    {"img_Carte", "tavolo", 368, 192, 59, 89, Nessuno, 0, false, S, nullptr, " MAZZO "},
    {"lblMazzo", "tavolo", 368, 176, 57, 17, Predefinito, 11, false, C, " 34 carte ", nullptr},
    {"lblMazGioca", "tavolo", 424, 216, 81, 41, 0xC00000, 11, true, D,
     "Cliccare per continuare <----------------", nullptr},

    {"frameCarteUscite", "tavolo", 4, 24, 521, 417, Nessuno, 0, false, S, nullptr, ""},
    {"Label1", "frameCarteUscite", 144, 16, 121, 33, 0x0000C0, 24, true, S, "computer", nullptr},
    {"Label2", "frameCarteUscite", 144, 200, 121, 33, 0xC000C0, 24, true, S, "giocatore", nullptr},
    {"lblRisTotX", "frameCarteUscite", 16, 384, 449, 33, 0x00C000, 18, true, C, "", nullptr},
    {"cmdChiudi", "frameCarteUscite", 464, 376, 49, 33, Predefinito, 11, false, C, "CHIUDI", ""},
};

// A control's place in its parent's client area, which for the bordered view starts inside the
// border.
QPoint NelCliente(const QWidget& widget) {
    // pos() counts from the parent's outer corner, border included, so the corner of
    // contentsRect() is taken off. In frameCarteUscite, with its one-pixel border, Label1 stands
    // at pos() (145, 17) and yields the (144, 16) of the table; in a parent without border or
    // margins nothing changes. The widget must have a parent.
    return widget.pos() - widget.parentWidget()->contentsRect().topLeft();
}

} // namespace

// Qt Test runs initTestCase() first and then the other slots in order of declaration, calling a
// test once per row where a slot of the same name with _data exists. Most tests read the one
// window held in tavolo_, so a test that moved, closed or replayed it would change what the later
// ones measure; centrata() therefore shows a window of its own.
class TestGeometriaTavolo : public QObject {
    Q_OBJECT

  private slots:
    // A failure in here makes Qt Test skip the remaining test functions, so they may rely on
    // tavolo_ being filled and its window shown.
    void initTestCase() {
        tavolo_ = std::make_unique<Tavolo>(7);
        // The view's controls are measured as they are once it has opened.
        tavolo_->finestra->CostruisciCarteUscite();
        // Shown before anything is measured, since layouts and the menu bar get their final
        // geometry when the window is shown.
        QVERIFY(MostraEAttendi(*tavolo_->finestra));
    }

    // The row carries just an index into Tabella, and controlli() reads the expectations there.
    // The control's name serves as the row's tag, so a failure names the control and a single one
    // can be run from the command line.
    void controlli_data() {
        QTest::addColumn<int>("riga");
        for (int i = 0; i < int(std::size(Tabella)); ++i) {
            QTest::newRow(Tabella[i].nome) << i;
        }
    }

    // Place, parent, size, style, first text and tooltip of each control.
    void controlli() {
        QFETCH(int, riga);
        const Controllo& atteso = Tabella[riga];
        const frmSorvanta& f = *tavolo_->finestra;
        QWidget* w = Widget(f, QLatin1String(atteso.nome));
        QVERIFY2(w != nullptr, atteso.nome);
        // The parent is checked before the place because the coordinates mean nothing relative to
        // another parent.
        QCOMPARE(w->parentWidget()->objectName(), QLatin1String(atteso.genitore));
        QCOMPARE(NelCliente(*w), QPoint(atteso.x, atteso.y));

        // The cast gives null for widgets of other types, which then fall to the exact comparison
        // of size. Figura() below zero marks a place that shows no picture.
        if (auto* posto = qobject_cast<PostoCarta*>(w)) {
            // Where it shows a picture the place is the picture's size, within the art's range.
            if (posto->Figura() >= 0) {
                // Pictures differ by a few pixels, so a range stands in for the table's 59 x 89: a
                // picture 57 wide and 90 high passes here, though it would fail the exact
                // comparison.
                QVERIFY(w->width() >= 56 && w->width() <= 59);
                QVERIFY(w->height() >= 88 && w->height() <= 91);
            } else {
                QCOMPARE(w->size(), QSize(atteso.w, atteso.h));
            }
        } else {
            QCOMPARE(w->size(), QSize(atteso.w, atteso.h));
        }
        if (atteso.tooltip != nullptr) {
            QCOMPARE(w->toolTip(), QString::fromUtf8(atteso.tooltip));
        }
        if (atteso.pixel == 0) {
            return;
        }
        // "MS Sans Serif" where it is installed, else the first installed of its stand-ins.
        QCOMPARE(w->font().family(), ScegliFaccia(QFontDatabase::families()));
        // pixelSize() is -1 for a font set in points, so this also demands that the size be given
        // in pixels, independent of the screen's resolution.
        QCOMPARE(w->font().pixelSize(), atteso.pixel);
        QCOMPARE(w->font().bold(), atteso.grassetto);
        QVERIFY(!w->font().italic() && !w->font().underline());

        // A button has no label alignment or frame to compare, so its row ends with the text; the
        // colour and alignment columns of cmdChiudi are not read.
        if (auto* pulsante = qobject_cast<QPushButton*>(w)) {
            QCOMPARE(pulsante->text(), QString::fromUtf8(atteso.testo));
            return;
        }
        // Any text control that is not a button has to be a label; another type added to the table
        // with a pixel size fails here.
        auto* etichetta = qobject_cast<QLabel*>(w);
        QVERIFY(etichetta != nullptr);
        QCOMPARE(etichetta->alignment() & Qt::AlignHorizontal_Mask, atteso.allineamento);
        QCOMPARE(etichetta->alignment() & Qt::AlignVertical_Mask, Qt::AlignTop);
        QVERIFY(etichetta->wordWrap());
        QVERIFY(!etichetta->autoFillBackground());
        QCOMPARE(etichetta->frameShape(), QFrame::NoFrame);
        // QColor built from a QRgb ignores the alpha byte, so the table's values come out opaque:
        // 0x0000C0 gives red 0, green 0, blue 192. Nessuno doesn't reach this line, as the rows
        // that use it have a pixel size of 0.
        const QColor colore = atteso.colore == Predefinito
                                  ? QApplication::palette().color(QPalette::WindowText)
                                  : QColor(QRgb(unsigned(atteso.colore)));
        // The Active group is named outright so that the result doesn't depend on whether the
        // window has the focus at this moment.
        QCOMPARE(etichetta->palette().color(QPalette::Active, QPalette::WindowText), colore);
        if (atteso.testo != nullptr) {
            QCOMPARE(etichetta->text(), QString::fromUtf8(atteso.testo));
        }
    }

    // Each group of 40 is numbered from 1 and fills rows of 15, left to right and then down, so
    // the third row holds the last ten.
    void miniature() {
        const frmSorvanta& f = *tavolo_->finestra;
        for (int i = 1; i <= 40; ++i) {
            const int c = (i - 1) % 15;
            const int r = (i - 1) / 15;
            // The first element is written as std::pair to fix the type of the list; the second
            // can then be a plain pair of braces.
            for (const auto& [gruppo, y0] : {std::pair{"imgCpresa", 48}, {"imgGpresa", 232}}) {
                const QString nome = QStringLiteral("%1(%2)").arg(QLatin1String(gruppo)).arg(i);
                auto* m = f.findChild<Miniatura*>(nome);
                QVERIFY2(m != nullptr, qPrintable(nome));
                QCOMPARE(m->parentWidget()->objectName(), QStringLiteral("frameCarteUscite"));
                // Columns are 32 apart, exactly the width, so neighbours touch. Rows are 48 apart
                // but 49 high, so each row overlaps the one above by one pixel.
                QCOMPARE(QRect(NelCliente(*m), m->size()), QRect(16 + 32 * c, y0 + 48 * r, 32, 49));
            }
        }
        // The last member of a full grid.
        QCOMPARE(NelCliente(*Widget(f, "imgCpresa(40)")), QPoint(304, 144));
        // Literal places, to hold the formula above to account: for 40 the column is 39 % 15 = 9
        // and the row 39 / 15 = 2, so x is 16 + 32 * 9 = 304 and y is 232 + 48 * 2 = 328.
        QCOMPARE(NelCliente(*Widget(f, "imgGpresa(40)")), QPoint(304, 328));
        // The client area lies inside the view's one-pixel border.
        QCOMPARE(Widget(f, "frameCarteUscite")->contentsRect(), QRect(1, 1, 519, 415));
    }

    void finestra() {
        frmSorvanta& f = *tavolo_->finestra;
        QVERIFY(f.windowTitle().startsWith(QStringLiteral("Sorvanta - ")));
        // Something has to follow the dash, but what it says is left open.
        QVERIFY(f.windowTitle().size() > QStringLiteral("Sorvanta - ").size());
        QVERIFY(!f.windowIcon().isNull());
        // An icon made from a file that can't be loaded may still not be null; asking for a pixmap
        // shows that there is an image behind it.
        QVERIFY(!f.windowIcon().pixmap(32, 32).isNull());

        QWidget* tavolo = f.centralWidget();
        QCOMPARE(tavolo->size(), QSize(529, 474));
        // The client area lies right under the menu bar.
        QCOMPARE(tavolo->y(), f.menuBar()->geometry().bottom() + 1);
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QCOMPARE(f.size().width(), 529);

        const QColor azzurro(0xC0, 0xFF, 0xFF);
        for (const char* nome : {"tavolo", "frameC", "frameG"}) {
            QWidget* w = Widget(f, QLatin1String(nome));
            // Without this flag a child widget doesn't paint its palette's Window colour, so the
            // colour alone would prove little.
            QVERIFY(w->autoFillBackground());
            QCOMPARE(w->palette().color(QPalette::Window), azzurro);
        }
        auto* vista = f.findChild<QFrame*>("frameCarteUscite");
        QVERIFY(vista->autoFillBackground());
        QCOMPARE(vista->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::Base));
        // A plain box frame is drawn in the WindowText colour, so this is the colour of the view's
        // border.
        QCOMPARE(vista->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::Text));
        QCOMPARE(vista->frameShape(), QFrame::Box);
        QCOMPARE(vista->frameShadow(), QFrame::Plain);
        QCOMPARE(vista->lineWidth(), 1);
    }

    // The panels lie above the middle of the table, and the stock above the trump card.
    void sovrapposizioni() {
        // Qt keeps sibling widgets in stacking order in children(): a later one is painted over an
        // earlier one, and raise() moves a widget to the end. A higher index therefore means
        // nearer to the viewer.
        const QObjectList figli = tavolo_->finestra->centralWidget()->children();
        auto posizione = [&](const char* nome) {
            for (int i = 0; i < figli.size(); ++i) {
                if (figli[i]->objectName() == QLatin1String(nome)) {
                    return i;
                }
            }
            // A missing name ranks below all others. A missing panel thus fails the comparison by
            // itself, whereas a missing control of the middle would pass it, which is why its
            // index is also checked to be at least 0.
            return -1;
        };
        for (const char* pannello : {"frameC", "frameG", "frameCarteUscite"}) {
            for (const char* centro : {"img_Com", "img_Gio", "img_Sorvanta", "img_Carte", "lblRis",
                                       "lblRisTot", "lblMazzo", "lblMazGioca"}) {
                QVERIFY2(posizione(pannello) > posizione(centro), centro);
                QVERIFY(posizione(centro) >= 0);
            }
        }
        QVERIFY(posizione("img_Carte") > posizione("img_Sorvanta"));
        // The labels of the middle lie above every card place they reach into.
        const QWidget* tavolo = tavolo_->finestra->centralWidget();
        // Counted so that the test can't pass merely because nothing overlaps any more after a
        // change of places.
        int sovrapposte = 0;
        for (const char* etichetta : {"lblRis", "lblMazzo", "lblMazGioca"}) {
            const QRect riquadro = Widget(*tavolo_->finestra, QLatin1String(etichetta))->geometry();
            for (const char* carta : {"img_Com", "img_Gio", "img_Sorvanta", "img_Carte"}) {
                const QWidget* posto = Widget(*tavolo_->finestra, QLatin1String(carta));
                // The empty size is used, not the current one, so that the result doesn't vary
                // with the picture shown.
                if (QRect(posto->pos(), QSize(59, 89)).intersects(riquadro)) {
                    ++sovrapposte;
                    QVERIFY2(posizione(etichetta) > posizione(carta), etichetta);
                }
            }
            // Indices in the stacking order compare only between siblings, so the labels must be
            // direct children of the table like the card places.
            QCOMPARE(Widget(*tavolo_->finestra, QLatin1String(etichetta))->parentWidget(), tavolo);
        }
        // The four: lblRis meets img_Sorvanta from x 320; lblMazzo covers rows 176 to 192 and so
        // shares row 192 with both img_Sorvanta and img_Carte; lblMazGioca starts at x 424, inside
        // img_Carte, which ends at 426.
        QCOMPARE(sovrapposte, 4); // lblRis on the trump card; the other two on the stock
    }

    void centrata() {
        frmSorvanta finestra(CasualeDaSeme(1));
        finestra.MostraCentrata();
        // The outer frame comes from the window manager, so frameGeometry() is read only after the
        // window has been exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&finestra, AttesaFinestra));
        const QRect schermo = finestra.screen()->availableGeometry();
        // Both centres are rounded to whole pixels, so a small difference is tolerated below: the
        // horizontal and vertical distances may add up to 2.
        const QPoint scarto = finestra.frameGeometry().center() - schermo.center();
        QVERIFY2(scarto.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(scarto.x()).arg(scarto.y())));
    }

    // The outer size counts the title bar and the border; a window larger than the screen keeps
    // its top-left corner, and so its menu bar, on the screen.
    void posizione_centrata_data() {
        QTest::addColumn<QRect>("disponibile");
        QTest::addColumn<QSize>("esterna");
        QTest::addColumn<QPoint>("attesa");
        // Half the free space on each side, rounded down: (800 - 535) / 2 = 132 and (600 - 523) /
        // 2 = 38.
        QTest::newRow("800x600") << QRect(0, 0, 800, 600) << QSize(535, 523) << QPoint(132, 38);
        QTest::newRow("a panel above")
            << QRect(0, 32, 1024, 736) << QSize(535, 523) << QPoint(244, 138);
        // The origin of the area is added to the half: 1024 + (1280 - 535) / 2 = 1396. Forgetting
        // it would put the window on the first screen.
        QTest::newRow("second screen")
            << QRect(1024, 0, 1280, 1024) << QSize(535, 523) << QPoint(1396, 250);
        // The axes are limited separately. The width fits and is centred at 52, while the height
        // lacks 43 pixels, so y stays at the top instead of going negative.
        QTest::newRow("640x480") << QRect(0, 0, 640, 480) << QSize(535, 523) << QPoint(52, 0);
        QTest::newRow("three times on 1024x768")
            << QRect(0, 0, 341, 256) << QSize(535, 523) << QPoint(0, 0);
        // Limited to the area's own corner, not to 0: x is 48, clear of the panel.
        QTest::newRow("too large, panel left")
            << QRect(48, 0, 976, 480) << QSize(1587, 1479) << QPoint(48, 0);
        QTest::newRow("exactly the area")
            << QRect(0, 0, 535, 523) << QSize(535, 523) << QPoint(0, 0);
    }

    void posizione_centrata() {
        QFETCH(QRect, disponibile);
        QFETCH(QSize, esterna);
        QFETCH(QPoint, attesa);
        // Only rectangles and sizes go in, so screens of any layout can be tried without having
        // them.
        QCOMPARE(PosizioneCentrata(disponibile, esterna), attesa);
    }

    // The frame counts once the window manager has put it around the window: a measure taken
    // before, with sides as negative as the window is large, is no frame.
    void cornice_misurata_data() {
        QTest::addColumn<QMargins>("cornice");
        QTest::addColumn<bool>("misurata");
        // Margins of all zeros count as not measured yet, since a window has them before it gets a
        // frame.
        QTest::newRow("not yet framed") << QMargins() << false;
        QTest::newRow("openbox's frame") << QMargins(1, 18, 1, 1) << true;
        // Zero sides are accepted as long as one side is positive and none is negative.
        QTest::newRow("a title bar alone") << QMargins(0, 24, 0, 0) << true;
        QTest::newRow("measured while framing") << QMargins(0, 0, -528, -495) << false;
        // A single negative side is enough to reject the measure, however plausible the other
        // three are.
        QTest::newRow("one side negative") << QMargins(-1, 18, 1, 1) << false;
    }

    void cornice_misurata() {
        QFETCH(QMargins, cornice);
        QFETCH(bool, misurata);
        QCOMPARE(CorniceMisurata(cornice), misurata);
    }

    void menu() {
        struct Voce {
            const char* nome;
            const char* testo;
            const char* scorciatoia;
            bool spuntabile;
            bool spuntata;
        };
        struct Menu {
            const char* nome;
            const char* titolo;
            std::vector<Voce> voci;
        };
        // The expected state is that of a new window: one option of each pair is ticked, covered
        // cards and automatic reply.
        const Menu attesi[] = {
            {"mnuFile",
             "File",
             {{"nmuFilePartita", "Nuova PARTITA", "F2", false, false},
              {"mnuFileEsci", "Esci", "", false, false}}},
            {"mnuOpzioni",
             "Opzioni",
             {{"mnuOpzioniCoperte", "A carte coperte (normale)", "", true, true},
              {"mnuOpzioniScoperte", "A carte scoperte", "", true, false},
              {"mnuOpzioniAutomatica", "Risposta computer AUTOMATICA", "", true, true},
              {"mnuOpzioniManuale", "Risposta computer \"manuale\"", "", true, false}}},
            {"mnuHelp", "?", {{"mnuHelpInfo", "Informazioni sulla Sorvanta", "", false, false}}},
        };
        const QList<QAction*> barra = tavolo_->finestra->menuBar()->actions();
        // Compared before the loop because the same index runs through both lists; a failed
        // comparison leaves the function, so attesi is not read past its end.
        QCOMPARE(barra.size(), qsizetype(std::size(attesi)));
        for (qsizetype m = 0; m < barra.size(); ++m) {
            QMenu* menu = barra[m]->menu();
            QVERIFY(menu != nullptr);
            QCOMPARE(menu->objectName(), QLatin1String(attesi[m].nome));
            QCOMPARE(menu->title(), QString::fromUtf8(attesi[m].titolo));
            const QList<QAction*> voci = menu->actions();
            QCOMPARE(voci.size(), qsizetype(attesi[m].voci.size()));
            for (qsizetype v = 0; v < voci.size(); ++v) {
                const Voce& atteso = attesi[m].voci[size_t(v)];
                QAction* a = voci[v];
                QCOMPARE(a->objectName(), QLatin1String(atteso.nome));
                QVERIFY(!a->isSeparator());
                QCOMPARE(a->text(), QString::fromUtf8(atteso.testo));
                // An empty string gives an empty key sequence, so "" in the table demands that the
                // entry has no shortcut.
                QCOMPARE(a->shortcut(), QKeySequence(QString::fromLatin1(atteso.scorciatoia)));
                QCOMPARE(a->isCheckable(), atteso.spuntabile);
                QCOMPARE(a->isChecked(), atteso.spuntata);
                QVERIFY(a->isEnabled());
                // No access keys anywhere.
                QVERIFY(QKeySequence::mnemonic(a->text()).isEmpty());
            }
            QVERIFY(QKeySequence::mnemonic(menu->title()).isEmpty());
        }
    }

    // The table's face resolves to one of the faces registered for it, close in metrics.
    void caratteri() {
        const QStringList vicine = {"MS Sans Serif",   "Microsoft Sans Serif",
                                    "Liberation Sans", "Arimo",
                                    "Arial",           "Nimbus Sans"};
        for (const char* nome : {"lblCom", "lblMazzo", "lblComGioca", "lblRisTotX"}) {
            // QFontInfo tells which font is really used after matching, while the family()
            // compared in controlli() is the one asked for. The four labels cover 11 pixels in
            // regular and bold, and 18 and 24 in bold.
            const QFontInfo info(Widget(*tavolo_->finestra, QLatin1String(nome))->font());
            QVERIFY2(vicine.contains(info.family()), qPrintable(info.family()));
        }
    }

    // Every text that a label can hold fits its box, wrapped at word boundaries.
    void testi_nei_riquadri_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("testo");
        const std::pair<const char*, const char*> casi[] = {
            {"lblComGioca", "Cliccare su \"computer\" per giocare --->"},
            {"lblGioGioca", "Cliccare sulla carta da giocare --->"},
            {"lblMazGioca", "Cliccare per continuare <----------------"},
            {"lblRis", "la 'mano' è del GIOCATORE"},
            {"lblRis", "la 'mano' è del COMPUTER"},
            {"lblRisTot", "Vince la partita il GIOCATORE per 120 a 0"},
            {"lblRisTot", "Vince la partita il COMPUTER per 100 a 20"},
            {"lblRisTot", "La partita termina in PAREGGIO per 60 a 60"},
            {"lblRisTotX", "Vince la partita il GIOCATORE per 120 a 0"},
            {"lblRisTotX", "La partita termina in PAREGGIO per 60 a 60"},
            {"lblComCA", "40 carte"},
            {"lblComPU", "120 punti"},
            {"lblGioCA", "40 carte"},
            {"lblGioPU", "120 punti"},
            {"lblMazzo", " 34 carte "},
            {"lblCom", "computer"},
            {"lblGio", "giocatore"},
            {"Label1", "computer"},
            {"Label2", "giocatore"},
        };
        // Names are plain ASCII, but the texts contain an accented letter and must be read as
        // UTF-8. The tag joins name and text because the same label appears in several rows.
        for (const auto& [nome, testo] : casi) {
            QTest::addRow("%s %s", nome, testo)
                << QString::fromLatin1(nome) << QString::fromUtf8(testo);
        }
    }

    void testi_nei_riquadri() {
        QFETCH(QString, nome);
        QFETCH(QString, testo);
        auto* etichetta = qobject_cast<QLabel*>(Widget(*tavolo_->finestra, nome));
        QVERIFY(etichetta != nullptr);
        const QRect riquadro(QPoint(0, 0), etichetta->size());
        // Measured with the label's own font, alignment and wrapping, without setting the text on
        // the shared window. The result may grow past the rectangle passed in, which is how too
        // many lines, or a single word wider than the box, are noticed.
        const QRect occupato = etichetta->fontMetrics().boundingRect(
            riquadro, int(etichetta->alignment()) | Qt::TextWordWrap, testo);
        QVERIFY2(riquadro.contains(occupato), qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                                             .arg(occupato.width())
                                                             .arg(occupato.height())
                                                             .arg(riquadro.width())
                                                             .arg(riquadro.height())));
    }

    // The texts of the middle of the table against the card places their labels reach into:
    // where a text runs into a card its letters are ringed.
    void testi_sulle_carte_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("sulla_carta");
        const std::tuple<const char*, const char*, bool> casi[] = {
            {"lblRis", "la 'mano' è del GIOCATORE", true},
            {"lblRis", "la 'mano' è del COMPUTER", true},
            {"lblMazzo", " 34 carte ", false},
            {"lblMazzo", " 2 carte ", false},
            {"lblMazGioca", "Cliccare per continuare <----------------", false},
        };
        // The last column is the outcome expected of both the geometry and the label's ringing.
        for (const auto& [nome, testo, sulla_carta] : casi) {
            QTest::addRow("%s %s", nome, testo)
                << QString::fromLatin1(nome) << QString::fromUtf8(testo) << sulla_carta;
        }
    }

    void testi_sulle_carte() {
        QFETCH(QString, nome);
        QFETCH(QString, testo);
        QFETCH(bool, sulla_carta);
        auto* etichetta = qobject_cast<EtichettaTavolo*>(Widget(*tavolo_->finestra, nome));
        QVERIFY(etichetta != nullptr);
        // The measured text starts in the label's own coordinates; moving it by pos() brings it
        // into those of the table, where the card places are given. The text's rectangle is used
        // and not the label's, because a box may reach into a card that its letters don't touch,
        // as with lblMazzo.
        const QRect testo_sul_tavolo =
            etichetta->fontMetrics()
                .boundingRect(QRect(QPoint(0, 0), etichetta->size()),
                              int(etichetta->alignment()) | Qt::TextWordWrap, testo)
                .translated(etichetta->pos());
        bool tocca = false;
        for (const char* carta : {"img_Sorvanta", "img_Carte"}) {
            const QWidget* posto = Widget(*tavolo_->finestra, QLatin1String(carta));
            tocca = tocca || QRect(posto->pos(), QSize(59, 89)).intersects(testo_sul_tavolo);
        }
        // First the expectation is checked against the measured geometry, then the label's own
        // setting against the expectation. The text is not set on the label, so Contornata() is
        // read as the window left it.
        QCOMPARE(tocca, sulla_carta);
        QCOMPARE(etichetta->Contornata(), sulla_carta);
    }

    void pulsante_chiudi() {
        auto* pulsante = tavolo_->finestra->findChild<QPushButton*>("cmdChiudi");
        // Leaves room for the button's edges: at a width of 49 the text has to be narrower than 45
        // pixels.
        QVERIFY(pulsante->fontMetrics().horizontalAdvance(pulsante->text()) <
                pulsante->width() - 4);
    }

  private:
    // Filled in initTestCase() and released with the test object, which QTEST_MAIN destroys before
    // the QApplication, as widgets require.
    std::unique_ptr<Tavolo> tavolo_;
};

// Supplies main() with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is declared in a .cpp file.
QTEST_MAIN(TestGeometriaTavolo)
#include "test_geometria_tavolo.moc"
