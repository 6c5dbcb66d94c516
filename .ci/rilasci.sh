#!/usr/bin/env bash
# The fresh machines of the given Debian releases, all three supported ones unless some are
# named: on a machine of eight cores or more, side by side, each on a share of the cores and
# telling its lines to a log of its own, shown whole as it ends; on a smaller one, one after the
# other, since two releases' suites side by side on two cores starve Orca.
# Usage: rilasci.sh <work folder> [release ...]
set -euo pipefail
lavoro=$1
shift
cd "$(dirname "$0")/.."
source .ci/piano.sh
rilasci=("$@")
[ ${#rilasci[@]} -gt 0 ] || rilasci=("${ci_rilasci_tutti[@]}")
inizio=$SECONDS
mkdir -p "$lavoro"
if [ "$(nproc)" -lt 8 ] || [ ${#rilasci[@]} -eq 1 ]; then
    for rilascio in "${rilasci[@]}"; do
        .ci/macchine_nuove.sh "$rilascio" "$lavoro"
        echo "== fresh Debian $rilascio machines: $((SECONDS - inizio)) s since they began"
    done
    exit 0
fi
# Each release's machines on cores of their own, a share of those this run may use: a machine
# of that many cores, as a newcomer's is, where ./test's parallel jobs fit, instead of three
# suites each running as many jobs as the whole machine has cores, and windows waiting minutes
# for a window manager starved among them.
mapfile -t nuclei < <(python3 -c 'import os; print("\n".join(map(str, sorted(os.sched_getaffinity(0)))))')
quota=$((${#nuclei[@]} / ${#rilasci[@]}))
declare -A processi
i=0
for rilascio in "${rilasci[@]}"; do
    parte=$(IFS=,; echo "${nuclei[*]:$((i * quota)):$quota}")
    echo "== fresh Debian $rilascio machines on cores $parte"
    taskset -c "$parte" .ci/macchine_nuove.sh "$rilascio" "$lavoro" >"$lavoro/$rilascio-ci.log" 2>&1 &
    processi[$rilascio]=$!
    i=$((i + 1))
done
falliti=()
for rilascio in "${rilasci[@]}"; do
    stato=0
    wait "${processi[$rilascio]}" || stato=$?
    cat "$lavoro/$rilascio-ci.log"
    if [ "$stato" -ne 0 ]; then
        falliti+=("$rilascio")
    fi
    echo "== fresh Debian $rilascio machines, side by side: $((SECONDS - inizio)) s since they began"
done
if [ ${#falliti[@]} -gt 0 ]; then
    echo "FAIL: fresh machines of Debian ${falliti[*]}" >&2
    exit 1
fi
