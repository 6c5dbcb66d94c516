// The table window: every control at its place in its panel, the menus, and the event routing.
#include "table/frm_sorvanta.h"

#include "table/caratteri.h"
#include "table/etichetta_tavolo.h"
#include "table/figure.h"
#include "table/informazioni.h"
#include "table/lettore/accessibilita.h"
#include "table/miniatura.h"
#include "table/posizione_finestra.h"
#include "table/posto_carta.h"
#include "table/tavolozza.h"

#include "assets/nomi_figure.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <tuple>
#include <utility>

namespace sorvanta {

namespace {

constexpr int PixelNome = 24;       // 18 pt, the two sides' names
constexpr int PixelRisultato = 16;  // 12 pt, the result on the table
constexpr int PixelRisultatoX = 18; // 13.5 pt, the result in the taken-cards view

const StileEtichetta Contatore{.allineamento = Qt::AlignHCenter};
const StileEtichetta Grassetto{.grassetto = true};
// The trick's result runs into the trump card beside it. The stock's counter and its prompt
// reach into the stock's place too, but their centred and right-aligned texts stay clear of it.
const StileEtichetta GrassettoSuCarta{.grassetto = true, .contornata = true};

QString Nome(const char* gruppo, int indice) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(gruppo)).arg(indice);
}

QWidget* PannelloColorato(const QString& nome, QRect rettangolo, QWidget* genitore) {
    auto* pannello = new QWidget(genitore);
    pannello->setObjectName(nome);
    pannello->setGeometry(rettangolo);
    pannello->setPalette(TavolozzaTavolo(QApplication::palette()));
    pannello->setAutoFillBackground(true);
    return pannello;
}

} // namespace

frmSorvanta::frmSorvanta(Casuale casuale, QWidget* genitore) : QMainWindow(genitore) {
    RisolviFaccia();
    InstallaAccessibilita();
    setObjectName(QStringLiteral("frmSorvanta"));
    setWindowTitle(QStringLiteral("Sorvanta - ") + QString::fromUtf8(CreditoAutore));
    setWindowIcon(IconaFinestra());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    tavolo_ = PannelloColorato(QStringLiteral("tavolo"), QRect(0, 0, 529, 474), this);
    tavolo_->setFixedSize(529, 474);
    tavolo_->setFont(Carattere(PixelNormale, false));
    setCentralWidget(tavolo_);

    // Creation order is stacking order: the middle of the table first, the panels above it.
    CreaCentro();
    CreaAreaComputer();
    CreaAreaGiocatore();
    CreaCarteUscite();
    CreaMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Shown, not run: a nested event loop would hold up whatever opened the box, a press of
    // assistive technology too, until the box closed. The box is modal all the same.
    ApriInformazioni = [](QMessageBox& box) { box.show(); };
    annunciatore_ = new Annunciatore(this);

    gioco_.casuale = std::move(casuale);
    Avvio(gioco_);
    Aggiorna();
}

frmSorvanta::~frmSorvanta() = default;

void frmSorvanta::CreaCentro() {
    const Controlli& c = gioco_.controlli;
    auto posto = [&](const char* nome, QPoint posizione, const Immagine& immagine, Posto tipo,
                     bool cliccabile) {
        auto* widget = new PostoCarta(QLatin1String(nome), posizione, tavolo_, cliccabile);
        posti_.push_back({widget, &immagine, tipo});
        annunci_.Aggiungi(widget);
        return widget;
    };
    posto("img_Com", {160, 136}, c.img_Com, Posto::Carta, false);
    posto("img_Gio", {160, 240}, c.img_Gio, Posto::Carta, false);
    posto("img_Sorvanta", {320, 192}, c.img_Sorvanta, Posto::Sorvanta, false);
    // The stock lies over the right edge of the trump card, so all of it takes the click.
    auto* img_Carte = posto("img_Carte", {368, 192}, c.img_Carte, Posto::Mazzo, true);
    connect(img_Carte, &PostoCarta::Click, this, [this] { Esegui(ClickImgCarte); });

    // Created after the card places, so drawn above them.
    CreaEtichetta("lblRis", {248, 192, 81, 49}, GrassettoSuCarta, c.lblRis, tavolo_);
    CreaEtichetta("lblRisTot", {232, 240, 129, 81}, {PixelRisultato, true, Qt::AlignHCenter, false},
                  c.lblRisTot, tavolo_);
    CreaEtichetta("lblMazzo", {368, 176, 57, 17}, Contatore, c.lblMazzo, tavolo_);
    CreaEtichetta("lblMazGioca", {424, 216, 81, 41}, {PixelNormale, true, Qt::AlignRight, false},
                  c.lblMazGioca, tavolo_);
}

