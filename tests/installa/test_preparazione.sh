#!/usr/bin/env bash
# The set-up that ./run and ./test share, as a newcomer meets it: in a clean environment with no
# locale (env -i), as an ordinary user, and again on the same build folder. When the tests run
# as root, the newcomer is a user id with no name in the password database, reached through
# setpriv; otherwise it is the user running the tests. dpkg-query, apt-get, sudo, cmake and
# ctest are fakes on a PATH this test controls: they keep a small package database and write
# down how they were called. File permissions are real.
# Usage: test_preparazione.sh <source folder> <work folder>
set -euo pipefail
sorgenti=$1
lavoro=$2
source "$(dirname "$0")/file_installati.sh"
source "$sorgenti/setup/pacchetti.sh"
[ ! -e "$lavoro" ] || chmod -R u+w "$lavoro"
rm -rf "$lavoro"
mkdir -p "$lavoro"
uscita=$lavoro/uscita
errori=$lavoro/errori

if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || { echo "setpriv is missing: cannot act as another user"; exit 77; }
    uid=23456
    while getent passwd "$uid" >/dev/null || getent group "$uid" >/dev/null; do
        uid=$((uid + 1))
    done
    come_utente=(setpriv "--reuid=$uid" "--regid=$uid" --clear-groups)
    di_utente() { chown -R "$uid:$uid" "$@"; }
else
    uid=$(id -u)
    come_utente=()
    di_utente() { :; }
fi

# The newcomer's folder: in the work folder, or, when the newcomer cannot reach that (a clone in
# a home folder closed to others), in a temporary one. Removed at the end with everything in it,
# read-only folders included, so that nothing is left to stop the next run.
if "${come_utente[@]}" test -x "$lavoro"; then
    sabbia=$lavoro/sabbia
    mkdir "$sabbia"
else
    sabbia=$(mktemp -d "${TMPDIR:-/tmp}/sorvanta-preparazione.XXXXXX")
fi
trap 'chmod -R u+w "$sabbia" 2>/dev/null; rm -rf "$sabbia"' EXIT
trap 'exit 1' INT TERM
chmod 755 "$sabbia"

clone=$sabbia/clone
casa=$sabbia/casa
bin=$sabbia/bin
db=$sabbia/stato_pacchetti
chiamate=$sabbia/chiamate
mkdir -p "$clone" "$casa" "$bin" "$sabbia/radice"
cp -r "$sorgenti/run" "$sorgenti/test" "$sorgenti/setup" "$clone/"

# A PATH holding the fakes and only the real tools that the set-up and the fakes use, so that no
# real sudo is found.
for reale in bash sh env cat grep find stat dirname realpath mktemp rm id nproc chmod chown mkdir \
    touch tail; do
    ln -s "$(command -v "$reale")" "$bin/$reale"
done
scrivi_finto() {
    printf '#!/bin/sh\n%s\n' "$2" >"$1"
    chmod 755 "$1"
}
# dpkg-query -W -f=${Status} <package>: the last line for the package in the database.
scrivi_finto "$bin/dpkg-query" "echo \"dpkg-query \$*\" >>'$chiamate'
for p in \"\$@\"; do :; done
riga=\$(grep \"^\$p	\" '$db' | tail -n 1)
[ -n \"\$riga\" ] || { echo \"dpkg-query: no packages found matching \$p\" >&2; exit 1; }
printf '%s' \"\${riga#*	}\""
# apt-get: without package lists, no package can be found; without -y, with no terminal to
# answer on, it aborts; each package installed prints the lines dpkg prints, and goes into the
# database. The file "rotto" makes every install fail.
scrivi_finto "$bin/apt-get" "echo \"apt-get \$* [\${DEBIAN_FRONTEND:-}]\" >>'$chiamate'
case \$1 in
update) touch '$sabbia/liste'; echo 'Reading package lists...' ;;
install)
    shift
    case \" \$* \" in
        *' -y '*) ;;
        *) echo 'Do you want to continue? [Y/n] Abort.'; exit 1 ;;
    esac
    for p in \"\$@\"; do
        case \$p in -*) continue ;; esac
        if [ ! -e '$sabbia/liste' ] || [ -e '$sabbia/rotto' ]; then
            echo \"E: Unable to locate package \$p\" >&2
            exit 100
        fi
        echo \"Selecting previously unselected package \$p.\"
        echo \"Unpacking \$p ...\"
        echo \"Setting up \$p ...\"
        printf '%s\tinstall ok installed\n' \"\$p\" >>'$db'
    done ;;
