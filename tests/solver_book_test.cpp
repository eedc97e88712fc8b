// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards the opening knowledge the program carries: a random sample of its
// positions, each solved again by the search, on its own for the deepest
// ply and with the knowledge of the plies below for the others, has the
// score the knowledge gives, and the best move it names keeps that score.
#include "solver/openingbook.h"
#include "solver/openingbookdata.h"
#include "solver/search.h"
#include "solver/transpositiontable.h"

#include <gtest/gtest.h>

#include <random>

using namespace Solver;

namespace {

const std::atomic<bool> Never{false};

const TOpeningBook &Book()
{
    static const TOpeningBook Embedded(std::span(OpeningBookData, OpeningBookSize));
    return Embedded;
}

// A random game of Ply pieces where neither side has won, nor can win at
// once, nor must lose at once: a position the knowledge holds when Ply is
// at most 9 or the game opened in column 3, 4 or 5. Outer: it opened in
// column 1, 2, 6 or 7 instead.
TPosition RandomPosition(int Ply, bool Outer, std::mt19937_64 &Random)
{
    for (;;) {
        TPosition Position;
        bool Over = false;
        const int Opening = static_cast<int>(Outer ? (Random() % 4 + 5) % 7 : Random() % 3 + 2);
        if (Ply > 0)
            Position.Play(Opening);
        while (Position.Moves() < Ply && !Over) {
            const int Column = static_cast<int>(Random() % 7);
            if (!Position.CanPlay(Column))
                continue;
            Over = Position.IsWinningMove(Column);
            Position.Play(Column);
        }
        if (!Over && !Position.CanWinNext() && Position.NonLosingMoves() != 0)
            return Position;
    }
}

// The ply below which the knowledge holds every position, and the one
// down to which it holds those after an opening in columns 3 to 5.
constexpr int EveryOpeningDown = 9;
constexpr int CentralOpeningsDown = 10;

} // namespace

TEST(OpeningBook, ReachesTheTenthPly)
{
    EXPECT_EQ(Book().Depth(), CentralOpeningsDown);
}

TEST(OpeningBook, ARandomSampleSolvedAgain)
{
    std::mt19937_64 Random(2026);
    TTranspositionTable Table;
    for (int Ply = 0; Ply <= Book().Depth(); ++Ply) {
        // The deepest positions are solved to the end of the game: the
        // sample is smaller there, and smaller still under the sanitizers.
        // Those after an outer opening are the deepest at the ninth ply.
        const int Central = Ply < Book().Depth() ? 12 : COLVANE_BOOK_SAMPLE;
        const int Outer = Ply < EveryOpeningDown    ? 12
                          : Ply == EveryOpeningDown ? COLVANE_BOOK_SAMPLE / 10 + 1
                                                    : 0;
        const TOpeningBook Below = Book().From(Ply + 1);
        for (int I = 0; I < Central + Outer; ++I) {
            const TPosition Position = RandomPosition(Ply, I >= Central, Random);
            int Known = 0;
            ASSERT_TRUE(Book().Find(Position, Known)) << "ply " << Ply;
            TSearch Search(Table, &Below, Never);
            EXPECT_EQ(Search.Solve(Position), Known) << "ply " << Ply;
            const int Column = Book().BestColumn(Position);
            ASSERT_TRUE(Column >= 0 && Column < 7 && Position.CanPlay(Column)) << "ply " << Ply;
            TPosition After = Position;
            After.Play(Column);
            EXPECT_EQ(Search.Solve(After), -Known) << "ply " << Ply << ", column " << Column + 1;
        }
    }
}
