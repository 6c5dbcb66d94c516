#!/usr/bin/python3
"""A whole game as a blind player plays it: only with Orca's own keys, and only from what Orca
says.

Run as `orca_partita.py PROGRAM FOLDER AVVIO ACCENSIONE`, where orca_tavolo.py runs and
with the same start of Orca and the game. For every step it turns Orca's flat review on
(KP_Subtract) and reads the window from its first line (Insert+KP_7) down (KP_9) to the line that
asks for the next click, and decides from the lines heard alone what the table asks: a card of
the player's (on the prompt's line "Cliccare sulla carta da giocare"), the label "computer" (the
line above the prompt 'Cliccare su "computer" per giocare') or the stock (the line "MAZZO" above
"Cliccare per continuare"). It moves flat review there the short way (KP_7) and word by word
(KP_5, KP_6), hearing each, and clicks with Orca's left click (KP_Divide), on X11 once Orca
has routed the pointer there (Insert+KP_Divide); flat review goes off again (KP_Subtract). Each
key waits for what Orca says of it, never for a fixed time. Keys go by key code, each held about
0.1 s (tastiera_x).

After every click the game must answer in words, within TEMPO_VOCE: the card the player
played, the card the computer played, who took the trick, and, at the stock, who collected the
trick: the cards drawn and the stock's count while the stock lasts, what is left in the hands
after the last refill, the result after the last trick. The hand the player hears reviewed on
the prompt's line must be the hand it heard dealt, drawn and played. After the twentieth trick
the result must be said, its two scores adding up to 120, and be read in the taken-cards view.
FOLDER keeps what Orca said (detto.txt) and the steps (trascrizione.txt).
"""

import re
import sys
import time

import orca_tavolo
from orca_tavolo import RevisioneRipartita, TEMPO_VOCE, Partita, contiene, parole

CARTE = re.compile(
    r"\b(Asse|Due|Tre|Quattro|Cinque|Sei|Sette|Fante|Cavallo|Re) di (Spadi|Coppe|Denari|Bastoni)\b"
)
RISULTATO = re.compile(
    r"(Vince la partita il (COMPUTER|GIOCATORE)|La partita termina in PAREGGIO) per (\d+) a (\d+)"
)
# More steps than a game has: three clicks for each of twenty tricks.
PASSI = 80
# The lines that ask for the next click, as their words read.
GIOCATORE = "Cliccare sulla carta da giocare"
COMPUTER = "Cliccare su computer per giocare"
CONTINUARE = "Cliccare per continuare"
INVITI = (GIOCATORE, COMPUTER, CONTINUARE)


def unite(dette):
    return " ".join(" ".join(parole(r)) for r in dette)


