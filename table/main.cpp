// Starts the card game: one table window, seeded from the time of day.
#include "table/frm_sorvanta.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication applicazione(argc, argv);
    sorvanta::frmSorvanta finestra(sorvanta::CasualeDaOrario());
    finestra.MostraCentrata();
    return QApplication::exec();
}
