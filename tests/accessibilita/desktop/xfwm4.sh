# Xfce: its window manager, xfwm4, on an X display of its own, started as Xfce's session starts
# it, with its own default settings and its own compositor on. Its settings come from xfconfd,
# which the session bus starts for it, in the session's own home. Keys go by key code through the
# X server's test extension. A window is there as it starts (desktop_gestore_x): where none is,
# xfwm4 4.18 gives the focus to a window of its own, which then claims to the accessibility bus to
# be the active window for good, and Orca, started after the game, reads that one.

programmi=(Xvfb xfwm4)

desktop_schermo() {
    desktop_xvfb 1024x768x24
}

desktop_avvia() {
    export XDG_SESSION_TYPE=x11 XDG_CURRENT_DESKTOP=XFCE SORVANTA_TASTIERA=x
    export SORVANTA_DESKTOP_REGISTRO=$cartella/xfwm4.log
    desktop_gestore_x xfwm4
}
