// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Helpers shared by the engine's tests: an event recorder, an independent
// win oracle, and a builder that reaches a drawn-up position through Play.

#include "engine/gameengine.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace testing_engine {

// What the getters return at the moment an event fires.
struct Snapshot {
    std::string Event;
    std::int32_t CurrentId = 0;
    std::string CurrentName;
    std::int32_t Rounds = 0;
    std::int32_t Nulls = 0;
    std::int32_t Score1 = 0;
    std::int32_t Score2 = 0;
    TPoint Last;
    TWinLine WinLine{};
    bool Over = false;
};

Snapshot Take(const TGameEngine &Engine, std::string Event);

// Binds all eight events to a log; OnInitialisation calls NewGame as the
// main window's handler does, unless told otherwise.
class Recorder {
public:
    explicit Recorder(TGameEngine &Engine, bool NewGameOnInitialise = true);
    std::vector<std::string> Names() const;
    void Clear() { Log.clear(); }
    std::vector<Snapshot> Log;
};

using Board = std::array<std::array<std::int32_t, 6>, 7>; // [column - 1][row - 1]

Board ReadBoard(const TGameEngine &Engine);

// True when the piece at Cell lies in four or more aligned pieces of its owner.
bool InFourOrMore(const Board &B, TPoint Cell);

// A game of 42 moves that fills the board with no four aligned, ending
// with the 42nd piece in column 7: columns 1..6 are filled in pairs so
// that no line forms. Player 1 begins it.
extern const std::vector<std::int32_t> DrawnGame;

// Reaches the position drawn in Rows (top row first, 7 characters each:
// 'X' the player about to move, 'O' the other, '.' empty) through legal
// moves without ending the game. Returns the mover's id, or nothing when no
// such order of moves exists.
std::optional<std::int32_t> PlayPosition(TGameEngine &Engine, const std::array<const char *, 6> &Rows);

} // namespace testing_engine
