// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards taking a move back: the board, the turn and the last position go
// back to what they were before the move, one event says so, nothing is
// counted, and an ended game cannot be taken back.
#include "tests/engine_testing.h"

#include <gtest/gtest.h>

#include <random>

using namespace testing_engine;
using Names = std::vector<std::string>;

namespace {

class TakeBack : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine.SetPlayer1Name("Tamsel");
        Engine.SetPlayer2Name("Brudo");
        Engine.Initialise();
        Events.Clear();
    }
    void PlayAll(std::initializer_list<std::int32_t> Columns)
    {
        for (const std::int32_t C : Columns)
            Engine.Play(C);
    }

    TGameEngine Engine;
    Recorder Events{Engine};
};

} // namespace

TEST_F(TakeBack, LiftsTheLastPieceAndGivesItsPlayerTheTurnAgain)
{
    PlayAll({4, 3, 4});
    Events.Clear();
    Engine.TakeBack();
    ASSERT_EQ(Events.Names(), Names{"OnTakeBack"});
    // Already so while the event is handled.
    const Snapshot &During = Events.Log[0];
    EXPECT_EQ(During.CurrentId, 1);
    EXPECT_EQ(During.CurrentName, "Tamsel");
    EXPECT_EQ(During.Last, (TPoint{3, 1}));
    EXPECT_FALSE(During.Over);
    EXPECT_EQ(Engine.GetCell({4, 2}), 0);
    EXPECT_EQ(Engine.GetCell({4, 1}), 1);
    EXPECT_EQ(Engine.GetCell({3, 1}), 2);
    EXPECT_EQ(Engine.GetMoves(), (std::vector<std::int32_t>{4, 3}));
    EXPECT_EQ(Engine.GetRoundCount(), 1);

    // Back to the empty grid: no last position is left.
    Engine.TakeBack();
    Engine.TakeBack();
    EXPECT_EQ(Engine.GetLastPosition(), NullPoint);
    EXPECT_EQ(Engine.GetCurrentPlayerId(), 1);
    EXPECT_EQ(ReadBoard(Engine), Board{});
    EXPECT_TRUE(Engine.GetMoves().empty());
}

TEST_F(TakeBack, DoesNothingOnceAGameHasEndedOrBeforeItsFirstPiece)
{
    struct Case {
        const char *What;
        std::vector<std::int32_t> Moves;
        bool NewGameAfter;
    };
    const Case Cases[] = {
        {"a win", {1, 2, 1, 2, 1, 2, 1}, false},
        {"a draw", DrawnGame, false},
        {"a new game after a win", {1, 2, 1, 2, 1, 2, 1}, true},
        {"the first game's start", {}, false},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.What);
        Engine.Initialise();
        for (const std::int32_t Column : C.Moves)
            Engine.Play(Column);
        if (C.NewGameAfter)
            Engine.NewGame();
        const Board Before = ReadBoard(Engine);
        const TPoint Last = Engine.GetLastPosition();
        const std::int32_t Mover = Engine.GetCurrentPlayerId();
        Events.Clear();
        Engine.TakeBack();
        EXPECT_TRUE(Events.Log.empty());
        EXPECT_EQ(ReadBoard(Engine), Before);
        EXPECT_EQ(Engine.GetLastPosition(), Last);
        EXPECT_EQ(Engine.GetCurrentPlayerId(), Mover);
    }
}

TEST_F(TakeBack, NamesTheRestoredPlayerAsNowAndCountsNothing)
{
    PlayAll({1, 2, 1, 2, 1, 2, 1}); // Tamsel wins game 1
    Engine.NewGame();               // Brudo begins game 2
    PlayAll({5, 5});
    Engine.SetPlayer2Name("Ana");
    Engine.TakeBack(); // Tamsel's piece
    Engine.TakeBack(); // Ana's
    EXPECT_EQ(Engine.GetCurrentPlayerId(), 2);
    EXPECT_EQ(Engine.GetCurrentPlayerName(), "Ana");
    EXPECT_EQ(Engine.GetScore(1), 1);
    EXPECT_EQ(Engine.GetScore(2), 0);
    EXPECT_EQ(Engine.GetRoundCount(), 2);
    EXPECT_EQ(Engine.GetNullCount(), 0);
    // The last position is of this game's: none, not game 1's last piece.
    EXPECT_EQ(Engine.GetLastPosition(), NullPoint);
}

TEST(TakeBackProperty, AGameWithMovesTakenBackIsTheGameOfTheMovesLeft)
{
    // Random games in which moves are taken back now and then: at every
    // step the board, the turn, the last position and the end of the game
    // are those of a fresh engine that plays only the moves left.
    std::mt19937 Random(20261223);
    for (int Game = 0; Game < 300; ++Game) {
        TGameEngine Engine;
        Engine.OnInitialisation = [](TGameEngine &Sender) { Sender.NewGame(); };
        Engine.Initialise();
        for (int Step = 0; Step < 80 && !Engine.GetGameOver(); ++Step) {
            if (Random() % 3 == 0)
                Engine.TakeBack();
            else
                Engine.Play(static_cast<std::int32_t>(Random() % 7) + 1);
            TGameEngine Replay;
            Replay.OnInitialisation = [](TGameEngine &Sender) { Sender.NewGame(); };
            Replay.Initialise();
            for (const std::int32_t Column : Engine.GetMoves())
                Replay.Play(Column);
            ASSERT_EQ(ReadBoard(Engine), ReadBoard(Replay)) << "game " << Game << ", step " << Step;
            ASSERT_EQ(Engine.GetCurrentPlayerId(), Replay.GetCurrentPlayerId());
            ASSERT_EQ(Engine.GetLastPosition(), Replay.GetLastPosition());
            ASSERT_EQ(Engine.GetGameOver(), Replay.GetGameOver());
            ASSERT_EQ(Engine.GetScore(1) + Engine.GetScore(2), Replay.GetScore(1) + Replay.GetScore(2));
        }
    }
}
