// One sentence for each place whose story changed, in the order a person sees them happen.
#include "table/cronaca.h"

#include <QStringList>

namespace sorvanta {

namespace {

bool Nuovo(const QString& prima, const QString& dopo) {
    return !dopo.isEmpty() && dopo != prima;
}

// The cards a hand drew: places that were empty and show a card now.
void Pescate(const std::array<QString, 3>& prima, const std::array<QString, 3>& dopo,
             const QString& lato, QStringList& frasi) {
    for (std::size_t i = 0; i < dopo.size(); ++i) {
        if (prima[i].isEmpty() && !dopo[i].isEmpty()) {
            frasi << lato + QStringLiteral(" pesca ") + dopo[i];
        }
    }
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
        QStringList mano;
        for (const QString& carta : dopo.manoGiocatore) {
            if (!carta.isEmpty()) {
                mano << carta;
            }
        }
        frasi << giocatore + QStringLiteral(": ") + mano.join(QStringLiteral(", "));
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
    // The hands in the table's order, the computer's above.
    Pescate(prima.manoComputer, dopo.manoComputer, computer, frasi);
    Pescate(prima.manoGiocatore, dopo.manoGiocatore, giocatore, frasi);
    if (Nuovo(prima.risultatoFinale, dopo.risultatoFinale)) {
        frasi << dopo.risultatoFinale;
    }
    return frasi.join(QStringLiteral(". "));
}

} // namespace sorvanta
