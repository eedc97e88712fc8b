// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The order in which the search tries a position's moves: the move that
// leaves the mover the most cells where one more piece would win first,
// and between moves equal in that, the one added first. Moves are added in
// TMoveOrder::Columns' order, from the centre out, as the centre's cells
// take part in the most lines.

#include "solver/position.h"

#include <array>

namespace Solver {

class TMoveOrder {
public:
    // Columns from 0, the centre first.
    static constexpr std::array<int, TPosition::Width> Columns{3, 2, 4, 1, 5, 0, 6};

    void Add(TBits Move, int Rank)
    {
        int At = FCount++;
        for (; At > 0 && FMoves[At - 1].Rank < Rank; --At)
            FMoves[At] = FMoves[At - 1];
        FMoves[At] = {Move, Rank};
    }
    int Count() const { return FCount; }
    TBits operator[](int Index) const { return FMoves[Index].Move; }

private:
    struct TRanked {
        TBits Move;
        int Rank;
    };
    std::array<TRanked, TPosition::Width> FMoves{};
    int FCount = 0;
};

} // namespace Solver
