// The entry's id on the window's X11 properties, through Qt's own xcb connection: the three
// atoms are asked for together, so that the start waits for one round trip only.
#include "table/voce_desktop.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace sorvanta {

void AnnunciaVoceDesktop(QWidget& finestra) {
    // The offscreen platform answers for X11 too, without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const QByteArray id = QGuiApplication::desktopFileName().toUtf8();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr ||
        x11->connection() == nullptr || id.isEmpty()) {
        return;
    }
    xcb_connection_t* connessione = x11->connection();
    const std::array<const char*, 3> nomi = {"UTF8_STRING", "_GTK_APPLICATION_ID",
                                             "_KDE_NET_WM_DESKTOP_FILE"};
    std::array<xcb_intern_atom_cookie_t, 3> richieste{};
    for (std::size_t i = 0; i < nomi.size(); ++i) {
        richieste[i] = xcb_intern_atom(connessione, 0,
                                       static_cast<std::uint16_t>(std::strlen(nomi[i])), nomi[i]);
    }
    std::array<xcb_atom_t, 3> atomi{};
    for (std::size_t i = 0; i < nomi.size(); ++i) {
        xcb_intern_atom_reply_t* risposta =
            xcb_intern_atom_reply(connessione, richieste[i], nullptr);
        atomi[i] = risposta != nullptr ? risposta->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(risposta);
    }
    const xcb_atom_t testo = atomi[0];
    if (testo == XCB_ATOM_NONE) {
        return;
    }
    const auto x_finestra = static_cast<xcb_window_t>(finestra.winId());
    for (std::size_t i = 1; i < atomi.size(); ++i) {
        if (atomi[i] != XCB_ATOM_NONE) {
            xcb_change_property(connessione, XCB_PROP_MODE_REPLACE, x_finestra, atomi[i], testo, 8,
                                static_cast<std::uint32_t>(id.size()), id.constData());
        }
    }
    xcb_flush(connessione);
}

} // namespace sorvanta
