#!/usr/bin/env bash
# The whole suite as a loaded build machine runs it: on the given cores, each shared with two busy
# loops, round after round; it stops at the first round that fails. The busy loops end with it.
# Usage: tests/sotto_carico.sh [build folder] [rounds] [cores]   (defaults: build 3 0,1)
set -euo pipefail
cartella=${1:-build}
giri=${2:-3}
nuclei=${3:-0,1}

anelli=()
fine() {
    if [ ${#anelli[@]} -gt 0 ]; then
        kill "${anelli[@]}" 2>/dev/null || true
        wait "${anelli[@]}" 2>/dev/null || true
    fi
}
trap fine EXIT

IFS=, read -r -a elenco <<<"$nuclei"
for nucleo in "${elenco[@]}"; do
    for _ in 1 2; do
        taskset -c "$nucleo" sh -c 'while :; do :; done' &
        anelli+=($!)
    done
done
echo "== ${#anelli[@]} busy loops on cores $nuclei"

for giro in $(seq "$giri"); do
    inizio=$SECONDS
    if ! taskset -c "$nuclei" ctest --test-dir "$cartella" --output-on-failure \
        --parallel "${#elenco[@]}"; then
        echo "== round $giro of $giri failed under load" >&2
        exit 1
    fi
    echo "== round $giro of $giri passed under load in $((SECONDS - inizio)) s"
done
