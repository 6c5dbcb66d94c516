// What assistive technology sees of the table, through Qt's own accessibility interfaces, while
// whole games are played by mouse, by the press action of the card places, by the options and by
// F2: after every event each card place, thumbnail and label that is shown to a reader is named
// after what it shows, nothing empty or covered is shown, every change was announced by its
// event, and the press action is offered and taken exactly where a mouse click would be.
// Runs where Qt's bridge to assistive technology is active: on a display with an accessibility
// bus, as CTest starts it.
#include "supporto_tavolo.h"

#include "core/carte.h"
#include "table/etichetta_tavolo.h"
#include "table/miniatura.h"
#include "table/posto_carta.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <map>
#include <random>

using namespace sorvanta;
using namespace sorvanta::prova;

namespace {

const char* const Valori[] = {"Asse", "Due",   "Tre",   "Quattro", "Cinque",
                              "Sei",  "Sette", "Fante", "Cavallo", "Re"};
const char* const Semi[] = {"Spadi", "Coppe", "Denari", "Bastoni"};

struct Annuncio {
    QPointer<QObject> oggetto;
    QAccessible::Event tipo;
    bool abilitazione = false; // a StateChanged that names the enabled state
};

std::vector<Annuncio>& Registro() {
    static std::vector<Annuncio> registro;
    return registro;
}

void Registra(QAccessibleEvent* evento) {
    Annuncio a{evento->object(), evento->type()};
    if (evento->type() == QAccessible::StateChanged) {
        a.abilitazione =
            static_cast<QAccessibleStateChangeEvent*>(evento)->changedStates().disabled;
    }
    Registro().push_back(a);
}

// What a reader sees of an object now.
struct Visto {
    QString nome;
    QString descrizione;
    bool esposto = false;
    bool abilitato = false;
    bool operator==(const Visto&) const = default;
};

Visto VistoDi(QObject* oggetto) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(oggetto);
    Q_ASSERT(i != nullptr);
    return {i->text(QAccessible::Name), i->text(QAccessible::Description), !i->state().invisible,
            !i->state().disabled};
}

QString Faccia(std::int16_t figura) {
    return QStringLiteral("%1 di %2")
        .arg(QLatin1String(Valori[(figura - 1) % 10]), QLatin1String(Semi[(figura - 1) / 10]));
}

} // namespace

class TestAccessibilitaTavolo : public QObject {
    Q_OBJECT

    std::unique_ptr<Tavolo> t_;
    QString passo_;

    frmSorvanta& F() { return *t_->finestra; }
    const Gioco& G() { return F().gioco(); }

    bool Coperto(const QWidget* w) {
        const QWidget* vista = Widget(F(), QStringLiteral("frameCarteUscite"));
        return vista->isVisible() && w->parentWidget() == F().centralWidget();
    }

    // The name a place must have for the picture it shows, from the card texts.
    QString NomeAtteso(const QString& nome, std::int16_t figura) {
        if (figura == FiguraNessuna) {
            return {};
        }
        if (nome == QLatin1String("imgCom(0)")) {
            return QStringLiteral("Carte acquisite dal COMPUTER - CLICK per visualizzarle");
        }
        if (nome == QLatin1String("imgGio(0)")) {
            return QStringLiteral("Carte acquisite dal GIOCATORE - CLICK per visualizzarle");
        }
        if (nome == QLatin1String("img_Carte")) {
            return QStringLiteral("MAZZO - %1 carte").arg(G().partita.CarteMazzo);
        }
        if (nome == QLatin1String("img_Sorvanta")) {
            return QStringLiteral("%1 di %2 - SORVANTA")
                .arg(QLatin1String(Valori[(figura - 1) % 10]),
                     QString::fromLatin1(Semi[(figura - 1) / 10]).toUpper());
        }
        return figura == FiguraDorso ? QStringLiteral("Carta del computer") : Faccia(figura);
    }

    // A label is named by its text; a counter beside a pile by its side and its text, which
    // stays as the table shows it.
    static QString NomeEtichetta(const QLabel& etichetta) {
        static const std::map<QString, QString> lati = {{QStringLiteral("lblComCA"), "computer"},
                                                        {QStringLiteral("lblComPU"), "computer"},
                                                        {QStringLiteral("lblGioCA"), "giocatore"},
                                                        {QStringLiteral("lblGioPU"), "giocatore"}};
        const auto lato = lati.find(etichetta.objectName());
        if (lato == lati.end() || etichetta.text().isEmpty()) {
            return etichetta.text();
        }
        return lato->second + QStringLiteral(": ") + etichetta.text();
    }

