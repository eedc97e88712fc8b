// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the levels below Perfect choose their moves (solver/solver.h says
// how each plays). Each draws what it leaves to chance from the generator
// it is given, so that a seed repeats a game.

#include "solver/position.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <random>

namespace Solver::Levels {

using TRandom = std::mt19937_64;

// A generator of its own for each position of each seed.
TRandom RandomFor(std::uint64_t Seed, const TPosition &Position);

// The columns, from 0, chosen; nullopt when stopped.
int BeginnerColumn(const TPosition &Position, TRandom &Random);
std::optional<int> MediumColumn(const TPosition &Position, TRandom &Random, const std::atomic<bool> &Stop);
// Strong plays perfectly from this many pieces on.
inline constexpr int StrongSolvesFrom = 26;
std::optional<int> StrongColumn(const TPosition &Position, TRandom &Random, const std::atomic<bool> &Stop);

} // namespace Solver::Levels
