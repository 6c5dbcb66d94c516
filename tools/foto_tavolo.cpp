// Review tool: deals a seeded game, plays a given number of clicks through the window's own
// controls, always the first card or label the game takes (never a pile or the close button, so
// that a large number plays the game to its end and the view of the taken cards), and saves what
// the window shows as a PNG at the scale factor the environment sets (e.g. QT_SCALE_FACTOR=2).
// Usage: foto_tavolo <out.png> <seed> <events>
#include "core/eventi.h"
#include "table/ambiente_qt.h"
#include "table/frm_sorvanta.h"
#include "table/lettore/nome_controllo.h"

#include <QApplication>
#include <QMetaObject>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[]) {
    sorvanta::PreparaAmbienteQt();
    QApplication applicazione(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: foto_tavolo <out.png> <seed> <events>\n");
        return 2;
    }
    sorvanta::frmSorvanta finestra(sorvanta::CasualeDaSeme(std::stoull(argv[2])));
    finestra.MostraCentrata();
    // A minute, as the window tests wait on a loaded machine.
    if (!QTest::qWaitForWindowExposed(&finestra, 60000)) {
        return 1;
    }
    for (int passo = std::atoi(argv[3]); passo > 0; --passo) {
        auto possibili = sorvanta::ClickPossibili(finestra.gioco().controlli);
        std::erase_if(possibili, [](const sorvanta::Evento& e) {
            using sorvanta::TipoEvento;
            const bool mucchio =
                (e.Tipo == TipoEvento::ImgGio || e.Tipo == TipoEvento::ImgCom) && e.Indice == 0;
            return mucchio || e.Tipo == TipoEvento::CmdChiudi;
        });
        if (possibili.empty()) {
            break;
        }
        QWidget* widget = finestra.findChild<QWidget*>(sorvanta::NomeControllo(possibili.front()));
        if (auto* pulsante = qobject_cast<QPushButton*>(widget)) {
            pulsante->click();
        } else if (widget == nullptr || !QMetaObject::invokeMethod(widget, "Click")) {
            std::fprintf(stderr, "foto_tavolo: no control takes the click\n");
            return 1;
        }
    }
    return finestra.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
