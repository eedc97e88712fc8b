// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The computer opponent's face: what each column leads to, and the column
// a level of play would choose. Standard C++ alone; one TSolver is used
// from one thread at a time.
//
// The levels: Perfect plays perfectly, from any position; among its best
// moves it wins as fast as it can and loses as late as it can. Strong
// looks eight moves ahead with an estimate of the positions it reaches,
// and perfectly once few cells are left; Medium looks two moves ahead and
// now and then plays any move that does not lose at once; Beginner plays
// at random, towards the centre, and sees an immediate win or a threat to
// block only now and then.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Solver {

// What dropping the mover's piece in one column leads to, with best play
// from both sides after it.
struct TColumnValue {
    enum TKind : std::uint8_t { Full, Draw, Win, Loss };
    TKind Kind = Full;
    // Win: the mover's winning piece is his Pieces-th piece from now (the
    // one dropped in this column counts as 1). Loss: the opponent's winning
    // piece is the opponent's Pieces-th piece from now.
    int Pieces = 0;
    friend bool operator==(const TColumnValue &, const TColumnValue &) = default;
};
using TAnalysis = std::array<TColumnValue, 7>; // column 1 first

enum class TLevel { Beginner = 1, Medium = 2, Strong = 3, Perfect = 4 };

class TSolverState;

class TSolver {
public:
    // Allocates its tables once: about 34 MB, the opening knowledge in the
    // program besides.
    TSolver();
    ~TSolver();
    TSolver(const TSolver &) = delete;
    TSolver &operator=(const TSolver &) = delete;

    // Moves: the columns played from the empty grid, each 1..7, a game not
    // yet over (callers check; moves that are no game in progress, a column
    // outside 1..7 or full, a move after four aligned, a full grid, give
    // std::nullopt too). Stop is polled during the search: once it is true
    // the call returns std::nullopt within a few ms.
    std::optional<TAnalysis> Analyse(const std::vector<int> &Moves, const std::atomic<bool> &Stop);
    // The column (1..7) the level would play; Seed makes the weaker levels'
    // choices repeatable. Perfect: among the best moves, the fastest win /
    // the slowest loss.
    std::optional<int> ChooseColumn(const std::vector<int> &Moves, TLevel Level, std::uint64_t Seed,
                                    const std::atomic<bool> &Stop);

private:
    std::unique_ptr<TSolverState> FState;
};

} // namespace Solver
