#!/usr/bin/env bash
# The metainfo as the build makes it for install: one developer, named, and with the id that a
# software centre groups a developer's programs by, the reverse-DNS prefix of the game's own id.
# AppStream validators before 1.0 know no developer element, so on them nothing else checks this.
# Usage: test_metainfo.sh <metainfo file>
set -euo pipefail
metainfo=$1
source "$(dirname "$0")/file_installati.sh"
[ -f "$metainfo" ] || sorvanta_fallito "no metainfo at $metainfo"

esito=$(python3 - "$metainfo" <<'PYTHON'
import re
import sys
import xml.etree.ElementTree as ET

radice = ET.parse(sys.argv[1]).getroot()
problemi = []
id_gioco = (radice.findtext("id") or "").strip()
sviluppatori = radice.findall("developer")
if len(sviluppatori) != 1:
    problemi.append(f"{len(sviluppatori)} developer elements, not one")
for sviluppatore in sviluppatori:
    ident = sviluppatore.get("id")
    if ident is None:
        problemi.append("the developer element has no id")
    elif not re.fullmatch(r"[a-z][a-z0-9_-]*(\.[A-Za-z0-9_-]+)+", ident):
        problemi.append(f"the developer id {ident!r} is not in reverse-DNS form")
    elif not id_gioco.startswith(ident + "."):
        problemi.append(f"the developer id {ident!r} is not a prefix of the game's id {id_gioco!r}")
    lingua = "{http://www.w3.org/XML/1998/namespace}lang"
    nomi = [n for n in sviluppatore.findall("name") if n.get(lingua) is None]
    if len(nomi) != 1 or not (nomi[0].text or "").strip():
        problemi.append("the developer has no name")
print("; ".join(problemi))
PYTHON
)
[ -z "$esito" ] || sorvanta_fallito "$metainfo: $esito"
echo "metainfo: the developer carries its id and name"
