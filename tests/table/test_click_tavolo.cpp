// Clicks delivered through the window's own hit testing reach exactly the game event of the
// control under the mouse, and nothing else; a click on a hidden, disabled or covered control,
// or beside a card's picture, changes nothing.
#include "supporto_tavolo.h"

#include <QAction>
#include <QMessageBox>
#include <QTest>

#include <functional>

using namespace sorvanta;
using namespace sorvanta::prova;

namespace {

// The first seed whose first deal satisfies the condition.
std::uint64_t SemeCon(const std::function<bool(const Gioco&)>& condizione) {
    for (std::uint64_t seme = 1;; ++seme) {
        Gioco gioco;
        gioco.casuale = CasualeDaSeme(seme);
        Avvio(gioco);
        if (condizione(gioco)) {
            return seme;
        }
    }
}

bool PrimoGiocatore(const Gioco& g) {
    return g.partita.Mano == "G";
}
bool PrimoComputer(const Gioco& g) {
    return g.partita.Mano == "C";
}

} // namespace

class TestClickTavolo : public QObject {
    Q_OBJECT

    std::unique_ptr<Tavolo> t_;

    void Apri(bool (*condizione)(const Gioco&)) {
        t_ = std::make_unique<Tavolo>(SemeCon(condizione));
        t_->finestra->ApriInformazioni = [](QMessageBox&) {};
        QVERIFY(MostraEAttendi(*t_->finestra));
    }

    // The window's game and its twin agree, and the widgets show the window's record.
    void Concordano(const char* dove) {
        const QStringList gioco = DifferenzeGioco(t_->gemello, t_->finestra->gioco());
        QVERIFY2(gioco.isEmpty(), qPrintable(QLatin1String(dove) + QStringLiteral(": ") +
                                             gioco.join(QStringLiteral("; "))));
        const QStringList widget = Differenze(*t_->finestra, t_->finestra->gioco().controlli);
        QVERIFY2(widget.isEmpty(), qPrintable(QLatin1String(dove) + QStringLiteral(": ") +
                                              widget.join(QStringLiteral("; "))));
    }

    // A click on the control, and the same event given to the twin.
    void Click(const QString& nome, const std::function<void(Gioco&)>& evento) {
        ClickSu(*t_->finestra, nome);
        evento(t_->gemello);
        Concordano(qPrintable(nome));
    }

    // A click that must change nothing.
    void ClickVano(const QString& nome, std::optional<QPoint> punto = {}) {
        ClickSu(*t_->finestra, nome, punto);
        Concordano(qPrintable(QStringLiteral("no-op on ") + nome));
    }

  private slots:
    void giocata_del_giocatore_data() {
        QTest::addColumn<int>("posto");
        QTest::newRow("imgGio(1)") << 1;
        QTest::newRow("imgGio(2)") << 2;
        QTest::newRow("imgGio(3)") << 3;
    }

    void giocata_del_giocatore() {
        QFETCH(int, posto);
        Apri(PrimoGiocatore);
        const auto i = std::int16_t(posto);
        Click(QStringLiteral("imgGio(%1)").arg(i), [i](Gioco& g) { ClickImgGio(g, i); });
        QCOMPARE(t_->finestra->gioco().partita.NumGiocate, 1);
        QCOMPARE(t_->finestra->gioco().partita.CarteGio[i][1], 0);
    }

    // In manual mode the card clicked is the card played, so each member must route its index.
    void carta_del_computer_a_mano_data() {
        QTest::addColumn<int>("posto");
        QTest::newRow("imgCom(1)") << 1;
        QTest::newRow("imgCom(2)") << 2;
        QTest::newRow("imgCom(3)") << 3;
    }

    void carta_del_computer_a_mano() {
        QFETCH(int, posto);
        Apri(PrimoComputer);
        QVERIFY(ClickMenu(*t_->finestra, "mnuOpzioni", "mnuOpzioniManuale"));
        MenuManuale(t_->gemello);
        Concordano("manual reply");
        const auto i = std::int16_t(posto);
        Click(QStringLiteral("imgCom(%1)").arg(i), [i](Gioco& g) { ClickImgCom(g, i); });
        QCOMPARE(t_->finestra->gioco().partita.CarteCom[i][1], 0);
    }

