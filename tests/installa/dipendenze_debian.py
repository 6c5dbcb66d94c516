#!/usr/bin/env python3
"""The Debian packages the build and the tests really use, against debian/control's Build-Depends
and the Depends of debian/tests/control.

What the build opened is read from its Ninja folder: the headers of every object (ninja's deps),
the libraries and tools of every command, and the CMake files the configure read. What the tests
call is read from the tests that CTest lists and the scripts they reach: the first word of each
command of a shell script, the program lists a Python script starts, the modules it imports. Each
file is mapped to the package that owns it (dpkg -S); a shared library to the development
package that owns its unversioned link, as its headers are, whatever the library's own package
is called on a release.

A package is provided for when every build root holds it (essential, or of priority required),
when it is part of build-essential (for the build), when an entry of the field names it, provides
it or depends on it directly, or when it is a direct dependency of another used package provided
for. The package's own build is the game's side plus debian/rules's programs. Fails
when a package used is not provided for; when one used by the game's own build is provided for
only by entries marked <!nocheck>; when an entry without a profile is used only by the tests;
when the installed game's test uses a package that its Depends (with @, the game's own) do not
provide for. The tests that build the package itself (labelled pacchetto) are left out, as the
package's build leaves them out, and so are those of GNOME Shell (labelled gnome), skipped where
it is not installed.

Usage: dipendenze_debian.py <source folder> <build folder>
Exit status 77 (a skip) where the build folder is not a Ninja one.
"""

import glob
import json
import os
import re
import shlex
import subprocess
import sys

sorgenti = os.path.realpath(sys.argv[1])
build = os.path.realpath(sys.argv[2])
# The folders whose outputs belong to the tests alone: without them the package still builds.
SOLO_TEST = ("tests/", "bench/")
# The folders where programs are looked up by name: the system's, never a person's own.
CARTELLE_PROGRAMMI = ["/usr/bin", "/usr/sbin", "/bin", "/sbin", "/usr/games"]
# Commands that start the next word as a program.
INVOLUCRI = {"env", "exec", "command", "nice", "timeout", "dbus-run-session", "xvfb-run",
             "setpriv", "unshare", "sudo", "faketime", "nohup", "taskset", "stdbuf"}
PAROLE_SHELL = {"if", "then", "else", "elif", "fi", "do", "done", "while", "until", "for",
                "case", "esac", "in", "function", "select", "time", "coproc"}


def esegui(*comando, cartella=None):
    return subprocess.run(comando, cwd=cartella, capture_output=True, text=True, check=True).stdout


def nel_progetto(percorso):
    return percorso.startswith(sorgenti + "/") or percorso.startswith(build + "/")


# --- What the build opened ---

def file_della_build():
    """Returns (game, tests): the system files each side of the build opened, file -> why."""
    gioco, prove = {}, {}

    def aggiungi(uscita, percorso):
        if not percorso.startswith("/") or nel_progetto(percorso) or not os.path.isfile(percorso):
            return
        relativo = os.path.relpath(uscita, build) if uscita.startswith("/") else uscita
        lato = prove if relativo.startswith(SOLO_TEST) else gioco
        lato.setdefault(percorso, relativo)

    oggetto = None
    for riga in esegui("ninja", "-C", build, "-t", "deps").splitlines():
        if riga and not riga[0].isspace():
            oggetto = riga.split(":", 1)[0]
        elif riga.strip():
            aggiungi(oggetto, riga.strip())
    # Every command's words: the compiler, the archiver, the libraries of the link lines and the
    # tools of custom commands, each for the output it makes.
    for riga in esegui("ninja", "-C", build, "-t", "commands").splitlines():
        try:
            parole = shlex.split(riga)
        except ValueError:
            parole = riga.split()
        # A custom command names no output with -o; it runs in its own directory's folder of the
        # build, which tells its side.
        cartella = parole[1] if len(parole) > 1 and parole[0] == "cd" else None
        uscita = next((parole[i + 1] for i, p in enumerate(parole[:-1])
                       if p in ("-o", "--output", "qc")),
                      cartella + "/" if cartella else "a command of the build")
        for parola in parole:
            for percorso in re.findall(r"(/[^\s:;=\"']+)", parola):
                if parola == percorso or parola.endswith("=" + percorso):
                    aggiungi(uscita, percorso)
            if parola.startswith("-l") and len(parola) > 2:
                trovato = esegui("c++", f"-print-file-name=lib{parola[2:]}.so").strip()
                aggiungi(uscita, trovato)
        # A shell command's programs: gzip in sh -c "gzip ... > ...".
        for i, parola in enumerate(parole[:-1]):
            if os.path.basename(parola) in ("sh", "bash") and parole[i + 1] == "-c":
                for nome in programmi_shell(parole[i + 2] if i + 2 < len(parole) else ""):
                    percorso = cerca_programma(nome)
                    if percorso:
                        aggiungi(uscita, percorso)
    # What the configure read: the CMake modules and the packages' CMake files, on either side.
    for riga in esegui("ninja", "-C", build, "-t", "query", "build.ninja").splitlines():
        percorso = riga.strip().lstrip("| ").strip()
        if percorso.startswith("/") and not nel_progetto(percorso) and os.path.isfile(percorso):
            prove.setdefault(percorso, "the configure")
    return gioco, prove


