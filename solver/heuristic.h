// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The weaker levels' way of looking ahead: a search a few moves deep that
// judges the positions it reaches by an estimate rather than to the end.
//
// The estimate, from the mover's side: each line of four cells that holds
// pieces of one player only counts for him, more the more it holds; each
// empty cell that would complete four counts much more, more again on the
// rows the end of a game tends to give its player (the first player's odd
// rows, the second's even ones). A win found by the search outweighs any
// estimate, and the sooner the more.

#include "solver/position.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>

namespace Solver {

class THeuristicSearch {
public:
    // A win within the search's reach scores Win less the moves to it.
    static constexpr int Win = 1000000;

    explicit THeuristicSearch(const std::atomic<bool> &Stop) : FStop(Stop) {}

    static int Estimate(const TPosition &Position);
    // Each column's score for the mover, looking Depth moves ahead (the
    // move into the column among them); nullopt for a full column. The
    // whole answer is nullopt when stopped.
    std::optional<std::array<std::optional<int>, TPosition::Width>> RateMoves(const TPosition &Position,
                                                                              int Depth);

private:
    int Negamax(const TPosition &Position, int Depth, int Alpha, int Beta);

    const std::atomic<bool> &FStop;
    std::uint64_t FNodes = 0;
    bool FStopped = false;
};

} // namespace Solver