class PartitaIntera(Partita):
    def fino_all_invito(self):
        """A new step: flat review on, and the lines of the window heard from the first down to
        the line that asks for the next click; flat review is left on that line."""
        self.nuovo_passo()
        self.revisione(True)
        self.udite = self.cammina(self.scendi)
        return self.udite

    def scendi(self):
        """From the first line down to the prompt's."""
        linee = [self.passa("Insert+KP_7")]
        while not any(i in " ".join(parole(linee[-1])) for i in INVITI):
            if len(linee) > 40:
                raise SystemExit(f"flat review reads no prompt: {linee}")
            linee.append(self.passa("KP_9"))
        return linee

    def sali(self, indice):
        """From the prompt's line up to the line of the step's walk with that index, the short
        way (KP_7); the line heard."""
        detta = self.udite[-1]
        for _ in range(len(self.udite) - 1 - indice):
            detta = self.passa("KP_7")
        if detta != self.udite[indice]:
            raise SystemExit(f"flat review went to {detta!r}, not to {self.udite[indice]!r}")
        return detta

    def di_nuovo(self, indice):
        """The step's walk again, from the first line down to the prompt and up to the line of
        that index: the lines must read as they did."""
        linee = self.scendi()
        if linee != self.udite:
            raise SystemExit(f"walked again, flat review reads {linee}, not {self.udite}")
        return self.sali(indice)

    def alla_linea(self, indice):
        """Flat review from the prompt's line to the line of that index; the line heard."""
        return self.cammina(lambda: self.sali(indice), lambda: self.di_nuovo(indice))

    def linee(self):
        """Flat review on, and every line of the window heard from the first to the last;
        flat review goes off again."""
        self.nuovo_passo()
        self.revisione(True)
        ultima, linee = self.cammina(self.tutte)
        self.revisione(False)
        if linee[-1] != ultima:
            raise SystemExit(f"flat review never reached its last line {ultima!r}: {linee}")
        return linee

    def tutte(self):
        """The last line, then the lines from the first down to it."""
        ultima = self.passa("Insert+KP_9")
        linee = [self.passa("Insert+KP_7")]
        while linee[-1] != ultima and len(linee) < 80:
            linee.append(self.passa("KP_9"))
        return ultima, linee

    def vai_alla_parola(self, linea, nome):
        """Word by word along the line, one of the step's walk, until the words heard end with
        the name."""
        # Walked again, to the last line that reads so: the prompt's, or the nearest above it.
        indice = max(i for i, udita in enumerate(self.udite) if udita == linea)
        self.cammina(lambda: self.lungo(linea, nome),
                     lambda: (self.di_nuovo(indice), self.lungo(linea, nome)))

    def lungo(self, linea, nome):
        """From the line's first word on, until the words heard end with the name."""
        cercate = parole(nome)
        attese = parole(linea)
        udite = []
        for tasto in ["KP_5"] + ["KP_6"] * (len(attese) + 1):
            nuove = parole(self.passa(tasto))
            # A word of the title where one of the line was due: flat review started again.
            altrove = attese[len(udite) : len(udite) + len(nuove)] != nuove
            if self.titolo and nuove and altrove and all(
                    p in parole(self.titolo) for p in nuove):
                raise RevisioneRipartita(f"{tasto} along {linea!r} was answered with {nuove}, "
                                         f"words of the title, after {udite}")
            udite += nuove
            if udite[-len(cercate):] == cercate:
                return
        raise SystemExit(f"flat review did not reach {nome!r} along {linea!r}: heard {udite}")

    def al_puntatore(self):
        """Where the pointer can be read (X11), Orca routes it to the item first (Insert+
        KP_Divide) and the click waits until it has moved. Orca 43 checks its click by the
        pointer, read at once: one the X server has not moved yet, on a loaded machine, is
        taken for a failed click, and Orca clicks again at the middle of the item, which for a
        card just played, now hidden, is the screen's corner. The window manager then takes
        the focus from the game, and Orca hears no key after. With the pointer already there,
        the click is taken as made."""
        puntatore = getattr(self.tastiera, "puntatore", None)
        if puntatore is None:
            return
        prima = puntatore()
        self.tastiera.premi("Insert+KP_Divide")
        # A pointer that stays within the wait is already where the click goes.
        fine = time.monotonic() + orca_tavolo.ATTESA_PUNTATORE
        while puntatore() == prima and time.monotonic() < fine:
            time.sleep(0.02)

    def clicca(self, linea, nome, descrizione, attesi, fine=lambda d: True):
        """From the start of that line, word by word to the name, Orca's left click on it, and
        the game's words: until attesi holds of them, then, unless fine shows they are all
        said, until a short quiet (a change of the game's news would show there). Flat review
        goes off again."""
        self.vai_alla_parola(linea, nome)
        self.al_puntatore()
        self.voce.nuove()
        self.annunci.nuove()
        inizio = time.monotonic()
        self.tastiera.premi("KP_Divide")
        detto, dette = self.voce.attendi(attesi, TEMPO_VOCE)
        tempo = time.monotonic() - inizio
        if detto and not fine(dette):
            dette += self.voce.quiete(calma=0.3)
        udite = dette
        if not detto:
            detto, dette = self.tagliate(attesi, dette, descrizione)
        self.revisione(False)
        self.trascrizione.append((descrizione, udite, tempo))
        self.verifica(detto, f"{descrizione}: within {TEMPO_VOCE} s Orca said only {dette}")
        return dette

    def gioca(self):
        mano = None  # the player's hand as heard: dealt, drawn, played
        prese = 0
        risultati = []
        giocate = 0  # the cards of the trick on the table, as heard
        for _ in range(PASSI):
            linee = self.fino_all_invito()
            self.trascrizione.append(("flat review", linee, None))
            testo = [" ".join(parole(linea)) for linea in linee]
            invito = testo[-1]

            # With the second card of a trick, who took it must be said too.
            def con_presa(d, frase, seconda=giocate == 1):
                return contiene(d, [frase]) and (
                    not seconda or re.search(r"la mano è del (COMPUTER|GIOCATORE)", unite(d)))

            if GIOCATORE in invito:
                # The player's hand is on the prompt's own line.
                riviste = [f"{v} di {s}" for v, s in CARTE.findall(linee[-1])]
                if mano is None:
                    mano = list(riviste)
                self.verifica(sorted(riviste) == sorted(mano),
                              f"trick {prese + 1}: flat review reads the hand {riviste}, "
                              f"Orca said it is {mano}")
                if not riviste:
                    raise SystemExit(f"flat review reads no card on the prompt {linee[-1]!r}")
                mano = list(riviste)
                carta = riviste[0]
                dette = self.clicca(
                    linee[-1], carta, f"trick {prese + 1}: the player plays {carta}",
                    lambda d, c=carta: con_presa(d, "giocatore gioca " + c))
                mano.remove(carta)
                giocate += 1
            elif COMPUTER in invito:
                # The label is the nearest line above its prompt that reads only "computer"
                # (Orca 51 reads the computer's group between them).
                indice = max(i for i, t in enumerate(testo) if t == "computer")
                detta = self.alla_linea(indice)
                dette = self.clicca(detta, "computer", f"trick {prese + 1}: the computer plays",
                                    lambda d: con_presa(d, "computer gioca"))
                giocate += 1
            else:
                # The stock is a line above the prompt.
                indice = max(i for i, t in enumerate(testo) if "MAZZO" in t.split())
                self.alla_linea(indice)
                lato = risultati[-1] if risultati else "?"

                # Who collected the trick must be said, after the last refill too, and, while
                # the stock lasts, the card the player drew; the stock's count, what is left in
                # the hands or the result ends the news.
                def raccolta(d, l=lato):
                    detto = unite(d)
                    return l.lower() + " raccoglie" in detto.lower() and (
                        CARTE.search(detto.split("giocatore pesca ")[-1]) is not None
                        if "giocatore pesca" in detto
                        else "in mano" in detto or RISULTATO.search(detto) is not None)

                def finita(d):
                    detto = unite(d)
                    if RISULTATO.search(detto):
                        # The taken-cards view opens with the result.
                        return "Carte acquisite dal" in RISULTATO.split(detto)[-1]
                    pescate = detto.split("giocatore pesca ")[-1]
                    return "MAZZO" in pescate.split() or "in mano" in detto

                dette = self.clicca(linee[indice], "MAZZO",
                                    f"trick {prese}: the {lato.lower()} collects it",
                                    raccolta, finita)
                giocate = 0
                for frase in unite(dette).split("giocatore pesca ")[1:]:
                    pescata = CARTE.match(frase)
                    if pescata:
                        mano.append(pescata.group(0))
                if RISULTATO.search(unite(dette)):
                    # The game is over: the result must be read in the taken-cards view.
                    linee = self.linee()
                    self.trascrizione.append(("flat review", linee, None))
                    testo = [" ".join(parole(linea)) for linea in linee]
                    self.verifica(any(RISULTATO.search(t) for t in testo)
                                  and any(t == "CHIUDI" for t in testo),
                                  f"the taken-cards view with the result does not read: {linee}")
                    break
                continue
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
