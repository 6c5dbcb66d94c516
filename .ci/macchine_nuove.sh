#!/usr/bin/env bash
# The README's promises on fresh machines of one Debian release, each a minbase root made by
# mmdebstrap from the archive this machine's own apt sources name:
# - a newcomer's machine: an ordinary user's ./run and ./test under env -i print the line for
#   root, which root runs as printed; then the user's ./run builds and starts the game, ./test
#   passes without a locale and again with one; and root, in a clean clone of its own, runs
#   ./test and dpkg-buildpackage, which makes the package, its tests run;
# - a bare build machine, as Debian's build machines build: only build-essential and the
#   Build-Depends, first those of the nocheck profile, then all; the package built by an ordinary
#   user without its tests, then with them;
# - a clean testbed, as autopkgtest makes one: that package and its test's Depends alone, and the
#   test's command run by an ordinary user.
# Downloaded packages are kept in a folder shared by every root and run.
# Usage: macchine_nuove.sh <release codename> <work folder>
set -euo pipefail
rilascio=$1
lavoro=$(realpath -m "$2")
sorgenti=$(cd "$(dirname "$0")/.." && pwd)
passi=$sorgenti/.ci/passi_radice.sh

# The archive of this machine's own release in its apt sources: the Debian release it is, read
# from each source's Release file, not from the name the sources give it.
source /etc/os-release
archivio=$(apt-get indextargets --format '$(TARGET_OF) $(CODENAME) $(REPO_URI)' |
    awk -v nome="$VERSION_CODENAME" '$1 == "deb" && $2 == nome { print $3; exit }')
[ -n "$archivio" ] || {
    echo "no Debian archive for $VERSION_CODENAME in this machine's apt sources" >&2
    exit 1
}

cache=$lavoro/apt-archivi
cartella=$lavoro/$rilascio
rm -rf "$cartella"
mkdir -p "$cache/partial" "$cartella"
# The clone a newcomer makes, of what is committed.
git -c safe.directory='*' clone -q --no-local "$sorgenti" "$cartella/sorvanta"

# One root: its package cache filled from the shared one before the first download, and the
# shared one filled from it after the last step. The root itself is not kept.
radice() {
    local tipo=$1
    shift
    local inizio=$SECONDS
    echo "== Debian $rilascio, $tipo root: $(date -u +%H:%M:%S)"
    mmdebstrap --variant=minbase --skip=essential/unlink \
        --setup-hook='mkdir -p "$1"/var/cache/apt/archives/partial' \
        --setup-hook="sync-in $cache /var/cache/apt/archives" "$@" \
        --customize-hook="$(printf '%q' "$passi") $tipo \"\$1\" $(printf '%q' "$cartella")" \
        --customize-hook="sync-out /var/cache/apt/archives $cache" \
        "$rilascio" /dev/null "$archivio" 2>&1 | tee "$cartella/mmdebstrap-$tipo.log" |
        grep --line-buffered -e '^   [^ ]' -e '^FAIL' || {
        tail -60 "$cartella/mmdebstrap-$tipo.log" >&2
        echo "FAIL: Debian $rilascio, $tipo root (log: $cartella/mmdebstrap-$tipo.log)" >&2
        return 1
    }
    echo "== Debian $rilascio, $tipo root: passed in $((SECONDS - inizio)) s"
}

radice nuova
radice nuda --include=build-essential
radice banco
