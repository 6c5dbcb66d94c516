// Starts the card game: one table window, seeded from the time of day.
#include "table/frm_sorvanta.h"
#include "table/voce_desktop.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {

// Without a display and without a platform chosen, Qt would abort with a hint to reinstall;
// a player is better told in one line what is missing.
bool SchermoPresente(int argc, char* argv[]) {
    for (const char* variabile : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(variabile)) {
            return true;
        }
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!SchermoPresente(argc, argv)) {
        std::fputs(
            "Sorvanta needs a graphical desktop: neither DISPLAY nor WAYLAND_DISPLAY is set. "
            "Start it from a desktop session, or choose a Qt platform with "
            "QT_QPA_PLATFORM.\n",
            stderr);
        return 1;
    }
    // The window names its menu entry: on Wayland its app id is the entry's file name; on X11
    // its class stays "sorvanta", the entry's StartupWMClass, whatever name started the game,
    // and two properties of the window give the entry's id.
    QCoreApplication::setApplicationName(QStringLiteral("sorvanta"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.sorvanta.sorvanta"));
    QApplication applicazione(argc, argv);
    sorvanta::frmSorvanta finestra(sorvanta::CasualeDaOrario());
    sorvanta::AnnunciaVoceDesktop(finestra);
    finestra.MostraCentrata();
    return QApplication::exec();
}
