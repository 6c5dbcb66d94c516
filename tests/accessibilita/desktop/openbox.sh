# Openbox on an X display of its own: a window manager gives the focus to the window that opens,
# so that the X focus is a window and not PointerRoot, and at-spi's key grabs for the screen
# reader succeed. Its settings are the package's own, not the user's. Keys go by key code through
# the X server's test extension.

programmi=(Xvfb openbox xprop)

desktop_schermo() {
    desktop_xvfb 1024x768x24
}

desktop_avvia() {
    # Openbox names its check window on the root window while it is still starting, and a
    # window mapped before it runs is managed without the focus: the command starts once it
    # runs, which it tells by the command it starts then.
    export SORVANTA_DESKTOP_REGISTRO=$cartella/openbox.log
    openbox --config-file /etc/xdg/openbox/rc.xml --startup "touch $cartella/openbox-avviato" \
        >"$SORVANTA_DESKTOP_REGISTRO" 2>&1 &
    local gestore=$!
    desktop_da_fermare "$gestore"
    for _ in $(seq 3000); do
        [ ! -e "$cartella/openbox-avviato" ] || break
        kill -0 "$gestore" 2>/dev/null || {
            cat "$SORVANTA_DESKTOP_REGISTRO" >&2
            return 1
        }
        sleep 0.02
    done
    [ -e "$cartella/openbox-avviato" ] &&
        xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || {
        echo "openbox did not start" >&2
        return 1
    }
    export XDG_SESSION_TYPE=x11 SORVANTA_TASTIERA=x
}
