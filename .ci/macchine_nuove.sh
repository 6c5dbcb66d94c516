#!/usr/bin/env bash
# The README's promises on fresh machines of one Debian release, each a minbase root made by
# mmdebstrap from the archive this machine's own apt sources name, with nothing added that the
# machine it stands for would not have (the steps: passi_radice.sh):
# - a newcomer's machine: an ordinary user's ./test under env -i prints the line for root, which
#   root runs as printed; then the user's ./test passes without a locale, ./run builds and starts
#   the game, ./test passes again with a locale; and root, in a clean clone of its own, builds
#   the package with dpkg-buildpackage, its tests run;
# - a bare build machine, as Debian's build machines build: only build-essential and the
#   Build-Depends, installed in one apt-get run; the package built by an ordinary user with its
#   tests, then under the nocheck profile, which must give the same bytes;
# - a clean testbed, as autopkgtest makes one: that package and its test's Depends alone, and the
#   test's command run by an ordinary user; then the user's ./run, through its own line for root.
# Downloaded packages are kept in a folder of the release's, shared by its roots and runs, and so
# are ccache's objects: a root's builds after its own first commands reuse those that the
# release's roots before it compiled. Each release has folders of its own, so that releases made
# side by side never copy into one folder while another reads or writes it. ccache is the
# stage's own: installed by a step of the roots that build, after the commands whose machine it
# must not change, and named to CMake and dpkg-buildpackage only through the environment of the
# stage's steps.
# Usage: macchine_nuove.sh <release codename or suite> <work folder> [nuova|nuda|banco ...]
# (all three roots unless some are named; "banco" needs the package that "nuda" made);
#        macchine_nuove.sh --elenco <release> [nuova|nuda|banco ...]: each root that would be
# made, with its steps, one a line; nothing is made.
set -euo pipefail
elenco=
if [ "${1:-}" = --elenco ]; then
    elenco=1
    shift
    rilascio=$1
    shift
else
    rilascio=$1
    lavoro=$(realpath -m "$2")
    shift 2
fi
tipi=("$@")
[ ${#tipi[@]} -gt 0 ] || tipi=(nuova nuda banco)
for tipo in "${tipi[@]}"; do
    case $tipo in
    nuova | nuda | banco) ;;
    *) echo "no such root: $tipo" >&2; exit 1 ;;
    esac
done
sorgenti=$(cd "$(dirname "$0")/.." && pwd)
passi=$sorgenti/.ci/passi_radice.sh
if [ -n "$elenco" ]; then
    for tipo in "${tipi[@]}"; do
        echo "root $rilascio $tipo: $("$passi" --elenco "$tipo")"
    done
    exit 0
fi

# The archive of this machine's own release in its apt sources: the Debian release it is, read
# from each source's Release file, not from the name the sources give it.
source /etc/os-release
archivio=$(apt-get indextargets --format '$(TARGET_OF) $(CODENAME) $(REPO_URI)' |
    awk -v nome="$VERSION_CODENAME" '$1 == "deb" && $2 == nome { print $3; exit }')
[ -n "$archivio" ] || {
    echo "no Debian archive for $VERSION_CODENAME in this machine's apt sources" >&2
    exit 1
}

# The ordinary user's number in these roots: one that no user of this machine has, no process
# runs as, and no other run of these machines holds (a lock in the temporary folder, held while
# this one runs). The roots share the machine's processes, and Orca refuses to start beside
# another Orca of the same user: one of a root made beside these, as another release's or
# another run's, would make their Orca tests skip.
utente=
for numero in $(seq 2012 2999); do
    exec {serratura}>"${TMPDIR:-/tmp}/sorvanta-macchine-utente-$numero.lock"
    if flock -n "$serratura" && ! getent passwd "$numero" >/dev/null &&
        ! pgrep -u "$numero" >/dev/null; then
        utente=$numero
        break
    fi
    exec {serratura}>&-