    // Every card place, thumbnail, grid and label.
    QList<QObject*> Oggetti() {
        QList<QObject*> oggetti;
        for (auto* w : F().findChildren<PostoCarta*>()) {
            oggetti << w;
        }
        for (auto* w : F().findChildren<Miniatura*>()) {
            oggetti << w;
        }
        for (auto* w : F().findChildren<EtichettaTavolo*>()) {
            oggetti << w;
        }
        for (const char* griglia : {"imgCpresa", "imgGpresa"}) {
            if (QObject* g = F().findChild<QObject*>(QLatin1String(griglia))) {
                oggetti << g;
            }
        }
        return oggetti;
    }

    std::map<QObject*, Visto> Istantanea() {
        std::map<QObject*, Visto> visti;
        for (QObject* o : Oggetti()) {
            visti[o] = VistoDi(o);
        }
        return visti;
    }

    QString Dove(const QString& oggetto) { return passo_ + QStringLiteral(", ") + oggetto; }

    static bool PressioneOfferta(QAccessibleInterface* i) {
        QAccessibleActionInterface* azioni = i->actionInterface();
        return azioni != nullptr &&
               azioni->actionNames().contains(QAccessibleActionInterface::pressAction());
    }

    // What each object shows a reader now.
    void ControllaNomi() {
        const std::vector<Evento> possibili = ClickPossibili(G().controlli);
        auto preso = [&](const QString& nome) {
            return std::any_of(possibili.begin(), possibili.end(),
                               [&](auto& e) { return NomeControllo(e) == nome; });
        };
        for (auto* p : F().findChildren<PostoCarta*>()) {
            const QString nome = p->objectName();
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(p);
            const bool esposto = p->isVisible() && p->Figura() != FiguraNessuna && !Coperto(p);
            QVERIFY2(!i->state().invisible == esposto, qPrintable(Dove(nome)));
            if (esposto) {
                QCOMPARE(i->text(QAccessible::Name), NomeAtteso(nome, p->Figura()));
            }
            // The tooltip is the description and stays the game's own.
            QCOMPARE(i->text(QAccessible::Description), p->toolTip());

            // The press is offered exactly where the game takes the click.
            QVERIFY2(PressioneOfferta(i) == preso(nome), qPrintable(Dove(nome)));
        }
        const QWidget* vista = Widget(F(), QStringLiteral("frameCarteUscite"));
        for (auto* m : F().findChildren<Miniatura*>()) {
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(m);
            const bool esposto = vista->isVisible() && m->Figura() != FiguraNessuna;
            QVERIFY2(!i->state().invisible == esposto, qPrintable(Dove(m->objectName())));
            QCOMPARE(i->text(QAccessible::Name), NomeAtteso(m->objectName(), m->Figura()));
            // Its parent is the grid of its side, named as its group.
            QCOMPARE(i->parent()->object()->objectName(), m->objectName().section(u'(', 0, 0));
        }
        // The grids, once built, are shown to a reader only while the view is open.
        for (const char* gruppo : {"imgCpresa", "imgGpresa"}) {
            if (QObject* griglia = F().findChild<QObject*>(QLatin1String(gruppo))) {
                QVERIFY2(QAccessible::queryAccessibleInterface(griglia)->state().invisible ==
                             !vista->isVisible(),
                         qPrintable(Dove(QLatin1String(gruppo))));
            }
        }
        for (auto* e : F().findChildren<EtichettaTavolo*>()) {
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(e);
            QVERIFY2(!i->state().invisible == (e->isVisible() && !Coperto(e)),
                     qPrintable(Dove(e->objectName())));
            QCOMPARE(i->text(QAccessible::Name), NomeEtichetta(*e));
            // The label "computer" is pressed as it is clicked.
            QVERIFY2(PressioneOfferta(i) == preso(e->objectName()),
                     qPrintable(Dove(e->objectName())));
        }
    }