void frmSorvanta::CreaPosti(QWidget* area, const char* gruppo,
                            const std::array<QPoint, 4>& posizioni,
                            const std::array<Immagine, 4>& record,
                            void (*click)(Gioco&, std::int16_t)) {
    for (std::int16_t i = 0; i <= 3; ++i) {
        auto* widget = new PostoCarta(Nome(gruppo, i), posizioni[i], area, true);
        posti_.push_back({widget, &record[i], i == 0 ? Posto::Mucchio : Posto::Carta});
        annunci_.Aggiungi(widget);
        connect(widget, &PostoCarta::Click, this,
                [this, click, i] { Esegui([click, i](Gioco& g) { click(g, i); }); });
    }
}

EtichettaTavolo* frmSorvanta::CreaEtichetta(const char* nome, QRect rettangolo,
                                            const StileEtichetta& stile, const Etichetta& record,
                                            QWidget* genitore) {
    auto* etichetta = new EtichettaTavolo(QLatin1String(nome), rettangolo, stile, genitore);
    etichette_.emplace_back(etichetta, &record);
    annunci_.Aggiungi(etichetta);
    return etichetta;
}

void frmSorvanta::CreaAreaComputer() {
    const Controlli& c = gioco_.controlli;
    frameC_ = PannelloColorato(QStringLiteral("frameC"), QRect(8, 4, 457, 129), tavolo_);
    frameC_->setAccessibleName(QStringLiteral("computer - carte in mano e carte acquisite"));
    annunci_.Aggiungi(frameC_);

    auto* lblCom = new EtichettaTavolo(QStringLiteral("lblCom"), QRect(128, -8, 121, 33),
                                       {PixelNome, true, Qt::AlignLeft, true}, frameC_);
    etichette_.emplace_back(lblCom, &c.lblCom);
    annunci_.Aggiungi(lblCom);
    connect(lblCom, &EtichettaTavolo::Click, this, [this] { Esegui(ClickLblCom); });

    CreaPosti(frameC_, "imgCom", {{{360, 24}, {80, 24}, {152, 24}, {224, 24}}}, c.imgCom,
              ClickImgCom);
    // The counters stand beside the pile with no word of whose they are: a reader is told.
    CreaEtichetta("lblComCA", {360, 8, 57, 17}, Contatore, c.lblComCA, frameC_)
        ->NominaConLato(lblCom);
    CreaEtichetta("lblComPU", {360, 112, 57, 17}, Contatore, c.lblComPU, frameC_)
        ->NominaConLato(lblCom);
    CreaEtichetta("lblComGioca", {0, 0, 81, 41}, Grassetto, c.lblComGioca, frameC_);
}

void frmSorvanta::CreaAreaGiocatore() {
    const Controlli& c = gioco_.controlli;
    frameG_ = PannelloColorato(QStringLiteral("frameG"), QRect(8, 336, 457, 145), tavolo_);
    frameG_->setAccessibleName(QStringLiteral("giocatore - carte in mano e carte acquisite"));
    annunci_.Aggiungi(frameG_);

    CreaPosti(frameG_, "imgGio", {{{360, 16}, {80, 16}, {152, 16}, {224, 16}}}, c.imgGio,
              ClickImgGio);
    auto* lblGio = CreaEtichetta("lblGio", {80, 104, 201, 33},
                                 {PixelNome, true, Qt::AlignHCenter, false}, c.lblGio, frameG_);
    CreaEtichetta("lblGioCA", {360, 0, 57, 17}, Contatore, c.lblGioCA, frameG_)
        ->NominaConLato(lblGio);
    CreaEtichetta("lblGioPU", {360, 104, 57, 17}, Contatore, c.lblGioPU, frameG_)
        ->NominaConLato(lblGio);
    CreaEtichetta("lblGioGioca", {0, 40, 81, 41}, Grassetto, c.lblGioGioca, frameG_);
}

