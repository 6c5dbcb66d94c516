#!/usr/bin/env bash
# The steps inside one fresh root, run by mmdebstrap as a customize hook (with /proc, /sys and
# /dev mounted there): "nuova", a newcomer's machine, "nuda", a bare build machine, or "banco", a
# clean testbed for the package that "nuda" made. Each step's output goes to a log in the work
# folder, <root>-<step>.log, shown when the step fails.
# Usage: passi_radice.sh nuova|nuda|banco <root> <work folder holding the clone, sorvanta> <uid>
#        passi_radice.sh --elenco nuova|nuda|banco: the names of that root's steps, run nothing.
# The ordinary user has a number no other process on the machine has (macchine_nuove.sh): the
# roots share the machine's processes, and two Orcas of one user cannot run at once.
set -euo pipefail
modo=esegui
if [ "${1:-}" = --elenco ]; then
    modo=elenco
    shift
fi
tipo=$1
case $tipo in
nuova | nuda | banco) ;;
*) echo "no such root: $tipo" >&2; exit 1 ;;
esac
radice=${2:-}
cartella=${3:-}
utente=${4:-}
parallelo=parallel=$(nproc)

fallito() {
    echo "FAIL: $*" >&2
    exit 1
}

# A step's log, named for its root and the step: the roots of a release share the work folder
# and some of their steps' names.
registro() {
    echo "$cartella/$tipo-$1.log"
}
# The last lines each failed test of a CTest log printed, its reason among them: CTest's
# summary, at the log's end, names the tests alone.
fine_dei_falliti() {
    awk '/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / {
            if (nome != "") stampa()
            nome = ""
            if ($0 ~ /\*\*\*(Failed|Timeout|Exception)|Not Run|Exit code/) { nome = $4; n = 0 }
            next
        }
        /^ *Start +[0-9]+: |^[0-9]+% tests passed/ { if (nome != "") stampa(); nome = ""; next }
        nome != "" { righe[n++ % 12] = $0 }
        function stampa(  i) {
            print "== the end of " nome "'"'"'s output:"
            for (i = (n > 12 ? n - 12 : 0); i < n; i++) print "   " righe[i % 12]
        }
        END { if (nome != "") stampa() }' "$1"
}
# Runs a step: its name, then the command, as root inside the root. The status is kept in
# $stato; a status other than the expected one (0 unless given by aspettato=N) fails.
passo() {
    local nome=$1 inizio=$SECONDS
    shift
    stato=0
    chroot "$radice" "$@" >"$(registro "$nome")" 2>&1 </dev/null || stato=$?
    if [ "$stato" -ne "${aspettato:-0}" ]; then
        tail -60 "$(registro "$nome")" >&2
        fine_dei_falliti "$(registro "$nome")" >&2
        fallito "$nome: status $stato, not ${aspettato:-0} (log: $(registro "$nome"))"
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
        "$(registro "$1")" | tail -1)
    [ -n "$riga" ] || fallito "$1 printed no line for root: $(tail -20 "$(registro "$1")")"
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

# The Orca tests of the given step's CTest run: every one passed, and each desktop's where the
# root has that desktop's program (orca_eseguiti.sh), as the newcomer's machine has GNOME Shell
# from ./test's line; elsewhere those are skipped.
source "$(dirname "$0")/orca_eseguiti.sh"
orca_eseguiti() {
    local motivo
    motivo=$(orca_eseguiti_registro "$(registro "$1")" "$radice") ||
        fallito "$1: $motivo (log: $(registro "$1"))"
}

