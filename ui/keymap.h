// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The keys of the main window, for a player who plays without the mouse.
// The grid takes the keyboard: the arrows, Home and End and the digits
// choose a column (and, for reading, a cell in it), and Space or Enter
// drops the piece there. Tab and Shift+Tab go from the grid to the
// commands and back; Space or Enter presses the command that has the
// focus. Anywhere in the window, Ctrl+N, F2 and Alt+N start the next
// game, Ctrl+R and Alt+R start again from zero, Ctrl+O and Alt+O rename
// the players, Ctrl+Q and Alt+Q quit (asking first); H shows a hint,
// Ctrl+Z takes the last move back, and the Menu key or Shift+F10 open the
// game's menu, as a right-click does. Keys the toolkit or the desktop use
// (Tab itself, Alt+F4, Alt+Tab) keep their meaning.

#include <QString>
#include <Qt>

// What a key asks for.
enum class TKeyAction {
    None,
    // On the grid.
    PreviousColumn, // Left
    NextColumn,     // Right
    FirstColumn,    // Home
    LastColumn,     // End
    ChooseColumn,   // 1 to 7: that column
    CellAbove,      // Up
    CellBelow,      // Down
    TopCell,        // Page Up
    BottomCell,     // Page Down
    Drop,           // Space, Enter, the keypad's Enter
    ReadRow,        // L (ligne)
    ReadColumn,     // C (colonne)
    ReadRising,     // M (diagonale montante)
    ReadFalling,    // D (diagonale descendante)
    // On a command.
    Press, // Space, Enter, the keypad's Enter
    // Anywhere in the window.
    NewGame, // "Nouveau"
    Reset,   // "Reinitialiser"
    Options, // "Options"
    Quit,    // "Quitter"
    // Anywhere in the window, what the game's menu offers.
    Hint,     // H: the best column for the player to move
    TakeBack, // Ctrl+Z: the last move taken back
    Menu,     // the Menu key, Shift+F10: the game's menu
};

struct TKey {
    TKeyAction Action = TKeyAction::None;
    int Column = 0; // ChooseColumn's
};

// A key pressed on the grid, by what it produces and, for the digits'
// row, by where it lies: NativeScanCode is the key's place on the keyboard
// as the platform named Platform reports it (Qt's platform name), so that
// the row's seven first keys choose the columns whatever the layout (on a
// French keyboard they give "&é\"'(-è" unshifted).
TKey GridKey(int Key, Qt::KeyboardModifiers Modifiers, quint32 NativeScanCode = 0,
             const QString &Platform = QString());

// A key pressed on a command.
TKey CommandKey(int Key, Qt::KeyboardModifiers Modifiers);

// A key pressed anywhere in the window: one of the commands' shortcuts
// (NewGame, Reset, Options, Quit), one of the menu's (Hint, TakeBack,
// Menu), or None.
TKeyAction ShortcutKey(int Key, Qt::KeyboardModifiers Modifiers);
