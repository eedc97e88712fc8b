// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Numbers the positions of one ply densely, for the opening knowledge: a
// position's number is that of its columns' heights, among every way to
// share the ply's pieces out between seven columns of six cells at most
// (in the order of the heights read from column 1, the lowest first),
// times the number of ways to colour that many pieces, plus that of its
// colouring: which of the pieces, read column by column from the bottom,
// are the first player's, numbered in the combinatorial number system
// (the first player's pieces at places c1 < c2 < ... < ck give
// C(c1, 1) + C(c2, 2) + ... + C(ck, k)). Every position of the ply has a
// number below Universe(ply), and no two the same.

#include "solver/position.h"

#include <cstdint>

namespace Solver::BookIndex {

// How many numbers the positions of Ply may take.
std::uint64_t Universe(int Ply);
// The position's number among those of its ply.
std::uint64_t Of(const TPosition &Position);

} // namespace Solver::BookIndex
