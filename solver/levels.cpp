// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/levels.h"

#include "solver/heuristic.h"
#include "solver/moveorder.h"

#include <array>
#include <vector>

namespace Solver::Levels {

namespace {

constexpr int Width = TPosition::Width;

// Chance is drawn the same way by every standard library.
bool Chance(TRandom &Random, int Percent)
{
    return static_cast<int>(Random() % 100) < Percent;
}

// One of Columns, a column nearer the centre the likelier.
int TowardsCentre(const std::vector<int> &Columns, TRandom &Random)
{
    constexpr int Weight[Width] = {1, 2, 3, 4, 3, 2, 1};
    int Total = 0;
    for (const int Column : Columns)
        Total += Weight[Column];
    int Drawn = static_cast<int>(Random() % static_cast<unsigned>(Total));
    for (const int Column : Columns) {
        Drawn -= Weight[Column];
        if (Drawn < 0)
            return Column;
    }
    return Columns.back();
}

std::vector<int> ColumnsOf(TBits Cells)
{
    std::vector<int> Columns;
    for (int Column = 0; Column < Width; ++Column)
        if ((Cells & ColumnCells(Column)) != 0)
            Columns.push_back(Column);
    return Columns;
}

// One of the best rated columns, or of those within Margin of the best.
int AmongBest(const std::array<std::optional<int>, Width> &Rates, int Margin, TRandom &Random)
{
    int Best = -THeuristicSearch::Win - 1;
    for (const std::optional<int> &Rate : Rates)
        if (Rate && *Rate > Best)
            Best = *Rate;
    std::vector<int> Near;
    for (int Column = 0; Column < Width; ++Column)
        if (Rates[Column] && *Rates[Column] >= Best - Margin)
            Near.push_back(Column);
    return Near[Random() % Near.size()];
}

// A level that looks Depth moves ahead, choosing between moves rated
// within Margin of the best, and playing any move that does not lose at
// once Careless percent of the time. It never misses a win with its piece
// nor a block.
std::optional<int> LookingAhead(const TPosition &Position, int Depth, int Margin, int Careless,
                                TRandom &Random, const std::atomic<bool> &Stop)
{
    const TBits Wins = Position.WinningCells() & Position.Possible();
    if (Wins != 0)
        return ColumnsOf(Wins).front();
    const TBits Safe = Position.NonLosingMoves();
    // Lost at once: what is left to play.
    if (Safe == 0)
        return TowardsCentre(ColumnsOf(Position.Possible()), Random);
    const std::vector<int> SafeColumns = ColumnsOf(Safe);
    if (SafeColumns.size() == 1)
        return SafeColumns.front();
    if (Chance(Random, Careless))
        return TowardsCentre(SafeColumns, Random);
    THeuristicSearch Search(Stop);
    std::optional<std::array<std::optional<int>, Width>> Rates = Search.RateMoves(Position, Depth);
    if (!Rates)
        return std::nullopt;
    // A move that loses at once is never among the candidates.
    for (int Column = 0; Column < Width; ++Column)
        if ((Safe & ColumnCells(Column)) == 0)
            (*Rates)[Column].reset();
    return AmongBest(*Rates, Margin, Random);
}

} // namespace

TRandom RandomFor(std::uint64_t Seed, const TPosition &Position)
{
    // SplitMix64's mixing of the seed and the position.
    std::uint64_t Mixed =
        Seed ^ (Position.Key() * 0x9E3779B97F4A7C15u) ^ static_cast<std::uint64_t>(Position.Moves());
    Mixed = (Mixed ^ (Mixed >> 30)) * 0xBF58476D1CE4E5B9u;
    Mixed = (Mixed ^ (Mixed >> 27)) * 0x94D049BB133111EBu;
    return TRandom(Mixed ^ (Mixed >> 31));
}

int BeginnerColumn(const TPosition &Position, TRandom &Random)
{
    // Sees a win with his piece six times in ten, and a threat to block
    // one time in two.
    const TBits Wins = Position.WinningCells() & Position.Possible();
    if (Wins != 0 && Chance(Random, 60))
        return TowardsCentre(ColumnsOf(Wins), Random);
    const TBits Blocks = Position.OpponentWinningCells() & Position.Possible();
    if (Blocks != 0 && Chance(Random, 50))
        return TowardsCentre(ColumnsOf(Blocks), Random);
    return TowardsCentre(ColumnsOf(Position.Possible()), Random);
}

std::optional<int> MediumColumn(const TPosition &Position, TRandom &Random, const std::atomic<bool> &Stop)
{
    return LookingAhead(Position, 2, 12, 20, Random, Stop);
}

std::optional<int> StrongColumn(const TPosition &Position, TRandom &Random, const std::atomic<bool> &Stop)
{
    return LookingAhead(Position, 8, 2, 0, Random, Stop);
}

} // namespace Solver::Levels