void frmSorvanta::CreaCarteUscite() {
    // Flat, a thin single-line border, the colours of a document window.
    auto* frame = new QFrame(tavolo_);
    frame->setObjectName(QStringLiteral("frameCarteUscite"));
    frame->setGeometry(4, 24, 521, 417);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
    frame->setPalette(TavolozzaCarteUscite(QApplication::palette()));
    frame->setAutoFillBackground(true);
    frame->setAccessibleName(QStringLiteral("Carte acquisite dal COMPUTER e dal GIOCATORE"));
    frameCarteUscite_ = frame;
    annunci_.Aggiungi(frame);
}

void frmSorvanta::CostruisciCarteUscite() {
    if (cmdChiudi_ == nullptr) {
        CreaControlliCarteUscite();
        Aggiorna();
    }
}

void frmSorvanta::CreaControlliCarteUscite() {
    const Controlli& c = gioco_.controlli;
    QWidget* frame = frameCarteUscite_;
    // The view's controls are placed from its client area, inside the border.
    const QPoint cliente = frame->contentsRect().topLeft();
    auto posto = [cliente](int x, int y) { return QPoint(x, y) + cliente; };
    auto riquadro = [cliente](int x, int y, int w, int h) {
        return QRect(x, y, w, h).translated(cliente);
    };

    const StileEtichetta nome{PixelNome, true, Qt::AlignLeft, false};
    CreaEtichetta("Label1", riquadro(144, 16, 121, 33), nome, c.Label1, frame);
    CreaEtichetta("Label2", riquadro(144, 200, 121, 33), nome, c.Label2, frame);
    // A reader finds the thumbnails in two named groups, which have no widget of their own.
    QObject* grigliaC =
        CreaGriglia("imgCpresa", QStringLiteral("Carte acquisite dal COMPUTER"), frame);
    QObject* grigliaG =
        CreaGriglia("imgGpresa", QStringLiteral("Carte acquisite dal GIOCATORE"), frame);
    annunci_.Aggiungi(grigliaC);
    annunci_.Aggiungi(grigliaG);
    // Rows of fifteen, 32 pixels apart across and 48 down, so that the rows overlap by one.
    for (int i = 1; i <= 40; ++i) {
        const int x = 16 + 32 * ((i - 1) % 15);
        const int riga = 48 * ((i - 1) / 15);
        for (auto [gruppo, y, record] : {std::tuple{"imgCpresa", 48, &c.imgCpresa[i]},
                                         std::tuple{"imgGpresa", 232, &c.imgGpresa[i]}}) {
            auto* miniatura = new Miniatura(Nome(gruppo, i), posto(x, y + riga), frame);
            miniature_.emplace_back(miniatura, record);
            annunci_.Aggiungi(miniatura);
        }
    }
    CreaEtichetta("lblRisTotX", riquadro(16, 384, 449, 33),
                  {PixelRisultatoX, true, Qt::AlignHCenter, false}, c.lblRisTotX, frame);

    cmdChiudi_ = new QPushButton(QStringLiteral("CHIUDI"), frame);
    cmdChiudi_->setObjectName(QStringLiteral("cmdChiudi"));
    cmdChiudi_->setGeometry(riquadro(464, 376, 49, 33));
    cmdChiudi_->setAutoDefault(false);
    cmdChiudi_->setFocusPolicy(Qt::NoFocus);
    connect(cmdChiudi_, &QPushButton::clicked, this, [this] { Esegui(ClickCmdChiudi); });
    annunci_.Aggiungi(cmdChiudi_);
    auto figlio = [frame](const char* nome) {
        return frame->findChild<QObject*>(QLatin1String(nome), Qt::FindDirectChildrenOnly);
    };
    annunci_.Nuovi(
        {figlio("Label1"), grigliaC, figlio("Label2"), grigliaG, figlio("lblRisTotX"), cmdChiudi_});
}

