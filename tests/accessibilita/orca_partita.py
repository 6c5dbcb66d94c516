#!/usr/bin/python3
"""A whole game as a blind player plays it: only with Orca's own keys, and only from what Orca
says.

Run as `orca_partita.py WINDOW_PROGRAM FOLDER AVVIO ACCENSIONE`, where orca_tavolo.py runs and
with the same start of Orca and the game. For every step it turns Orca's flat review on
(KP_Subtract), reads the window from its first line to its last (Insert+KP_7, then KP_9), and
decides from the lines heard alone what the table asks: a card of the player's (the line above
"giocatore", below the prompt "Cliccare sulla carta da giocare"), the label "computer" (the
prompt 'Cliccare su "computer" per giocare') or the stock ("Cliccare per continuare"). It moves
flat review there line by line (KP_7, KP_9) and word by word (KP_5, KP_6), hearing each, and
clicks with Orca's left click (KP_Divide); flat review goes off again (KP_Subtract). Keys go by
key code, each held about 0.1 s (tastiera_x).

After every click the game must answer in words, within TEMPO_VOCE: the card the player
played, the card the computer played, who took the trick, and, at the stock, who collected the
trick: the cards drawn while the stock lasts, and something said by the game also after the last
refill. The hand the player hears reviewed must be the hand it heard dealt, drawn and played.
After the twentieth trick the result must be said, its two scores adding up to 120, and be read
in the taken-cards view. FOLDER keeps what Orca said (detto.txt) and the steps (trascrizione.txt).
"""

import re
import sys
import time

import orca_tavolo
from orca_tavolo import TEMPO_VOCE, Partita, contiene, parole

CARTE = re.compile(
    r"\b(Asse|Due|Tre|Quattro|Cinque|Sei|Sette|Fante|Cavallo|Re) di (Spadi|Coppe|Denari|Bastoni)\b"
)
RISULTATO = re.compile(
    r"(Vince la partita il (COMPUTER|GIOCATORE)|La partita termina in PAREGGIO) per (\d+) a (\d+)"
)
# More steps than a game has: three clicks for each of twenty tricks.
PASSI = 80


def unite(dette):
    return " ".join(" ".join(parole(r)) for r in dette)


