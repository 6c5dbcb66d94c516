# KDE Plasma on X11: its window manager, KWin, on an X display of its own, started as Plasma's
# session starts it, with its own default settings and the session's own home. It composites by
# itself, with OpenGL where it can (on Xvfb through Mesa's software renderer). Keys go by key code
# through the X server's test extension.

programmi=(Xvfb kwin_x11)

desktop_schermo() {
    desktop_xvfb 1024x768x24
}

desktop_avvia() {
    # What Plasma's start (startplasma-x11) tells the session's programs.
    export XDG_SESSION_TYPE=x11 XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true \
        KDE_SESSION_VERSION=5 SORVANTA_TASTIERA=x
    export SORVANTA_DESKTOP_REGISTRO=$cartella/kwin_x11.log
    desktop_gestore_x kwin_x11
}