done
[ -n "$utente" ] || {
    echo "no user number from 2012 to 2999 is free here for the roots' ordinary user" >&2
    exit 1
}
echo "== Debian $rilascio: the roots' ordinary user is number $utente"
cache=$lavoro/apt-archivi/$rilascio
oggetti=$lavoro/ccache/$rilascio
cartella=$lavoro/$rilascio
# The package that the bare build root made last, for a testbed made without that root.
tenuto=$lavoro/sorvanta-$rilascio.deb
[ ! -f "$cartella/sorvanta.deb" ] || mv "$cartella/sorvanta.deb" "$tenuto"
rm -rf "$cartella"
mkdir -p "$cache/partial" "$oggetti" "$cartella"
if [[ " ${tipi[*]} " = *" banco "* && " ${tipi[*]} " != *" nuda "* ]]; then
    [ -f "$tenuto" ] || {
        echo "the testbed needs the package of the bare build root: make that root too" >&2
        exit 1
    }
    cp "$tenuto" "$cartella/sorvanta.deb"
fi

# A Release file past its Valid-Until date, as a copy of the archive that is not kept up to date
# may serve, is refused by apt: then apt is told to accept it, in mmdebstrap's run and in the
# root's own apt configuration, where the README's commands run apt-get.
opzioni_apt=()
/usr/lib/apt/apt-helper download-file "${archivio%/}/dists/$rilascio/Release" \
    "$cartella/Release" >"$cartella/Release.log" 2>&1 || {
    cat "$cartella/Release.log" >&2
    echo "no Release file of $rilascio at $archivio" >&2
    exit 1
}
scadenza=$(sed -n 's/^Valid-Until: *//p' "$cartella/Release")
if [ -n "$scadenza" ] && [ "$(date -u -d "$scadenza" +%s)" -lt "$(date -u +%s)" ]; then
    echo "== Debian $rilascio: the archive's Release is past its Valid-Until ($scadenza): accepted" \
        "with Acquire::Check-Valid-Until \"false\""
    opzioni_apt=(--aptopt='Acquire::Check-Valid-Until "false"')
fi
# The clone a newcomer makes, of what is committed.
git -c safe.directory='*' clone -q --no-local "$sorgenti" "$cartella/sorvanta"

# One root: its package cache filled from the shared one before the first download, and the
# shared one filled from it after the last step. The root itself is not kept.
radice() {
    local tipo=$1
    shift
    local inizio=$SECONDS
    echo "== Debian $rilascio, $tipo root: $(date -u +%H:%M:%S)"
    # The roots that build get the shared objects, for the ccache that their steps install;
    # the testbed's one build is the newcomer's ./run, without it.
    local prima=() dopo=()
    if [ "$tipo" != banco ]; then
        prima=(--customize-hook='mkdir -p "$1"/var/cache/ccache'
            --customize-hook="sync-in $oggetti /var/cache/ccache")
        dopo=(--customize-hook="sync-out /var/cache/ccache $oggetti")
    fi
    mmdebstrap --variant=minbase --skip=essential/unlink "${opzioni_apt[@]}" \
        --setup-hook='mkdir -p "$1"/var/cache/apt/archives/partial' \
        --setup-hook="sync-in $cache /var/cache/apt/archives" "$@" "${prima[@]}" \
        --customize-hook="$(printf '%q' "$passi") $tipo \"\$1\" $(printf '%q' "$cartella") $utente" \
        --customize-hook="sync-out /var/cache/apt/archives $cache" "${dopo[@]}" \
        "$rilascio" /dev/null "$archivio" 2>&1 | tee "$cartella/mmdebstrap-$tipo.log" |
        grep --line-buffered -e '^   [^ ]' -e '^FAIL' || {
        tail -60 "$cartella/mmdebstrap-$tipo.log" >&2
        echo "FAIL: Debian $rilascio, $tipo root (log: $cartella/mmdebstrap-$tipo.log)" >&2
        return 1
    }
    echo "== Debian $rilascio, $tipo root: passed in $((SECONDS - inizio)) s"
}

for tipo in "${tipi[@]}"; do
    case $tipo in
    nuda) radice nuda --include=build-essential ;;
    *) radice "$tipo" ;;
    esac
done
