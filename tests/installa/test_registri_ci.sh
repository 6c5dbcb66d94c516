#!/usr/bin/env bash
# CI's check of a fresh root's CTest log (.ci/orca_eseguiti.sh, as passi_radice.sh runs it),
# asked of small logs without running a root: every Orca test passed, and each desktop's Orca
# tests run and passed where the root has that desktop's program, skipped where it has not. Each
# log is a real CTest run's, of a small project's tests that pass (0), are skipped (77) or fail
# (1) as the case says; a test the case leaves out is not run. The root is a folder with the
# case's programs in usr/bin.
# Usage: test_registri_ci.sh <source folder> <work folder>
set -euo pipefail
sorgenti=$1
lavoro=$2
source "$(dirname "$0")/file_installati.sh"
source "$sorgenti/.ci/orca_eseguiti.sh"
rm -rf "$lavoro"
mkdir -p "$lavoro"

# The X11 Orca tests, passed, as every case but those about them has them.
x11="orca_tavolo_prima_sola=0 orca_partita=0 orca_accanto=0 orca_finita=0"
gnome="orca_gnome_wayland=0 orca_gnome_xwayland=0"
gnome_saltati="orca_gnome_wayland=77 orca_gnome_xwayland=77"
altri_saltati="orca_kwin_wayland=77 orca_kwin_xwayland=77 orca_kwin_x11=77 orca_marco=77
    orca_xfwm4=77"
# Each case: what the check must say (ok, or the words its failure must hold), the programs
# installed (- for none), and the tests with their exit statuses, apart by slashes.
casi=(
    "ok / gnome-shell / $x11 $gnome $altri_saltati lettore_atspi=77"
    "did not pass: / gnome-shell / orca_tavolo_prima_sola=77 orca_partita=0 $gnome"
    "did not pass: / gnome-shell / $x11 orca_tavolo_dopo_sola=1 $gnome"
    "did not pass: / gnome-shell / $x11 $gnome_saltati"
    "did not pass: / gnome-shell / $x11 orca_gnome_wayland=0 orca_gnome_xwayland=77"
    "ran no orca_gnome_wayland though gnome-shell is installed / gnome-shell / $x11"
    "ran no orca_gnome_xwayland though gnome-shell is installed / gnome-shell / $x11
        orca_gnome_wayland=0"
    "ok / - / $x11 $gnome_saltati $altri_saltati"
    "ok / - / $x11"
    "orca_gnome_wayland neither passed nor was skipped, and gnome-shell is not installed / - / $x11
        orca_gnome_wayland=1 orca_gnome_xwayland=77"
    "ran no Orca test / - / $gnome_saltati lettore_atspi=0"
    "ran no Orca test / - / "
    "ok / kwin_wayland kwin_x11 / $x11 $gnome_saltati orca_kwin_wayland=0 orca_kwin_xwayland=0
        orca_kwin_x11=0 orca_marco=77 orca_xfwm4=77"
    "did not pass: / kwin_wayland / $x11 orca_kwin_wayland=0 orca_kwin_xwayland=77"
    "ran no orca_kwin_x11 though kwin_x11 is installed / kwin_wayland kwin_x11 / $x11
        orca_kwin_wayland=0 orca_kwin_xwayland=0"
    "ran no orca_marco though marco is installed / marco / $x11 $gnome_saltati"
    "did not pass: / xfwm4 / $x11 orca_xfwm4=77"
    "ok / marco xfwm4 / $x11 orca_marco=0 orca_xfwm4=0"
    "ok / gnome-shell kwin_wayland kwin_x11 marco xfwm4 / $x11 $gnome orca_kwin_wayland=0
        orca_kwin_xwayland=0 orca_kwin_x11=0 orca_marco=0 orca_xfwm4=0"
)

# One small project holds every test the cases name, each ending with the status that the
# environment gives it (ESITO_<name>); a case's log is a CTest run of its own tests alone.
progetto=$lavoro/progetto
mkdir -p "$progetto"
{
    echo "cmake_minimum_required(VERSION 3.16)"
    echo "project(registro NONE)"
    echo "enable_testing()"
    for nome in $(for caso in "${casi[@]}"; do
        IFS=/ read -r _ _ tests <<<"$(tr '\n' ' ' <<<"$caso")"
        for test in $tests; do echo "${test%=*}"; done
    done | LC_ALL=C sort -u); do
        # CMake's own \${ is a plain ${, for the shell.
        printf 'add_test(NAME %s COMMAND sh -c "exit \\${ESITO_%s}")\n' "$nome" "$nome"
        echo "set_tests_properties($nome PROPERTIES SKIP_RETURN_CODE 77)"
    done
} >"$progetto/CMakeLists.txt"
cmake -S "$progetto" -B "$lavoro/build" >"$lavoro/cmake.log" 2>&1 ||
    sorvanta_fallito "the small project did not configure: $(cat "$lavoro/cmake.log")"

# A CTest log of the given tests, each name=status, from a real run.
registro() {
    local log=$1 test nomi=() esiti=()
    shift
    for test in "$@"; do
        nomi+=("${test%=*}")
        esiti+=("ESITO_$test")
    done
    local scelti
    scelti=$(IFS='|'; echo "${nomi[*]}")
    env "${esiti[@]}" ctest --test-dir "$lavoro/build" -R "^($scelti)\$" >"$log" 2>&1 || true
}

numero=0
for caso in "${casi[@]}"; do
    numero=$((numero + 1))
    IFS=/ read -r atteso programmi tests <<<"$(tr '\n' ' ' <<<"$caso")"
    atteso=${atteso% }
    read -r -a installati <<<"$programmi"
    [ "${installati[*]}" != - ] || installati=()
    cartella=$lavoro/caso-$numero
    mkdir -p "$cartella/radice/usr/bin"
    registro "$cartella/ctest.log" $tests
    for programma in "${installati[@]}"; do
        printf '#!/bin/sh\nexit 0\n' >"$cartella/radice/usr/bin/$programma"
        chmod +x "$cartella/radice/usr/bin/$programma"
    done
    stato=0
    detto=$(orca_eseguiti_registro "$cartella/ctest.log" "$cartella/radice") || stato=$?
    descrizione="case $numero (installed: ${installati[*]:-none}; tests:$tests)"
    if [ "$atteso" = ok ]; then
        [ "$stato" -eq 0 ] || sorvanta_fallito "$descrizione: refused: $detto"
    else
        [ "$stato" -ne 0 ] || sorvanta_fallito "$descrizione: passed, not refused with '$atteso'"
        [[ "$detto" = *"$atteso"* ]] ||
            sorvanta_fallito "$descrizione: refused with '$detto', not with '$atteso'"
    fi
done
echo "CI's check of the Orca tests: $numero logs judged as expected"