    // Every change since the snapshot was announced, and the last show or hide of an object
    // says what it shows now.
    void ControllaAnnunci(const std::map<QObject*, Visto>& prima) {
        // The view's controls, built when it first opens, are each announced as created.
        QObject* griglia = F().findChild<QObject*>(QStringLiteral("imgCpresa"));
        if (griglia != nullptr && prima.find(griglia) == prima.end()) {
            QAccessibleInterface* vista = QAccessible::queryAccessibleInterface(
                Widget(F(), QStringLiteral("frameCarteUscite")));
            QVERIFY(vista->childCount() > 0);
            for (int i = 0; i < vista->childCount(); ++i) {
                QObject* nuovo = vista->child(i)->object();
                QVERIFY2(std::any_of(Registro().begin(), Registro().end(),
                                     [&](const Annuncio& a) {
                                         return a.oggetto == nuovo &&
                                                a.tipo == QAccessible::ObjectCreated;
                                     }),
                         qPrintable(Dove(nuovo->objectName() + QStringLiteral(" not created"))));
            }
        }
        for (const auto& [oggetto, visto] : Istantanea()) {
            const QString nome = oggetto->objectName();
            std::vector<Annuncio> suoi;
            for (const Annuncio& a : Registro()) {
                if (a.oggetto == oggetto) {
                    suoi.push_back(a);
                }
            }
            auto annunciato = [&](QAccessible::Event tipo, bool abilitazione = false) {
                return std::any_of(suoi.begin(), suoi.end(), [&](const Annuncio& a) {
                    return a.tipo == tipo && (!abilitazione || a.abilitazione);
                });
            };
            const auto vecchio = prima.find(oggetto);
            if (vecchio == prima.end()) {
                continue; // new to a reader, which reads it afresh
            }
            if (vecchio->second.nome != visto.nome) {
                QVERIFY2(annunciato(QAccessible::NameChanged), qPrintable(Dove(nome)));
            }
            if (vecchio->second.descrizione != visto.descrizione) {
                QVERIFY2(annunciato(QAccessible::DescriptionChanged), qPrintable(Dove(nome)));
            }
            if (vecchio->second.abilitato != visto.abilitato) {
                QVERIFY2(annunciato(QAccessible::StateChanged, true), qPrintable(Dove(nome)));
            }
            const auto ultimo = std::find_if(suoi.rbegin(), suoi.rend(), [](const Annuncio& a) {
                return a.tipo == QAccessible::ObjectShow || a.tipo == QAccessible::ObjectHide;
            });
            if (vecchio->second.esposto != visto.esposto) {
                QVERIFY2(ultimo != suoi.rend(), qPrintable(Dove(nome)));
            }
            if (ultimo != suoi.rend()) {
                QVERIFY2((ultimo->tipo == QAccessible::ObjectShow) == visto.esposto,
                         qPrintable(Dove(nome + QStringLiteral(" shown or hidden last"))));
            }
        }
    }

    // Runs one step on the window, and on the twin what the game should have received.
    template <class Passo> void Fai(const QString& descrizione, Passo&& passo) {
        passo_ = descrizione;
        const auto prima = Istantanea();
        Registro().clear();
        passo();
        ControllaAnnunci(prima);
        if (QTest::currentTestFailed()) {
            return;
        }
        const QStringList gioco = DifferenzeGioco(t_->gemello, G());
        QVERIFY2(gioco.isEmpty(),
                 qPrintable(passo_ + QStringLiteral(": ") + gioco.join(QStringLiteral("; "))));
        const QStringList widget = Differenze(F(), G().controlli);
        QVERIFY2(widget.isEmpty(),
                 qPrintable(passo_ + QStringLiteral(": ") + widget.join(QStringLiteral("; "))));
        ControllaNomi();
    }

    // The press action on a card place or a label: taken where the game takes the click, else
    // nothing.
    void Premi(QWidget* posto) {
        const QString nome = posto->objectName();
        Fai(QStringLiteral("press on ") + nome, [&] {
            const std::vector<Evento> possibili = ClickPossibili(G().controlli);
            const auto e = std::find_if(possibili.begin(), possibili.end(),
                                        [&](const Evento& e) { return NomeControllo(e) == nome; });
            QAccessible::queryAccessibleInterface(posto)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
            if (e != possibili.end()) {
                Esegui(t_->gemello, *e);
            }
        });
    }

    bool Finita() { return G().partita.CarteDaGiocare == 0 && !G().controlli.img_Carte.Visible; }

