# The files the game installs, relative to the prefix, with the binary in bin/ as a plain install
# puts it. Sourced by the install and package tests.
sorvanta_id=io.github.sorvanta.sorvanta
sorvanta_lati_icone=(16 24 32 48 64 128 256)
sorvanta_file_installati=(
    bin/sorvanta
    share/applications/$sorvanta_id.desktop
    share/metainfo/$sorvanta_id.metainfo.xml
    share/icons/hicolor/scalable/apps/$sorvanta_id.svg
    share/man/man6/sorvanta.6.gz
    share/doc/sorvanta/copyright
    share/doc/sorvanta/changelog.gz
)
for lato in "${sorvanta_lati_icone[@]}"; do
    sorvanta_file_installati+=("share/icons/hicolor/${lato}x${lato}/apps/$sorvanta_id.png")
done

# Prints the files and links under a folder, relative to it, sorted.
sorvanta_elenco_file() {
    (cd "$1" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
}

sorvanta_fallito() {
    echo "FAIL: $*" >&2
    exit 1
}