# ccache, the stage's own (see macchine_nuove.sh), installed by its own step once the roots'
# own commands have installed what they install (passo_ccache), and given through the
# environment of the steps that build in a folder of their own after it: CMake takes the
# launcher from it when it configures a folder whose cache names none. Paths under the clone
# are hashed relative to it, and the working folder, which ccache otherwise hashes for the debug
# information's sake, not at all, so that another clone of the same release hits (an object
# taken so names the other clone's folder in its debug information: no test reads it, and the
# package's builds map the folder away themselves).
oggetti=/var/cache/ccache
con_ccache_pronto=
con_ccache() {
    [ -z "$con_ccache_pronto" ] || echo CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_DIR=$oggetti \
        CCACHE_BASEDIR="$1" CCACHE_NOHASHDIR=true CCACHE_UMASK=000 CCACHE_COMPILERCHECK=content
}
# The share of compilations that ccache answered, on leaving the root.
resoconto_ccache() {
    [ -n "$con_ccache_pronto" ] || return 0
    chroot "$radice" env CCACHE_DIR=$oggetti ccache --print-stats >"$cartella/ccache-$tipo.log" ||
        return 0
    awk -F '\t' '$1 ~ /^(direct|preprocessed)_cache_hit$/ { colpi += $2 }
        $1 == "cache_miss" { mancati += $2 }
        END { printf "   ccache: %d of %d compilations answered\n", colpi, colpi + mancati }' \
        "$cartella/ccache-$tipo.log"
}
architettura() {
    chroot "$radice" dpkg --print-architecture
}

percorso=PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin

# The steps of each root, in order, each a function passo_<name> below. A newcomer runs the
# README's commands as written: ./test first, which prints the line for root with every package
# in one apt-get run, as a newcomer's first command does; root runs it as printed; then ./test
# passes without a locale, ./run builds and starts the game, ./test passes again with a locale
# after it; root builds the package from a clean clone of its own, its tests run. A bare build
# machine installs the Build-Depends in one run, as Debian's build machines do, and builds the
# package with its tests, then again under the nocheck profile, which must give the same bytes.
# The testbed runs the package's test as autopkgtest does, then, on that machine without the
# build's packages, ./run prints its own line for root, and with it builds and starts the game.
passi_nuova=(utente test-senza-pacchetti test-riga-per-root test run ccache test-di-nuovo
    pacchetto-di-root)
passi_nuda=(utente dipendenze ccache pacchetto-con-test pacchetto-senza-test)
passi_banco=(utente dipendenze-del-test autopkgtest run-senza-pacchetti run-riga-per-root run)