class PartitaIntera(Partita):
    def linee(self):
        """Flat review on, and every line of the window heard from the first to the last;
        flat review is left on the last line."""
        self.riga("KP_Subtract")
        ultima = self.riga("Insert+KP_9")
        linee = [self.riga("Insert+KP_7")]
        while linee[-1] is not None and linee[-1] != ultima and len(linee) < 80:
            linee.append(self.riga("KP_9"))
        if linee[-1] != ultima:
            raise SystemExit(f"flat review never reached its last line {ultima!r}: {linee}")
        return linee

    def vai_alla_linea(self, linee, indice):
        """From the last line to the line of that index, by the shorter way, hearing it."""
        if indice < len(linee) - 1 - indice:
            detta = self.riga("Insert+KP_7")
            for _ in range(indice):
                detta = self.riga("KP_9")
        else:
            detta = linee[-1]
            for _ in range(len(linee) - 1 - indice):
                detta = self.riga("KP_7")
        if detta != linee[indice]:
            raise SystemExit(f"flat review went to {detta!r}, not to {linee[indice]!r}")

    def vai_alla_parola(self, linea, nome):
        """Word by word along the line until the words heard end with the name."""
        cercate = parole(nome)
        udite = parole(self.riga("KP_5") or "")
        for _ in range(len(parole(linea)) + 2):
            if udite[-len(cercate):] == cercate:
                return
            udite += parole(self.riga("KP_6") or "")
        raise SystemExit(f"flat review did not reach {nome!r} along {linea!r}: heard {udite}")

    def clicca(self, linee, indice, nome, descrizione, attesi):
        """Reviews to the name on that line, clicks it with Orca's left click, and waits for
        the game's words."""
        self.vai_alla_linea(linee, indice)
        self.vai_alla_parola(linee[indice], nome)
        self.voce.quiete(calma=0.3)
        self.voce.nuove()
        inizio = time.monotonic()
        self.tastiera.premi("KP_Divide")
        detto, dette = self.voce.attendi(attesi, TEMPO_VOCE)
        tempo = time.monotonic() - inizio
        dette += self.voce.quiete(calma=0.3)
        self.riga("KP_Subtract")
        self.trascrizione.append((descrizione, dette, tempo))
        self.verifica(detto, f"{descrizione}: within {TEMPO_VOCE} s Orca said only {dette}")
        return dette

    def gioca(self):
        mano = None  # the player's hand as heard: dealt, drawn, played
        prese = 0
        risultati = []
        giocate = 0  # the cards of the trick on the table, as heard
        for _ in range(PASSI):
            linee = self.linee()
            self.trascrizione.append(("flat review", linee, None))
            testo = [" ".join(parole(linea)) for linea in linee]
            finale = [m for m in (RISULTATO.search(t) for t in testo) if m]
            if finale and any(t == "CHIUDI" for t in testo):
                break
            # The player's hand: the line above the last "giocatore".
            fondo = max(i for i, t in enumerate(testo) if t == "giocatore")
            riviste = CARTE.findall(linee[fondo - 1])
            riviste = [f"{v} di {s}" for v, s in riviste]
            if mano is None:
                mano = list(riviste)
            self.verifica(sorted(riviste) == sorted(mano),
                          f"trick {prese + 1}: flat review reads the hand {riviste}, "
                          f"Orca said it is {mano}")
            mano = list(riviste)
            # With the second card of a trick, who took it must be said too.
            def con_presa(d, frase, seconda=giocate == 1):
                return contiene(d, [frase]) and (
                    not seconda or re.search(r"la mano è del (COMPUTER|GIOCATORE)", unite(d)))

            if any("Cliccare sulla carta da giocare" in t for t in testo):
                carta = riviste[0]
                dette = self.clicca(
                    linee, fondo - 1, carta, f"trick {prese + 1}: the player plays {carta}",
                    lambda d, c=carta: con_presa(d, "giocatore gioca " + c))
                mano.remove(carta)
                giocate += 1
            elif any("Cliccare su computer per giocare" in t for t in testo):
                indice = testo.index("computer")
                dette = self.clicca(linee, indice, "computer",
                                    f"trick {prese + 1}: the computer plays",
                                    lambda d: con_presa(d, "computer gioca"))
                giocate += 1
            elif any("Cliccare per continuare" in t for t in testo):
                indice = next(i for i, t in enumerate(testo) if "MAZZO" in t.split())
                lato = risultati[-1] if risultati else "?"
                # Who collected the trick must be said, after the last refill too.
                dette = self.clicca(
                    linee, indice, "MAZZO", f"trick {prese}: the {lato.lower()} collects it",
                    lambda d, l=lato: l.lower() in unite(d).lower().split())
                giocate = 0
                for frase in unite(dette).split("giocatore pesca ")[1:]:
                    pescata = CARTE.match(frase)
                    if pescata:
                        mano.append(pescata.group(0))
                continue
            else:
                raise SystemExit(f"flat review reads no prompt: {linee}")
            # Who took the trick is said with its second card.
            presa = re.search(r"la mano è del (COMPUTER|GIOCATORE)", unite(dette))
            if presa:
                prese += 1
                risultati.append(presa.group(1))
        else:
            raise SystemExit(f"no result after {PASSI} steps")

        self.verifica(prese == 20, f"Orca said who took {prese} tricks, not 20")
        detto = RISULTATO.search(unite(self.voce.righe()))
        self.verifica(detto is not None, "Orca never said the result of the game")
        if detto:
            self.verifica(int(detto.group(3)) + int(detto.group(4)) == 120,
                          f"the result said, {detto.group(0)!r}, does not add up to 120")
            print(f"Orca said the result: {detto.group(0)}")
        print(f"{prese} tricks played with Orca's keys, taken by {risultati}")


if __name__ == "__main__":
    sys.exit(orca_tavolo.main(PartitaIntera))
