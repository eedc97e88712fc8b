// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/openingbook.h"

#include "solver/bookindex.h"

#include <bit>
#include <cstring>

namespace Solver {

namespace {

// Serves exact scores and best columns for early positions straight from the packed book bytes.
// The constructor checks the whole layout once and keeps pointers into the bytes, which must
// therefore outlive the book and its copies. A lookup then turns a position into its number, tests
// that number's presence bit and counts the bits before it to find its entry.
constexpr std::uint8_t Version = 1;

// Built byte by byte, so neither the machine's byte order nor the alignment of Bytes matters.
std::uint64_t Word(const std::uint8_t *Bytes)
{
    std::uint64_t Value = 0;
    for (int I = 7; I >= 0; --I)
        Value = Value << 8 | Bytes[I];
    return Value;
}

// Whole 64-bit blocks, so that Word can read the last one: 65 numbers take 16 bytes.
std::size_t PresenceBytes(std::uint64_t Universe)
{
    return static_cast<std::size_t>((Universe + 63) / 64 * 8);
}

} // namespace

TOpeningBook::TOpeningBook(std::span<const std::uint8_t> Data)
{
    if (Data.size() < 6 || std::memcmp(Data.data(), "C4OB", 4) != 0 || Data[4] != Version)
        return;
    const int Deepest = Data[5];
    std::size_t At = 6;
    // Gathered apart from FPlies, so that each early return leaves the book empty rather than half
    // read.
    std::vector<TPly> Plies;
    for (int Ply = 0; Ply <= Deepest && Ply <= TPosition::Cells; ++Ply) {
        TPly Read;
        Read.Universe = BookIndex::Universe(Ply);
        if (Data.size() - At < 4)
            return;
        Read.Held = static_cast<std::uint32_t>(Data[At] | Data[At + 1] << 8 | Data[At + 2] << 16) |
                    static_cast<std::uint32_t>(Data[At + 3]) << 24;
        At += 4;
        const std::size_t Bits = PresenceBytes(Read.Universe);
        const std::size_t Needed = Bits + Read.Held + (Read.Held + 1) / 2;
        if (Data.size() - At < Needed)
            return;
        Read.Present = Data.data() + At;
        Read.Scores = Read.Present + Bits;
        Read.Columns = Read.Scores + Read.Held;
        At += Needed;
        std::uint32_t Count = 0;
        Read.HeldBefore.reserve(Bits / 8);
        for (std::size_t Block = 0; Block < Bits; Block += 8) {
            Read.HeldBefore.push_back(Count);
            Count += static_cast<std::uint32_t>(std::popcount(Word(Read.Present + Block)));
        }
        // Look takes its index into Scores and Columns from these bits; a larger count would lead
        // it past them.
        if (Count != Read.Held)
            return;
        Plies.push_back(std::move(Read));
    }
    if (At != Data.size() || static_cast<int>(Plies.size()) != Deepest + 1)
        return;
    FPlies = std::move(Plies);
}

TOpeningBook TOpeningBook::From(int Ply) const
{
    TOpeningBook Book;
    Book.FPlies = FPlies;
    // Blanked, not erased, as FPlies is indexed by ply; Look takes the null Present as not held.
    for (int Before = 0; Before < Ply && Before <= Depth(); ++Before)
        Book.FPlies[Before] = TPly{};
    return Book;
}

std::size_t TOpeningBook::Held(int Ply) const
{
    return Ply >= 0 && Ply <= Depth() ? FPlies[Ply].Held : 0;
}

int TOpeningBook::BestColumn(const TPosition &Position) const
{
    int Column = -1;
    if (Position.Moves() > Depth() || !Look(Position, nullptr, &Column))
        return -1;
    return Column;
}

// Position must have no more than Depth() moves: callers check this before FPlies is indexed.
bool TOpeningBook::Look(const TPosition &Position, int *Score, int *Column) const
{
    const TPly &Ply = FPlies[Position.Moves()];
    if (Ply.Present == nullptr)
        return false;
    const TPosition Mirror = Position.Mirrored();
    const bool Mirrored = Mirror.Key() < Position.Key();
    const std::uint64_t Number = BookIndex::Of(Mirrored ? Mirror : Position);
    const std::uint64_t Block = Word(Ply.Present + Number / 64 * 8);
    const std::uint64_t Bit = std::uint64_t{1} << (Number % 64);
    if ((Block & Bit) == 0)
        return false;
    // Number 70 is bit 6 of block 1: its entry is HeldBefore[1] plus the set bits among that
    // block's lowest six.
    const std::uint32_t Entry =
        Ply.HeldBefore[Number / 64] + static_cast<std::uint32_t>(std::popcount(Block & (Bit - 1)));
    if (Score != nullptr)
        *Score = Ply.Scores[Entry] + TPosition::MinScore;
    if (Column != nullptr) {
        // Entry 5 is the high half of byte 2; for a mirrored position, a held column 1 becomes 5.
        const int Held = (Ply.Columns[Entry / 2] >> (4 * (Entry % 2))) & 15;
        *Column = Mirrored ? TPosition::Width - 1 - Held : Held;
    }
    return true;
}

} // namespace Solver
