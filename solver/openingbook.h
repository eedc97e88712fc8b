// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The opening knowledge: the exact score, and a best move, of every
// position of the first nine plies, and of the tenth after an opening in
// column 3, 4 or 5, worked out once by makebook (the search is slowest
// there) and carried in the program. After an opening in an outer column,
// which loses, the search answers soon enough from the tenth.
//
// A position and its mirror image have the same score; the book holds the
// one of the two with the smaller key (TPosition::Key), and only positions
// where the mover cannot win at once and has a move after which the
// opponent cannot either: the search settles the others before it asks.
//
// The format (solver/openingbook.bin), numbers little-endian:
//   the four bytes "C4OB", the format's version (1) and the deepest ply
//   held, Depth, in one byte each;
//   then for each ply from 0 to Depth:
//     the number of positions it holds, four bytes;
//     which positions it holds: one bit per number of BookIndex::Universe
//       (bit i % 8 of byte i / 8 for the position numbered i, see
//       solver/bookindex.h), the bytes rounded up to a multiple of 8;
//     their scores, one byte each in the order of their numbers: the score
//       plus 18 (from 0, the opponent's win with his fourth piece, to 36,
//       the mover's with his fourth, 18 being a draw);
//     their best moves, in the same order, two to a byte, the first in the
//       low four bits: the column, from 0 on the left, of the first move in
//       the search's order (TMoveOrder) that keeps the score.

#include "solver/position.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Solver {

class TOpeningBook {
public:
    // Reads Data, in the format above; data it cannot read make an empty
    // book, which holds nothing.
    explicit TOpeningBook(std::span<const std::uint8_t> Data);

    // The same book without the plies before Ply.
    TOpeningBook From(int Ply) const;

    // The deepest ply held, -1 when the book is empty.
    int Depth() const { return static_cast<int>(FPlies.size()) - 1; }
    // How many positions of Ply the book holds.
    std::size_t Held(int Ply) const;
    // The exact score of Position, false when the book does not hold it.
    bool Find(const TPosition &Position, int &Score) const
    {
        if (Position.Moves() > Depth())
            return false;
        return Look(Position, &Score, nullptr);
    }
    // The column, from 0, of a best move in Position; -1 when the book does
    // not hold it.
    int BestColumn(const TPosition &Position) const;

private:
    struct TPly {
        std::uint64_t Universe = 0;
        std::uint32_t Held = 0;
        const std::uint8_t *Present = nullptr;
        // The positions held before each 64 numbers.
        std::vector<std::uint32_t> HeldBefore;
        const std::uint8_t *Scores = nullptr;
        const std::uint8_t *Columns = nullptr;
    };
    TOpeningBook() = default;
    bool Look(const TPosition &Position, int *Score, int *Column) const;

    std::vector<TPly> FPlies;
};

} // namespace Solver