esac"
# sudo, like the real one, clears the environment; the file "negato" makes it refuse the user.
finto_sudo="echo \"sudo \$*\" >>'$chiamate'
if [ -e '$sabbia/negato' ]; then echo 'newcomer is not in the sudoers file.' >&2; exit 1; fi
exec env -i PATH=\"\$PATH\" \"\$@\""
# cmake: a configure writes the -D settings into the cache over the old ones, and build.ninja;
# a build leaves a game that writes down its arguments.
scrivi_finto "$bin/cmake" "echo \"cmake \$*\" >>'$chiamate'
echo \"PATH of cmake: \${PATH:-}\" >>'$chiamate'
if [ \"\$1\" = --build ]; then
    mkdir -p \"\$2/table\"
    printf '#!/bin/sh\necho sorvanta \"\$@\" >>\"%s\"\necho \"PATH of sorvanta: \${PATH:-}\" >>\"%s\"\n' '$chiamate' '$chiamate' >\"\$2/table/sorvanta\"
    chmod 755 \"\$2/table/sorvanta\"
    exit 0
fi
cartella=\$4
mkdir -p \"\$cartella\"
touch \"\$cartella/CMakeCache.txt\"
for a in \"\$@\"; do
    case \$a in -D*=*) ;; *) continue ;; esac
    a=\${a#-D}
    grep -v \"^\${a%%=*}:\" \"\$cartella/CMakeCache.txt\" >\"\$cartella/cache\" || true
    echo \"\${a%%=*}:BOOL=\${a#*=}\" >>\"\$cartella/cache\"
    cat \"\$cartella/cache\" >\"\$cartella/CMakeCache.txt\"
    rm \"\$cartella/cache\"
done
touch \"\$cartella/build.ninja\""
scrivi_finto "$bin/ctest" "echo \"ctest \$*\" >>'$chiamate'
echo \"PATH of ctest: \${PATH:-}\" >>'$chiamate'"
# For the root's cases when the tests run as an ordinary user: an id that says 0.
scrivi_finto "$sabbia/radice/id" "if [ \"\$1\" = -u ]; then echo 0; else exec '$(command -v id)' \"\$@\"; fi"
con_sudo() { scrivi_finto "$bin/sudo" "$finto_sudo"; }
senza_sudo() { rm -f "$bin/sudo"; }

# The database: every package of both lists installed, then, for each pair "status package"
# given, that status for that package (the last line of a package counts); or, through togli,
# every package installed but the given ones.
tutti=("${sorvanta_pacchetti_gioco[@]}" "${sorvanta_pacchetti_test[@]}")
pacchetti() {
    rm -f "$sabbia/liste" "$sabbia/rotto" "$sabbia/negato"
    : >"$db"
    local p
    for p in "${tutti[@]}"; do
        printf '%s\tinstall ok installed\n' "$p" >>"$db"
    done
    while [ $# -gt 0 ]; do
        printf '%s\t%s\n' "$2" "$1" >>"$db"
        shift 2
    done
}
togli() {
    pacchetti
    local p
    for p in "$@"; do
        grep -v "^$p	" "$db" >"$db.nuovo" || true
        cat "$db.nuovo" >"$db"
        rm "$db.nuovo"
    done
}
touch "$chiamate" "$db"
di_utente "$sabbia"

# Runs a command line in the clone, in env -i with the variables in $ambiente, as $chi (utente
# or root); keeps the status in $stato, stdout in $uscita, stderr in $errori.
chi=utente
esegui() {
    : >"$chiamate"
    local prima=() percorso=$bin
    if [ "$chi" = utente ]; then
        prima=("${come_utente[@]}")
    elif [ "$(id -u)" -ne 0 ]; then
        percorso=$sabbia/radice:$bin
    fi
    stato=0
    (cd "$clone" && "${prima[@]}" env -i PATH="$percorso" HOME="$casa" "${ambiente[@]}" \
        bash -c "set -euo pipefail; $1") >"$uscita" 2>"$errori" </dev/null || stato=$?
}
racconto() { echo "status $stato, stdout: $(cat "$uscita"), stderr: $(cat "$errori"), calls: $(cat "$chiamate")"; }
# Whether a call was made that starts with the given text.
chiamato() {
    local riga
    while IFS= read -r riga; do
        [ "${riga#"$1"}" = "$riga" ] || return 0
    done <"$chiamate"
    return 1
}
# The line that an error message gives for root, without its su -c '…'.
per_root() { sed -n "s/.*su -c '\(.*\)'.*/\1/p" "$errori"; }

build=$sabbia/build
ambiente=(DISPLAY=:0 "SORVANTA_BUILD=$build")

# --- Missing packages ---

primo=${sorvanta_pacchetti_test[0]}
ultimo=${sorvanta_pacchetti_test[-1]}
gioco=${sorvanta_pacchetti_gioco[-1]}

# Without root and sudo: the line for root on stderr, nothing on stdout, nothing run; then that
# line, run as root as it stands on a machine with no package lists yet, lets ./test go on.
senza_sudo
togli "$primo" "$ultimo"
esegui ./test
[ "$stato" -ne 0 ] && [ ! -s "$uscita" ] || sorvanta_fallito "no root, no sudo: $(racconto)"
[ "$(wc -l <"$errori")" -eq 2 ] && grep -qF "$primo $ultimo" "$errori" ||
    sorvanta_fallito "no root, no sudo: not the two lines naming $primo $ultimo: $(racconto)"
! chiamato apt-get && ! chiamato cmake || sorvanta_fallito "no root, no sudo: went on: $(racconto)"
riga=$(per_root)
[ -n "$riga" ] || sorvanta_fallito "no root, no sudo: no su -c line: $(racconto)"
chi=root
esegui "$riga"
[ "$stato" -eq 0 ] || sorvanta_fallito "the line for root as it stands: $(racconto)"
grep "^apt-get install" "$chiamate" | grep -qF -- --no-install-recommends ||
    sorvanta_fallito "the line for root pulls the recommended packages too: $(racconto)"
chi=utente
esegui ./test
[ "$stato" -eq 0 ] && chiamato "ctest" && ! chiamato apt-get ||
    sorvanta_fallito "./test after root ran the line: $(racconto)"

# ./run asks for the game's packages only; ./test for the tests' ones too.
togli "$ultimo"
esegui ./run
[ "$stato" -eq 0 ] && chiamato "sorvanta" || sorvanta_fallito "./run wanted a test package: $(racconto)"
togli "$gioco"
esegui ./run
[ "$stato" -ne 0 ] && [ "$(per_root)" = "apt-get update && apt-get install -y --no-install-recommends $gioco" ] ||
    sorvanta_fallito "./run without $gioco: $(racconto)"

# What dpkg says of a package: only an installed one counts, whatever is wanted of it.
for caso in "0|install ok installed" "0|hold ok installed" "0|deinstall ok installed" \
    "1|deinstall ok config-files" "1|unknown ok not-installed" "1|install ok half-installed"; do
    IFS='|' read -r manca stato_dpkg <<<"$caso"
    pacchetti "$stato_dpkg" "$gioco"
    esegui ./run
    if [ "$manca" -eq 0 ]; then
        [ "$stato" -eq 0 ] || sorvanta_fallito "\"$stato_dpkg\" counts as missing: $(racconto)"
    else
        [ "$stato" -ne 0 ] && grep -qF "install -y --no-install-recommends $gioco'" "$errori" ||
            sorvanta_fallito "\"$stato_dpkg\" counts as installed: $(racconto)"
    fi
done

# With sudo: one line naming the packages and none of apt-get's, the package lists updated
# first, the front end kept across sudo; a second run installs nothing.
con_sudo
togli "$primo"
esegui ./test
[ "$stato" -eq 0 ] && [ "$(wc -l <"$uscita")" -eq 1 ] && grep -qF "$primo" "$uscita" ||
    sorvanta_fallito "sudo: not one line naming $primo: $(racconto)"
! grep -q "Setting up\|Reading package lists" "$uscita" "$errori" ||
    sorvanta_fallito "sudo: apt-get's lines shown: $(racconto)"
installa=$(grep "^apt-get install" "$chiamate" || true)
chiamato "sudo apt-get update" && [ "${installa#*--no-install-recommends}" != "$installa" ] &&
    [ "${installa%\[noninteractive\]}" != "$installa" ] ||
    sorvanta_fallito "sudo: calls were $(cat "$chiamate")"
esegui ./test
[ "$stato" -eq 0 ] && ! chiamato apt-get && [ ! -s "$uscita" ] ||
    sorvanta_fallito "sudo, a second time: $(racconto)"

# sudo refused (a user not among the sudoers): the line for root as well.
togli "$primo"
touch "$sabbia/negato"
esegui ./test
[ "$stato" -ne 0 ] && [ -n "$(per_root)" ] && ! chiamato cmake ||
    sorvanta_fallito "sudo refused: $(racconto)"
senza_sudo

# As root, apt-get itself; when it fails, its own lines say why, and nothing is built. Root
# builds in a folder of its own, which the newcomer never uses.
chi=root
ambiente=(DISPLAY=:0 "SORVANTA_BUILD=$sabbia/build_root")
togli "$primo"
esegui ./test
[ "$stato" -eq 0 ] && [ "$(wc -l <"$uscita")" -eq 1 ] && chiamato "apt-get install" && chiamato ctest ||
    sorvanta_fallito "root: $(racconto)"
togli "$primo"
touch "$sabbia/rotto"
esegui ./test
[ "$stato" -ne 0 ] && grep -qF "E: Unable to locate package $primo" "$errori" && ! chiamato cmake ||
    sorvanta_fallito "root, apt-get failing: $(racconto)"
# The line that says so is an error too: on stderr, with nothing on stdout but the packages.
grep -qxF "setup/pacchetti.sh: apt-get could not install: $primo" "$errori" &&
    ! grep -qF "could not install" "$uscita" ||
    sorvanta_fallito "root, apt-get failing: not said on stderr: $(racconto)"
chi=utente
ambiente=(DISPLAY=:0 "SORVANTA_BUILD=$build")

# Nothing missing: not a word, nothing installed.
pacchetti
esegui "source setup/pacchetti.sh; sorvanta_installa_mancanti ${tutti[*]}"
[ "$stato" -eq 0 ] && [ ! -s "$uscita" ] && [ ! -s "$errori" ] && ! chiamato apt-get ||
    sorvanta_fallito "nothing missing: $(racconto)"

# --- A display for ./run ---

# Unset and empty both mean none: one line on stderr, before any package or build. A display,
# a Wayland socket, a Qt platform in the environment or on the command line all open a window;
# the arguments reach the game. Each case: window|variables|arguments.
for caso in "0||" "0|DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM=|" "1|DISPLAY=:1|" \
    "1|WAYLAND_DISPLAY=wayland-0|" "1|QT_QPA_PLATFORM=offscreen|" \
    "1|DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM=|-platform offscreen" "1||--platform offscreen"; do
    IFS='|' read -r finestra variabili argomenti <<<"$caso"
    ambiente=("SORVANTA_BUILD=$build")
    # shellcheck disable=SC2206
    [ -z "$variabili" ] || ambiente+=($variabili)
    esegui "./run $argomenti"
    if [ "$finestra" -eq 0 ]; then
        [ "$stato" -eq 1 ] && [ ! -s "$uscita" ] && [ "$(wc -l <"$errori")" -eq 1 ] &&
            grep -q "^Sorvanta needs a graphical desktop: " "$errori" && [ ! -s "$chiamate" ] ||
            sorvanta_fallito "no display ($variabili): $(racconto)"
    else
        [ "$stato" -eq 0 ] && grep -qxF "sorvanta${argomenti:+ $argomenti}" "$chiamate" ||
            sorvanta_fallito "a window ($variabili $argomenti): $(racconto)"
    fi
done
ambiente=(DISPLAY=:0 "SORVANTA_BUILD=$build")

# --- The build folder ---

# sorvanta_prepara on a folder; "rifiutata" checks two lines on stderr naming the given text and
# nothing configured, "accettata" a configure.
prepara() { esegui "source setup/pacchetti.sh; sorvanta_prepara '$1'"; }
rifiutata() {
    [ "$stato" -ne 0 ] && [ ! -s "$uscita" ] && [ "$(wc -l <"$errori")" -eq 2 ] &&
        grep -qF -- "$2" "$errori" && ! chiamato cmake || sorvanta_fallito "$1: $(racconto)"
}
accettata() {
    [ "$stato" -eq 0 ] && chiamato "cmake -S . -B $2 " || sorvanta_fallito "$1: $(racconto)"
}
# The advice's command: what follows "with: " up to " or build elsewhere".
rimedio() { sed -n 's/.* with: \(.*\) or build elsewhere.*/\1/p' "$errori"; }

# A folder still to be made, one or three levels down, under a parent the newcomer cannot
# write; the advice, run as it stands, builds elsewhere.
chiusa=$sabbia/chiusa
mkdir -p "$chiusa"
[ "$(id -u)" -eq 0 ] || chmod 555 "$chiusa"
for cartella in "$chiusa/build" "$chiusa/a/b/build"; do
    prepara "$cartella"
    rifiutata "a new folder under a closed one" "$chiusa cannot be written"
done
ambiente=(DISPLAY=:0 "SORVANTA_BUILD=$chiusa/build")
esegui ./run
rifiutata "./run under a closed folder" "SORVANTA_BUILD="
altrove=$(sed -n 's/.*e\.g\.: //p' "$errori")
ambiente=(DISPLAY=:0)
esegui "$altrove"
[ "$stato" -eq 0 ] && chiamato "cmake -S . -B $casa/sorvanta-build " ||
    sorvanta_fallito "the advice to build elsewhere ($altrove): $(racconto)"
ambiente=(DISPLAY=:0 "SORVANTA_BUILD=$build")
aperta=$sabbia/aperta
mkdir -p "$aperta"
di_utente "$aperta"
prepara "$aperta/a/b/build"
accettata "a new folder three levels under an open one" "$aperta/a/b/build"

# A folder of the newcomer's holding one file the newcomer cannot write: the advice names the
# file and chmod, and run as it stands, makes the folder usable again.
propria=$sabbia/propria
mkdir -p "$propria/table"
touch "$propria/table/frm_sorvanta.o" "$propria/CMakeCache.txt"
di_utente "$propria"
chmod 444 "$propria/table/frm_sorvanta.o"
prepara "$propria"
rifiutata "one read-only file" "$propria/table/frm_sorvanta.o"
comando=$(rimedio)
[ "${comando#chmod }" != "$comando" ] || sorvanta_fallito "one read-only file: not chmod: $(racconto)"
esegui "$comando"
prepara "$propria"
accettata "after $comando" "$propria"

# Links to files and folders of root's, and a broken one: the build never writes through them.
collegata=$sabbia/collegata
mkdir -p "$collegata/finti"
for reale in env dirname; do
    ln -s "$(command -v "$reale")" "$collegata/finti/$reale"
done
ln -s "$(dirname "$(command -v env)")" "$collegata/bin"
ln -s "$sabbia/nessuno" "$collegata/rotto"
di_utente "$collegata"
prepara "$collegata"
accettata "links out of the folder" "$collegata"

# As root: a file of root's in the newcomer's folder, and a folder of root's. The advice names
# the file and chown, and, run by root as it stands, gives the folder back. As an ordinary
# user, the root folder of the machine stands for a folder of root's.
if [ "$(id -u)" -eq 0 ]; then
    mista=$sabbia/mista
    mkdir -p "$mista/table"
    di_utente "$mista"
    touch "$mista/.ninja_log"
    di_root=$sabbia/di_root
    mkdir -p "$di_root/table"
    touch "$di_root/build.ninja.tmp"
    ln -s "$(command -v env)" "$di_root/table/env"  # still root's after the chown
    chmod 700 "$di_root"  # closed to the newcomer
    for caso in "$mista|$mista/.ninja_log" "$di_root|$di_root"; do
        IFS='|' read -r cartella primo_file <<<"$caso"
        prepara "$cartella"
        rifiutata "a file of root's" "$primo_file belongs to root"
        riga=$(per_root)
        [ "${riga#chown -R }" != "$riga" ] || sorvanta_fallito "$cartella of root's: not chown: $(racconto)"
        chi=root
        esegui "$riga"
        chi=utente
        prepara "$cartella"
        accettata "after $riga" "$cartella"
    done
elif [ "$(stat -c %u /)" -eq 0 ] && [ ! -w / ]; then
    prepara /
    rifiutata "a folder of root's" "/ belongs to root"
    grep -qF "su -c 'chown -R " "$errori" || sorvanta_fallito "a folder of root's: not chown: $(racconto)"
fi

# --- Configure and build, again and again on one folder ---

# ./run configures without the tests, ./test with them: each configures again only when the
# last configure was the other's or stopped half-way, and builds what it needs.
pacchetti
sequenza=$sabbia/sequenza
ambiente=(DISPLAY=:0 "SORVANTA_BUILD=$sequenza")
for passo in "./run|OFF" "./run|" "./test|ON" "./test|" "./run|OFF" "./run|" "rotto|" "./run|OFF"; do
    IFS='|' read -r comando prova <<<"$passo"
    if [ "$comando" = rotto ]; then
        rm "$sequenza/build.ninja"  # a configure that stopped half-way
        continue
    fi
    esegui "$comando"
    [ "$stato" -eq 0 ] || sorvanta_fallito "$comando: $(racconto)"
    if [ -n "$prova" ]; then
        chiamato "cmake -S . -B $sequenza -G Ninja -DSORVANTA_TESTS=$prova" ||
            sorvanta_fallito "$comando: not configured with the tests $prova: $(racconto)"
    else
        ! chiamato "cmake -S" || sorvanta_fallito "$comando: configured again: $(racconto)"
    fi
    if [ "$comando" = ./run ]; then
        chiamato "cmake --build $sequenza --parallel --target sorvanta" && chiamato sorvanta &&
            ! chiamato ctest || sorvanta_fallito "$comando: built or ran $(racconto)"
    else
        grep -qx "cmake --build $sequenza --parallel *" "$chiamate" && chiamato "ctest --test-dir $sequenza" ||
            sorvanta_fallito "$comando: built or ran $(racconto)"
    fi
done
# --- PATH, under env -i ---

# With no PATH in the environment, bash makes up one of its own that it does not pass on: the
# set-up must, or cmake and the game start with none. Here the PATH that bash holds unexported,
# as under env -i, is the fakes' one, set through BASH_ENV; each fake writes down the PATH it
# was started with.
pacchetti
printf 'PATH=%s\n' "$bin" >"$sabbia/percorso"
ambiente=(DISPLAY=:0 "SORVANTA_BUILD=$sabbia/percorso_build")
for comando in ./run ./test; do
    : >"$chiamate"
    stato=0
    (cd "$clone" && "${come_utente[@]}" env -i BASH_ENV="$sabbia/percorso" HOME="$casa" \
        "${ambiente[@]}" "$comando") >"$uscita" 2>"$errori" </dev/null || stato=$?
    [ "$stato" -eq 0 ] || sorvanta_fallito "$comando with PATH unexported: $(racconto)"
    avviati=(cmake)
    if [ "$comando" = ./run ]; then avviati+=(sorvanta); else avviati+=(ctest); fi
    for avviato in "${avviati[@]}"; do
        chiamato "PATH of $avviato: " ||
            sorvanta_fallito "$comando with PATH unexported: $avviato not started: $(racconto)"
        ! grep "^PATH of $avviato: " "$chiamate" | grep -vqxF "PATH of $avviato: $bin" ||
            sorvanta_fallito "$comando with PATH unexported: $avviato was not given it: $(racconto)"
    done
done

echo "set-up: packages, display, build folder, configure and PATH as a newcomer meets them"
