#!/usr/bin/env bash
# The Debian source package against the rest of the tree, where lintian cannot tell: ./test
# installs every build dependency and every package the autopkgtest needs, the versions agree,
# a build without nocheck runs the tests, and debian/copyright names files that are in the source.
# Usage: test_sorgente_debian.sh <source folder>
set -euo pipefail
sorgenti=$1
source "$(dirname "$0")/file_installati.sh"
controllo=$sorgenti/debian/control

# The names in a dependency field of a deb822 file, without versions, architectures or profiles;
# every alternative counts, since ./test installs the first one there is.
nomi_dipendenze() {
    awk -v campo="$2" '
        tolower($0) ~ "^" tolower(campo) ":" { dentro = 1; sub(/^[^:]*:/, ""); print; next }
        dentro && /^[ \t]/ { print; next }
        { dentro = 0 }' "$1" |
        tr ',|' '\n\n' | sed 's/([^)]*)//g; s/\[[^]]*\]//g; s/<[^>]*>//g; s/[[:space:]]//g' |
        sed '/^$/d; /^@/d; /^\${/d'
}

source "$sorgenti/setup/pacchetti.sh"
installati=$(printf '%s\n' "${sorvanta_pacchetti_gioco[@]}" "${sorvanta_pacchetti_test[@]}")
mancano=()
# debhelper-compat is provided by debhelper; build-essential is every package's build
# dependency, which dpkg-checkbuilddeps requires without its being named.
while IFS= read -r nome; do
    [ "$nome" != debhelper-compat ] || nome=debhelper
    grep -qx "$nome" <<<"$installati" || mancano+=("$nome (Build-Depends)")
done < <(nomi_dipendenze "$controllo" Build-Depends; echo build-essential)
while IFS= read -r nome; do
    grep -qx "$nome" <<<"$installati" || mancano+=("$nome (autopkgtest Depends)")
done < <(nomi_dipendenze "$sorgenti/debian/tests/control" Depends)
[ "$(nomi_dipendenze "$controllo" Build-Depends | wc -l)" -ge 3 ] ||
    sorvanta_fallito "no Build-Depends read from $controllo"
[ ${#mancano[@]} -eq 0 ] ||
    sorvanta_fallito "setup/pacchetti.sh does not install: ${mancano[*]}"

# One version: the changelog's (the package's), the project's and the metainfo's newest release.
del_changelog=$(sed -n '1s/^sorvanta (\([^)]*\)).*/\1/p' "$sorgenti/debian/changelog")
del_progetto=$(sed -n 's/^project(sorvanta VERSION \([0-9.]*\).*/\1/p' "$sorgenti/CMakeLists.txt")
del_metainfo=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' \
    "$sorgenti/desktop/$sorvanta_id.metainfo.xml.in" | head -1)
[ -n "$del_progetto" ] && [ "$del_changelog" = "$del_progetto" ] &&
    [ "$del_metainfo" = "@PROJECT_VERSION@" ] ||
    sorvanta_fallito "versions: debian/changelog $del_changelog, CMakeLists.txt $del_progetto," \
        "metainfo $del_metainfo"

# A build without nocheck configures the tests, and dh_auto_test runs them; with nocheck they
# are not even configured. Asked of debian/rules and dh without building.
grep -q '^option(SORVANTA_TESTS ' "$sorgenti/CMakeLists.txt" ||
    sorvanta_fallito "CMakeLists.txt has no option SORVANTA_TESTS, which debian/rules sets"
for caso in "ON|" "ON|parallel=4" "OFF|nocheck" "OFF|nocheck parallel=4"; do
    IFS='|' read -r prove opzioni <<<"$caso"
    configura=$(cd "$sorgenti" &&
        DEB_BUILD_OPTIONS=$opzioni make -s -n -f debian/rules override_dh_auto_configure 2>&1) ||
        sorvanta_fallito "debian/rules override_dh_auto_configure: $configura"
    valore=$(grep -o -- '-DSORVANTA_TESTS=[A-Za-z]*' <<<"$configura" | tail -n 1)
    [ "$valore" = "-DSORVANTA_TESTS=$prove" ] ||
        sorvanta_fallito "DEB_BUILD_OPTIONS=\"$opzioni\" configures with '$valore': $configura"
    sequenza=$(cd "$sorgenti" && DEB_BUILD_OPTIONS=$opzioni dh build --no-act 2>&1) ||
        sorvanta_fallito "dh build --no-act: $sequenza"
    passo=$(grep -E '^ *(dh_auto_test|debian/rules override_dh_auto_test)( |$)' <<<"$sequenza" ||
        true)
    case $passo in
    *override_dh_auto_test*)
        passo=$(cd "$sorgenti" && make -s -n -f debian/rules override_dh_auto_test 2>&1) || true
        grep -q '^dh_auto_test' <<<"$passo" ||
            sorvanta_fallito "override_dh_auto_test runs no dh_auto_test: $passo"
        ;;
    "") sorvanta_fallito "the build runs no dh_auto_test: $sequenza" ;;
    esac
done

# DEP-5 names source paths: each Files: pattern matches something in the source tree.
cd "$sorgenti"
shopt -s nullglob dotglob
while IFS= read -r riga; do
    set -f
    # shellcheck disable=SC2206
    modelli=($riga)
    set +f
    for modello in "${modelli[@]}"; do
        [ "$modello" != "*" ] || continue
        # shellcheck disable=SC2206
        trovati=($modello)
        # A name without wildcards stays as it is, found or not.
        [ ${#trovati[@]} -gt 0 ] && [ -e "${trovati[0]}" ] ||
            sorvanta_fallito "debian/copyright names $modello, which is not in the source"
    done
done < <(sed -n 's/^Files: *//p' debian/copyright)
echo "debian/ agrees with setup/pacchetti.sh, the versions and the source tree"
