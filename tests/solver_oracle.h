// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A plain minimax, written apart from the solver and sharing nothing with
// it, to check the solver against: every line of play is followed to its
// end (a position met again is remembered, not pruned). Slow: for
// positions near the end of a game.

#include <array>
#include <string>
#include <vector>

namespace SolverOracle {

// What each column leads to after Moves (columns 1..7 from the empty
// grid), as the analysis prints it: "x" for a full column, "0" for a draw,
// "+k" when the mover wins with his k-th piece from now (the one dropped
// there first), "-k" when the opponent wins with his k-th piece from now.
std::array<std::string, 7> Analyse(const std::vector<int> &Moves);

// Whether the mover would win at once in Column (1..7) after Moves.
bool WinsAtOnce(const std::vector<int> &Moves, int Column);

} // namespace SolverOracle
