// The table window on the game of the seed given as the only argument, shown and active until it
// is closed: what the test with a real assistive-technology client talks to.
#include "table/ambiente_qt.h"
#include "table/frm_sorvanta.h"
#include "table/lettore/tastierino.h"

#include <QApplication>

#include <cstdio>
#include <string>

int main(int argc, char* argv[]) {
    // As the game joins the accessibility bus, so does the window the clients talk to.
    sorvanta::UnisciBusAccessibilita();
    sorvanta::Applicazione applicazione(argc, argv);
    if (argc != 2) {
        std::fputs("usage: finestra_accessibile seed\n", stderr);
        return 2;
    }
    sorvanta::frmSorvanta finestra(sorvanta::CasualeDaSeme(std::stoull(argv[1])));
    finestra.MostraCentrata();
    finestra.activateWindow();
    return QApplication::exec();
}
