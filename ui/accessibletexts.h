// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader reads of the main window and hears from it, in the
// game's words and from the engine as it stands: the board and the
// commands by name, each player's name and score, the counters, whose turn
// it is, each column of the grid from the bottom up, the last move and the
// pointed cell; and, said as they happen, a new game, each move, a hint
// and a move taken back. How
// the tools reach these is the platform's (platform/accessibility).

#include "engine/gameengine.h"

#include <QCoreApplication>
#include <QString>

class QWidget;
class TAccessibleParts;
class TImage;
class TLabel;
class TShape;

class TAccessibleTexts {
    Q_DECLARE_TR_FUNCTIONS(TAccessibleTexts)

public:
    // The main window's controls that assistive tools read.
    struct TControls {
        QWidget *Window;
        TImage *SkinImage;
        TLabel *lbPlayer1, *lbPlayer2, *lbScore1, *lbScore2, *lbRoundCount, *lbNuls;
        TLabel *cmdNew, *cmdReset, *cmdOptions, *cmdExit;
        TImage *GrilleImage;
        TLabel *lbCurrentPosition;
        TShape *Shape1;
    };

    // Names the board, the grid and the commands, and declares the grid's
    // columns to the tools, each where a click plays it.
    TAccessibleTexts(const TControls &Controls, const TGameEngine &Engine);

    // Every name and description that follows the game, from the engine.
    void Refresh();
    // The pointed cell's name, from what its label shows.
    void RefreshPointedCell();

    // A new game has started: who plays first.
    void AnnounceNewGame();
    // A piece has landed and the game goes on: where, and who plays next.
    void AnnounceMove();
    // The column a hint gives the player to move.
    void AnnounceHint(std::int32_t Column);
    // Moves were taken back (Count of them): who plays now.
    void AnnounceTakeBack(int Count);

    // The grid's columns as the tools see them.
    TAccessibleParts *Columns() const { return GridColumns; }

private:
    // The name of the player whose piece lies in a cell.
    QString HolderName(TPoint Cell) const;

    TControls Controls;
    const TGameEngine &Engine;
    TAccessibleParts *GridColumns; // owned by the grid control
};
