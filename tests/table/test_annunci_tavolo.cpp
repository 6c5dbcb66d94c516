// What a screen reader is told away from its focus while whole games are played by mouse: the
// card each side plays, who takes the trick, who collects it with its counters, the cards each
// side draws and what is left to play, a hand turned face up or down, the taken-cards view
// opened and closed, the result at the end, and a new deal; and nothing for a step that changes
// none of these. The words are checked against the game's record, not against the window's own
// reading of its places.
// Runs where Qt's bridge to assistive technology is active: on a display with an accessibility
// bus, as CTest starts it.
#include "supporto_tavolo.h"

#include "core/carte.h"

#include <QAccessible>
#include <QAction>
#include <QMessageBox>
#include <QTest>

#include <random>

using namespace sorvanta;
using namespace sorvanta::prova;

namespace {

const char* const Valori[] = {"Asse", "Due",   "Tre",   "Quattro", "Cinque",
                              "Sei",  "Sette", "Fante", "Cavallo", "Re"};
const char* const Semi[] = {"Spadi", "Coppe", "Denari", "Bastoni"};

QString Faccia(std::int16_t figura) {
    return QStringLiteral("%1 di %2")
        .arg(QLatin1String(Valori[(figura - 1) % 10]), QLatin1String(Semi[(figura - 1) / 10]));
}

// The name of a hand's card as the game shows it: its face, or the back of a covered one.
QString Carta(std::int16_t figura) {
    return figura == FiguraDorso ? QStringLiteral("Carta del computer") : Faccia(figura);
}

// What the reader was told during one step, and whether the notification was ever left shown.
struct Detto {
    QStringList parole;
    bool lasciatoEsposto = false;
};

Detto& Registro() {
    static Detto detto;
    return detto;
}

void Registra(QAccessibleEvent* evento) {
    QObject* oggetto = evento->object();
    if (oggetto == nullptr || oggetto->objectName() != QLatin1String("annuncio")) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (evento->type() == QAccessible::Announcement) {
            Registro().parole << static_cast<QAccessibleAnnouncementEvent*>(evento)->message();
        }
#endif
        return;
    }
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(oggetto);
    if (evento->type() == QAccessible::ObjectShow) {
        Registro().parole << i->text(QAccessible::Name);
        Registro().lasciatoEsposto = true;
    } else if (evento->type() == QAccessible::ObjectHide) {
        Registro().lasciatoEsposto = false;
    }
}

} // namespace

class TestAnnunciTavolo : public QObject {
    Q_OBJECT

    std::unique_ptr<Tavolo> t_;

    frmSorvanta& F() { return *t_->finestra; }
    const Controlli& C() { return F().gioco().controlli; }

    // The cards in the hands, by place, where a reader is shown them.
    struct Mani {
        std::array<QString, 3> giocatore, computer;
    };
    Mani ManiViste() {
        Mani mani;
        for (int i = 1; i <= 3; ++i) {
            for (auto [gruppo, mano] :
                 {std::pair{"imgGio", &mani.giocatore}, std::pair{"imgCom", &mani.computer}}) {
                QAccessibleInterface* posto =
                    QAccessible::queryAccessibleInterface(Widget(F(), NomeMembro(gruppo, i)));
                if (!posto->state().invisible) {
                    (*mano)[std::size_t(i - 1)] = posto->text(QAccessible::Name);
                }
            }
        }
        return mani;
    }

    // The cards a hand place shows, where the game shows one.
    static int InMano(const std::array<Immagine, 4>& mano) {
        int carte = 0;
        for (int i = 1; i <= 3; ++i) {
            carte += mano[i].Visible && mano[i].Figura != FiguraNessuna ? 1 : 0;
        }
        return carte;
    }

