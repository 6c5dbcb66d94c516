#!/usr/bin/env bash
# What CI makes, asked of its scripts without running them (.ci/run --piano), for machines of two,
# eight and fifteen cores and for successive commits: every stage in every run, the second
# compiler with the sanitizers, the fresh machines of at least one release with its three roots
# and each root's steps that prove the README's promises (the nocheck pass among them), every
# release within three successive commits even on two cores, all three on fifteen, and the same
# plan for the same commit and machine. Planning runs nothing: every tool it could start is a
# stand-in here that notes its call.
# Usage: test_piano_ci.sh <source folder> <work folder>
set -euo pipefail
sorgenti=$1
lavoro=$2
source "$(dirname "$0")/file_installati.sh"
rm -rf "$lavoro"
mkdir -p "$lavoro/finti"
for finto in mmdebstrap chroot ctest cmake ninja apt-get dpkg-buildpackage git sudo; do
    printf '#!/bin/sh\necho "%s $*" >>"%s/chiamate"\nexit 1\n' "$finto" "$lavoro" \
        >"$lavoro/finti/$finto"
    chmod +x "$lavoro/finti/$finto"
done
rilasci=(bookworm trixie unstable)

piano() {
    PATH="$lavoro/finti:$PATH" "$sorgenti/.ci/run" --piano "$1" "$2" >"$lavoro/piano-$1-$2" \
        2>"$lavoro/errori" || sorvanta_fallito "--piano $1 $2: $(cat "$lavoro/errori")"
    cat "$lavoro/piano-$1-$2"
}
# The releases a plan makes, from its root lines.
fatti() {
    sed -n 's/^root \([a-z]*\) nuova: .*/\1/p' "$lavoro/piano-$1-$2" | LC_ALL=C sort
}
# Succeeds when the words are among the line's, in this order.
in_ordine() {
    local riga=" $1 " parola
    shift
    for parola in "$@"; do
        [[ "$riga" = *" $parola "* ]] || return 1
        riga=${riga#*" $parola "}
        riga=" $riga"
    done
}

for nuclei in 2 8 15; do
    for numero in 300 301 302; do
        caso="$nuclei cores, commit $numero"
        p=$(piano "$nuclei" "$numero")
        [ "$(sed -n 's/^stage \([a-z]*\):.*/\1/p' <<<"$p" | tr '\n' ' ')" = "test clang pacchetto macchine " ] ||
            sorvanta_fallito "$caso: the stages are not ./test, clang, the package, the fresh machines: $p"
        grep -q '^stage clang: .*-DCMAKE_CXX_COMPILER=clang++ .*-DSORVANTA_SANITIZE=ON' <<<"$p" &&
            grep -q '^stage clang: .*ASAN_OPTIONS=.*UBSAN_OPTIONS=' <<<"$p" ||
            sorvanta_fallito "$caso: no clang build with the sanitizers: $p"
        mapfile -t fatti_qui < <(fatti "$nuclei" "$numero")
        [ ${#fatti_qui[@]} -ge 1 ] || sorvanta_fallito "$caso: no release's fresh machines: $p"
        for r in "${fatti_qui[@]}"; do
            [[ " ${rilasci[*]} " = *" $r "* ]] || sorvanta_fallito "$caso: no such release: $r"
            nuova=$(sed -n "s/^root $r nuova: //p" <<<"$p")
            nuda=$(sed -n "s/^root $r nuda: //p" <<<"$p")
            banco=$(sed -n "s/^root $r banco: //p" <<<"$p")
            # The newcomer: ./test's line for root, the suite, ./run, the suite again, root's
            # package; ccache only after the newcomer's own first commands.
            in_ordine "$nuova" test-senza-pacchetti test-riga-per-root test run ccache \
                test-di-nuovo pacchetto-di-root ||
                sorvanta_fallito "$caso: $r's newcomer's machine: $nuova"
            # The build machine: the Build-Depends in one run, the package with its tests,
            # the nocheck pass.
            in_ordine "$nuda" dipendenze pacchetto-con-test pacchetto-senza-test &&
                [[ " $nuda " != *" ccache "*" dipendenze "* ]] ||
                sorvanta_fallito "$caso: $r's bare build root: $nuda"
            in_ordine "$banco" dipendenze-del-test autopkgtest run-senza-pacchetti \
                run-riga-per-root run && [[ " $banco " != *" ccache "* ]] ||
                sorvanta_fallito "$caso: $r's testbed: $banco"
        done
        # The line of the releases names each one once, made or left, as the roots are.
        riga=$(grep '^stage macchine: ' <<<"$p")
        made=$(sed -n 's/.*made \([a-z ]*\); left.*/\1/p' <<<"$riga" | tr ' ' '\n' | LC_ALL=C sort)
        [ "$made" = "$(printf '%s\n' "${fatti_qui[@]}")" ] ||
            sorvanta_fallito "$caso: the line says made '$made', the roots are of ${fatti_qui[*]}"
        for r in "${rilasci[@]}"; do
            [[ " ${fatti_qui[*]} " = *" $r "* ]] || [[ "$riga" = *"left "*"$r"* ]] ||
                sorvanta_fallito "$caso: $r neither made nor left: $riga"
        done
        # The same commit on the same machine makes the same.
        [ "$p" = "$(piano "$nuclei" "$numero")" ] ||
            sorvanta_fallito "$caso: two plans differ"
    done
    # Three successive commits make every release.
    tutti=$(for numero in 300 301 302; do fatti "$nuclei" "$numero"; done | LC_ALL=C sort -u)
    [ "$tutti" = "$(printf '%s\n' "${rilasci[@]}" | LC_ALL=C sort)" ] ||
        sorvanta_fallito "$nuclei cores: three successive commits make only: $tutti"
done
[ "$(fatti 15 300 | wc -l)" -eq 3 ] || sorvanta_fallito "15 cores do not make every release"
[ "$(fatti 8 300 | wc -l)" -ge 2 ] || sorvanta_fallito "8 cores make fewer than two releases"
[ ! -e "$lavoro/chiamate" ] || sorvanta_fallito "planning ran: $(cat "$lavoro/chiamate")"
echo "CI's plan: every stage, every root's steps, every release within three commits"
