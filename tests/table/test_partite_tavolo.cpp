// Whole games played with the mouse: after every click and menu command the window's game
// matches a headless twin given the same events, every widget shows what the record says, and
// the controls that take a click are exactly those the game expects to be clickable.
#include "supporto_tavolo.h"

#include <QMessageBox>
#include <QTest>

#include <algorithm>
#include <random>

using namespace sorvanta;
using namespace sorvanta::prova;

namespace {

// One menu command in two forms: the menu and item names that Menu clicks in the window, and the
// function that does the same to the twin. The two must stand for the same command, or Concordano
// reports differences.
struct Voce {
    const char* menu;
    const char* nome;
    void (*evento)(Gioco&);
};

// GiocaFinoAllaFine picks from this table by remainder, so adding or reordering entries changes
// the game that a seed plays.
const Voce Opzioni[] = {
    {"mnuOpzioni", "mnuOpzioniScoperte", MenuScoperte},
    {"mnuOpzioni", "mnuOpzioniCoperte", MenuCoperte},
    {"mnuOpzioni", "mnuOpzioniManuale", MenuManuale},
    {"mnuOpzioni", "mnuOpzioniAutomatica", MenuAutomatica},
};

// Orders by type, then by index, so that CliccabiliGiusti can compare two lists whatever order
// they come in. Sorting keeps duplicates: a control listed twice on one side only still fails.
bool PrimaDi(const Evento& a, const Evento& b) {
    return std::pair(a.Tipo, a.Indice) < std::pair(b.Tipo, b.Indice);
}

QString Elenco(std::vector<Evento> eventi) {
    QStringList nomi;
    for (const Evento& e : eventi) {
        nomi << NomeControllo(e);
    }
    return nomi.join(QStringLiteral(", "));
}

} // namespace

class TestPartiteTavolo : public QObject {
    Q_OBJECT

    std::unique_ptr<Tavolo> t_;
    // Events given so far to both window and twin, shown in failure messages. Never reset, it runs
    // on across data rows and test functions.
    int passi_ = 0;

    // Checks the window's game against the twin first, then the widgets against the window's own
    // record, so a failure tells a wrong game from a wrong display. QVERIFY2 returns from this
    // helper only, so a caller's loop has to ask currentTestFailed before going on.
    void Concordano(const QString& dopo) {
        const QStringList gioco = DifferenzeGioco(t_->gemello, t_->finestra->gioco());
        QVERIFY2(gioco.isEmpty(),
                 qPrintable(QStringLiteral("after %1 (event %2): ").arg(dopo).arg(passi_) +
                            gioco.join(QStringLiteral("; "))));
        const QStringList widget = Differenze(*t_->finestra, t_->finestra->gioco().controlli);
        QVERIFY2(widget.isEmpty(),
                 qPrintable(QStringLiteral("after %1 (event %2): ").arg(dopo).arg(passi_) +
                            widget.join(QStringLiteral("; "))));
    }

    // The clickable widgets, found by hit testing, are the clicks the game allows.
    void CliccabiliGiusti() {
        std::vector<Evento> widget = ClickDaiWidget(*t_->finestra);
        std::vector<Evento> gioco = ClickPossibili(t_->finestra->gioco().controlli);
        std::sort(widget.begin(), widget.end(), PrimaDi);
        std::sort(gioco.begin(), gioco.end(), PrimaDi);
        QVERIFY2(widget == gioco, qPrintable(QStringLiteral("widgets take [%1], game allows [%2]")
                                                 .arg(Elenco(widget), Elenco(gioco))));
    }

    void Clicca(const Evento& e) {
        ClickSu(*t_->finestra, NomeControllo(e));
        Esegui(t_->gemello, e);
        ++passi_;
        Concordano(NomeControllo(e));
    }

    void Menu(const Voce& voce) {
        QVERIFY(ClickMenu(*t_->finestra, QLatin1String(voce.menu), QLatin1String(voce.nome)));
        voce.evento(t_->gemello);
        ++passi_;
        Concordano(QLatin1String(voce.nome));
    }

    bool Finita() const {
        const Gioco& g = t_->finestra->gioco();
        return g.partita.CarteDaGiocare == 0 && !g.controlli.img_Carte.Visible;
    }