    // The sentences the step must have told, from the record before and after it.
    QStringList Attese(const Evento& e, const Controlli& prima, const Mani& maniPrima,
                       std::int16_t mazzoPrima) {
        const Controlli& c = C();
        QStringList attese;
        switch (e.Tipo) {
        case TipoEvento::NuovaPartita: {
            QStringList mano;
            for (int i = 1; i <= 3; ++i) {
                mano << Faccia(c.imgGio[i].Figura);
            }
            const std::int16_t t = c.img_Sorvanta.Figura;
            attese << QStringLiteral("Nuova PARTITA. %1 di %2 - SORVANTA. giocatore: %3")
                          .arg(QLatin1String(Valori[(t - 1) % 10]),
                               QString::fromLatin1(Semi[(t - 1) / 10]).toUpper(),
                               mano.join(QStringLiteral(", ")));
            return attese;
        }
        case TipoEvento::ImgGio:
            if (e.Indice != 0) { // the pile opens the view
                attese << QStringLiteral("giocatore gioca ") + Faccia(c.img_Gio.Figura);
            }
            break;
        case TipoEvento::ImgCom:
        case TipoEvento::LblCom:
            if (e.Tipo == TipoEvento::LblCom || e.Indice != 0) {
                attese << QStringLiteral("computer gioca ") + Faccia(c.img_Com.Figura);
            }
            break;
        default:
            break;
        }
        if (c.lblRis.Visible && !prima.lblRis.Visible) {
            attese << QString::fromStdString(c.lblRis.Testo);
        }
        if (e.Tipo == TipoEvento::ImgCarte) {
            // Who collected the trick: the side whose counters beside its pile were rewritten.
            for (auto [lato, carte, punti, cartePrima, puntiPrima] :
                 {std::tuple{"computer", &c.lblComCA, &c.lblComPU, &prima.lblComCA,
                             &prima.lblComPU},
                  std::tuple{"giocatore", &c.lblGioCA, &c.lblGioPU, &prima.lblGioCA,
                             &prima.lblGioPU}}) {
                if (*carte != *cartePrima || *punti != *puntiPrima) {
                    attese << QStringLiteral("%1 raccoglie la 'mano': %2, %3")
                                  .arg(QLatin1String(lato), QString::fromStdString(carte->Testo),
                                       QString::fromStdString(punti->Testo));
                }
            }
            const Mani dopo = ManiViste();
            bool pescate = false;
            for (auto [lato, primaLato, dopoLato] :
                 {std::tuple{"computer", &maniPrima.computer, &dopo.computer},
                  std::tuple{"giocatore", &maniPrima.giocatore, &dopo.giocatore}}) {
                for (std::size_t i = 0; i < 3; ++i) {
                    if ((*primaLato)[i].isEmpty() && !(*dopoLato)[i].isEmpty()) {
                        const auto& mano =
                            QLatin1String(lato) == QLatin1String("computer") ? c.imgCom : c.imgGio;
                        attese << QLatin1String(lato) + QStringLiteral(" pesca ") +
                                      Carta(mano[int(i) + 1].Figura);
                        pescate = true;
                    }
                }
            }
            // What is left to play: the stock while it lasts, then the hands.
            if (mazzoPrima > 0) {
                attese << QStringLiteral("MAZZO - %1 carte").arg(F().gioco().partita.CarteMazzo);
            }
            const int computer = InMano(c.imgCom);
            const int giocatore = InMano(c.imgGio);
            if (!pescate && computer + giocatore > 0) {
                auto carte = [](int n) {
                    return n == 1 ? QStringLiteral("1 carta") : QStringLiteral("%1 carte").arg(n);
                };
                attese << QStringLiteral("in mano: computer %1, giocatore %2")
                              .arg(carte(computer), carte(giocatore));
            }
        }
        // A hand turned face up or down by the options is told whole, the view open or not.
        bool girata = false;
        QStringList mano;
        for (int i = 1; i <= 3; ++i) {
            const Immagine& ora = c.imgCom[i];
            const Immagine& allora = prima.imgCom[i];
            if (ora.Visible && ora.Figura != FiguraNessuna) {
                mano << Carta(ora.Figura);
                girata = girata || (allora.Visible && allora.Figura != FiguraNessuna &&
                                    allora.Figura != ora.Figura);
            }
        }
        if (girata) {
            attese << QStringLiteral("computer: ") + mano.join(QStringLiteral(", "));
        }
        if (c.lblRisTot.Visible && !prima.lblRisTot.Visible) {
            attese << QString::fromStdString(c.lblRisTot.Testo);
        }
        if (c.frameCarteUscite.Visible != prima.frameCarteUscite.Visible) {
            attese << (c.frameCarteUscite.Visible
                           ? QStringLiteral("Carte acquisite dal COMPUTER e dal GIOCATORE")
                           : QStringLiteral("CHIUDI"));
        }
        return attese;
    }