passo_utente() {
    passo utente useradd --create-home --shell /bin/bash --uid "$utente" utente
    # X's socket folder, as a booted Debian has it from systemd's tmpfiles: root's, open to all
    # with the sticky bit. A root made by mmdebstrap is never booted.
    [ -d "$radice/tmp/.X11-unix" ] || mkdir -m 1777 "$radice/tmp/.X11-unix"
    case $tipo in
    nuova | banco) clone /home/utente/sorvanta utente ;;
    nuda)
        clone /home/utente/con-test utente
        clone /home/utente/senza-test utente
        ;;
    esac
}
# ccache, once the newcomer's own first commands have run: for the builds that follow.
passo_ccache() {
    passo ccache env -i "$percorso" DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends ccache
    # Its counters too are written by root and by the user.
    chroot "$radice" env CCACHE_DIR=$oggetti ccache --zero-stats >/dev/null
    chmod -R a+rwX "$radice$oggetti"
    con_ccache_pronto=1
}
passo_test-senza-pacchetti() {
    aspettato=1 come_utente test-senza-pacchetti sorvanta -- ./test
}
passo_test-riga-per-root() {
    passo test-riga-per-root env -i "$percorso" sh -c "$(riga_per_root test-senza-pacchetti)"
}
passo_test() {
    come_utente test sorvanta -- ./test
    orca_eseguiti test
}
passo_run() {
    gioco_avviato run
}
# The same command again, in the folder the first one built: it builds nothing anew. ccache is
# not named to it: CMake, configuring that folder again, would take the launcher it had not had,
# and every object's command would change.
passo_test-di-nuovo() {
    come_utente test-di-nuovo sorvanta LANG=C.UTF-8 -- ./test
    orca_eseguiti test-di-nuovo
    local fatti
    fatti=$(grep -c '^\[[0-9]*/[0-9]*\] \(Building\|Linking\)' "$(registro test-di-nuovo)" || true)
    [ "$fatti" -eq 0 ] ||
        fallito "test-di-nuovo: ./test again built $fatti things that the first one had built"
}
# Root, in a clean clone of its own, builds the package as the README says to install the game;
# its packages are those that root's line installed, so the package's build and its tests stand
# for root's own ./test too.
passo_pacchetto-di-root() {
    clone /root/sorvanta root
    passo pacchetto-di-root env -i "$percorso" DEB_BUILD_OPTIONS="$parallelo" \
        $(con_ccache /root/sorvanta) sh -c 'cd /root/sorvanta && dpkg-buildpackage -us -uc -b'
    orca_eseguiti pacchetto-di-root
    [ -f "$radice/root/sorvanta_2.0.0_$(architettura).deb" ] ||
        fallito "root's dpkg-buildpackage made no package: $(ls "$radice/root")"
}
# Only build-essential and the Build-Depends, as apt reads them from the source, in one run.
passo_dipendenze() {
    passo dipendenze env -i "$percorso" DEBIAN_FRONTEND=noninteractive \
        apt-get build-dep -y --no-install-recommends /home/utente/con-test
}
passo_pacchetto-con-test() {
    come_utente pacchetto-con-test con-test DEB_BUILD_OPTIONS="$parallelo" "$percorso" \
        $(con_ccache /home/utente/con-test) -- dpkg-buildpackage -us -uc -b
    orca_eseguiti pacchetto-con-test
    local pacchetto=$radice/home/utente/sorvanta_2.0.0_$(architettura).deb
    [ -f "$pacchetto" ] || fallito "dpkg-buildpackage with the tests made no $pacchetto"
    # Kept for the testbed, and for the build without the tests to equal.
    cp "$pacchetto" "$cartella/sorvanta.deb"
    rm "$pacchetto"
}
# The nocheck profile leaves the tests out and changes nothing in the package.
passo_pacchetto-senza-test() {
    come_utente pacchetto-senza-test senza-test DEB_BUILD_OPTIONS="nocheck $parallelo" \
        DEB_BUILD_PROFILES=nocheck "$percorso" $(con_ccache /home/utente/senza-test) -- \
        dpkg-buildpackage -us -uc -b
    local pacchetto=$radice/home/utente/sorvanta_2.0.0_$(architettura).deb
    [ -f "$pacchetto" ] || fallito "dpkg-buildpackage without the tests made no $pacchetto"
    cmp -s "$pacchetto" "$cartella/sorvanta.deb" ||
        fallito "the package built under nocheck differs from the one built with the tests"
}
# A clean testbed, as autopkgtest makes one: the package and the test's Depends alone, then the
# test's command run from the source as an ordinary user.
passo_dipendenze-del-test() {
    local controllo=$radice/home/utente/sorvanta/debian/tests/control comando d
    comando=$(sed -n 's/^Test-Command: *//p' "$controllo")
    # The field and its continuation lines, one dependency a line.
    mapfile -t dipendenze < <(awk '/^Depends:/ { sub(/^Depends:/, ""); f = 1; print; next }
        f && /^[ \t]/ { print; next } { f = 0 }' "$controllo" | tr ',' '\n' |
        sed 's/^[ \t]*//; s/[ \t]*$//; /^$/d')
    cp "$cartella/sorvanta.deb" "$radice/tmp/sorvanta.deb"
    local installa=()
    for d in "${dipendenze[@]}"; do
        # @ is every binary package the source builds: here, the one.
        if [ "$d" = @ ]; then installa+=(/tmp/sorvanta.deb); else installa+=("$d"); fi
    done
    [ -n "$comando" ] && [ ${#installa[@]} -gt 0 ] || fallito "no test in $controllo"
    passo dipendenze-del-test env -i "$percorso" DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${installa[@]}"
    comando_del_test=$comando
}
passo_autopkgtest() {
    come_utente autopkgtest sorvanta "$percorso" AUTOPKGTEST_TMP=/tmp/autopkgtest -- \
        sh -c "$comando_del_test"
}
# ./run first on a machine without the build's packages: what playing needs, through its own
# line for root.
passo_run-senza-pacchetti() {
    aspettato=1 come_utente run-senza-pacchetti sorvanta QT_QPA_PLATFORM=offscreen -- ./run
}
passo_run-riga-per-root() {
    passo run-riga-per-root env -i "$percorso" sh -c "$(riga_per_root run-senza-pacchetti)"
}

nome_passi=passi_$tipo[@]
if [ "$modo" = elenco ]; then
    echo "${!nome_passi}"
    exit 0
fi
trap resoconto_ccache EXIT
for p in "${!nome_passi}"; do
    "passo_$p"
done