    // Random clicks among those that the table takes, now and then an option, until the end.
    void GiocaFinoAllaFine(std::mt19937& caso) {
        for (int passo = 0; !Finita(); ++passo) {
            // At most 400 steps, options included, so a game that stalls fails instead of looping
            // forever.
            QVERIFY2(passo < 400, "the game does not end");
            CliccabiliGiusti();
            if (QTest::currentTestFailed()) {
                return;
            }
            // About one step in 16 is an option, chosen by a second draw: a draw of 32 gives 32 %
            // 16 = 0, and a next draw of 7 gives 7 % 4 = 3, mnuOpzioniAutomatica. The standard
            // fixes the sequence of mt19937, so a seed repeats its draws.
            if (caso() % 16 == 0) {
                Menu(Opzioni[caso() % std::size(Opzioni)]);
            } else {
                const std::vector<Evento> possibili = ClickDaiWidget(*t_->finestra);
                // Also keeps the remainder below from dividing by zero.
                QVERIFY(!possibili.empty());
                Clicca(possibili[caso() % possibili.size()]);
            }
            if (QTest::currentTestFailed()) {
                return;
            }
        }
    }

  private slots:
    void partite_intere_data() {
        QTest::addColumn<int>("seme");
        for (int seme : {1, 2, 3, 4}) {
            QTest::addRow("seed %d", seme) << seme;
        }
    }

    void partite_intere() {
        QFETCH(int, seme);
        t_ = std::make_unique<Tavolo>(std::uint64_t(seme));
        t_->finestra->ApriInformazioni = [](QMessageBox&) {};
        QVERIFY(MostraEAttendi(*t_->finestra));
        std::mt19937 caso{unsigned(seme)};
        Concordano(QStringLiteral("the first deal"));

        // The second game starts in the same window, from what the first left behind, with caso
        // further on in its sequence. The F2 after it is checked too, but that deal is not played.
        for (int partita = 0; partita < 2; ++partita) {
            GiocaFinoAllaFine(caso);
            if (QTest::currentTestFailed()) {
                return;
            }
            // The end: the view is open with the result, and only the piles and CHIUDI react.
            const Controlli& c = t_->finestra->gioco().controlli;
            QVERIFY(c.frameCarteUscite.Visible && c.lblRisTotX.Visible && c.lblRisTot.Visible);
            QCOMPARE(t_->finestra->gioco().partita.NumPreseCom +
                         t_->finestra->gioco().partita.NumPreseGio,
                     40);
            Clicca({TipoEvento::CmdChiudi});
            CliccabiliGiusti();
            for (const Evento& e : ClickDaiWidget(*t_->finestra)) {
                QVERIFY(e.Indice == 0 &&
                        (e.Tipo == TipoEvento::ImgGio || e.Tipo == TipoEvento::ImgCom));
            }
            // A key goes through neither Clicca nor Menu, so the twin, the count and the
            // comparison are handled here by hand.
            QTest::keyClick(t_->finestra->windowHandle(), Qt::Key_F2);
            MenuNuovaPartita(t_->gemello);
            ++passi_;
            Concordano(QStringLiteral("F2"));
        }
    }

    // A game abandoned mid-trick from the menu, with the view open.
    void nuova_partita_a_meta() {
        t_ = std::make_unique<Tavolo>(11);
        QVERIFY(MostraEAttendi(*t_->finestra));
        std::mt19937 caso(11);
        for (int i = 0; i < 25; ++i) {
            const std::vector<Evento> possibili = ClickDaiWidget(*t_->finestra);
            QVERIFY(!possibili.empty());
            Clicca(possibili[caso() % possibili.size()]);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        // Only the first match is clicked, since the list was made before the click and may no
        // longer hold after it.
        for (const Evento& e : ClickDaiWidget(*t_->finestra)) {
            if (e.Indice == 0 && e.Tipo != TipoEvento::LblCom && e.Tipo != TipoEvento::ImgCarte) {
                Clicca(e);
                break;
            }
        }
        Menu({"mnuFile", "nmuFilePartita", MenuNuovaPartita});
        // Agreement with the twin cannot show an error that both share, so the closed view is
        // checked on its own.
        QVERIFY(!t_->finestra->gioco().controlli.frameCarteUscite.Visible);
        CliccabiliGiusti();
    }
};

QTEST_MAIN(TestPartiteTavolo)
#include "test_partite_tavolo.moc"