void frmSorvanta::CreaMenu() {
    const Controlli& c = gioco_.controlli;
    auto menu = [this](const char* nome, const char* titolo) {
        QMenu* m = menuBar()->addMenu(QString::fromUtf8(titolo));
        m->setObjectName(QLatin1String(nome));
        return m;
    };
    auto voce = [this](QMenu* m, const char* nome, const char* testo,
                       const std::function<void()>& azione) {
        QAction* a = m->addAction(QString::fromUtf8(testo));
        a->setObjectName(QLatin1String(nome));
        // Assistive technology triggers an item even while a modal box blocks the window.
        connect(a, &QAction::triggered, this, [this, azione] {
            if (!Bloccata()) {
                azione();
            }
        });
        return a;
    };
    auto opzione = [&](QMenu* m, const char* nome, const char* testo, void (*evento)(Gioco&),
                       const VoceMenu& record) {
        QAction* a = voce(m, nome, testo, [this, evento] { Esegui(evento); });
        a->setCheckable(true);
        voci_.emplace_back(a, &record);
    };

    QMenu* mnuFile = menu("mnuFile", "File");
    QAction* nuova = voce(mnuFile, "nmuFilePartita", "Nuova PARTITA",
                          [this] { Esegui(MenuNuovaPartita, true); });
    nuova->setShortcut(QKeySequence(Qt::Key_F2));
    nuova->setShortcutContext(Qt::WindowShortcut);
    voce(mnuFile, "mnuFileEsci", "Esci", [this] { close(); });

    QMenu* mnuOpzioni = menu("mnuOpzioni", "Opzioni");
    opzione(mnuOpzioni, "mnuOpzioniCoperte", "A carte coperte (normale)", MenuCoperte,
            c.mnuOpzioniCoperte);
    opzione(mnuOpzioni, "mnuOpzioniScoperte", "A carte scoperte", MenuScoperte,
            c.mnuOpzioniScoperte);
    opzione(mnuOpzioni, "mnuOpzioniAutomatica", "Risposta computer AUTOMATICA", MenuAutomatica,
            c.mnuOpzioniAutomatica);
    opzione(mnuOpzioni, "mnuOpzioniManuale", "Risposta computer \"manuale\"", MenuManuale,
            c.mnuOpzioniManuale);

    QMenu* mnuHelp = menu("mnuHelp", "?");
    voce(mnuHelp, "mnuHelpInfo", "Informazioni sulla Sorvanta", [this] { MostraInformazioni(); });
}

void frmSorvanta::MostraInformazioni() {
    boxInformazioni_ = CreaBoxInformazioni(this);
    QMessageBox* box = boxInformazioni_.get();
    // Closed from inside the box's own handler: deleted once that returns.
    connect(box, &QDialog::finished, this, [this, box] {
        if (boxInformazioni_.get() == box) {
            boxInformazioni_.release()->deleteLater();
        }
    });
    ApriInformazioni(*boxInformazioni_);
}

bool frmSorvanta::Bloccata() const {
    const QWidget* modale = QApplication::activeModalWidget();
    return modale != nullptr && modale != this;
}

void frmSorvanta::Esegui(const std::function<void(Gioco&)>& evento, bool nuovaPartita) {
    evento(gioco_);
    Aggiorna(nuovaPartita);
}