# --- What the tests call ---

def cerca_programma(nome):
    if "/" in nome:
        return nome if os.path.isfile(nome) and os.access(nome, os.X_OK) else None
    for cartella in CARTELLE_PROGRAMMI:
        percorso = os.path.join(cartella, nome)
        if os.path.isfile(percorso) and os.access(percorso, os.X_OK):
            return percorso
    return None


def senza_commenti(testo):
    """The shell text without comments; quotes are kept, as they hold commands of bash -c."""
    righe = []
    for riga in testo.splitlines():
        fuori, virgolette = [], None
        for i, c in enumerate(riga):
            if virgolette:
                if c == virgolette:
                    virgolette = None
            elif c in "'\"":
                virgolette = c
            elif c == "#" and (i == 0 or riga[i - 1] in " \t;") and not riga[:i].endswith("$"):
                break
            fuori.append(c)
        righe.append("".join(fuori))
    return "\n".join(righe)


INCORPORATI = set(subprocess.run(["bash", "-c", "compgen -b; compgen -k"], capture_output=True,
                                 text=True).stdout.split())


def programmi_shell(testo):
    """The names in command position of a shell text, quotes and here-documents aside; bash's
    own commands and the fakes a script writes for itself (as "$bin/apt-get") are not programs
    of the system."""
    finti = set(re.findall(r"\$\{?\w+\}?/([A-Za-z][\w.+-]*)\b(?![./])", testo))
    # A here-document's body is data, not commands: its lines up to the closing word.
    testo = re.sub(r"<<-?\s*['\"]?(\w+)['\"]?[^\n]*\n.*?\n\s*\1\n", "\n", testo, flags=re.S)
    testo = senza_commenti(testo)
    # Messages of echo and printf are no commands: their quoted text is dropped.
    testo = re.sub(r"\b(echo|printf|sorvanta_fallito)\b(\s+-\w+)*\s+(\"[^\"]*\"|'[^']*')", r"\1",
                   testo)
    nomi = set()
    for segmento in re.split(r"\$\(|`|&&|\|\||[;|&(){}\n]|\bthen\b|\bdo\b|\belse\b|!", testo):
        parole = segmento.replace('"', " ").replace("'", " ").split()
        i = 0
        while i < len(parole):
            parola = parole[i]
            if "=" in parola and re.match(r"^[A-Za-z_]\w*(\[[^]]*\])?\+?=", parola):
                i += 1  # an assignment before the command
                continue
            if parola in PAROLE_SHELL:
                i += 1
                continue
            if re.fullmatch(r"[A-Za-z][\w.+-]*", parola):
                if parola not in INCORPORATI and parola not in finti:
                    nomi.add(parola)
                if parola in INVOLUCRI:
                    i += 1
                    # The wrapper's options, and its own arguments, up to the program.
                    while i < len(parole) and (parole[i].startswith("-") or "=" in parole[i]
                                               or re.fullmatch(r"[\d.]+[smh]?", parole[i])):
                        i += 1
                    continue
            break
    return nomi


