// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/position.h"

namespace Solver {

TBits TPosition::NonLosingMoves() const
{
    TBits Moves = Possible();
    const TBits Threats = OpponentWinningCells();
    const TBits Forced = Moves & Threats;
    if (Forced != 0) {
        // Two cells to block at once: whatever the mover does, he loses.
        if ((Forced & (Forced - 1)) != 0)
            return 0;
        Moves = Forced;
    }
    // Nor a piece right under a cell where the opponent would win.
    return Moves & ~(Threats >> 1);
}

TBits TPosition::Mirrored(TBits Bits)
{
    constexpr TBits Column = (TBits{1} << (Height + 1)) - 1;
    TBits Result = 0;
    for (int C = 0; C < Width; ++C)
        Result |= ((Bits >> (C * (Height + 1))) & Column) << ((Width - 1 - C) * (Height + 1));
    return Result;
}

} // namespace Solver
