// Starts the card game: one table window, seeded from the time of day.
#include "table/ambiente_qt.h"
#include "table/frm_sorvanta.h"
#include "table/lettore/tastierino.h"
#include "table/voce_desktop.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <xcb/xcb.h>

namespace {

const char* const kSenzaSchermo = "Sorvanta needs a graphical desktop: ";

// Whether a Qt platform is chosen on the command line.
bool PiattaformaScelta(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return true;
        }
    }
    return false;
}

// Without a display that answers, Qt would abort with a hint to reinstall; a player is better
// told in one line what is missing. Only where Qt would take the X server, DISPLAY alone, is the
// server asked first; a Wayland socket or session, or a chosen platform, is left to Qt.
bool SchermoPresente(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || PiattaformaScelta(argc, argv)) {
        return true;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr,
                     "%sneither DISPLAY nor WAYLAND_DISPLAY is set. Start it from a desktop "
                     "session, or choose a Qt platform with QT_QPA_PLATFORM.\n",
                     kSenzaSchermo);
        return false;
    }
    if (qgetenv("XDG_SESSION_TYPE") == "wayland") {
        return true;
    }
    xcb_connection_t* connessione = xcb_connect(nullptr, nullptr);
    const bool risponde = xcb_connection_has_error(connessione) == 0;
    xcb_disconnect(connessione);
    if (!risponde) {
        std::fprintf(stderr,
                     "%sno X server answers on DISPLAY %s. Start it from a desktop session, or "
                     "choose a Qt platform with QT_QPA_PLATFORM.\n",
                     kSenzaSchermo, qgetenv("DISPLAY").constData());
    }
    return risponde;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!SchermoPresente(argc, argv)) {
        return 1;
    }
    sorvanta::PreparaAmbienteQt();
    sorvanta::UnisciBusAccessibilita();
    // The window names its menu entry: on Wayland its app id is the entry's file name; on X11
    // its class stays "sorvanta", the entry's StartupWMClass, whatever name started the game,
    // and two properties of the window give the entry's id.
    QCoreApplication::setApplicationName(QStringLiteral("sorvanta"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.sorvanta.sorvanta"));
    sorvanta::Applicazione applicazione(argc, argv);
    sorvanta::frmSorvanta finestra(sorvanta::CasualeDaOrario());
    sorvanta::AnnunciaVoceDesktop(finestra);
    finestra.MostraCentrata();
    return QApplication::exec();
}
