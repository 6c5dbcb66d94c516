# KDE Plasma's desktop on Wayland, as a blind player's Plasma session is: KWin, Plasma's
# compositor, on a virtual screen, with Xwayland for X11 clients. Keys go through KWin's fake
# input protocol, granted as Plasma grants it: to the one program a desktop file of the session
# names (tastiera_kwin, built beside the tests, named by SORVANTA_TASTIERA_KWIN).
# Sourced by con_desktop.sh.

programmi=(kwin_wayland Xwayland)

desktop_prima() {
    if [ -z "${SORVANTA_TASTIERA_KWIN:-}" ] || [ ! -x "$SORVANTA_TASTIERA_KWIN" ]; then
        echo "SKIP: no fake input client for KWin was built here (SORVANTA_TASTIERA_KWIN:" \
            "libwayland-client's headers or plasma-wayland-protocols are missing)"
        exit 77
    fi
    # KWin matches the desktop file's Exec= with the client's own path, symbolic links resolved.
    SORVANTA_TASTIERA_KWIN=$(realpath "$SORVANTA_TASTIERA_KWIN")
    export SORVANTA_TASTIERA_KWIN

    desktop_cartella_x11
}

# Whether KWin's file runs, by the error number alone: 0 it does, 3 exec is refused with EPERM,
# 4 exec fails otherwise, 5 it runs and fails.
kwin_prova() {
    /usr/bin/python3 -c '
import errno, subprocess, sys
try:
    fatto = subprocess.run([sys.argv[1], "--version"], stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
except OSError as e:
    sys.exit(3 if e.errno == errno.EPERM else 4)
sys.exit(0 if fatto.returncode == 0 else 5)' "$1"
}

desktop_avvia() {
    export SORVANTA_DESKTOP_REGISTRO=$cartella/kwin.log

    # Debian 12's kwin_wayland carries a file capability (cap_sys_resource), and where the
    # capability bounding set lacks it, as in some containers, the kernel refuses to run it at
    # all (EPERM), even for root. A copy carries no capability, and KWin runs from it as well,
    # only without what the capability allows. Told apart by the error number alone.
    local kwin esito=0
    kwin=$(command -v kwin_wayland)
    kwin_prova "$kwin" || esito=$?
    if [ "$esito" -eq 3 ]; then
        cp "$kwin" "$cartella/kwin_wayland"
        echo "$kwin may not be run here (EPERM: its file capability is outside this" \
            "process's bounding set): KWin runs from a copy, without the capability"
        kwin=$cartella/kwin_wayland
        esito=0
        kwin_prova "$kwin" || esito=$?
    fi
    case $esito in
        0) ;;
        5) echo "SKIP: $kwin cannot be run here: $kwin --version failed"; exit 77 ;;
        *) echo "SKIP: $kwin cannot be run here: the kernel refuses to run it"; exit 77 ;;
    esac

    # The grant, as Plasma's own tools have it: a desktop file whose Exec= is the program's
    # path and whose X-KDE-Wayland-Interfaces names the protocol. KWin finds desktop files
    # through KDE's service database, which is built from an applications menu: Debian 12's
    # KDE Frameworks 5 read their own (kf5-applications.menu); Debian 13's look for
    # applications.menu, which Plasma's workspace installs and KWin alone does not, and without
    # it KWin finds no desktop file and grants nothing. The session has one of its own, of all
    # applications.
    mkdir -p "$XDG_DATA_HOME/applications" "$XDG_CONFIG_HOME/menus"
    cat >"$XDG_DATA_HOME/applications/sorvanta-tastiera-kwin.desktop" <<EOF
[Desktop Entry]
Type=Application
Name=Sorvanta's test keyboard
NoDisplay=true
Exec=$SORVANTA_TASTIERA_KWIN
X-KDE-Wayland-Interfaces=org_kde_kwin_fake_input
EOF
    cat >"$XDG_CONFIG_HOME/menus/applications.menu" <<'EOF'
<Menu>
  <Name>Applications</Name>
  <DefaultAppDirs/>
  <DefaultDirectoryDirs/>
  <Include><All/></Include>
</Menu>
EOF

    # KWin starts the session's command once it is ready, with the displays in its
    # environment: this one writes them out and waits, to be ended with KWin.
    local ambiente=$cartella/kwin.ambiente
    cat >"$cartella/kwin-sessione.sh" <<EOF
#!/bin/sh
printf '%s\n' "\$\$" "\$WAYLAND_DISPLAY" "\${DISPLAY:-}" "\${XAUTHORITY:-}" >"$ambiente.nuovo"
mv "$ambiente.nuovo" "$ambiente"
exec sleep infinity
EOF
    chmod +x "$cartella/kwin-sessione.sh"
    local presa
    presa=sorvanta-kwin-$(basename "$cartella")
    "$kwin" --virtual --xwayland --socket "$presa" --width 1024 --height 768 \
        --no-lockscreen --exit-with-session "$cartella/kwin-sessione.sh" \
        >"$SORVANTA_DESKTOP_REGISTRO" 2>&1 &
    local pid=$!
    desktop_da_fermare "$pid"
    # Ready in a few seconds; a minute for a loaded machine. A KWin that has ended is not
    # waited for.
    kwin_pronta() {
        [ -s "$ambiente" ] || ! kill -0 "$pid" 2>/dev/null
    }
    if ! desktop_attendi 60 kwin_pronta || [ ! -s "$ambiente" ]; then
        echo "KWin did not start its session:" >&2
        cat "$SORVANTA_DESKTOP_REGISTRO" >&2
        return 1
    fi
    local righe
    mapfile -t righe <"$ambiente"
    desktop_da_fermare "${righe[0]}"
    if [ "${righe[1]}" != "$presa" ] || [ -z "${righe[2]}" ]; then
        echo "KWin's session got WAYLAND_DISPLAY '${righe[1]}' and DISPLAY '${righe[2]}'," \
            "not its socket $presa and an Xwayland display" >&2
        cat "$SORVANTA_DESKTOP_REGISTRO" >&2
        return 1
    fi
    export WAYLAND_DISPLAY=$presa DISPLAY=${righe[2]} XDG_SESSION_TYPE=wayland \
        XDG_CURRENT_DESKTOP=KDE SORVANTA_TASTIERA=kwin
    # Orca's left click synthesizes a mouse event first, and Debian 12's libatspi (2.46) takes
    # any Wayland session for GNOME's there: under KWin the D-Bus call it builds is invalid, and
    # libdbus's checks abort Orca. With them not fatal the call fails, and Orca falls back to
    # the place's press action; as a player of Debian 12's Plasma on Wayland sets it for Orca.
    # Debian 13's Orca plays there as well without it.
    export SORVANTA_AMBIENTE_ORCA=DBUS_FATAL_WARNINGS=0
    if [ -n "${righe[3]}" ]; then
        export XAUTHORITY=${righe[3]}
    else
        unset XAUTHORITY
    fi
}
