// One sentence for each place whose story changed, in the order a person sees them happen.
#include "table/lettore/cronaca.h"

#include <QStringList>

#include <algorithm>

namespace sorvanta {

namespace {

bool Nuovo(const QString& prima, const QString& dopo) {
    return !dopo.isEmpty() && dopo != prima;
}

QStringList Carte(const std::array<QString, 3>& mano) {
    QStringList carte;
    for (const QString& carta : mano) {
        if (!carta.isEmpty()) {
            carte << carta;
        }
    }
    return carte;
}

// The cards a hand drew: places that were empty and show a card now.
bool Pescate(const std::array<QString, 3>& prima, const std::array<QString, 3>& dopo,
             const QString& lato, QStringList& frasi) {
    bool pescata = false;
    for (std::size_t i = 0; i < dopo.size(); ++i) {
        if (prima[i].isEmpty() && !dopo[i].isEmpty()) {
            frasi << lato + QStringLiteral(" pesca ") + dopo[i];
            pescata = true;
        }
    }
    return pescata;
}

// A hand whose cards show another picture in their places, turned face up or down: all of it.
void Girate(const std::array<QString, 3>& prima, const std::array<QString, 3>& dopo,
            const QString& lato, QStringList& frasi) {
    for (std::size_t i = 0; i < dopo.size(); ++i) {
        if (!prima[i].isEmpty() && Nuovo(prima[i], dopo[i])) {
            frasi << lato + QStringLiteral(": ") + Carte(dopo).join(QStringLiteral(", "));
            return;
        }
    }
}

// The side whose pile counters changed has just collected the trick.
void Raccolta(const QString& cartePrima, const QString& puntiPrima, const QString& carte,
              const QString& punti, const QString& lato, QStringList& frasi) {
    if (Nuovo(cartePrima, carte) || Nuovo(puntiPrima, punti)) {
        QStringList contatori;
        for (const QString& c : {carte, punti}) {
            if (!c.isEmpty()) {
                contatori << c;
            }
        }
        frasi << lato + QStringLiteral(" raccoglie la 'mano': ") +
                     contatori.join(QStringLiteral(", "));
    }
}

QString InMano(const std::array<QString, 3>& mano, const QString& lato) {
    const auto carte = Carte(mano).size();
    return lato +
           (carte == 1 ? QStringLiteral(" 1 carta") : QStringLiteral(" %1 carte").arg(carte));
}

} // namespace

QString Cronaca(const Scena& prima, const Scena& dopo, bool nuovaPartita, const QString& giocatore,
                const QString& computer) {
    QStringList frasi;
    if (nuovaPartita) {
        frasi << QStringLiteral("Nuova PARTITA");
        if (!dopo.sorvanta.isEmpty()) {
            frasi << dopo.sorvanta;
        }
        frasi << giocatore + QStringLiteral(": ") +
                     Carte(dopo.manoGiocatore).join(QStringLiteral(", "));
        return frasi.join(QStringLiteral(". "));
    }
    if (Nuovo(prima.giocataGiocatore, dopo.giocataGiocatore)) {
        frasi << giocatore + QStringLiteral(" gioca ") + dopo.giocataGiocatore;
    }
    if (Nuovo(prima.giocataComputer, dopo.giocataComputer)) {
        frasi << computer + QStringLiteral(" gioca ") + dopo.giocataComputer;
    }
    if (Nuovo(prima.risultato, dopo.risultato)) {
        frasi << dopo.risultato;
    }
    Raccolta(prima.carteComputer, prima.puntiComputer, dopo.carteComputer, dopo.puntiComputer,
             computer, frasi);
    Raccolta(prima.carteGiocatore, prima.puntiGiocatore, dopo.carteGiocatore, dopo.puntiGiocatore,
             giocatore, frasi);
    // The hands in the table's order, the computer's above.
    bool pescate = Pescate(prima.manoComputer, dopo.manoComputer, computer, frasi);
    pescate = Pescate(prima.manoGiocatore, dopo.manoGiocatore, giocatore, frasi) || pescate;
    Girate(prima.manoComputer, dopo.manoComputer, computer, frasi);
    Girate(prima.manoGiocatore, dopo.manoGiocatore, giocatore, frasi);
    if (Nuovo(prima.mazzo, dopo.mazzo)) {
        frasi << dopo.mazzo;
    }
    // The trick left the middle and nothing was drawn: what is left to play is in the hands.
    const bool raccolta = !prima.giocataGiocatore.isEmpty() && !prima.giocataComputer.isEmpty() &&
                          dopo.giocataGiocatore.isEmpty() && dopo.giocataComputer.isEmpty();
    const bool inMano = !Carte(dopo.manoComputer).isEmpty() || !Carte(dopo.manoGiocatore).isEmpty();
    if (raccolta && !pescate && inMano) {
        frasi << QStringLiteral("in mano: ") + InMano(dopo.manoComputer, computer) +
                     QStringLiteral(", ") + InMano(dopo.manoGiocatore, giocatore);
    }
    if (Nuovo(prima.risultatoFinale, dopo.risultatoFinale)) {
        frasi << dopo.risultatoFinale;
    }
    if (Nuovo(prima.vista, dopo.vista)) {
        frasi << dopo.vista;
    } else if (!prima.vista.isEmpty() && dopo.vista.isEmpty()) {
        frasi << prima.chiudi;
    }
    return frasi.join(QStringLiteral(". "));
}

} // namespace sorvanta
