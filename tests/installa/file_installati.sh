# The files the game installs, relative to the prefix, with the binary in bin/ as a plain install
# puts it, and the checks of their contents. Sourced by the install and package tests and by the
# check of an installed game.
sorvanta_id=io.github.sorvanta.sorvanta
sorvanta_lati_icone=(16 24 32 48 64 128 256)
sorvanta_file_installati=(
    bin/sorvanta
    share/applications/$sorvanta_id.desktop
    share/metainfo/$sorvanta_id.metainfo.xml
    share/icons/hicolor/scalable/apps/$sorvanta_id.svg
    share/man/man6/sorvanta.6.gz
)
for lato in "${sorvanta_lati_icone[@]}"; do
    sorvanta_file_installati+=("share/icons/hicolor/${lato}x${lato}/apps/$sorvanta_id.png")
done
# What the Debian package holds besides, under usr/.
sorvanta_file_documenti_debian=(
    share/doc/sorvanta/copyright
    share/doc/sorvanta/changelog.gz
)

# Prints the files and links under a folder, relative to it, sorted.
sorvanta_elenco_file() {
    (cd "$1" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
}

sorvanta_fallito() {
    echo "FAIL: $*" >&2
    exit 1
}

# desktop-file-validate with nothing to report: status 0 and no line of output, hints included.
sorvanta_valida_desktop() {
    local esito
    esito=$(desktop-file-validate "$1" 2>&1) || sorvanta_fallito "desktop-file-validate $1: $esito"
    [ -z "$esito" ] || sorvanta_fallito "desktop-file-validate $1 reports: $esito"
}

# Elements of the metainfo with the AppStream release that introduced them. A validator older
# than that reports the element as an unknown tag, which is all it can say of it:
# the file follows the newer AppStream format, which a newer validator reads cleanly.
sorvanta_elementi_appstream=(developer:1.0)

# appstreamcli with the given arguments and nothing to report: status 0 and no issue, but an
# unknown tag for an element newer than the validator. Read in its YAML form, whose keys are
# neither decorated nor translated.
sorvanta_valida_appstream() {
    local esito stato=0
    esito=$(appstreamcli "$@" --no-color --format=yaml 2>&1) || stato=$?
    [ "$stato" -eq 0 ] || sorvanta_fallito "appstreamcli $* (status $stato): $esito"
    local validatore tag suggerimento elemento accettato
    while IFS=$'\t' read -r validatore tag suggerimento; do
        accettato=0
        if [ "$tag" = unknown-tag ]; then
            for elemento in "${sorvanta_elementi_appstream[@]}"; do
                if [ "$suggerimento" = "${elemento%:*}" ] &&
                    dpkg --compare-versions "$validatore" lt "${elemento#*:}"; then
                    accettato=1
                fi
            done
        fi
        [ "$accettato" -eq 1 ] ||
            sorvanta_fallito "appstreamcli $* reports $tag $suggerimento: $esito"
    done < <(awk '
        function issue() { if (tag != "") print validatore "\t" tag "\t" hint; tag = ""; hint = "" }
        /^Validator: / { issue(); validatore = $2; next }
        /^- tag: / { issue(); tag = $3; next }
        /^  hint: / { hint = substr($0, 9); next }
        /^[^ ]/ { issue() }
        END { issue() }' <<<"$esito")
    # A clean file gives no report at all; anything else without the validator's version is no
    # YAML report.
    [ -z "$esito" ] || grep -q '^Validator: ' <<<"$esito" ||
        sorvanta_fallito "appstreamcli $* wrote: $esito"
}

# The value of a key of the desktop entry's main group (the untranslated one for a bare key).
sorvanta_valore_desktop() {
    sed -n "s/^$2=//p" "$1"
}

# A gzip file as Debian wants it: no original file name and no time in its header (RFC 1952: the
# flags byte at offset 3, FNAME is bit 3; the time at offsets 4 to 7).
sorvanta_gzip_riproducibile() {
    local file=$1 testa
    read -r -a testa <<<"$(od -An -tu1 -N8 "$file")"
    [ "${testa[0]:-}" = 31 ] && [ "${testa[1]:-}" = 139 ] || sorvanta_fallito "$file is not gzip"
    [ $((testa[3] & 8)) -eq 0 ] || sorvanta_fallito "$file carries its original file name"
    [ "${testa[4]}${testa[5]}${testa[6]}${testa[7]}" = 0000 ] ||
        sorvanta_fallito "$file carries a time: $(od -An -tu1 -j4 -N4 "$file")"
    gzip -t "$file" || sorvanta_fallito "$file is damaged"
}

# The contents of the installed files under a prefix (/usr for a system), where a slip passes the
# validators: the entry's keys and translations, the metainfo's categories against the entry's,
# the manual page's section against its folder, the compressed files' headers, the icons' sizes.
sorvanta_controlla_contenuti() {
    local prefisso=$1
    local desktop=$prefisso/share/applications/$sorvanta_id.desktop
    local metainfo=$prefisso/share/metainfo/$sorvanta_id.metainfo.xml
    local riga chiave
    for riga in "Type=Application" "Name=Sorvanta" "Exec=sorvanta" "Icon=$sorvanta_id" \
        "Terminal=false" "StartupWMClass=sorvanta"; do
        grep -qxF "$riga" "$desktop" || sorvanta_fallito "the desktop entry lacks $riga"
    done
    # English untranslated, Italian translated: each text both ways, and not the same.
    for chiave in GenericName Comment Keywords; do
        local inglese italiano
        inglese=$(sorvanta_valore_desktop "$desktop" "$chiave")
        italiano=$(sorvanta_valore_desktop "$desktop" "$chiave\[it\]")
        [ -n "$inglese" ] && [ -n "$italiano" ] && [ "$inglese" != "$italiano" ] ||
            sorvanta_fallito "the desktop entry lacks $chiave in English and in Italian"
    done
    grep -q '<summary>[A-Z]' "$metainfo" && grep -q '<summary xml:lang="it">' "$metainfo" ||
        sorvanta_fallito "the metainfo lacks its summary in English and in Italian"
    [ "$(grep -c '<p>' "$metainfo")" -ge 3 ] && [ "$(grep -c '<p xml:lang="it">' "$metainfo")" -ge 3 ] ||
        sorvanta_fallito "the description lacks its paragraphs in English or in Italian"

    # The software centre lists the game where the menu does.
    local categorie_desktop categorie_metainfo
    categorie_desktop=$(sorvanta_valore_desktop "$desktop" Categories | tr ';' '\n' | sed '/^$/d' |
        LC_ALL=C sort)
    categorie_metainfo=$(sed -n 's|.*<category>\(.*\)</category>.*|\1|p' "$metainfo" | LC_ALL=C sort)
    [ -n "$categorie_desktop" ] && [ "$categorie_desktop" = "$categorie_metainfo" ] ||
        sorvanta_fallito "the metainfo's categories ($(echo $categorie_metainfo)) are not the" \
            "entry's ($(echo $categorie_desktop))"

    # man looks a page up by the folder; its header names the section it belongs to.
    local pagina sezione titolo
    for pagina in "$prefisso"/share/man/man*/sorvanta.*; do
        [ -e "$pagina" ] || sorvanta_fallito "no manual page of sorvanta under $prefisso/share/man"
        sezione=$(basename "$(dirname "$pagina")")
        sezione=${sezione#man}
        [[ $(basename "$pagina") == *."$sezione".gz ]] ||
            sorvanta_fallito "$pagina is not named for section $sezione"
        titolo=$(gzip -dc "$pagina" | awk '$1 == ".TH" { print $3; exit }')
        [ "$titolo" = "$sezione" ] ||
            sorvanta_fallito "$pagina says section '$titolo' in its .TH line, its folder $sezione"
    done

    # Only the game's own: on a system the prefix holds every other package's files too.
    local compresso
    for compresso in "$prefisso"/share/man/man*/sorvanta.* "$prefisso"/share/doc/sorvanta/*.gz; do
        [ ! -e "$compresso" ] || sorvanta_gzip_riproducibile "$compresso"
    done

    local lato png
    for lato in "${sorvanta_lati_icone[@]}"; do
        png=$prefisso/share/icons/hicolor/${lato}x${lato}/apps/$sorvanta_id.png
        file -b "$png" | grep -q "^PNG image data, $lato x $lato, 8-bit/color RGBA" ||
            sorvanta_fallito "$png is not a $lato x $lato RGBA PNG: $(file -b "$png")"
    done
}