Scena frmSorvanta::ScenaAttuale() const {
    auto nome = [this](const QString& oggetto) {
        return NomeSulTavolo(findChild<QObject*>(oggetto));
    };
    Scena scena;
    scena.giocataGiocatore = nome(QStringLiteral("img_Gio"));
    scena.giocataComputer = nome(QStringLiteral("img_Com"));
    scena.risultato = nome(QStringLiteral("lblRis"));
    scena.risultatoFinale = nome(QStringLiteral("lblRisTot"));
    scena.sorvanta = nome(QStringLiteral("img_Sorvanta"));
    for (int i = 1; i <= 3; ++i) {
        scena.manoGiocatore[std::size_t(i - 1)] = nome(Nome("imgGio", i));
        scena.manoComputer[std::size_t(i - 1)] = nome(Nome("imgCom", i));
    }
    // The counters as they read on the table, without the side their names carry.
    auto testo = [this](const char* oggetto) {
        const auto* etichetta = findChild<QLabel*>(QLatin1String(oggetto));
        return etichetta->isHidden() ? QString() : etichetta->text();
    };
    scena.carteGiocatore = testo("lblGioCA");
    scena.puntiGiocatore = testo("lblGioPU");
    scena.carteComputer = testo("lblComCA");
    scena.puntiComputer = testo("lblComPU");
    scena.mazzo = nome(QStringLiteral("img_Carte"));
    if (!frameCarteUscite_->isHidden()) {
        scena.vista = frameCarteUscite_->accessibleName();
    }
    if (cmdChiudi_ != nullptr) {
        scena.chiudi = cmdChiudi_->text();
    }
    return scena;
}

void frmSorvanta::Aggiorna(bool nuovaPartita) {
    const Controlli& c = gioco_.controlli;
    // The first deal is read with the window when it appears, not told before it.
    const bool lettore = QAccessible::isActive() && isVisible();
    const Scena prima = lettore ? ScenaAttuale() : Scena{};
    annunci_.Prima();
    if (c.frameCarteUscite.Visible && cmdChiudi_ == nullptr) {
        CreaControlliCarteUscite();
    }
    for (const auto& [widget, record, posto] : posti_) {
        widget->Mostra(*record);
        widget->Nomina(QString::fromStdString(NomePosto(gioco_, posto, *record)));
    }
    for (const auto& [widget, record] : miniature_) {
        widget->Mostra(*record);
        widget->Nomina(QString::fromStdString(NomePosto(gioco_, Posto::Carta, *record)));
    }
    for (const auto& [widget, record] : etichette_) {
        widget->Mostra(*record);
    }
    for (const auto& [azione, record] : voci_) {
        azione->setChecked(record->Checked);
    }
    // The view first, then the two areas, as the game sets them.
    frameCarteUscite_->setVisible(c.frameCarteUscite.Visible);
    frameC_->setVisible(c.frameC.Visible);
    frameG_->setVisible(c.frameG.Visible);
    annunci_.Dopo();
    if (lettore) {
        auto testo = [this](const char* etichetta) {
            return findChild<QLabel*>(QLatin1String(etichetta))->text();
        };
        annunciatore_->Annuncia(
            Cronaca(prima, ScenaAttuale(), nuovaPartita, testo("lblGio"), testo("lblCom")));
    }
}

void frmSorvanta::MostraCentrata() {
    adjustSize();
    // The window manager frames the window only once it is mapped: centre it with the frame
    // known so far, and once more when the frame is first known.
    Centra();
    centraConCornice_ = cornice_.isNull();
    show();
}

void frmSorvanta::Centra() {
    const QScreen* schermo = screen();
    if (schermo == nullptr) {
        return;
    }
    const QMargins misurata =
        windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    cornice_ = CorniceMisurata(misurata) ? misurata : QMargins();
    const QSize esterna = size().grownBy(cornice_);
    // A move places the frame's top-left corner, title bar included.
    move(PosizioneCentrata(schermo->availableGeometry(), esterna));
}

bool frmSorvanta::event(QEvent* evento) {
    if (centraConCornice_ && windowHandle() != nullptr &&
        (evento->type() == QEvent::Move || evento->type() == QEvent::Expose) &&
        CorniceMisurata(windowHandle()->frameMargins())) {
        centraConCornice_ = false;
        Centra();
    }
    return QMainWindow::event(evento);
}

} // namespace sorvanta