    void Gioca(std::mt19937& caso, int passi) {
        QList<QWidget*> posti;
        for (PostoCarta* p : F().findChildren<PostoCarta*>()) {
            posti.append(p);
        }
        for (EtichettaTavolo* e : F().findChildren<EtichettaTavolo*>()) {
            if (e->Cliccabile()) {
                posti.append(e);
            }
        }
        for (int i = 0; i < passi && !Finita() && !QTest::currentTestFailed(); ++i) {
            const unsigned scelta = caso() % 20;
            if (scelta < 8) {
                const std::vector<Evento> possibili = ClickDaiWidget(F());
                QVERIFY(!possibili.empty());
                const Evento e = possibili[caso() % possibili.size()];
                Fai(QStringLiteral("click on ") + NomeControllo(e), [&] {
                    ClickSu(F(), NomeControllo(e));
                    Esegui(t_->gemello, e);
                });
            } else if (scelta < 18) {
                // Mostly a place that takes the press, now and then any place.
                QWidget* posto = posti[int(caso() % posti.size())];
                if (scelta < 16) {
                    for (QWidget* p : posti) {
                        if (PressioneOfferta(QAccessible::queryAccessibleInterface(p)) &&
                            caso() % 2 == 0) {
                            posto = p;
                        }
                    }
                }
                Premi(posto);
            } else {
                static const std::pair<const char*, void (*)(Gioco&)> opzioni[] = {
                    {"mnuOpzioniScoperte", MenuScoperte},
                    {"mnuOpzioniCoperte", MenuCoperte},
                    {"mnuOpzioniManuale", MenuManuale},
                    {"mnuOpzioniAutomatica", MenuAutomatica}};
                // Plain names, not a structured binding, which clang 14 lets no lambda capture.
                const auto& scelta = opzioni[caso() % std::size(opzioni)];
                const char* voce = scelta.first;
                const auto evento = scelta.second;
                Fai(QLatin1String(voce), [&] {
                    F().findChild<QAction*>(QLatin1String(voce))->trigger();
                    evento(t_->gemello);
                });
            }
        }
    }

    void F2() {
        Fai(QStringLiteral("F2"), [&] {
            QTest::keyClick(F().windowHandle(), Qt::Key_F2);
            MenuNuovaPartita(t_->gemello);
        });
    }

    void Apri(std::uint64_t seme) {
        Registro().clear();
        t_ = std::make_unique<Tavolo>(seme);
        t_->finestra->ApriInformazioni = [](QMessageBox&) {};
        QVERIFY(MostraEAttendi(F()));
        passo_ = QStringLiteral("the first deal");
        ControllaNomi();
    }

  private slots:
    void initTestCase() {
        // The bridge comes up once it has found the accessibility bus.
        QVERIFY2(QTest::qWaitFor([] { return QAccessible::isActive(); }, AttesaFinestra),
                 "Qt's accessibility is not active: no accessibility bus on this display");
        QAccessible::installUpdateHandler(Registra);
    }