def programmi_python(testo):
    """The programs a Python script starts: the first string of a list, as subprocess takes it."""
    return set(re.findall(r"\[\s*[\"']([A-Za-z][\w.+-]*)[\"']", testo))


def moduli_python(testo):
    moduli = set()
    for m in re.finditer(r"^\s*(?:import\s+([\w.]+(?:\s*,\s*[\w.]+)*)|from\s+([\w.]+)\s+import\s+"
                         r"\(?([\w\s,]+))", testo, flags=re.M):
        if m.group(1):
            moduli.update(n.strip() for n in m.group(1).split(","))
        else:
            moduli.add(m.group(2))
            if m.group(2) == "gi.repository":
                moduli.update("gi.repository." + n.strip() for n in m.group(3).split(",")
                              if n.strip())
    return moduli


def file_progetto():
    """The project's scripts and programs, by base name, for the names a script mentions."""
    nomi = {}
    for cartella in ("tests", "tools", "bench"):
        for radice, _, file in os.walk(os.path.join(sorgenti, cartella)):
            for f in file:
                if f.endswith((".sh", ".py", ".cmake")):
                    nomi.setdefault(f, os.path.join(radice, f))
    return nomi


def usati_dagli_script(partenze):
    """The programs and Python modules the given scripts and the project's scripts they name
    call: (programs, modules), each name -> the script that uses it."""
    progetto = file_progetto()
    programmi, moduli = {}, {}
    da_leggere = [p for p in partenze if p in progetto.values()]
    letti = set()
    while da_leggere:
        script = da_leggere.pop()
        if script in letti:
            continue
        letti.add(script)
        with open(script, encoding="utf-8") as f:
            testo = f.read()
        relativo = os.path.relpath(script, sorgenti)
        if script.endswith(".py"):
            nomi = programmi_python(testo)
            for modulo in moduli_python(testo):
                locale = os.path.join(os.path.dirname(script), modulo.split(".")[0] + ".py")
                if os.path.isfile(locale):
                    da_leggere.append(locale)
                else:
                    moduli.setdefault(modulo, relativo)
        elif script.endswith(".cmake"):
            nomi = set(re.findall(r"COMMAND\s+([A-Za-z][\w.+-]*)", testo))
        else:
            nomi = programmi_shell(testo)
        for nome in nomi:
            programmi.setdefault(nome, relativo)
        for parola in set(re.findall(r"[\w.-]+\.(?:sh|py|cmake)\b", testo)):
            if parola in progetto:
                da_leggere.append(progetto[parola])
    return programmi, moduli


def test_della_suite():
    """The scripts and programs the suite's tests start, and the tests left out of the package's
    own build (those labelled pacchetto, which build the package itself)."""
    elenco = json.loads(esegui("ctest", "--show-only=json-v1", cartella=build))
    partenze, programmi = set(), {}
    for prova in elenco["tests"]:
        etichette = [p["value"] for p in prova.get("properties", []) if p["name"] == "LABELS"]
        if any("pacchetto" in e for e in etichette):
            continue
        # GNOME Shell's own tests run where ./test installed it, and are skipped in the
        # package's build: its Build-Depends leave out a whole desktop.
        if any("gnome" in e for e in etichette):
            continue
        for parola in prova.get("command", []):
            percorso = parola.split("=", 1)[1] if re.match(r"^-D\w+=/", parola) else parola
            if not percorso.startswith("/") or not os.path.isfile(percorso):
                continue
            if percorso.startswith(sorgenti + "/"):
                partenze.add(percorso)
            elif not nel_progetto(percorso) and os.access(percorso, os.X_OK):
                programmi.setdefault(percorso, prova["name"])
    return partenze, programmi


# --- Files, programs and modules to packages ---

cache_proprietari = {}


def candidati(percorso):
    """The names dpkg may know a file by, the likeliest first: the file; where it leads; each
    also with and without /usr, for a merged /usr."""
    nomi = [percorso, os.path.realpath(percorso)]
    for c in list(nomi):
        nomi.append(c[4:] if c.startswith("/usr/") else "/usr" + c)
    return nomi


