// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/transpositiontable.h"

#include <algorithm>

namespace Solver {

TTranspositionTable::TTranspositionTable() : FSlots(std::make_unique<TSlot[]>(2 * Buckets))
{
}

void TTranspositionTable::Clear()
{
    std::fill_n(FSlots.get(), 2 * Buckets, TSlot{});
}

} // namespace Solver
