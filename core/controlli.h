// The state of every control of the table that the game drives, named after the controls. The
// window only mirrors this record; the game and its tests read and write it headless.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace sorvanta {

// 0xRRGGBB, or ColorePredefinito for the platform's default text colour.
using Rgb = std::int32_t;
inline constexpr Rgb ColorePredefinito = -1;
inline constexpr Rgb ColoreComputer = 0x0000C0;
inline constexpr Rgb ColoreGiocatore = 0xC000C0;
inline constexpr Rgb ColoreInvito = 0xC00000;
inline constexpr Rgb ColoreRisultato = 0x00C000;

// A card place or a thumbnail: the library picture it shows (FiguraNessuna, FiguraDorso, a face
// 1..40 or FiguraGabola, see carte.h).
struct Immagine {
    std::int16_t Figura = -1;
    std::string Tooltip;
    bool Visible = true;
    bool Enabled = true;
    bool operator==(const Immagine&) const = default;
};

struct Etichetta {
    std::string Testo;
    Rgb Colore = ColorePredefinito;
    bool Visible = true;
    bool Enabled = true;
    bool operator==(const Etichetta&) const = default;
};

struct Pannello {
    bool Visible = true;
    bool operator==(const Pannello&) const = default;
};

struct VoceMenu {
    bool Checked = false;
    bool operator==(const VoceMenu&) const = default;
};

struct Controlli {
    // frameC
    Pannello frameC;
    Etichetta lblCom;
    std::array<Immagine, 4> imgCom{}; // 1..3 the hand, 0 the pile of taken cards
    Etichetta lblComCA;
    Etichetta lblComPU;
    Etichetta lblComGioca;
    // frameG
    Pannello frameG;
    std::array<Immagine, 4> imgGio{};
    Etichetta lblGio;
    Etichetta lblGioCA;
    Etichetta lblGioPU;
    Etichetta lblGioGioca;
    // the middle of the table
    Immagine img_Com;
    Immagine img_Gio;
    Etichetta lblRis;
    Etichetta lblRisTot;
    Immagine img_Sorvanta;
    Immagine img_Carte;
    Etichetta lblMazzo;
    Etichetta lblMazGioca;
    // frameCarteUscite, the taken-cards view
    Pannello frameCarteUscite;
    Etichetta Label1;
    std::array<Immagine, 41> imgCpresa{}; // 1..40
    Etichetta Label2;
    std::array<Immagine, 41> imgGpresa{}; // 1..40
    Etichetta lblRisTotX;
    // the picture library, never shown
    std::array<Immagine, 41> imgCarta{};
    Immagine imgGabola;
    // the option items of the menu
    VoceMenu mnuOpzioniCoperte;
    VoceMenu mnuOpzioniScoperte;
    VoceMenu mnuOpzioniAutomatica;
    VoceMenu mnuOpzioniManuale;

    bool operator==(const Controlli&) const = default;
};

// Every control as the window is created: texts, tooltips, colours, library pictures, check marks.
Controlli ControlliIniziali();

} // namespace sorvanta