    void carta_del_computer_automatica() {
        Apri(PrimoComputer);
        Click(QStringLiteral("imgCom(3)"), [](Gioco& g) { ClickImgCom(g, 3); });
        QCOMPARE(t_->finestra->gioco().partita.NumGiocate, 1);
    }

    void etichetta_computer() {
        Apri(PrimoComputer);
        Click(QStringLiteral("lblCom"), ClickLblCom);
        QCOMPARE(t_->finestra->gioco().partita.NumGiocate, 1);
    }

    // A whole trick and its collection, then the piles and the close button.
    void mazzo_mucchi_e_chiudi() {
        Apri(PrimoGiocatore);
        ClickVano(QStringLiteral("img_Carte")); // nothing to collect yet
        Click(QStringLiteral("imgGio(1)"), [](Gioco& g) { ClickImgGio(g, 1); });
        Click(QStringLiteral("lblCom"), ClickLblCom);
        QVERIFY(t_->finestra->gioco().controlli.img_Carte.Enabled);
        // Where the trump card and the stock overlap, the stock takes the click.
        const QPoint sovrapposto(372 - 368, 40);
        ClickSu(*t_->finestra, QStringLiteral("img_Carte"), sovrapposto);
        ClickImgCarte(t_->gemello);
        Concordano("stock at the overlap");
        QCOMPARE(t_->finestra->gioco().partita.CarteMazzo, 32);

        const bool computer = t_->finestra->gioco().partita.Mano == "C";
        const QString mucchio =
            computer ? QStringLiteral("imgCom(0)") : QStringLiteral("imgGio(0)");
        const QString altro = computer ? QStringLiteral("imgGio(0)") : QStringLiteral("imgCom(0)");
        ClickVano(altro); // the loser has no pile yet
        // The view builds its controls when it first opens, and they mirror the record at once.
        QVERIFY(Widget(*t_->finestra, QStringLiteral("cmdChiudi")) == nullptr);
        Click(mucchio, [computer](Gioco& g) { computer ? ClickImgCom(g, 0) : ClickImgGio(g, 0); });
        QVERIFY(t_->finestra->gioco().controlli.frameCarteUscite.Visible);
        for (const char* nome : {"imgCpresa(1)", "imgGpresa(40)", "lblRisTotX", "cmdChiudi"}) {
            QVERIFY2(Widget(*t_->finestra, QLatin1String(nome)) != nullptr, nome);
        }
        QCOMPARE(Differenze(*t_->finestra, t_->finestra->gioco().controlli), QStringList());
        Click(QStringLiteral("cmdChiudi"), ClickCmdChiudi);
        QVERIFY(!t_->finestra->gioco().controlli.frameCarteUscite.Visible);
    }

    void controlli_spenti_o_nascosti() {
        Apri(PrimoGiocatore);
        // The computer's cards and label are disabled on the player's turn.
        ClickVano(QStringLiteral("imgCom(1)"));
        ClickVano(QStringLiteral("lblCom"));
        // The centre is empty: its places are hidden.
        ClickVano(QStringLiteral("img_Com"));
        ClickVano(QStringLiteral("img_Gio"));
        Click(QStringLiteral("imgGio(2)"), [](Gioco& g) { ClickImgGio(g, 2); });
        // The card just played left its place hidden; the player's other cards are disabled.
        ClickVano(QStringLiteral("imgGio(2)"));
        ClickVano(QStringLiteral("imgGio(1)"));
        // A card back is 56 pixels wide: the last column of the 59-pixel place is no card.
        ClickVano(QStringLiteral("imgCom(1)"), QPoint(57, 45));
        Click(QStringLiteral("imgCom(1)"), [](Gioco& g) { ClickImgCom(g, 1); });
    }