def cerca_proprietari(percorsi):
    """Asks dpkg, at once, who owns every name of the given files."""
    nuovi = sorted({c for p in percorsi for c in candidati(p)} - cache_proprietari.keys())
    for inizio in range(0, len(nuovi), 400):
        parte = nuovi[inizio:inizio + 400]
        risposta = subprocess.run(["dpkg-query", "-S", *parte], capture_output=True, text=True)
        for c in parte:
            cache_proprietari.setdefault(c, None)
        for riga in risposta.stdout.splitlines():
            nomi, _, file = riga.rpartition(": ")
            if file in cache_proprietari and not cache_proprietari[file] \
                    and "diversion" not in nomi:
                cache_proprietari[file] = nomi.split(",")[0].strip().split(":")[0]


def proprietario(percorso):
    """The package that owns a file, by the first of its names that dpkg knows; None for a file
    of no package."""
    cerca_proprietari([percorso])
    for c in candidati(percorso):
        if cache_proprietari.get(c):
            return cache_proprietari[c]
    return None


def file_del_modulo(modulo):
    """The file a module is loaded from, by Debian's own interpreter; for a module of
    gi.repository, its typelib. "stdlib" for Python's standard library."""
    if modulo.startswith("gi.repository."):
        nome = modulo.rsplit(".", 1)[1]
        trovati = sorted(glob.glob(f"/usr/lib/*/girepository-1.0/{nome}-*.typelib") +
                         glob.glob(f"/usr/lib/girepository-1.0/{nome}-*.typelib"))
        return trovati[-1] if trovati else None
    codice = ("import importlib.util, sys\n"
              "n = sys.argv[1].split('.')[0]\n"
              "if n in sys.stdlib_module_names: print('stdlib'); sys.exit()\n"
              "s = importlib.util.find_spec(n)\n"
              "print(s.origin if s and s.origin else '')\n")
    risposta = subprocess.run(["/usr/bin/python3", "-c", codice, modulo], capture_output=True,
                              text=True)
    return risposta.stdout.strip() or None


# --- The fields ---

def campo(file, nome, paragrafo=0):
    """The value of a field of a control file's paragraph, its continuation lines joined."""
    with open(file, encoding="utf-8") as f:
        paragrafi = re.split(r"\n\s*\n", f.read())
    valore, dentro = [], False
    for riga in paragrafi[paragrafo].splitlines():
        if riga.startswith("#"):
            continue
        if re.match(rf"^{nome}:", riga, flags=re.I):
            valore.append(riga.split(":", 1)[1])
            dentro = True
        elif dentro and riga[:1] in (" ", "\t"):
            valore.append(riga)
        else:
            dentro = False
    return " ".join(valore)


def voci(valore):
    """The entries of a relationship field: (alternatives, the entry's text, no-test only)."""
    risultato = []
    for voce in valore.split(","):
        voce = voce.strip()
        if not voce:
            continue
        profili = re.findall(r"<([^>]*)>", voce)
        solo_test = bool(profili) and all("!nocheck" in p.split() for p in profili)
        alternative = [re.match(r"\s*([\w.+@${}:-]+)", a).group(1) for a in voce.split("|")]
        risultato.append((alternative, voce, solo_test))
    return risultato


def nomi_relazione(testo):
    return {a.strip().split()[0].split(":")[0] for v in testo.split(",") for a in v.split("|")
            if a.strip()}


# Every installed package: what it depends on directly, what it provides, and whether every
# build root holds it: essential, or of priority required, which minimal roots and build
# chroots install with the essential ones.
relazioni_installati, fornitori = {}, {}
for _riga in subprocess.run(
        ["dpkg-query", "-W", "-f=${db:Status-Status}\t${Package}\t${Depends}, ${Pre-Depends}\t"
         "${Provides}\t${Essential}\t${Priority}\n"], capture_output=True, text=True,
        check=True).stdout.splitlines():
    _stato, _nome, _dipende, _fornisce, _essenziale, _priorita = _riga.split("\t")
    if _stato != "installed":
        continue
    relazioni_installati[_nome] = (nomi_relazione(_dipende), nomi_relazione(_fornisce),
                                   _essenziale == "yes" or _priorita == "required")
    for _virtuale in relazioni_installati[_nome][1]:
        fornitori.setdefault(_virtuale, set()).add(_nome)