    void Fai(const Evento& e, const std::function<void()>& passo) {
        const Controlli prima = C();
        const Mani maniPrima = ManiViste();
        const std::int16_t mazzoPrima = F().gioco().partita.CarteMazzo;
        Registro() = {};
        passo();
        Esegui(t_->gemello, e);
        const QString dove = NomeControllo(e);
        const QStringList attese = Attese(e, prima, maniPrima, mazzoPrima);
        QVERIFY2(!Registro().lasciatoEsposto, qPrintable(dove));
        if (attese.isEmpty()) {
            QVERIFY2(Registro().parole.isEmpty(),
                     qPrintable(dove + QStringLiteral(": ") + Registro().parole.join(u'|')));
            return;
        }
        // One piece of news per step, its sentences in the order they happened.
        QVERIFY2(Registro().parole.size() == 1,
                 qPrintable(dove + QStringLiteral(": told ") + Registro().parole.join(u'|') +
                            QStringLiteral(" for ") + attese.join(u'|')));
        QCOMPARE(Registro().parole.front(), attese.join(QStringLiteral(". ")));
    }

    bool Finita() { return F().gioco().partita.CarteDaGiocare == 0 && !C().img_Carte.Visible; }

    void Gioca(std::mt19937& caso) {
        while (!Finita() && !QTest::currentTestFailed()) {
            if (caso() % 10 == 0) {
                // An option now and then: the computer's hand turned face up or down, told as
                // a hand, the reply by hand or not, which tells no news.
                static const std::pair<const char*, TipoEvento> opzioni[] = {
                    {"mnuOpzioniScoperte", TipoEvento::Scoperte},
                    {"mnuOpzioniCoperte", TipoEvento::Coperte},
                    {"mnuOpzioniManuale", TipoEvento::Manuale},
                    {"mnuOpzioniAutomatica", TipoEvento::Automatica}};
                const auto& opzione = opzioni[caso() % std::size(opzioni)];
                const char* voce = opzione.first;
                Fai({opzione.second},
                    [&] { F().findChild<QAction*>(QLatin1String(voce))->trigger(); });
                continue;
            }
            const std::vector<Evento> possibili = ClickDaiWidget(F());
            QVERIFY(!possibili.empty());
            const Evento e = possibili[caso() % possibili.size()];
            Fai(e, [&] { ClickSu(F(), NomeControllo(e)); });
        }
    }

  private slots:
    void initTestCase() {
        QVERIFY2(QTest::qWaitFor([] { return QAccessible::isActive(); }, AttesaFinestra),
                 "Qt's accessibility is not active: no accessibility bus on this display");
        QAccessible::installUpdateHandler(Registra);
    }

    void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }

    void partite_intere_data() {
        QTest::addColumn<int>("seme");
        for (int seme : {2, 6, 11}) {
            QTest::addRow("seed %d", seme) << seme;
        }
    }

    // A game to its end, with the views opened and closed on the way, then F2 and another.
    void partite_intere() {
        QFETCH(int, seme);
        t_ = std::make_unique<Tavolo>(std::uint64_t(seme));
        F().ApriInformazioni = [](QMessageBox&) {};
        QVERIFY(MostraEAttendi(F()));
        std::mt19937 caso{unsigned(seme)};
        for (int partita = 0; partita < 2 && !QTest::currentTestFailed(); ++partita) {
            Gioca(caso);
            if (QTest::currentTestFailed()) {
                return;
            }
            Fai({TipoEvento::CmdChiudi}, [&] { ClickSu(F(), QStringLiteral("cmdChiudi")); });
            Fai({TipoEvento::NuovaPartita},
                [&] { QTest::keyClick(F().windowHandle(), Qt::Key_F2); });
        }
    }

    // The notification is no place of the table: never among the window's children, and shown
    // to no reader that asks. The first deal tells nothing: the reader reads the window as it
    // appears.
    void fuori_dal_tavolo() {
        Registro() = {};
        t_ = std::make_unique<Tavolo>(1);
        QVERIFY(MostraEAttendi(F()));
        QVERIFY2(Registro().parole.isEmpty(), qPrintable(Registro().parole.join(u'|')));
        QObject* annuncio = F().findChild<QObject*>(QStringLiteral("annuncio"));
        QVERIFY(annuncio != nullptr);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(annuncio);
        QCOMPARE(i->role(), QAccessible::Notification);
        QVERIFY(i->state().invisible);
        QCOMPARE(i->parent()->object(), &F());
        QCOMPARE(i->parent()->indexOfChild(i), -1);
    }
};

SORVANTA_MAIN_ACCESSIBILE(TestAnnunciTavolo)
#include "test_annunci_tavolo.moc"