    void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }

    void partite_intere_data() {
        QTest::addColumn<int>("seme");
        for (int seme : {3, 5, 8}) {
            QTest::addRow("seed %d", seme) << seme;
        }
    }

    // Two games to their end, the second begun with F2, then a third abandoned halfway by F2.
    void partite_intere() {
        QFETCH(int, seme);
        Apri(std::uint64_t(seme));
        std::mt19937 caso{unsigned(seme)};
        for (int partita = 0; partita < 2 && !QTest::currentTestFailed(); ++partita) {
            Gioca(caso, 1000);
            if (QTest::currentTestFailed()) {
                return;
            }
            QVERIFY(Finita());
            // The end: the view is open; the middle of the table is not shown to a reader.
            QVERIFY(G().controlli.frameCarteUscite.Visible);
            for (const char* coperto : {"img_Sorvanta", "lblRisTot", "lblMazzo", "img_Carte"}) {
                QVERIFY(QAccessible::queryAccessibleInterface(Widget(F(), QLatin1String(coperto)))
                            ->state()
                            .invisible);
            }
            Fai(QStringLiteral("CHIUDI"), [&] {
                auto* chiudi =
                    QAccessible::queryAccessibleInterface(Widget(F(), QStringLiteral("cmdChiudi")));
                // The button answers a press as a click it shows for a moment.
                chiudi->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                QVERIFY(QTest::qWaitFor([&] { return !G().controlli.frameCarteUscite.Visible; },
                                        AttesaFinestra));
                ClickCmdChiudi(t_->gemello);
            });
            F2();
        }
        Gioca(caso, 30);
        F2();
    }

    void pressione_bloccata_data() {
        QTest::addColumn<QString>("sopra");
        QTest::addRow("information box") << QStringLiteral("boxInformazioni");
        for (const char* menu : {"mnuOpzioni", "mnuFile"}) {
            QTest::addRow("menu %s open", menu) << QString::fromLatin1(menu);
        }
    }

    // While the information box or a menu is open, where the click goes to the box or only
    // closes the menu, no card place or label offers its press, nor takes it; once the box or
    // the menu is closed, the press is offered again.
    void pressione_bloccata() {
        QFETCH(QString, sopra);
        t_ = std::make_unique<Tavolo>(3); // the window's own information box
        QVERIFY(MostraEAttendi(F()));
        auto premibili = [&] {
            QList<QWidget*> trovati;
            for (QWidget* w : F().findChildren<QWidget*>()) {
                if (qobject_cast<PostoCarta*>(w) == nullptr &&
                    qobject_cast<EtichettaTavolo*>(w) == nullptr) {
                    continue;
                }
                if (PressioneOfferta(QAccessible::queryAccessibleInterface(w))) {
                    trovati.append(w);
                }
            }
            return trovati;
        };
        const QList<QWidget*> liberi = premibili();
        QVERIFY(!liberi.isEmpty());
        const std::vector<Evento> click = ClickDaiWidget(F());
        QVERIFY(!click.empty());

        QWidget* blocco = nullptr;
        if (sopra == QLatin1String("boxInformazioni")) {
            F().findChild<QAction*>(QStringLiteral("mnuHelpInfo"))->trigger();
            blocco = QApplication::activeModalWidget();
        } else {
            auto* menu = F().findChild<QMenu*>(sopra);
            const QMenuBar* barra = F().menuBar();
            ClickInFinestra(F(),
                            barra->mapTo(&F(), barra->actionGeometry(menu->menuAction()).center()));
            QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }, AttesaFinestra));
            blocco = QApplication::activePopupWidget();
            QCOMPARE(blocco, menu);
        }
        QVERIFY(blocco != nullptr);
        QCOMPARE(blocco->objectName(), sopra);

        QCOMPARE(premibili(), QList<QWidget*>());
        for (QWidget* w : liberi) {
            QAccessible::queryAccessibleInterface(w)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
        }
        // The box takes the click; a menu closes on it.
        ClickSu(F(), NomeControllo(click.front()));
        QVERIFY(DifferenzeGioco(t_->gemello, G()).isEmpty());

        if (auto* box = qobject_cast<QMessageBox*>(blocco)) {
            QVERIFY(premibili().isEmpty());
            // Clicked as a player clicks it, once it is drawn at its own size: a window manager
            // may first pass the box the size its window was created with, where its buttons
            // have no room, until the box's own fixed size is back.
            QVERIFY(QTest::qWaitForWindowExposed(box, AttesaFinestra));
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            QTRY_VERIFY_WITH_TIMEOUT(box->size() == box->maximumSize() && !ok->geometry().isEmpty(),
                                     AttesaFinestra);
            QTest::mouseClick(ok, Qt::LeftButton);
        }
        QVERIFY(QTest::qWaitFor([blocco] { return !blocco->isVisible(); }, AttesaFinestra));
        QCOMPARE(premibili(), liberi);
    }

    // The taken-cards view as a reader finds it: named, its two grids named by side, their
    // members the forty thumbnails of each side, empty ones not shown.
    void vista_e_griglie() {
        Apri(4);
        F().CostruisciCarteUscite();
        auto* vista =
            QAccessible::queryAccessibleInterface(Widget(F(), QStringLiteral("frameCarteUscite")));
        QCOMPARE(vista->text(QAccessible::Name),
                 QStringLiteral("Carte acquisite dal COMPUTER e dal GIOCATORE"));
        QStringList figli;
        for (int i = 0; i < vista->childCount(); ++i) {
            QAccessibleInterface* figlio = vista->child(i);
            QCOMPARE(figlio->parent()->object(), vista->object());
            QCOMPARE(vista->indexOfChild(figlio), i);
            figli << figlio->text(QAccessible::Name);
        }
        QCOMPARE(figli, (QStringList{"computer", "Carte acquisite dal COMPUTER", "giocatore",
                                     "Carte acquisite dal GIOCATORE", "CHIUDI", ""}));
        for (int g : {1, 3}) {
            QAccessibleInterface* griglia = vista->child(g);
            QCOMPARE(griglia->childCount(), 40);
            const char* gruppo = g == 1 ? "imgCpresa" : "imgGpresa";
            for (int i = 0; i < 40; ++i) {
                QAccessibleInterface* m = griglia->child(i);
                QCOMPARE(m->object()->objectName(), NomeMembro(gruppo, i + 1));
                QCOMPARE(griglia->indexOfChild(m), i);
                QVERIFY(m->state().invisible); // nothing taken yet
            }
            QVERIFY(griglia->state().invisible); // the view is closed
        }
        for (const auto& [pannello, lato] :
             {std::pair{"frameC", "computer"}, std::pair{"frameG", "giocatore"}}) {
            const QString nome =
                QAccessible::queryAccessibleInterface(Widget(F(), QLatin1String(pannello)))
                    ->text(QAccessible::Name);
            QVERIFY2(nome.startsWith(QLatin1String(lato)), qPrintable(nome));
        }
    }
};

SORVANTA_MAIN_ACCESSIBILE(TestAccessibilitaTavolo)
#include "test_accessibilita_tavolo.moc"
