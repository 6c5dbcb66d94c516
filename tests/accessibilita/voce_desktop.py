"""The command a desktop's launcher runs for a menu entry, as freedesktop's desktop entries have
it: the entry's Exec line unquoted, its field codes given no file and no address, and its
program looked up in the session's PATH. A player who picks the game from the menu starts what
this gives, with no argument of the test's and no variable of its own."""

import os
import shutil

# Field codes standing for files and addresses: none is given, so each goes, and an argument
# that is only such a code goes with it. The deprecated ones launchers drop too.
CODICI_SENZA_VALORE = set("fFuUdDnNvm")


class VoceDesktop:
    def __init__(self, file):
        self.file = os.path.abspath(file)
        self.chiavi = gruppo(self.file, "Desktop Entry")
        if self.chiavi.get("Type") != "Application":
            raise SystemExit(f"{self.file}: Type is {self.chiavi.get('Type')!r}, not Application")
        if self.chiavi.get("Terminal", "false") != "false":
            raise SystemExit(f"{self.file}: the entry asks for a terminal")
        if "Exec" not in self.chiavi:
            raise SystemExit(f"{self.file}: the entry has no Exec line")

    def comando(self, percorso):
        """The command the launcher runs, its program found in the folders of percorso (a
        PATH); a program not found, or an entry whose TryExec is not found, a launcher would
        not start, nor show."""
        argomenti = espandi(self.chiavi["Exec"], self.chiavi, self.file)
        if not argomenti:
            raise SystemExit(f"{self.file}: Exec={self.chiavi['Exec']} names no program")
        for chiave, programma in (("TryExec", self.chiavi.get("TryExec")),
                                  ("Exec", argomenti[0])):
            if programma is not None and trova(programma, percorso) is None:
                raise SystemExit(f"{self.file}: {chiave}={programma} is not found in PATH "
                                 f"{percorso}")
        return [trova(argomenti[0], percorso)] + argomenti[1:]


def trova(programma, percorso):
    if "/" in programma:
        return programma if os.access(programma, os.X_OK) else None
    return shutil.which(programma, path=percorso)


def gruppo(file, nome):
    """The keys of a group of the entry, unlocalized, with their values unescaped."""
    chiavi = {}
    dentro = False
    with open(file, encoding="utf-8") as f:
        for riga in f:
            riga = riga.strip()
            if not riga or riga.startswith("#"):
                continue
            if riga.startswith("["):
                dentro = riga == f"[{nome}]"
                continue
            if dentro and "=" in riga:
                chiave, valore = riga.split("=", 1)
                chiavi[chiave.strip()] = stringa(valore.strip())
    return chiavi


def stringa(valore):
    """A value of type string with its escapes read: \\s, \\n, \\t, \\r and \\\\."""
    uscita = []
    i = 0
    while i < len(valore):
        if valore[i] == "\\" and i + 1 < len(valore):
            uscita.append({"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}.get(
                valore[i + 1], "\\" + valore[i + 1]))
            i += 2
        else:
            uscita.append(valore[i])
            i += 1
    return "".join(uscita)


def parti(exec_):
    """The Exec line's arguments, each with whether it was quoted: a quoted argument takes "\\"",
    "\\`", "\\$" and "\\\\" for those signs, and holds no field code."""
    argomenti = []
    corrente, citato, in_argomento = [], False, False
    i = 0
    while i < len(exec_):
        c = exec_[i]
        if c == '"':
            citato, in_argomento = True, True
            i += 1
            while i < len(exec_) and exec_[i] != '"':
                if exec_[i] == "\\" and i + 1 < len(exec_) and exec_[i + 1] in '"`$\\':
                    i += 1
                corrente.append(exec_[i])
                i += 1
            if i == len(exec_):
                raise SystemExit(f"Exec={exec_}: a quote is not closed")
            i += 1
        elif c == " ":
            if in_argomento:
                argomenti.append(("".join(corrente), citato))
            corrente, citato, in_argomento = [], False, False
            i += 1
        else:
            corrente.append(c)
            in_argomento = True
            i += 1
    if in_argomento:
        argomenti.append(("".join(corrente), citato))
    return argomenti


def espandi(exec_, chiavi, file):
    """The arguments, with the field codes of unquoted ones given their values: none for files
    and addresses, the icon's option for %i, the name for %c, the entry itself for %k."""
    argomenti = []
    for testo, citato in parti(exec_):
        if citato:
            argomenti.append(testo)
            continue
        if len(testo) == 2 and testo[0] == "%" and testo[1] in CODICI_SENZA_VALORE:
            continue
        if testo == "%i":
            if chiavi.get("Icon"):
                argomenti += ["--icon", chiavi["Icon"]]
            continue
        uscita = []
        i = 0
        while i < len(testo):
            if testo[i] != "%":
                uscita.append(testo[i])
                i += 1
                continue
            codice = testo[i + 1] if i + 1 < len(testo) else ""
            if codice == "%":
                uscita.append("%")
            elif codice == "c":
                uscita.append(chiavi.get("Name", ""))
            elif codice == "k":
                uscita.append(file)
            elif codice not in CODICI_SENZA_VALORE:
                raise SystemExit(f"Exec={exec_}: the field code %{codice} is not one a "
                                 f"launcher knows")
            i += 2
        argomenti.append("".join(uscita))
    return argomenti
