// The names a screen reader gives the card places: the card each shows, from the card texts,
// whatever the tooltip says; the stock with its count; nothing for a place without a picture.
#include "copione.h"

#include "core/carte.h"
#include "core/nomi_posti.h"

#include <gtest/gtest.h>

namespace sorvanta {
namespace {

using namespace copione;

Immagine Con(std::int16_t figura, const char* tooltip = "") {
    Immagine immagine;
    immagine.Figura = figura;
    immagine.Tooltip = tooltip;
    return immagine;
}

TEST(NomiPosti, DallaFiguraMostrata) {
    Copione copione;
    copione.Distribuzione(kSorvanta, kComputer, kGiocatore, 1);
    const Gioco g = Avviato(copione);
    const struct {
        Posto posto;
        Immagine immagine;
        const char* nome;
    } casi[] = {
        {Posto::Carta, Con(FiguraCarta(Asse, Spadi)), "Asse di Spadi"},
        {Posto::Carta, Con(FiguraCarta(Re, Bastoni)), "Re di Bastoni"},
        {Posto::Carta, Con(FiguraCarta(Cavallo, Denari)), "Cavallo di Denari"},
        // A computer's card dealt covered and turned face up keeps its tooltip, not its name.
        {Posto::Carta, Con(FiguraCarta(Due, Coppe), " Carta del computer "), "Due di Coppe"},
        {Posto::Carta, Con(FiguraDorso, " Asse di Spadi "), "Carta del computer"},
        {Posto::Carta, Con(FiguraNessuna, " Asse di Spadi "), ""},
        {Posto::Sorvanta, Con(FiguraCarta(Re, Bastoni), " Sette di BASTONI - SORVANTA "),
         "Re di BASTONI - SORVANTA"},
        {Posto::Sorvanta, Con(FiguraCarta(Sette, Coppe)), "Sette di COPPE - SORVANTA"},
        {Posto::Sorvanta, Con(FiguraNessuna, "SORVANTA "), ""},
        {Posto::Mazzo, Con(FiguraDorso, " MAZZO "), "MAZZO - 34 carte"},
        {Posto::Mazzo, Con(FiguraNessuna, " MAZZO "), ""},
        {Posto::Mucchio,
         Con(FiguraDorso, " Carte acquisite dal COMPUTER - CLICK per visualizzarle "),
         "Carte acquisite dal COMPUTER - CLICK per visualizzarle"},
        {Posto::Mucchio, Con(FiguraNessuna, " Carte acquisite dal GIOCATORE - CLICK "), ""},
    };
    for (const auto& caso : casi) {
        EXPECT_EQ(NomePosto(g, caso.posto, caso.immagine), caso.nome)
            << "picture " << caso.immagine.Figura << " tooltip \"" << caso.immagine.Tooltip << "\"";
    }
}

// Through a game: the trump card, the stock as it runs down, and the computer's hand as the
// option turns it.
TEST(NomiPosti, NelCorsoDellaPartita) {
    Gioco g;
    g.casuale = CasualeDaSeme(12);
    Avvio(g);
    MenuManuale(g);
    Controlli& c = g.controlli;
    const Partita& p = g.partita;
    EXPECT_EQ(" " + NomePosto(g, Posto::Sorvanta, c.img_Sorvanta) + " ",
              DidascaliaSorvanta(p, p.ValoreSorvanta, p.SemeSorvanta));
    for (std::int16_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(NomePosto(g, Posto::Carta, c.imgCom[k]), "Carta del computer");
    }
    MenuScoperte(g);
    for (std::int16_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(c.imgCom[k].Tooltip, DidascaliaCoperta);
        EXPECT_EQ(" " + NomePosto(g, Posto::Carta, c.imgCom[k]) + " ",
                  DidascaliaCarta(p, p.CarteCom[k][1], p.CarteCom[k][2]));
    }
    for (int presa = 1; presa <= 17; ++presa) {
        GiocaPresa(g);
        ClickImgCarte(g);
        EXPECT_EQ(NomePosto(g, Posto::Mazzo, c.img_Carte),
                  "MAZZO - " + std::to_string(34 - 2 * presa) + " carte");
    }
    EXPECT_EQ(c.img_Carte.Figura, FiguraGabola);
}

} // namespace
} // namespace sorvanta
