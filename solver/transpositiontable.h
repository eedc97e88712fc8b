// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the search has learnt of positions it has met: for each, a bound
// of its score, or the score itself. A table of fixed size, allocated
// once; a new entry takes the place of whatever was in its slot.
//
// The slot is the key modulo a prime above 2^22, and the slot keeps the
// key's low 32 bits: as keys are below 2^49 and the prime above 2^17, the
// two together tell every key apart, so a slot never answers for another
// position.

#include "solver/position.h"

#include <cstdint>
#include <memory>

namespace Solver {

class TTranspositionTable {
public:
    static constexpr std::uint32_t Buckets = 2097169;

    enum TBound : std::uint8_t { Upper = 1, Lower = 2, Exact = 3 };
    struct TEntry {
        TBound Bound;
        int Score;
        // The move that refuted a window last, a column from 0, or -1.
        int Move;
    };

    TTranspositionTable();

    void Store(TBits Key, int Moves, TBound Bound, int Score, int Move)
    {
        TSlot *Bucket = &FSlots[2 * (Key % Buckets)];
        const auto Low = static_cast<std::uint32_t>(Key);
        const std::uint8_t Value = static_cast<std::uint8_t>(Bound << 6 | (Score - TPosition::MinScore + 1));
        for (int I = 0; I < 2; ++I)
            if (Bucket[I].Value != 0 && Bucket[I].Key == Low) {
                Bucket[I].Value = Value;
                if (Move >= 0)
                    Bucket[I].Move = static_cast<std::uint8_t>(Move + 1);
                return;
            }
        const TSlot New{Low, Value, static_cast<std::uint8_t>(Move + 1), static_cast<std::uint8_t>(Moves), 0};
        if (Bucket[0].Value == 0 || Moves <= Bucket[0].Moves) {
            Bucket[1] = Bucket[0];
            Bucket[0] = New;
        } else {
            Bucket[1] = New;
        }
    }
    // False when the table knows nothing of the position.
    bool Find(TBits Key, TEntry &Entry) const
    {
        const TSlot *Bucket = &FSlots[2 * (Key % Buckets)];
        const auto Low = static_cast<std::uint32_t>(Key);
        for (int I = 0; I < 2; ++I)
            if (Bucket[I].Value != 0 && Bucket[I].Key == Low) {
                Entry = {static_cast<TBound>(Bucket[I].Value >> 6),
                         (Bucket[I].Value & 63) + TPosition::MinScore - 1, Bucket[I].Move - 1};
                return true;
            }
        return false;
    }
    void Clear();

private:
    struct TSlot {
        std::uint32_t Key;
        std::uint8_t Value;
        std::uint8_t Move;
        std::uint8_t Moves;
        std::uint8_t Spare;
    };
    std::unique_ptr<TSlot[]> FSlots;
};

} // namespace Solver
