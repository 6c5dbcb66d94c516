#!/usr/bin/env bash
# The steps inside one fresh root, run by mmdebstrap as a customize hook (with /proc, /sys and
# /dev mounted there): "nuova", a newcomer's machine, "nuda", a bare build machine, or "banco", a
# clean testbed for the package that "nuda" made. Each step's output goes to a log in the work
# folder, shown when the step fails.
# Usage: passi_radice.sh nuova|nuda|banco <root> <work folder holding the clone, sorvanta> <uid>
# The ordinary user has a number of the release's own: the roots of releases made side by side
# share the machine's processes, and two Orcas of one user cannot run at once.
set -euo pipefail
tipo=$1
radice=$2
cartella=$3
parallelo=parallel=$(nproc)

fallito() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs a step: its name, then the command, as root inside the root. The status is kept in
# $stato; a status other than the expected one (0 unless given by aspettato=N) fails.
passo() {
    local nome=$1 inizio=$SECONDS
    shift
    stato=0
    chroot "$radice" "$@" >"$cartella/$nome.log" 2>&1 </dev/null || stato=$?
    if [ "$stato" -ne "${aspettato:-0}" ]; then
        tail -60 "$cartella/$nome.log" >&2
        fallito "$nome: status $stato, not ${aspettato:-0} (log: $cartella/$nome.log)"
    fi
    echo "   $nome: $((SECONDS - inizio)) s"
}
# The same as the ordinary user "utente", in the given folder of the home, under env -i and
# with the variables given after the folder up to "--".
come_utente() {
    local nome=$1 dove=$2
    shift 2
    local ambiente=()
    while [ "$1" != -- ]; do
        ambiente+=("$1")
        shift
    done
    shift
    passo "$nome" runuser -u utente -- env -i "${ambiente[@]}" \
        sh -c 'cd "$0" && exec "$@"' "/home/utente/$dove" "$@"
}
# A clean clone in the given folder, the user's or root's.
clone() {
    local dove=$1 padrone=$2
    mkdir -p "$(dirname "$radice$dove")"
    cp -a "$cartella/sorvanta" "$radice$dove"
    chroot "$radice" chown -R "$padrone:" "$dove"
}
# The line for root that the last step printed, as printed: su -c '…'.
riga_per_root() {
    local riga
    riga=$(sed -n "s/^Install them as root, then run this again: \(su -c '.*'\)\$/\1/p" \
        "$cartella/$1.log" | tail -1)
    [ -n "$riga" ] || fallito "$1 printed no line for root: $(tail -20 "$cartella/$1.log")"
    echo "$riga"
}
# ./run as the user, in the background with the offscreen platform: it has built and started the
# game when its process has become the game, which is still running two seconds later.
gioco_avviato() {
    local avvio='./run & pid=$!
        for _ in $(seq 3000); do
            gioco=$(readlink /proc/$pid/exe || true)
            case $gioco in */build/table/sorvanta) break ;; esac
            kill -0 $pid 2>/dev/null || { wait $pid; exit $?; }
            sleep 0.2
        done
        case $gioco in */build/table/sorvanta) ;; *) echo "no game started: $gioco"; exit 1 ;; esac
        sleep 2
        kill -0 $pid || { echo "the game ended"; exit 1; }
        kill $pid
        echo "the game ran: $gioco"'
    come_utente "$1" sorvanta QT_QPA_PLATFORM=offscreen $(con_ccache /home/utente/sorvanta) -- \
        bash -c "$avvio"
}

# The Orca tests of the given step's CTest run, each named "orca" and something: at least one,
# and every one passed, none skipped or not run, since a machine of the stage's has no other
# screen reader running. Those on GNOME Shell (orca_gnome_…) are skipped there: the stage's
# machines do not install it.
orca_eseguiti() {
    local righe altre
    righe=$(grep -E 'Test +#[0-9]+: orca' "$cartella/$1.log" | grep -Ev ': orca_gnome_' || true)
    [ -n "$righe" ] || fallito "$1 ran no Orca test (log: $cartella/$1.log)"
    altre=$(grep -Ev '\.+ +Passed +[0-9.]+ sec' <<<"$righe" || true)
    [ -z "$altre" ] || fallito "$1: Orca tests that did not pass: $altre (log: $cartella/$1.log)"
}

# ccache, the stage's own (see macchine_nuove.sh), given through the environment of the steps
# that build: CMake takes the launcher from it when it first configures a folder. Paths under
# the clone are hashed relative to it, and the working folder, which ccache otherwise hashes
# for the debug information's sake, not at all, so that another clone of the same release hits
# (an object taken so names the other clone's folder in its debug information: no test reads
# it, and the package's builds map the folder away themselves).
oggetti=/var/cache/ccache
con_ccache() {
    [ "$tipo" = banco ] || echo CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_DIR=$oggetti \
        CCACHE_BASEDIR="$1" CCACHE_NOHASHDIR=true CCACHE_UMASK=000 CCACHE_COMPILERCHECK=content
}
if [ "$tipo" != banco ]; then
    # Its counters too are written by root and by the user.
    chroot "$radice" env CCACHE_DIR=$oggetti ccache --zero-stats >/dev/null
    chmod -R a+rwX "$radice$oggetti"
