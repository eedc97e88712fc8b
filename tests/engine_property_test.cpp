// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Over many random games, the engine agrees with an independent judge of
// four in a line, and its board, counters and win line stay consistent.
#include "tests/engine_testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

using namespace testing_engine;

namespace {

// Plays 60000 random steps and checks the engine after each ordinary move against InFourOrMore,
// which works only from a copy of the board. The test keeps its own round, score and draw counts
// and compares the engine's with them as it goes. The two helpers check the shape of the board and
// of a win line. They use fatal assertions, which leave only the helper itself, so the test wraps
// each call in ASSERT_NO_FATAL_FAILURE to stop as well.
void ExpectBoardInvariants(const TGameEngine &Engine)
{
    for (std::int32_t C = 1; C <= 7; ++C) {
        bool SeenEmpty = false;
        for (std::int32_t R = 1; R <= 6; ++R) {
            const std::int32_t V = Engine.GetCell({C, R});
            ASSERT_TRUE(V >= 0 && V <= 2) << C << "," << R;
            if (V == 0)
                SeenEmpty = true;
            else
                ASSERT_FALSE(SeenEmpty) << "piece floating at " << C << "," << R;
        }
    }
    ASSERT_TRUE(Engine.GetCurrentPlayerId() == 1 || Engine.GetCurrentPlayerId() == 2);
}

void ExpectContiguousLineOf(const TWinLine &Line, std::int32_t Owner, const Board &B)
{
    std::set<std::pair<std::int32_t, std::int32_t>> Cells;
    for (const TPoint &P : Line) {
        // Must come before the next assertion, which uses the point as an index into the board.
        ASSERT_TRUE(P.X >= 1 && P.X <= 7 && P.Y >= 1 && P.Y <= 6);
        ASSERT_EQ(B[P.X - 1][P.Y - 1], Owner);
        Cells.insert({P.X, P.Y});
    }
    // The set merges equal cells, so fewer than four means a repeat. It also makes sure that a
    // second cell exists to be read below.
    ASSERT_EQ(Cells.size(), 4u) << "cells are distinct";
    // Sorted along the line, consecutive cells differ by one common step.
    const auto First = *Cells.begin();
    // The set sorts by column, then row. A falling diagonal such as (1,4), (2,3), (3,2), (4,1)
    // gives the step 1, -1, and a vertical line gives 0, 1.
    const auto Second = *std::next(Cells.begin());
    const std::int32_t DC = Second.first - First.first, DR = Second.second - First.second;
    ASSERT_TRUE(std::abs(DC) <= 1 && std::abs(DR) <= 1 && (DC != 0 || DR != 0));
    auto Prev = First;
    for (auto It = std::next(Cells.begin()); It != Cells.end(); ++It) {
        ASSERT_EQ(It->first - Prev.first, DC);
        ASSERT_EQ(It->second - Prev.second, DR);
        Prev = *It;
    }
}

} // namespace

TEST(EngineProperty, RandomGamesAgreeWithABruteForceJudge)
{
    // A fixed seed makes the walk the same on each run, so a reported step number can be reached
    // again. Adding or moving a call to Random changes the whole walk after it.
    std::mt19937 Random(20261222);
    TGameEngine Engine;
    Engine.SetPlayer1Name("Tamsel");
    Engine.SetPlayer2Name("Brudo");
    bool Won = false;
    Engine.OnInitialisation = [](TGameEngine &Sender) { Sender.NewGame(); };
    Engine.OnGameWiner = [&Won](TGameEngine &) { Won = true; };
    Engine.Initialise();

    std::int32_t Rounds = Engine.GetRoundCount(), Nulls = 0, Score1 = 0, Score2 = 0;
    std::int32_t Wins = 0, Draws = 0;
    for (int Step = 0; Step < 60000; ++Step) {
        // Out of 1000 values, 0 and 1 start from zero, 2 to 4 try an arbitrary column, and the
        // rest make an ordinary move.
        const std::uint32_t Roll = Random() % 1000;
        if (Roll < 2) {
            Engine.Initialise();
            Nulls = Score1 = Score2 = 0;
            // The handler opens one new game during Initialise, so the count restarts at 1 and not
            // at 0.
            Rounds = 1;
            ASSERT_EQ(Engine.GetRoundCount(), 1);
            ASSERT_EQ(Engine.GetScore(1) + Engine.GetScore(2) + Engine.GetNullCount(), 0);
            continue;
        }
        if (Roll < 5) {
            // The signed remainder lies between -49 and 49, so the column lies between -69 and 29.
            Engine.Play(static_cast<std::int32_t>(Random()) % 50 - 20); // often off the board
            continue;
        }
        const std::int32_t Column = static_cast<std::int32_t>(Random() % 7) + 1;
        const Board Before = ReadBoard(Engine);
        const std::int32_t Mover = Engine.GetCurrentPlayerId();
        // The handler only ever sets this to true, so it has to be reset before each move.
        Won = false;
        Engine.Play(Column);
        const Board After = ReadBoard(Engine);
        ASSERT_NO_FATAL_FAILURE(ExpectBoardInvariants(Engine)) << "step " << Step;

        if (After != Before) {
            const TPoint Cell = Engine.GetLastPosition();
            ASSERT_EQ(Cell.X, Column);
            ASSERT_EQ(After[Column - 1][Cell.Y - 1], Mover);
            // Checks both directions: no win without a line, and no line without a win.
            ASSERT_EQ(Won, InFourOrMore(After, Cell)) << "step " << Step;
            if (Won) {
                ++Wins;
                ASSERT_EQ(Engine.GetWinLine()[0], Cell);
                ASSERT_NO_FATAL_FAILURE(ExpectContiguousLineOf(Engine.GetWinLine(), Mover, After))
                    << "step " << Step;
            }
        } else {
            ASSERT_FALSE(Won);
        }

        // Counters only grow, and by the rules.
        ASSERT_GE(Engine.GetScore(1), Score1);
        ASSERT_GE(Engine.GetScore(2), Score2);
        ASSERT_GE(Engine.GetNullCount(), Nulls);
        // One move may add a single point or a single draw, but not both.
        ASSERT_LE(Engine.GetScore(1) + Engine.GetScore(2) - Score1 - Score2 + Engine.GetNullCount() - Nulls,
                  1);
        const bool Drawn = Engine.GetNullCount() > Nulls;
        Draws += Drawn;
        Score1 = Engine.GetScore(1);
        Score2 = Engine.GetScore(2);
        Nulls = Engine.GetNullCount();

        // A finished game, or now and then an unfinished one, is followed by a new one.
        const bool Full = std::all_of(After.begin(), After.end(), [](const auto &Col) {
            return std::find(Col.begin(), Col.end(), 0) == Col.end();
        });
        ASSERT_EQ(Drawn, Full && !Won);
        // Random is called here only when the game has not ended, and then drops about one game in
        // 400 unfinished.
        if (Won || Full || Random() % 400 == 0) {
            Engine.NewGame();
            ASSERT_EQ(Engine.GetRoundCount(), ++Rounds);
            ASSERT_EQ(ReadBoard(Engine), Board{});
        }
    }
    // Guards the test itself: a walk that seldom ended a game would pass the checks above without
    // proving much.
    EXPECT_GT(Wins, 500) << "the walk exercises many wins";
    EXPECT_GT(Draws, 0) << "the walk reaches full boards";
}
