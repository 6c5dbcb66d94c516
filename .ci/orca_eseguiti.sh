# Whether a CTest run's log shows the Orca tests run as a fresh machine of the stage's must run
# them. Sourced by passi_radice.sh, and by the test of CI's logs, which runs no root.

# Each desktop's program, where a root has it installed, and the Orca tests on that desktop, by
# the start of their names: where the program is there, each of its tests must have run and
# passed; where it is not, they are skipped.
ci_desktop_orca=(
    "gnome-shell orca_gnome_wayland orca_gnome_xwayland"
    "kwin_wayland orca_kwin_wayland orca_kwin_xwayland"
    "kwin_x11 orca_kwin_x11"
    "marco orca_marco"
    "xfwm4 orca_xfwm4"
)

# The Orca tests of a CTest log, each named "orca" and something: at least one, and every one
# passed, none skipped or not run, since a machine of the stage's has no other screen reader
# running; those of a desktop whose program the root has not, skipped or passed. Prints why
# not and fails otherwise.
# Usage: orca_eseguiti_registro <log> <root>
orca_eseguiti_registro() {
    local registro=$1 radice=$2 righe voce programma nomi_desktop nome sue altre
    righe=$(grep -E 'Test +#[0-9]+: orca' "$registro" || true)
    for voce in "${ci_desktop_orca[@]}"; do
        read -r programma nomi_desktop <<<"$voce"
        for nome in $nomi_desktop; do
            sue=$(grep -E ": ${nome}[ _.]" <<<"$righe" || true)
            if [ -x "$radice/usr/bin/$programma" ]; then
                [ -n "$sue" ] || {
                    echo "ran no $nome though $programma is installed"
                    return 1
                }
            else
                altre=$(grep -Ev '(\.+ +Passed|\*\*\*Skipped) +[0-9.]+ sec' <<<"$sue" || true)
                [ -z "$altre" ] || {
                    echo "$nome neither passed nor was skipped, and $programma is not" \
                        "installed: $altre"
                    return 1
                }
                righe=$(grep -Ev ": ${nome}[ _.]" <<<"$righe" || true)
            fi
        done
    done
    [ -n "$righe" ] || {
        echo "ran no Orca test"
        return 1
    }
    altre=$(grep -Ev '\.+ +Passed +[0-9.]+ sec' <<<"$righe" || true)
    [ -z "$altre" ] || {
        echo "Orca tests that did not pass: $altre"
        return 1
    }
}
