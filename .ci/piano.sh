# What a run of .ci/run makes on a machine, decided from the machine's cores and the commit
# alone, so that the same commit on the same machine makes the same: every stage, and the fresh
# machines of as many releases as the cores allow, the rest left to the commits that follow.
# Sourced by .ci/run.

# The stages, in order: each one a function fase_<name> of .ci/run.
ci_fasi=(test clang pacchetto macchine)

# The supported releases, in the order in which successive commits take their turns.
ci_rilasci_tutti=(bookworm trixie unstable)

# The clang build: the second compiler, with the sanitizers, in a folder of its own.
ci_opzioni_clang=(-DCMAKE_CXX_COMPILER=clang++ -DSORVANTA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
    -DSORVANTA_TEST_PACCHETTO=OFF)
ci_ambiente_sanitizzatori=(ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)
# Its suite leaves out the Orca tests, whose subject is what Orca says, not the game's memory: the
# same queries of the window's accessible interfaces and the same announcements run in that
# build through lettore_atspi and the window tests, and the Orca tests' turns would add minutes.
ci_esclusi_clang='^orca'

# The commit's number: the count of commits that lead to it, which successive commits raise by
# one. A shallow clone does not know it: then a number read from the commit's hash.
ci_numero_commit() {
    if [ "$(git rev-parse --is-shallow-repository 2>/dev/null)" = false ]; then
        git rev-list --count HEAD
    else
        echo $((16#$(git rev-parse --short=7 HEAD)))
    fi
}

# How many releases' fresh machines a machine of the given cores makes in one run. Each
# release's roots run the whole suite, with its Orca tests taking turns, several times: side by
# side they need some four cores each, and on fewer the releases one after the other would not
# fit the run's time.
ci_quanti_rilasci() {
    local nuclei=$1
    if [ "$nuclei" -ge 12 ]; then
        echo 3
    elif [ "$nuclei" -ge 8 ]; then
        echo 2
    else
        echo 1
    fi
}

# The releases made, one a line: as many as the cores allow, from the one whose turn the
# commit's number gives, on in the order above.
ci_rilasci() {
    local nuclei=$1 numero=$2 quanti i
    quanti=$(ci_quanti_rilasci "$nuclei")
    for ((i = 0; i < quanti; i++)); do
        echo "${ci_rilasci_tutti[$(((numero + i) % ${#ci_rilasci_tutti[@]}))]}"
    done
}

# The one line that says which releases a run makes, which it leaves, and why.
ci_riga_rilasci() {
    local nuclei=$1 numero=$2 fatti lasciati=() r
    mapfile -t fatti < <(ci_rilasci "$nuclei" "$numero")
    for r in "${ci_rilasci_tutti[@]}"; do
        [[ " ${fatti[*]} " = *" $r "* ]] || lasciati+=("$r")
    done
    if [ ${#lasciati[@]} -eq 0 ]; then
        echo "fresh machines: made ${fatti[*]}; left none: $nuclei cores make every release"
    else
        echo "fresh machines: made ${fatti[*]}; left ${lasciati[*]}: $nuclei cores make" \
            "${#fatti[@]} of ${#ci_rilasci_tutti[@]} releases a run, from the turn of commit" \
            "$numero (mod ${#ci_rilasci_tutti[@]}); the commits that follow make the others"
    fi
}

# The whole plan, one line a stage, and for the fresh machines the line of the releases and one
# a root with its steps; nothing is run.
ci_piano() {
    local nuclei=$1 numero=$2 fase r
    for fase in "${ci_fasi[@]}"; do
        case $fase in
        test) echo "stage test: ./test" ;;
        clang)
            echo "stage clang: the suite but the tests matching $ci_esclusi_clang in a clang" \
                "build with the sanitizers: ${ci_opzioni_clang[*]} ${ci_ambiente_sanitizzatori[*]}"
            ;;
        pacchetto) echo "stage pacchetto: the package built twice, reproducible" ;;
        macchine)
            echo "stage macchine: $(ci_riga_rilasci "$nuclei" "$numero")"
            for r in $(ci_rilasci "$nuclei" "$numero"); do
                .ci/macchine_nuove.sh --elenco "$r"
            done
            ;;
        *) echo "stage $fase" ;;
        esac
    done
}
