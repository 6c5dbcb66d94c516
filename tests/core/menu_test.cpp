// The option items, turning the computer's hand, and the information box's text.
#include "copione.h"

#include "core/carte.h"

#include <gtest/gtest.h>

namespace sorvanta {
namespace {

using namespace copione;

// Runs the option items as a table of commands, each with the two options expected afterwards.
// Choosing an item twice must not toggle it, and changing one option must leave the other alone.
TEST(Menu, LeOpzioniEILoroSegni) {
    Gioco g;
    g.casuale = CasualeDaSeme(3);
    Avvio(g);
    // A reference, not a copy, so the checks in the loop see the controls as each command leaves
    // them.
    const Controlli& c = g.controlli;
    const struct {
        void (*comando)(Gioco&);
        const char* carte;
        const char* risposta;
    } passi[] = {
        {MenuScoperte, "S", "A"},     {MenuScoperte, "S", "A"}, {MenuManuale, "S", "M"},
        {MenuManuale, "S", "M"},      {MenuCoperte, "C", "M"},  {MenuAutomatica, "C", "A"},
        {MenuNuovaPartita, "C", "A"},
    };
    EXPECT_TRUE(c.mnuOpzioniCoperte.Checked && c.mnuOpzioniAutomatica.Checked);
    EXPECT_FALSE(c.mnuOpzioniScoperte.Checked || c.mnuOpzioniManuale.Checked);
    for (const auto& passo : passi) {
        passo.comando(g);
        EXPECT_EQ(g.partita.TipoCarte, passo.carte);
        EXPECT_EQ(g.partita.TipoRisposta, passo.risposta);
        EXPECT_EQ(c.mnuOpzioniCoperte.Checked, g.partita.TipoCarte == "C");
        EXPECT_EQ(c.mnuOpzioniScoperte.Checked, g.partita.TipoCarte == "S");
        EXPECT_EQ(c.mnuOpzioniAutomatica.Checked, g.partita.TipoRisposta == "A");
        EXPECT_EQ(c.mnuOpzioniManuale.Checked, g.partita.TipoRisposta == "M");
    }
}

// Turning the hand mid-trick touches only the cards still held, and never their tooltips.
TEST(Menu, GiraCarteComAMetaMano) {
    Copione copione;
    copione.Distribuzione({Sette, Bastoni}, {{{Asse, Spadi}, {Due, Coppe}, {Re, Denari}}},
                          {{{Tre, Spadi}, {Cinque, Coppe}, {Fante, Denari}}}, 6);
    Gioco g = Avviato(copione);
    // By hand the click plays the card it hits. In automatic mode the computer would choose for
    // itself, and slot 2 might not be the one emptied.
    MenuManuale(g);
    ClickImgCom(g, 2); // the computer leads its Due di Coppe
    const Controlli& c = g.controlli;
    // This one is a copy, so the later comparisons show whether turning the hand altered the card
    // in the middle.
    const Immagine giocata = c.img_Com;

    MenuScoperte(g);
    EXPECT_EQ(c.imgCom[1].Figura, FiguraCarta(Asse, Spadi));
    EXPECT_EQ(c.imgCom[3].Figura, FiguraCarta(Re, Denari));
    EXPECT_EQ(c.imgCom[1].Tooltip, " Carta del computer ") << "dealt covered, keeps its tooltip";
    EXPECT_FALSE(c.imgCom[2].Visible) << "the emptied slot stays hidden";
    // An emptied slot is skipped, so it keeps the back it was dealt with.
    EXPECT_EQ(c.imgCom[2].Figura, FiguraDorso);
    EXPECT_EQ(c.img_Com, giocata);
    EXPECT_EQ(c.imgCom[0].Figura, FiguraNessuna) << "the pile icon is not touched";

    // All the controls are copied, so a second choice of the same item is compared on everything
    // and not just on the hand.
    const Controlli prima = c;
    MenuScoperte(g);
    EXPECT_EQ(c, prima) << "choosing the checked item again changes nothing";

    MenuCoperte(g);
    EXPECT_EQ(c.imgCom[1].Figura, FiguraDorso);
    EXPECT_EQ(c.imgCom[3].Figura, FiguraDorso);
    EXPECT_EQ(c.img_Com, giocata);
}

// The tooltip is set when a card is dealt and turning changes the picture alone. A card dealt face
// up therefore keeps its caption after being covered.
TEST(Menu, UnaCartaDataScopertaTieneLaDidascaliaQuandoSiCopre) {
    Copione copione;
    copione.Distribuzione({Sette, Bastoni}, {{{Asse, Spadi}, {Due, Coppe}, {Re, Denari}}},
                          {{{Tre, Spadi}, {Cinque, Coppe}, {Fante, Denari}}}, 6);
    // Start-up uses the deal above; this one waits in the script for MenuNuovaPartita.
    copione.Distribuzione({Sette, Coppe}, {{{Asse, Coppe}, {Due, Spadi}, {Re, Spadi}}},
                          {{{Tre, Coppe}, {Cinque, Spadi}, {Fante, Spadi}}}, 6);
    Gioco g = Avviato(copione);
    MenuScoperte(g);
    MenuNuovaPartita(g);
    MenuCoperte(g);
    EXPECT_EQ(g.controlli.imgCom[1].Figura, FiguraDorso);
    EXPECT_EQ(g.controlli.imgCom[1].Tooltip, " Asse di Coppe ");
}

// The seed makes the deal repeatable, and no check depends on which cards come out.
TEST(Menu, NuovaPartitaAMetaManoLasciaLeOpzioni) {
    Gioco g;
    g.casuale = CasualeDaSeme(11);
    Avvio(g);
    MenuScoperte(g);
    MenuManuale(g);
    // Plays both cards but does not collect them, so the new game starts with two cards in the
    // middle and the trick's result showing, and has to clear both.
    GiocaPresa(g);
    MenuNuovaPartita(g);
    EXPECT_EQ(g.partita.TipoCarte, "S");
    EXPECT_EQ(g.partita.TipoRisposta, "M");
    EXPECT_TRUE(g.controlli.mnuOpzioniScoperte.Checked && g.controlli.mnuOpzioniManuale.Checked);
    EXPECT_FALSE(g.controlli.img_Com.Visible || g.controlli.img_Gio.Visible);
    EXPECT_FALSE(g.controlli.lblRis.Visible);
    // The finished trick had already credited 2 cards to its winner, so a total of 0 proves that
    // the count was reset.
    EXPECT_EQ(g.partita.NumPreseCom + g.partita.NumPreseGio, 0);
}

// The whole text is compared, so the line breaks count too: each line but the last ends in CR LF,
// and the author's credit closes the text without one.
TEST(Informazioni, SetteRigheConCrLf) {
    const std::string atteso =
        "SORVANTA (versione 2.0.0)\r\n"
        "\r\n"
        "Applicazione didattica per simulare il gioco della 'sorvanta'\r\n"
        "tra un giocatore e il computer.\r\n"
        "(programma ottimizzato per schermo con risoluzione 800 X 600 pixel)\r\n"
        "\r\n" +
        std::string(CreditoAutore);
    EXPECT_EQ(TestoInformazioni(), atteso);
}

} // namespace
} // namespace sorvanta