    // The taken-cards view covers the stock that waits to be clicked.
    void vista_copre_il_tavolo() {
        Apri(PrimoGiocatore);
        Click(QStringLiteral("imgGio(3)"), [](Gioco& g) { ClickImgGio(g, 3); });
        Click(QStringLiteral("lblCom"), ClickLblCom);
        Click(QStringLiteral("img_Carte"), ClickImgCarte);
        const bool computer = t_->finestra->gioco().partita.Mano == "C";
        // Play the next trick up to its collection, then open the view over it.
        if (computer) {
            Click(QStringLiteral("lblCom"), ClickLblCom);
            Click(QStringLiteral("imgGio(1)"), [](Gioco& g) { ClickImgGio(g, 1); });
        } else {
            Click(QStringLiteral("imgGio(1)"), [](Gioco& g) { ClickImgGio(g, 1); });
            Click(QStringLiteral("lblCom"), ClickLblCom);
        }
        QVERIFY(t_->finestra->gioco().controlli.img_Carte.Enabled);
        const QString mucchio =
            computer ? QStringLiteral("imgCom(0)") : QStringLiteral("imgGio(0)");
        Click(mucchio, [computer](Gioco& g) { computer ? ClickImgCom(g, 0) : ClickImgGio(g, 0); });
        ClickVano(QStringLiteral("img_Carte"));
        ClickVano(QStringLiteral("img_Sorvanta"));
        Click(QStringLiteral("cmdChiudi"), ClickCmdChiudi);
        Click(QStringLiteral("img_Carte"), ClickImgCarte);
    }

    void tasto_f2() {
        Apri(PrimoGiocatore);
        Click(QStringLiteral("imgGio(1)"), [](Gioco& g) { ClickImgGio(g, 1); });
        QTest::keyClick(t_->finestra->windowHandle(), Qt::Key_F2);
        MenuNuovaPartita(t_->gemello);
        Concordano("F2");
        QCOMPARE(t_->finestra->gioco().partita.NumGiocate, 0);
    }

    void voci_di_menu_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("voce");
        QTest::addColumn<int>("evento");
        QTest::newRow("Nuova PARTITA") << "mnuFile"
                                       << "nmuFilePartita" << 0;
        QTest::newRow("A carte scoperte") << "mnuOpzioni"
                                          << "mnuOpzioniScoperte" << 1;
        QTest::newRow("A carte coperte") << "mnuOpzioni"
                                         << "mnuOpzioniCoperte" << 2;
        QTest::newRow("manuale") << "mnuOpzioni"
                                 << "mnuOpzioniManuale" << 3;
        QTest::newRow("AUTOMATICA") << "mnuOpzioni"
                                    << "mnuOpzioniAutomatica" << 4;
    }

    // Each item on its own and then again after the opposite option, mid-trick.
    void voci_di_menu() {
        QFETCH(QString, menu);
        QFETCH(QString, voce);
        QFETCH(int, evento);
        void (*const eventi[])(Gioco&) = {MenuNuovaPartita, MenuScoperte, MenuCoperte, MenuManuale,
                                          MenuAutomatica};
        Apri(PrimoComputer);
        Click(QStringLiteral("lblCom"), ClickLblCom);
        for (const char* prima : {"", "mnuOpzioniScoperte", "mnuOpzioniManuale"}) {
            if (*prima != 0) {
                QVERIFY(ClickMenu(*t_->finestra, "mnuOpzioni", QLatin1String(prima)));
                (QLatin1String(prima) == QLatin1String("mnuOpzioniScoperte")
                     ? MenuScoperte
                     : MenuManuale)(t_->gemello);
            }
            QVERIFY(ClickMenu(*t_->finestra, menu, voce));
            eventi[evento](t_->gemello);
            Concordano(qPrintable(voce));
        }
    }

    void informazioni() {
        Apri(PrimoGiocatore);
        int aperture = 0;
        QString testo;
        t_->finestra->ApriInformazioni = [&](QMessageBox& box) {
            ++aperture;
            testo = box.text();
        };
        QVERIFY(ClickMenu(*t_->finestra, "mnuHelp", "mnuHelpInfo"));
        QCOMPARE(aperture, 1);
        QVERIFY(testo.startsWith(QStringLiteral("SORVANTA (versione ")));
        Concordano("information box");
    }

    void esci() {
        Apri(PrimoGiocatore);
        QVERIFY(ClickMenu(*t_->finestra, "mnuFile", "mnuFileEsci"));
        QTRY_VERIFY_WITH_TIMEOUT(!t_->finestra->isVisible(), AttesaFinestra);
    }
};

QTEST_MAIN(TestClickTavolo)
#include "test_click_tavolo.moc"
