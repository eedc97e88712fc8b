// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The exact search: a position's score with best play from both sides.
//
// A score says who wins and how soon (TPosition::WinScore): positive when
// the player to move wins, 18 with his fourth piece down to 1 with his
// 21st; negative the same way when the opponent wins; 0 for a draw. The
// search is a negamax with alpha-beta pruning over the moves that do not
// lose at once, tried in TMoveOrder's order, remembering bounds in the
// transposition table, and bounding the score where the first player is
// to move with every column's height even (the second can then answer each
// move in the same column). The exact score comes from a series of
// null-window searches that halve the range it can lie in, each nearer a
// draw than the range's middle, as most positions are near one. The
// opening knowledge answers for the positions it holds.
//
// The search polls its stop flag every 1024 positions; once it is set, the
// search unwinds without storing anything more, and answers nothing.

#include "solver/position.h"
#include "solver/transpositiontable.h"

#include <atomic>
#include <cstdint>
#include <optional>

namespace Solver {

class TOpeningBook;

class TSearch {
public:
    TSearch(TTranspositionTable &Table, const TOpeningBook *Book, const std::atomic<bool> &Stop)
        : FTable(Table), FBook(Book), FStop(Stop)
    {
    }

    // The position's exact score; nullopt when stopped.
    std::optional<int> Solve(const TPosition &Position);
    // The same, the score known to be at least Lower: as it is most often
    // that bound itself, the bound is tried first.
    std::optional<int> SolveAbove(const TPosition &Position, int Lower);
    // Whether the position's score is at least Score; nullopt when stopped.
    std::optional<bool> ScoresAtLeast(const TPosition &Position, int Score);
    // The column, from 0, of the first move in the search's order
    // (TMoveOrder) that keeps Score, the position's exact score; nullopt
    // when stopped.
    std::optional<int> BestColumn(const TPosition &Position, int Score);
    // The positions visited so far.
    std::uint64_t Nodes() const { return FNodes; }

private:
    // The score, or a bound of it outside Alpha..Beta, of a position where
    // the mover cannot win at once.
    int Negamax(const TPosition &Position, int Alpha, int Beta);

    TTranspositionTable &FTable;
    const TOpeningBook *FBook;
    const std::atomic<bool> &FStop;
    std::uint64_t FNodes = 0;
    bool FStopped = false;
};

} // namespace Solver
