// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's menu, which the main window opens where a desktop's player
// looks for one (a right-click, the Menu key, Shift+F10): a hint; the last
// move taken back; to play against the computer, at a level and on a
// side; two people again. The window's pictures stay as they are: the menu
// shows only while it is open.
//
//     Indice                 H
//     Annuler le coup   Ctrl+Z
//     ----------------------------
//     Jouer contre l'ordinateur  > Débutant, Moyen, Fort, Parfait;
//                                  L'ordinateur est le joueur 1, ... 2
//     Jouer à deux
//
// A level chosen while two people play puts the computer on player 2's
// side; a side chosen then, at the level chosen last (at first "Moyen").

#include "ui/computerplayer.h"

#include <QObject>

#include <array>
#include <cstdint>

class QAction;
class QMenu;
class QPoint;
class QWidget;

class TGameMenu : public QObject {
    Q_OBJECT

public:
    // The game as the menu shows it when it opens.
    struct TState {
        std::int32_t Side = 0; // the computer's, 0 when two people play
        TComputerPlayer::TLevel Level = TComputerPlayer::TLevel::Medium; // its level, or the last one chosen
        bool CanHint = false;
        bool CanTakeBack = false;
    };

    explicit TGameMenu(QWidget *Window);
    ~TGameMenu() override;

    // Opens the menu at a point of the screen.
    void Popup(const QPoint &Global, const TState &State);
    bool IsOpen() const;
    QMenu *Menu() const { return FMenu; }

signals:
    // The computer is to play this side at this level.
    void computerChosen(std::int32_t Side, TComputerPlayer::TLevel Level);
    void twoPlayersChosen();
    void hintChosen();
    void takeBackChosen();

private:
    QMenu *FMenu; // a child of the window
    std::array<QAction *, 4> FLevels{};
    std::array<QAction *, 2> FSides{};
    QAction *FHint;
    QAction *FTakeBack;
    QAction *FTwoPlayers;
    TState FState;
};
