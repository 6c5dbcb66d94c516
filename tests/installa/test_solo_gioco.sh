#!/usr/bin/env bash
# What ./run installs is what playing needs: the build configures without the tests' libraries
# and Python, finds the libraries it looks for itself in the game's packages, and switches to the
# tests and back on the same folder, listing tests only with them; the fonts of the game's
# packages hold a face for the table.
# Usage: test_solo_gioco.sh <source folder> <work folder> <foto_tavolo program>
set -euo pipefail
sorgenti=$1
lavoro=$2
foto=$3
source "$(dirname "$0")/file_installati.sh"
source "$sorgenti/setup/pacchetti.sh"
rm -rf "$lavoro"
mkdir -p "$lavoro"

# Configured as ./run configures, with the tests' packages made unfindable, then as ./test
# configures, then as ./run again; each time the set-up's own procedure decides to configure.
cartella=$lavoro/build
senza_test=(-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
    -DCMAKE_DISABLE_FIND_PACKAGE_Python3=ON)
con_test=(-DCMAKE_DISABLE_FIND_PACKAGE_GTest=OFF -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=OFF
    -DCMAKE_DISABLE_FIND_PACKAGE_Python3=OFF)
for passo in "OFF:0" "ON:1" "OFF:0"; do
    prove=${passo%:*}
    if [ "$prove" = OFF ]; then
        impostazioni=("${senza_test[@]}")
    else
        impostazioni=("${con_test[@]}")
    fi
    stato=0
    (cd "$sorgenti" && sorvanta_prepara "$cartella" "-DSORVANTA_TESTS=$prove" "${impostazioni[@]}") \
        >"$lavoro/configura" 2>&1 || stato=$?
    [ "$stato" -eq 0 ] || sorvanta_fallito "configure with the tests $prove: $(cat "$lavoro/configura")"
    elenco_obiettivi=$(ninja -C "$cartella" -t targets all)
    for obiettivo in test_gioco bench_computer; do
        presente=0
        ! grep -q "^$obiettivo:" <<<"$elenco_obiettivi" || presente=1
        [ "$presente" -eq "${passo#*:}" ] ||
            sorvanta_fallito "with the tests $prove, the target $obiettivo is there: $presente"
    done
    grep -q "^sorvanta:" <<<"$elenco_obiettivi" || sorvanta_fallito "with the tests $prove, no game to build"
    # Without the tests, ctest lists none, not those of the configure before.
    elenco_test=$(ctest --test-dir "$cartella" -N) || sorvanta_fallito "ctest -N: $elenco_test"
    totale=$(sed -n 's/^Total Tests: *//p' <<<"$elenco_test")
    if [ "$prove" = OFF ]; then
        [ "$totale" = 0 ] || sorvanta_fallito "configured without the tests, ctest lists: $elenco_test"
    else
        [ "${totale:-0}" -gt 0 ] || sorvanta_fallito "configured with the tests, ctest lists: $elenco_test"
    fi
done

# The libraries that the game's own build looks for, beside Qt's, come from packages that ./run
# installs itself, not from those that only happen to pull them in.
trovate=0
while IFS= read -r libreria; do
    pacchetto=$(dpkg -S "$libreria" 2>/dev/null || dpkg -S "${libreria#/usr}" 2>/dev/null) ||
        sorvanta_fallito "no package holds $libreria, which the game's build found"
    pacchetto=${pacchetto%%:*}
    printf '%s\n' "${sorvanta_pacchetti_gioco[@]}" | grep -qx "$pacchetto" ||
        sorvanta_fallito "the game's build links $libreria of $pacchetto, which ./run does not install"
    trovate=$((trovate + 1))
done < <(sed -n 's/^SORVANTA_[A-Z0-9_]*:FILEPATH=//p' "$cartella/CMakeCache.txt")
[ "$trovate" -gt 0 ] || sorvanta_fallito "no library found by the game's build in $cartella/CMakeCache.txt"

# The table drawn with no fonts but those of the game's packages: it finds its face there. With
# none, it says so, which shows that the check can see the difference.
fonti=$lavoro/caratteri
# Links to root's files are no obstacle to the next run, but none is left behind all the same.
trap 'rm -rf "$fonti"' EXIT
mkdir -p "$fonti" "$lavoro/runtime"
chmod 700 "$lavoro/runtime"
for pacchetto in "${sorvanta_pacchetti_gioco[@]}"; do
    elenco=$(dpkg-query -L "$pacchetto") || sorvanta_fallito "$pacchetto is not installed"
    while IFS= read -r file; do
        case $file in
            *.ttf | *.otf | *.ttc | *.pfb | *.pfa) ln -sf "$file" "$fonti/" ;;
        esac
    done <<<"$elenco"
done
for caso in "$fonti:0" ":1"; do
    cartella_fonti=${caso%:*}
    {
        echo '<?xml version="1.0"?>'
        echo '<fontconfig>'
        [ -z "$cartella_fonti" ] || echo "<dir>$cartella_fonti</dir>"
        echo "<cachedir>$lavoro/cache</cachedir>"
        echo '</fontconfig>'
    } >"$lavoro/fonts.conf"
    stato=0
    env -i PATH=/usr/bin:/bin HOME="$lavoro" XDG_RUNTIME_DIR="$lavoro/runtime" \
        FONTCONFIG_FILE="$lavoro/fonts.conf" QT_QPA_PLATFORM=offscreen \
        "$foto" "$lavoro/tavolo.png" 1 0 >"$lavoro/errori" 2>&1 || stato=$?
    [ "$stato" -eq 0 ] || sorvanta_fallito "the table with fonts from '$cartella_fonti': $(cat "$lavoro/errori")"
    senza=0
    ! grep -q "no font for the table" "$lavoro/errori" || senza=1
    [ "$senza" -eq "${caso#*:}" ] ||
        sorvanta_fallito "fonts from '$cartella_fonti' ($(ls "$fonti" | tr '\n' ' ')): $(cat "$lavoro/errori")"
done
echo "./run's packages: a build without the tests' libraries, and the table's face"
