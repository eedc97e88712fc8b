// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/heuristic.h"

#include "solver/moveorder.h"

#include <vector>

namespace Solver {

namespace {

// Rates each playable column by a depth-limited negamax search with alpha-beta cutoffs. RateMoves
// plays each move on a copy and passes it to Negamax, which settles wins, losses and draws exactly
// where it can and falls back on Estimate when the depth runs out. Scores are from the view of the
// player to move, hence the sign change at each level. Once FStopped is set, scores mean nothing
// and RateMoves discards the whole result.
constexpr int Width = TPosition::Width;
constexpr int Height = TPosition::Height;

// Every line of four cells on the grid: 69 of them.
const std::vector<TBits> &Lines()
{
    static const std::vector<TBits> All = [] {
        std::vector<TBits> Found;
        const int Steps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
        for (int Column = 0; Column < Width; ++Column)
            for (int Row = 0; Row < Height; ++Row)
                for (const auto &Step : Steps) {
                    const int EndColumn = Column + 3 * Step[0];
                    const int EndRow = Row + 3 * Step[1];
                    // Both ends on the grid mean the whole line is: from column 0, row 3 the
                    // falling diagonal ends in row 0 and is kept, from row 2 it would end in row
                    // -1.
                    if (EndColumn >= Width || EndRow < 0 || EndRow >= Height)
                        continue;
                    TBits Line = 0;
                    for (int I = 0; I < 4; ++I)
                        Line |= BottomCell(Column + I * Step[0]) << (Row + I * Step[1]);
                    Found.push_back(Line);
                }
        return Found;
    }();
    return All;
}

// What a line holding one player's pieces alone is worth to him, by their
// number; three are counted as the empty cell that would complete them.
constexpr int LineWorth[4] = {0, 1, 4, 0};
constexpr int ThreatWorth = 24;
constexpr int OwnRowThreatWorth = 16;

// The estimate for the player whose pieces are Pieces, his rows Own.
int Side(TBits Pieces, TBits Others, TBits Mask, TBits Own)
{
    int Worth = 0;
    for (const TBits Line : Lines())
        if ((Line & Others) == 0)
            Worth += LineWorth[TPosition::Count(Line & Pieces) & 3];
    // Threats are counted by cell, so one cell completing two lines counts once: 24, or 24 + 16 =
    // 40 in the player's own rows.
    const TBits Threats = TPosition::Winning(Pieces, Mask);
    return Worth + ThreatWorth * TPosition::Count(Threats) +
           OwnRowThreatWorth * TPosition::Count(Threats & Own);
}

} // namespace

int THeuristicSearch::Estimate(const TPosition &Position)
{
    const bool FirstToMove = (Position.Moves() & 1) == 0;
    const TBits MoverRows = FirstToMove ? OddRows : EvenRows;
    const TBits OpponentRows = FirstToMove ? EvenRows : OddRows;
    return Side(Position.Current(), Position.Opponent(), Position.Mask(), MoverRows) -
           Side(Position.Opponent(), Position.Current(), Position.Mask(), OpponentRows);
}

std::optional<std::array<std::optional<int>, TPosition::Width>>
THeuristicSearch::RateMoves(const TPosition &Position, int Depth)
{
    std::array<std::optional<int>, Width> Rates;
    for (int Column = 0; Column < Width; ++Column) {
        if (!Position.CanPlay(Column))
            continue;
        if (Position.IsWinningMove(Column)) {
            // Ranks above any win the search finds: with P pieces on the grid, the soonest of
            // those comes back as Win - P - 3.
            Rates[Column] = Win - 1;
            continue;
        }
        TPosition Child = Position;
        Child.Play(Column);
        // The full window makes each rate a score of its own rather than a bound set by the
        // columns before it.
        Rates[Column] = -Negamax(Child, Depth - 1, -Win, Win);
        if (FStopped)
            return std::nullopt;
    }
    return Rates;
}

int THeuristicSearch::Negamax(const TPosition &Position, int Depth, int Alpha, int Beta)
{
    // The stop flag is read once every 1024 nodes to keep its cost low.
    if ((++FNodes & 1023) == 0 && FStop.load(std::memory_order_relaxed))
        FStopped = true;
    if (FStopped)
        return 0;
    // Wins and losses count the moves from the start of the game, the
    // same for every move compared.
    const int Ply = Position.Moves();
    if (Ply == TPosition::Cells)
        return 0;
    if (Position.CanWinNext())
        return Win - Ply - 1;
    const TBits Next = Position.NonLosingMoves();
    // Each move lets the opponent win at once: with 10 pieces down he wins with the 12th, giving
    // -(Win - 12).
    if (Next == 0)
        return -(Win - Ply - 2);
    if (Ply >= TPosition::Cells - 1)
        return 0;
    // Tested only after the exact results, so a win or loss this close is seen even at depth 0.
    if (Depth <= 0)
        return Estimate(Position);
    TMoveOrder Order;
    for (const int Column : TMoveOrder::Columns)
        if (const TBits Move = Next & ColumnCells(Column))
            Order.Add(Move, Position.RankAfter(Move));
    for (int I = 0; I < Order.Count(); ++I) {
        TPosition Child = Position;
        Child.PlayCell(Order[I]);
        const int Score = -Negamax(Child, Depth - 1, -Beta, -Alpha);
        if (FStopped)
            return 0;
        if (Score >= Beta)
            return Score;
        if (Score > Alpha)
            Alpha = Score;
    }
    // If no move raised it, this is the caller's own Alpha, an upper bound and not an exact score.
    return Alpha;
}

} // namespace Solver
