// The words of a change of the table, as a screen reader says them: built from what the table
// reads before and after the change, never from the game's rules.
#pragma once

#include <QString>

#include <array>

namespace sorvanta {

// The names of the places that tell the story of a trick; empty where a place is hidden or
// shows nothing. A place the taken-cards view covers keeps its name, so that opening and
// closing the view tells nothing.
struct Scena {
    QString giocataGiocatore; // the player's card in the middle
    QString giocataComputer;  // the computer's card in the middle
    QString risultato;        // who takes the trick
    QString risultatoFinale;  // the result of the game
    QString sorvanta;         // the face-up trump card
    std::array<QString, 3> manoGiocatore;
    std::array<QString, 3> manoComputer;
    // The counters beside each side's pile, as they read: "4 carte", "11 punti".
    QString carteGiocatore, puntiGiocatore;
    QString carteComputer, puntiComputer;
    QString mazzo;  // the stock, with the cards left in it
    QString vista;  // the taken-cards view while it is open
    QString chiudi; // the text of the view's button, which closes it
    bool operator==(const Scena&) const = default;
};

// "giocatore gioca Asse di Spadi", "computer gioca Re di Coppe. la 'mano' è del COMPUTER";
// the trick collected, "computer raccoglie la 'mano': 4 carte, 11 punti. computer pesca Carta
// del computer. giocatore pesca Tre di Denari. MAZZO - 32 carte", or once nothing is drawn,
// "... in mano: computer 2 carte, giocatore 2 carte"; a hand turned face up, "computer: Asse di
// Coppe, ..."; the view opened by its name, closed by "CHIUDI"; after a new deal, "Nuova
// PARTITA. Fante di SPADI - SORVANTA. giocatore: Asse di Coppe, ...". Empty when nothing of
// the story changed. The sides are named by the table's own labels.
QString Cronaca(const Scena& prima, const Scena& dopo, bool nuovaPartita, const QString& giocatore,
                const QString& computer);

} // namespace sorvanta