def relazioni(pacchetto):
    """What the installed package depends on directly, what it provides, and whether every
    build root holds it."""
    return relazioni_installati.get(pacchetto, (set(), set(), False))


def chiusura(pacchetto):
    visti, da_vedere = set(), [pacchetto]
    while da_vedere:
        p = da_vedere.pop()
        if p not in visti:
            visti.add(p)
            da_vedere.extend(relazioni(p)[0])
    return visti


def soddisfa(voce, pacchetto):
    """Whether an entry, any of its installed alternatives, provides for the package."""
    for alternativa in voce[0]:
        # A virtual entry (debhelper-compat) stands for the installed packages that provide it.
        for reale in {alternativa} | fornitori.get(alternativa, set()):
            dipende, fornisce, _ = relazioni(reale)
            if pacchetto == reale or pacchetto in fornisce or pacchetto in dipende:
                return True
    return False


def coperti(usati, elenco, implicito):
    """The used packages that the entries provide for: directly, or as a direct dependency of
    another used package they provide for (the GLib typelib of the AT-SPI one), whatever the
    release splits into which package; and those that every build root holds."""
    coperto = {p for p in usati if p in implicito or any(soddisfa(v, p) for v in elenco)}
    cambiato = True
    while cambiato:
        nuovi = {p for p in usati if p not in coperto
                 and any(p in relazioni(q)[0] for q in coperto)}
        coperto |= nuovi
        cambiato = bool(nuovi)
    return coperto


