# GNOME on Wayland without a screen, as a blind player's Debian desktop is: GNOME Shell headless
# on a virtual monitor, with Xwayland for X11 clients, and a private system bus. The Activities
# overview, which the shell opens on and which holds the keyboard, is left with Escape first.
# Keys go by evdev code through GNOME's remote desktop.

programmi=(gnome-shell Xwayland glib-compile-schemas)

desktop_prima() {
    # Before any namespace, whose root is not the real one.
    if [ -z "${SORVANTA_GNOME_SEPARATO:-}" ]; then
        desktop_cartella_x11
    fi

    # Where systemd's runtime folder is there, GNOME Shell may take it that a login manager runs,
    # and with none answering (a container, a build root) not start. Over an empty folder of its
    # own, in a mount namespace of this session's, it takes its stand-in for one. Where no mount
    # namespace can be made (an ordinary user in a chroot) the shell starts with the folder as it
    # is, as it does where no login manager's session folders are in it.
    if [ -d /run/systemd ] && [ -z "${SORVANTA_GNOME_SEPARATO:-}" ]; then
        local separati=("unshare --mount" "unshare --user --map-root-user --mount") separato
        for separato in "${separati[@]}"; do
            if $separato true 2>/dev/null; then
                export SORVANTA_GNOME_SEPARATO=1
                desktop_di_nuovo $separato
            fi
        done
        echo "no mount namespace can be made here: GNOME Shell sees /run/systemd as it is"
    fi
    if [ -n "${SORVANTA_GNOME_SEPARATO:-}" ]; then
        mount -t tmpfs -o mode=755 sorvanta /run/systemd
    fi

    # A system bus of the session's own, which the session bus's services see too.
    local sistema=$cartella/sistema
    mkdir "$sistema"
    dbus-daemon --session --nofork --address="unix:path=$sistema/bus" --print-address=3 \
        3>"$sistema/indirizzo" >"$sistema/log" 2>&1 &
    local demone=$!
    desktop_da_fermare "$demone"
    for _ in $(seq 600); do
        if [ -s "$sistema/indirizzo" ] || ! kill -0 "$demone" 2>/dev/null; then
            break
        fi
        sleep 0.1
    done
    if [ ! -s "$sistema/indirizzo" ]; then
        echo "$0: the private system bus did not start:" >&2
        cat "$sistema/log" >&2
        exit 1
    fi
    export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$sistema/bus
}

desktop_avvia() {
    # Without a display manager GNOME Shell tells once a user that the screen cannot be locked,
    # in a banner that flat review may read, whenever it comes, as the first line: as for a
    # person who has seen it already, its mark that it was shown is there.
    mkdir -p "$XDG_DATA_HOME/gnome-shell"
    touch "$XDG_DATA_HOME/gnome-shell/lock-warning-shown"
    export SORVANTA_DESKTOP_REGISTRO=$cartella/gnome-shell.log
    # The tests' keys come through the shell's remote desktop: a key's press and its release are
    # two calls that the shell's main loop takes, and on a loaded machine it reached a release
    # over half a second after its press, when its input thread had begun to repeat the key
    # (three lines of flat review for one press). A person's release is taken by the input
    # thread itself. The keys' repeat delay is two seconds, as a player may set it (Settings,
    # Accessibility, Typing): a default of schemas of the session's own, ahead of the system's.
    local schemi=$cartella/schemi
    mkdir "$schemi"
    cp /usr/share/glib-2.0/schemas/org.gnome.desktop.peripherals.gschema.xml \
        /usr/share/glib-2.0/schemas/org.gnome.desktop.enums.xml "$schemi"
    printf '[org.gnome.desktop.peripherals.keyboard]\ndelay=2000\n' \
        >"$schemi/sorvanta.gschema.override"
    glib-compile-schemas "$schemi"
    local shell= tentativo schermo
    # Ready once its log says so, in about two seconds; a minute and a half for a loaded machine
    # (on two cores shared by the whole suite and four busy loops it was not ready after half a
    # minute, three tries in a row). At times GNOME Shell 43 hangs as it starts, never saying so:
    # stopped, and started afresh, up to three times, each try that failed shown with its log.
    # The shell's own settings stay in memory, so that it never acts on the screen-reader switch
    # itself.
    for tentativo in 1 2 3; do
        schermo=sorvanta-$(basename "$cartella")-$tentativo
        rm -f "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*
        GSETTINGS_SCHEMA_DIR=$schemi GSETTINGS_BACKEND=memory gnome-shell --headless --wayland \
            --wayland-display "$schermo" --virtual-monitor 1024x768 \
            >"$SORVANTA_DESKTOP_REGISTRO" 2>&1 &
        shell=$!
        for _ in $(seq 900); do
            if grep -q "GNOME Shell started" "$SORVANTA_DESKTOP_REGISTRO"; then
                break
            fi
            kill -0 "$shell" 2>/dev/null || break
            sleep 0.1
        done
        if grep -q "GNOME Shell started" "$SORVANTA_DESKTOP_REGISTRO"; then
            desktop_da_fermare "$shell"
            break
        fi
        echo "GNOME Shell did not start (try $tentativo of 3):" >&2
        cat "$SORVANTA_DESKTOP_REGISTRO" >&2
        desktop_ferma "$shell"
        shell=
    done
    if [ -z "$shell" ]; then
        return 1
    fi
    # Xwayland takes the first free display number, which the log names.
    local numero chiavi
    numero=$(sed -n "s/.*Using public X11 display \(:[0-9]*\).*/\1/p" "$SORVANTA_DESKTOP_REGISTRO")
    if [ -z "$numero" ]; then
        echo "GNOME Shell names no X11 display for Xwayland:" >&2
        cat "$SORVANTA_DESKTOP_REGISTRO" >&2
        return 1
    fi
    # X11 clients are let in with the key the shell wrote beside its sockets.
    chiavi=("$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*)
    if [ ! -f "${chiavi[0]}" ]; then
        echo "GNOME Shell wrote no key for Xwayland in $XDG_RUNTIME_DIR" >&2
        return 1
    fi
    export WAYLAND_DISPLAY=$schermo DISPLAY=$numero XAUTHORITY=${chiavi[0]} \
        XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME SORVANTA_TASTIERA=gnome
    /usr/bin/python3 "$qui/tastiera_gnome.py" --panoramica-chiusa
}