fi
# The share of compilations that ccache answered, on leaving the root.
resoconto_ccache() {
    [ "$tipo" != banco ] || return 0
    chroot "$radice" env CCACHE_DIR=$oggetti ccache --print-stats >"$cartella/ccache-$tipo.log" ||
        return 0
    awk -F '\t' '$1 ~ /^(direct|preprocessed)_cache_hit$/ { colpi += $2 }
        $1 == "cache_miss" { mancati += $2 }
        END { printf "   ccache: %d of %d compilations answered\n", colpi, colpi + mancati }' \
        "$cartella/ccache-$tipo.log"
}
trap resoconto_ccache EXIT

percorso=PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
passo utente useradd --create-home --shell /bin/bash --uid "$4" utente

case $tipo in
nuova)
    clone /home/utente/sorvanta utente
    # ./run first: what playing needs. With no sudo the user is given the line for root.
    aspettato=1 come_utente run-senza-pacchetti sorvanta QT_QPA_PLATFORM=offscreen -- ./run
    passo run-riga-per-root env -i "$percorso" sh -c "$(riga_per_root run-senza-pacchetti)"
    gioco_avviato run
    # ./test: the rest, through its own line for root; then it passes without a locale, and
    # again, on the same build, with one.
    aspettato=1 come_utente test-senza-pacchetti sorvanta -- ./test
    passo test-riga-per-root env -i "$percorso" sh -c "$(riga_per_root test-senza-pacchetti)"
    come_utente test sorvanta $(con_ccache /home/utente/sorvanta) -- ./test
    orca_eseguiti test
    come_utente test-di-nuovo sorvanta LANG=C.UTF-8 $(con_ccache /home/utente/sorvanta) -- ./test
    orca_eseguiti test-di-nuovo
    # Root, in a clean clone of its own, does as the README says to install the game: ./test,
    # then the package, its tests included.
    clone /root/sorvanta root
    passo test-di-root env -i $(con_ccache /root/sorvanta) sh -c 'cd /root/sorvanta && exec ./test'
    orca_eseguiti test-di-root
    passo pacchetto-di-root env -i "$percorso" DEB_BUILD_OPTIONS="$parallelo" \
        $(con_ccache /root/sorvanta) sh -c 'cd /root/sorvanta && dpkg-buildpackage -us -uc -b'
    orca_eseguiti pacchetto-di-root
    [ -f "$radice/root/sorvanta_2.0.0_$(chroot "$radice" dpkg --print-architecture).deb" ] ||
        fallito "root's dpkg-buildpackage made no package: $(ls "$radice/root")"
    ;;
nuda)
    # Only build-essential and the Build-Depends, as apt reads them from the source: first those
    # without the tests, then all.
    clone /home/utente/senza-test utente
    clone /home/utente/con-test utente
    architettura=$(chroot "$radice" dpkg --print-architecture)
    pacchetto=$radice/home/utente/sorvanta_2.0.0_$architettura.deb
    passo dipendenze-senza-test env -i "$percorso" DEBIAN_FRONTEND=noninteractive \
        apt-get build-dep -y --no-install-recommends -P nocheck /home/utente/senza-test
    come_utente pacchetto-senza-test senza-test DEB_BUILD_OPTIONS="nocheck $parallelo" \
        DEB_BUILD_PROFILES=nocheck "$percorso" $(con_ccache /home/utente/senza-test) -- \
        dpkg-buildpackage -us -uc -b
    [ -f "$pacchetto" ] || fallito "dpkg-buildpackage without the tests made no $pacchetto"
    rm "$pacchetto"
    passo dipendenze-con-test env -i "$percorso" DEBIAN_FRONTEND=noninteractive \
        apt-get build-dep -y --no-install-recommends /home/utente/con-test
    come_utente pacchetto-con-test con-test DEB_BUILD_OPTIONS="$parallelo" "$percorso" \
        $(con_ccache /home/utente/con-test) -- dpkg-buildpackage -us -uc -b
    orca_eseguiti pacchetto-con-test
    [ -f "$pacchetto" ] || fallito "dpkg-buildpackage with the tests made no $pacchetto"
    # Kept for the testbed.
    cp "$pacchetto" "$cartella/sorvanta.deb"
    ;;
banco)
    # A clean testbed, as autopkgtest makes one: the package and the test's Depends alone, then
    # the test's command run from the source as an ordinary user.
    clone /home/utente/sorvanta utente
    controllo=$radice/home/utente/sorvanta/debian/tests/control
    comando=$(sed -n 's/^Test-Command: *//p' "$controllo")
    # The field and its continuation lines, one dependency a line.
    mapfile -t dipendenze < <(awk '/^Depends:/ { sub(/^Depends:/, ""); f = 1; print; next }
        f && /^[ \t]/ { print; next } { f = 0 }' "$controllo" | tr ',' '\n' |
        sed 's/^[ \t]*//; s/[ \t]*$//; /^$/d')
    cp "$cartella/sorvanta.deb" "$radice/tmp/sorvanta.deb"
    installa=()
    for d in "${dipendenze[@]}"; do
        # @ is every binary package the source builds: here, the one.
        if [ "$d" = @ ]; then installa+=(/tmp/sorvanta.deb); else installa+=("$d"); fi
    done
    [ -n "$comando" ] && [ ${#installa[@]} -gt 0 ] || fallito "no test in $controllo"
    passo dipendenze-del-test env -i "$percorso" DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${installa[@]}"
    come_utente autopkgtest sorvanta "$percorso" AUTOPKGTEST_TMP=/tmp/autopkgtest -- \
        sh -c "$comando"
    ;;
*) fallito "no such root: $tipo" ;;
esac