def main():
    for programma in ("ninja", "dpkg-query", "ctest"):
        if cerca_programma(programma) is None:
            print(f"{programma} is missing: cannot tell what the build used")
            return 77
    if not os.path.isfile(os.path.join(build, "build.ninja")):
        print(f"{build} is not a Ninja build folder: the files the build opened are unknown")
        return 77

    controllo = os.path.join(sorgenti, "debian", "control")
    dipendenze_build = voci(campo(controllo, "Build-Depends"))
    implicito = chiusura("build-essential")
    # Only a build with the compiler that Debian's build takes, build-essential's, uses what the
    # package's build would: a build with another (clang, for the sanitizers) is not asked.
    compilatore = ""
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8", errors="replace") as f:
        for riga in f:
            if riga.startswith("CMAKE_CXX_COMPILER:"):
                compilatore = riga.split("=", 1)[1].strip()
    if compilatore and proprietario(os.path.realpath(compilatore)) not in implicito:
        print(f"{build} is built with {compilatore}, not with build-essential's compiler: "
              "what it used is not what the package's build uses")
        return 77

    # package -> (what used it), for the game's build and for the tests.
    usati_gioco, usati_test, ignoti = {}, {}, []
    # The packages of versioned shared libraries, which a link line names by their own file
    # because a library of another package needs them (Qt's, on newer releases), where the
    # build's own -l names the development link: they come with that package, as its
    # dependencies.
    di_altre = set()

    def registra(usati, percorso, perche):
        pacchetto = proprietario(percorso)
        if pacchetto is None and os.access(percorso, os.X_OK):
            # A person's own interpreter first in PATH (pyenv's, say): the system's of that name.
            sistema = cerca_programma(os.path.basename(percorso))
            if sistema:
                pacchetto = proprietario(sistema)
        if pacchetto is None:
            ignoti.append(f"{percorso} ({perche})")
        elif not relazioni(pacchetto)[2]:
            usati.setdefault(pacchetto, f"{percorso} ({perche})")
            if re.match(r"^.*\.so(\.\d+)+$", percorso):
                di_altre.add(pacchetto)

    def registra_script(usati, partenze):
        """The programs and Python modules the scripts reach from those given."""
        programmi, moduli = usati_dagli_script(partenze)
        for nome, script in programmi.items():
            percorso = cerca_programma(nome)
            if percorso:
                registra(usati, percorso, script)
        for modulo, script in moduli.items():
            percorso = file_del_modulo(modulo)
            if percorso == "stdlib":
                usati.setdefault("python3", f"the module {modulo} ({script})")
            elif percorso:
                registra(usati, percorso, f"the module {modulo}, {script}")
            else:
                ignoti.append(f"the module {modulo} ({script})")

    gioco, prove = file_della_build()
    cerca_proprietari(list(gioco) + list(prove))
    # The package's own build: the programs of debian/rules's recipes and what it includes.
    with open(os.path.join(sorgenti, "debian", "rules"), encoding="utf-8") as f:
        regole = f.read()
    ricette = "\n".join(r[1:] for r in regole.splitlines() if r.startswith("\t"))
    ricette += "\n" + "\n".join(re.findall(r"\$\(shell ([^)]*)\)", regole))
    for nome in programmi_shell(ricette):
        if cerca_programma(nome):
            gioco.setdefault(cerca_programma(nome), "debian/rules")
    for percorso in re.findall(r"^-?include\s+(/\S+)", regole, flags=re.M):
        gioco.setdefault(percorso, "debian/rules")
    for percorso, perche in gioco.items():
        registra(usati_gioco, percorso, perche)
    for percorso, perche in prove.items():
        registra(usati_test, percorso, perche)
    partenze, programmi_diretti = test_della_suite()
    for percorso, prova in programmi_diretti.items():
        registra(usati_test, percorso, "test " + prova)
    registra_script(usati_test, partenze)

    errori = []
    coperti_tutti = coperti(usati_gioco.keys() | usati_test.keys(), dipendenze_build, implicito)
    coperti_senza_test = coperti(usati_gioco.keys(), [v for v in dipendenze_build if not v[2]],
                                 implicito)
    for coperto in (coperti_tutti, coperti_senza_test):
        portati = set().union(*(chiusura(p) for p in coperto))
        coperto |= di_altre & portati
    for usati, lato in ((usati_gioco, "the game's build"), (usati_test, "the tests")):
        for pacchetto, perche in sorted(usati.items()):
            if pacchetto not in coperti_tutti:
                errori.append(f"Build-Depends has nothing for {pacchetto}, used by {lato}: "
                              f"{perche}")
            elif lato == "the game's build" and pacchetto not in coperti_senza_test:
                chi = ", ".join(v[1] for v in dipendenze_build if soddisfa(v, pacchetto))
                errori.append(f"{pacchetto}, used by the game's build ({perche}), is provided for "
                              f"only by entries marked <!nocheck>: {chi}")
    for voce in dipendenze_build:
        if voce[2]:
            continue
        serve_test = any(soddisfa(voce, p) for p in usati_test)
        serve_gioco = any(soddisfa(voce, p) for p in usati_gioco)
        if serve_test and not serve_gioco:
            errori.append(f"the Build-Depends entry {voce[1]} is used only by the tests, but is "
                          "not marked <!nocheck>")

    # The installed game's test: the programs its command reaches, against its Depends and, for
    # @, the game's own.
    test_control = os.path.join(sorgenti, "debian", "tests", "control")
    comando = campo(test_control, "Test-Command").split()
    dipendenze_test = voci(campo(test_control, "Depends"))
    if any("@" in v[0] for v in dipendenze_test):
        dipendenze_test += voci(campo(controllo, "Depends", 1))
    if comando:
        usati_banco = {}
        registra_script(usati_banco, [os.path.join(sorgenti, comando[0])])
        for pacchetto, perche in sorted(usati_banco.items()):
            if pacchetto not in coperti(usati_banco.keys(), dipendenze_test, set()):
                errori.append(f"debian/tests/control's Depends has nothing for {pacchetto}, "
                              f"used by the installed game's test: {perche}")

    if os.environ.get("SORVANTA_DIPENDENZE_ELENCO"):
        for usati, lato in ((usati_gioco, "game"), (usati_test, "tests")):
            for pacchetto, perche in sorted(usati.items()):
                print(f"{lato}: {pacchetto}: {perche}")
    for riga in ignoti:
        print(f"of no package, not checked: {riga}")
    if errori:
        for riga in errori:
            print(f"FAIL: {riga}")
        return 1
    print(f"Build-Depends: {len(usati_gioco)} packages of the game's build and "
          f"{len(usati_test)} of the tests provided for; the installed game's test's Depends too")
    return 0


if __name__ == "__main__":
    sys.exit(main())
