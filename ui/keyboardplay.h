// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window played from the keyboard alone (keys: keymap.h). The
// grid has the focus from the start, with column 4 chosen, and the
// commands follow it in the Tab order; a drop plays the chosen column as
// a click there does, under the same rules. After each move the column
// played is the chosen one, and the chosen cell is where the column's
// next piece would land, until Up or Down moves it for reading.
//
// Assistive tools see the focus on the chosen column (one of the grid's
// parts), and hear what a key reads through the window's announcements.
//
// The marks (focusmarks.h) show only while the keyboard leads: from a key
// the window acts on until the next mouse press anywhere in the game.
// Until then, and after it, the window is exactly what it is without the
// keyboard.

#include "ui/keymap.h"

#include <QObject>
#include <QPoint>

#include <array>
#include <cstdint>
#include <functional>

class QWidget;
class TAccessibleParts;
class TColumnMark;
class TGameEngine;
class TImage;
class TKeyRepeats;
class TLabel;

class TKeyboardPlay : public QObject {
    Q_OBJECT

public:
    // The window's commands, in the order Tab visits them after the grid:
    // "Nouveau", "Reinitialiser", "Options", "Quitter".
    using TCommands = std::array<TLabel *, 4>;

    // Drop plays a column, as a click there does.
    TKeyboardPlay(QWidget *Window, TImage *Grid, TAccessibleParts *Columns, const TCommands &Commands,
                  const TGameEngine &Engine, std::function<void(std::int32_t Column)> Drop);

    // The board changed: after a move, the column played is chosen; the
    // chosen cell is the chosen column's landing cell again.
    void BoardChanged();
    // A move was taken back: its column is chosen, its cell (the
    // column's landing cell again) with it.
    void MoveTakenBack(std::int32_t Column);
    // A hint: the grid takes the keyboard, and the column hinted at is
    // chosen and marked, as a key would choose and mark it.
    void ShowHint(std::int32_t Column);

    // The menu's keys (Hint, TakeBack, Menu; keymap.h) go to Run.
    void SetMenuKeys(std::function<void(TKeyAction)> Run) { FMenuKeys = std::move(Run); }
    // Where a menu opened from the keyboard stands, on the screen: below
    // the command that has the focus, or the chosen column's top cell.
    QPoint MenuPlace() const;

    std::int32_t Column() const { return FColumn; }
    std::int32_t Row() const { return FRow; }
    // Whether the keyboard leads, and the marks show.
    bool Leads() const { return FLeads; }
    const TColumnMark &Mark() const { return *FMark; }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    bool GridKeyPressed(const class QKeyEvent &Key);
    void Choose(std::int32_t Column);
    void ChooseRow(std::int32_t Row);
    void RunCommand(TLabel *Command);
    void Lead(bool Leads);
    void RefreshMarks();
    void Say(const QString &Text);
    TLabel *CommandOf(TKeyAction Action) const;

    QWidget *FWindow;
    TImage *FGrid;
    TAccessibleParts *FColumns;
    TCommands FCommands;
    const TGameEngine &FEngine;
    std::function<void(std::int32_t)> FDrop;
    std::function<void(TKeyAction)> FMenuKeys;
    TColumnMark *FMark;
    TKeyRepeats *FRepeats;          // which presses are a held key's repeats
    std::array<bool, 4> FPointed{}; // the mouse is over each command
    TLabel *FMarked = nullptr;      // the command marked as having the focus
    std::int32_t FColumn = 4;
    std::int32_t FRow = 1;
    bool FLeads = false;
};
