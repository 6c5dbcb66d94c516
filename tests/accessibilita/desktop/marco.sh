# MATE: its window manager, Marco, on an X display of its own, started as MATE's session starts
# it, with its own default settings (GSettings, in the session's own home) and its own
# compositor on. Keys go by key code through the X server's test extension.

programmi=(Xvfb marco)

desktop_prima() {
    # Marco stops at its start without the mouse's settings, which MATE's settings daemon's
    # common files hold and marco's package does not require.
    if ! /usr/bin/python3 -c 'import sys
from gi.repository import Gio
fonte = Gio.SettingsSchemaSource.get_default()
sys.exit(fonte is None or fonte.lookup("org.mate.peripherals-mouse", True) is None)'
    then
        echo "SKIP: marco needs the settings org.mate.peripherals-mouse, of the package" \
            "mate-settings-daemon-common, which is not installed here"
        exit 77
    fi
}

desktop_schermo() {
    desktop_xvfb 1024x768x24
}

desktop_avvia() {
    export XDG_SESSION_TYPE=x11 XDG_CURRENT_DESKTOP=MATE SORVANTA_TASTIERA=x
    export SORVANTA_DESKTOP_REGISTRO=$cartella/marco.log
    desktop_gestore_x marco
}
