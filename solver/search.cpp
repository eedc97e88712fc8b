// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/search.h"

#include "solver/moveorder.h"
#include "solver/openingbook.h"

#include <algorithm>
#include <bit>

namespace Solver {

namespace {

constexpr int Cells = TPosition::Cells;

// Below this many pieces, a node asks the table about its children before
// it searches any (the enhanced transposition cutoff); nearer the end a
// child's search costs less than the look-ups.
constexpr int ChildLookupsBelow = 34;

// The score of the mover's win with his next piece.
int WinNow(const TPosition &Position)
{
    return TPosition::WinScore(Position.Moves() / 2 + 1);
}

int ColumnOf(TBits Move)
{
    return std::countr_zero(Move) / (TPosition::Height + 1);
}

} // namespace

std::optional<int> TSearch::Solve(const TPosition &Position)
{
    if (Position.CanWinNext())
        return WinNow(Position);
    // Between the opponent's win with his next piece and the mover's with
    // the one after next.
    int Min = -(Cells - Position.Moves()) / 2;
    int Max = (Cells - 1 - Position.Moves()) / 2;
    while (Min < Max) {
        // Halve the range, but nearer a draw than its middle: the windows
        // far from it are settled fast, and fill the table for the next.
        int Probe = Min + (Max - Min) / 2;
        if (Probe <= 0 && Min / 2 < Probe)
            Probe = Min / 2;
        else if (Probe >= 0 && Max / 2 > Probe)
            Probe = Max / 2;
        const int Found = Negamax(Position, Probe, Probe + 1);
        if (FStopped)
            return std::nullopt;
        if (Found <= Probe)
            Max = Found;
        else
            Min = Found;
    }
    return Min;
}

std::optional<int> TSearch::SolveAbove(const TPosition &Position, int Lower)
{
    if (Position.CanWinNext())
        return WinNow(Position);
    int Min = std::max(Lower, -(Cells - Position.Moves()) / 2);
    int Max = (Cells - 1 - Position.Moves()) / 2;
    // The bound is most often the score itself: that is tried first.
    int Probe = Min;
    while (Min < Max) {
        const int Found = Negamax(Position, Probe, Probe + 1);
        if (FStopped)
            return std::nullopt;
        if (Found <= Probe)
            Max = Found;
        else
            Min = Found;
        Probe = Min + (Max - Min) / 2;
    }
    return Min;
}

std::optional<bool> TSearch::ScoresAtLeast(const TPosition &Position, int Score)
{
    if (Position.CanWinNext())
        return WinNow(Position) >= Score;
    const int Found = Negamax(Position, Score - 1, Score);
    if (FStopped)
        return std::nullopt;
    return Found >= Score;
}

std::optional<int> TSearch::BestColumn(const TPosition &Position, int Score)
{
    if (Position.CanWinNext()) {
        for (const int Column : TMoveOrder::Columns)
            if (Position.CanPlay(Column) && Position.IsWinningMove(Column))
                return Column;
    }
    const TBits Next = Position.NonLosingMoves();
    // Every move loses at once: any will do.
    if (Next == 0) {
        for (const int Column : TMoveOrder::Columns)
            if (Position.CanPlay(Column))
                return Column;
    }
    TMoveOrder Order;
    for (const int Column : TMoveOrder::Columns)
        if (const TBits Move = Next & ColumnCells(Column))
            Order.Add(Move, Position.RankAfter(Move));
    // A child scores at least -Score: the move keeps the score when the
    // child scores no more.
    for (int I = 0; I < Order.Count() - 1; ++I) {
        TPosition Child = Position;
        Child.PlayCell(Order[I]);
        const std::optional<bool> Better = ScoresAtLeast(Child, -Score + 1);
        if (!Better)
            return std::nullopt;
        if (!*Better)
            return ColumnOf(Order[I]);
    }
    return ColumnOf(Order[Order.Count() - 1]);
}

int TSearch::Negamax(const TPosition &Position, int Alpha, int Beta)
{
    if ((++FNodes & 1023) == 0 && FStop.load(std::memory_order_relaxed))
        FStopped = true;
    if (FStopped)
        return 0;

    const TBits Next = Position.NonLosingMoves();
    const int Moves = Position.Moves();
    // Every move lets the opponent win with his next piece.
    if (Next == 0)
        return -(Cells - Moves) / 2;
    // Two cells left, neither side can win with them.
    if (Moves >= Cells - 2)
        return 0;

    // The opponent cannot win with his next piece, nor the mover with this one.
    const int Min = -(Cells - 2 - Moves) / 2;
    if (Alpha < Min) {
        Alpha = Min;
        if (Alpha >= Beta)
            return Alpha;
    }
    int Max = (Cells - 1 - Moves) / 2;

    if (int Known; FBook != nullptr && FBook->Find(Position, Known))
        return Known;
    const TBits Key = Position.Key();
    int Refuter = -1;
    if (TTranspositionTable::TEntry Entry; FTable.Find(Key, Entry)) {
        Refuter = Entry.Move;
        if (Entry.Bound == TTranspositionTable::Exact)
            return Entry.Score;
        if (Entry.Bound == TTranspositionTable::Lower) {
            if (Entry.Score > Alpha) {
                Alpha = Entry.Score;
                if (Alpha >= Beta)
                    return Alpha;
            }
        } else if (Entry.Score < Max) {
            Max = Entry.Score;
        }
    }
    // The first player to move with every column's height even: the second
    // can answer each move in the same column, and so take every empty cell
    // of an even row, leaving him those of the odd rows. When these and his
    // pieces hold no line, he cannot win; when the second player's pieces
    // and his cells hold one, the second wins.
    if ((Moves & 1) == 0 && (Position.Possible() & EvenRows) == 0) {
        const TBits Empty = GridCells & ~Position.Mask();
        if (!TPosition::Aligned(Position.Current() | (Empty & OddRows))) {
            const bool SecondWins = TPosition::Aligned(Position.Opponent() | (Empty & EvenRows));
            Max = std::min(Max, SecondWins ? -1 : 0);
        }
    }
    if (Beta > Max) {
        Beta = Max;
        if (Alpha >= Beta)
            return Beta;
    }

    // Tries one move; true when it refutes the window.
    int Score = 0;
    const auto Refutes = [&](TBits Move) {
        TPosition Child = Position;
        Child.PlayCell(Move);
        Score = -Negamax(Child, -Beta, -Alpha);
        if (FStopped)
            return true;
        if (Score >= Beta) {
            FTable.Store(Key, Moves, TTranspositionTable::Lower, Score, ColumnOf(Move));
            return true;
        }
        Alpha = std::max(Alpha, Score);
        return false;
    };

    // The move that refuted a window here before comes first, before the
    // others are even ranked: most often it refutes this one too.
    TBits Others = Next;
    if (Refuter >= 0 && (Next & ColumnCells(Refuter)) != 0) {
        Others &= ~ColumnCells(Refuter);
        if (Refutes(Next & ColumnCells(Refuter)))
            return FStopped ? 0 : Score;
    }
    // A child the table knows to be bad enough for the opponent refutes the
    // window at once.
    if (Moves < ChildLookupsBelow) {
        for (TBits Rest = Others; Rest != 0; Rest &= Rest - 1) {
            TPosition Child = Position;
            Child.PlayCell(Rest & (~Rest + 1));
            if (TTranspositionTable::TEntry Entry; FTable.Find(Child.Key(), Entry) &&
                                                   Entry.Bound != TTranspositionTable::Lower &&
                                                   -Entry.Score >= Beta)
                return -Entry.Score;
        }
    }
    TMoveOrder Order;
    for (const int Column : TMoveOrder::Columns)
        if (const TBits Move = Others & ColumnCells(Column))
            Order.Add(Move, Position.RankAfter(Move));
    for (int I = 0; I < Order.Count(); ++I)
        if (Refutes(Order[I]))
            return FStopped ? 0 : Score;
    FTable.Store(Key, Moves, TTranspositionTable::Upper, Alpha, -1);
    return Alpha;
}

} // namespace Solver
