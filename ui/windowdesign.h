// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The windows' design figures, in one place: sizes and places, captions,
// the players' default names, the labels' layout and colours. The windows
// are built from them; tests and benchmarks take them from here too.

#include "presentation/boarddesign.h"

#include <QColor>
#include <QCoreApplication>
#include <QPoint>

namespace MainDesign {
// The labels below are placed by hand inside this area, so a smaller size has to be checked
// against them: cmdExit ends at 265 + 32 = 297 and the command row at 397 + 14 = 411.
inline constexpr int ClientWidth = 332;
inline constexpr int ClientHeight = 450;
inline constexpr QPoint Position{408, 176};

// These two names are spelled out again as the captions of lbPlayer1 and lbPlayer2, so a change
// belongs in both places. They must stay different and not blank, or the names dialog would open
// on them with "OK" disabled.
inline constexpr const char *DefaultPlayer1Name = "Tamsel";
inline constexpr const char *DefaultPlayer2Name = "Brudo";

// The grid picture's place in the window.
inline constexpr QPoint GridPosition{Grid::WindowLeft, Grid::WindowTop};

// The turn circle, beside the name of the player whose turn it is.
inline constexpr int CircleLeft = 264;
// Level with the top of lbPlayer1; the circle for the second player starts one pixel above
// lbPlayer2. The first ends at 45 + 21 = 66, so the two places do not overlap.
inline constexpr int Player1CircleTop = 45;
inline constexpr int Player2CircleTop = 77;
// With CircleLeft the right edge is 264 + 33 = 297, the same as that of cmdExit.
inline constexpr int CircleWidth = 33;
inline constexpr int CircleHeight = 21;
inline constexpr QColor CircleBrush{0, 255, 0};
inline constexpr QColor CirclePen{0, 0, 0};

// Dark blue under the white of NameColor; the two are chosen as a pair, so changing one affects
// how readable the names are.
inline constexpr QColor NameBarColor{0, 64, 128};
inline constexpr QColor NameColor{255, 255, 255};
inline constexpr QColor ScoreColor{0, 0, 0};
inline constexpr QColor RoundCountColor{128, 0, 0}; // maroon
inline constexpr QColor DrawCountColor{128, 128, 128};
inline constexpr QColor CommandColor{0, 0, 0};
// No label below carries this colour: the four commands are designed with CommandColor, their
// colour at rest.
inline constexpr QColor PointedCommandColor{255, 0, 0};

// One label of the window.
struct LabelDesign {
    // The defaults let each label name only what differs from them. Designated initializers must
    // follow the order of these members, so moving a member here breaks the labels below. Each
    // member's type must also stay usable in a constant expression.
    int Left = 0, Top = 0, Width = 0, Height = 0;
    // A plain literal rather than a QString, which keeps the labels constexpr; translation has to
    // wait until run time.
    const char *Caption = "";
    // This family and the height of 11 are also the font the names dialog sets for itself.
    const char *Family = "MS Sans Serif";
    int PixelHeight = 11;
    bool Bold = false;
    QColor Color{0, 0, 0};
    bool Opaque = false;  // on NameBarColor
    bool Centred = false; // the counters
    bool Command = false; // hand cursor, sized to its caption
};

// The bar covers 33 to 140 across, leaving 14 pixels before lbScore1 at 154.
inline constexpr LabelDesign lbPlayer1{.Left = 33,
                                       .Top = 45,
                                       .Width = 107,
                                       .Height = 17,
                                       .Caption = "Tamsel",
                                       .Family = "Verdana",
                                       .PixelHeight = 12,
                                       .Color = NameColor,
                                       .Opaque = true};
// The second player's row lies 33 pixels below the first, 78 against 45, and lbScore2 keeps the
// same step, 81 against 48. Moving a row means moving its name, score and circle together.
inline constexpr LabelDesign lbPlayer2{.Left = 33,
                                       .Top = 78,
                                       .Width = 107,
                                       .Height = 17,
                                       .Caption = "Brudo",
                                       .Family = "Verdana",
                                       .PixelHeight = 11,
                                       .Color = NameColor,
                                       .Opaque = true};
// Three zeros give the counter its look before the engine's figures are copied in.
inline constexpr LabelDesign lbScore1{.Left = 154,
                                      .Top = 48,
                                      .Width = 22,
                                      .Height = 13,
                                      .Caption = "000",
                                      .Bold = true,
                                      .Color = ScoreColor,
                                      .Centred = true};
inline constexpr LabelDesign lbScore2{.Left = 154,
                                      .Top = 81,
                                      .Width = 22,
                                      .Height = 13,
                                      .Caption = "000",
                                      .Bold = true,
                                      .Color = ScoreColor,
                                      .Centred = true};
// Counts for both players, so it stands between their rows: the scores' tops are 48 and 81, whose
// middle is 64.5, taken as 64.
inline constexpr LabelDesign lbRoundCount{.Left = 189,
                                          .Top = 64,
                                          .Width = 22,
                                          .Height = 13,
                                          .Caption = "000",
                                          .Bold = true,
                                          .Color = RoundCountColor,
                                          .Centred = true};
// Shares the top of lbRoundCount and starts 13 pixels after its right edge, 189 + 22 = 211.
inline constexpr LabelDesign lbNuls{.Left = 224,
                                    .Top = 64,
                                    .Width = 22,
                                    .Height = 13,
                                    .Caption = "000",
                                    .Bold = true,
                                    .Color = DrawCountColor,
                                    .Centred = true};
// QT_TRANSLATE_NOOP only marks the caption for the translation tools and leaves the French text in
// place. Whoever shows it must look it up with the same "TfrmMain" context, or the translation is
// not found.
inline constexpr LabelDesign cmdNew{.Left = 32,
                                    .Top = 397,
                                    .Width = 43,
                                    .Height = 14,
                                    .Caption = QT_TRANSLATE_NOOP("TfrmMain", "Nouveau"),
                                    .Family = "Arial",
                                    .Color = CommandColor,
                                    .Command = true};
// As a command is sized to its caption, the width here fits the French text only. A longer
// translation has 193 - 107 = 86 pixels before it reaches cmdOptions.
inline constexpr LabelDesign cmdReset{.Left = 107,
                                      .Top = 397,
                                      .Width = 54,
                                      .Height = 14,
                                      .Caption = QT_TRANSLATE_NOOP("TfrmMain", "Reinitialiser"),
                                      .Family = "Arial",
                                      .Color = CommandColor,
                                      .Command = true};
// A translated caption has 265 - 193 = 72 pixels before it reaches cmdExit.
inline constexpr LabelDesign cmdOptions{.Left = 193,
                                        .Top = 397,
                                        .Width = 37,
                                        .Height = 14,
                                        .Caption = QT_TRANSLATE_NOOP("TfrmMain", "Options"),
                                        .Family = "Arial",
                                        .Color = CommandColor,
                                        .Command = true};
// The last command has 332 - 265 = 67 pixels up to the window's edge.
inline constexpr LabelDesign cmdExit{.Left = 265,
                                     .Top = 397,
                                     .Width = 32,
                                     .Height = 14,
                                     .Caption = QT_TRANSLATE_NOOP("TfrmMain", "Quitter"),
                                     .Family = "Arial",
                                     .Color = CommandColor,
                                     .Command = true};
// Takes the defaults for the rest: no caption, black, left unbarred. It starts at 88, below the
// counters, which end at 64 + 13 = 77.
inline constexpr LabelDesign lbCurrentPosition{.Left = 184, .Top = 88, .Width = 73, .Height = 13};
} // namespace MainDesign

namespace ParamDesign {
// Fits the fixed places given in the dialog's constructor: the group box and "Annuler" both end at
// 297 and the buttons at 136 + 25 = 161, which leaves 8 pixels on the right and at the bottom.
// Change the size and those places together.
inline constexpr int ClientWidth = 305;
inline constexpr int ClientHeight = 169;
// Screen coordinates, not an offset from the main window: the dialog's constructor passes them
// straight to move(), so moving the main window does not shift them.
inline constexpr QPoint Position{443, 295};
} // namespace ParamDesign
