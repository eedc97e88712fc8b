// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards the engine's protocol: which events fire, in which order, and what
// the getters already say while each one is being handled.
#include "tests/engine_testing.h"

#include <gtest/gtest.h>

#include <limits>

using namespace testing_engine;
using Names = std::vector<std::string>;

namespace {

// Drives a real engine through whole games and compares the recorded events, and the getters'
// values at each of them, with what the rules demand. A Recorder bound to the engine takes a
// snapshot at each event, so a test can see the state in the middle of a move as well as after it.
// Most tests call Start for a fresh first round with an empty log, play up to the move of
// interest, clear the log and then make that move. The names are set before the engine is
// initialised, since the snapshots of the start already show them.
class EngineEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine.SetPlayer1Name("Tamsel");
        Engine.SetPlayer2Name("Brudo");
    }
    void Start()
    {
        // The Recorder's handler calls NewGame from within this call, so round 1 is running when
        // it returns. Clearing the log then hides these start-up events from the test.
        Engine.Initialise();
        Events.Clear();
    }
    // The turn passes after each placed piece, so the columns belong to the two players in
    // alternation: {1, 2, 1, 2, 1, 2, 1} gives the first mover rows 1 to 4 of column 1.
    void PlayAll(std::initializer_list<std::int32_t> Columns)
    {
        for (const std::int32_t C : Columns)
            Engine.Play(C);
    }
    // Returns the first match, so clear the log when earlier moves may have fired the same event.
    // The reference points into the log and may dangle once another event is recorded or the log
    // is cleared. A missing event throws, which fails the test.
    const Snapshot &Find(const std::string &Event) const
    {
        for (const Snapshot &S : Events.Log)
            if (S.Event == Event)
                return S;
        throw std::runtime_error("no " + Event);
    }

    // Must be declared before the Recorder: members are built in this order, and the Recorder
    // assigns its handlers to the engine while it is being built.
    TGameEngine Engine;
    Recorder Events{Engine};
};

} // namespace

TEST_F(EngineEvents, StartUpNestsTheFirstNewGameInsideInitialisation)
{
    Engine.Initialise();
    EXPECT_EQ(Events.Names(), (Names{"OnInitialisation", "OnNewGame", "OnInitialisation end"}));
    // Taken before the handler calls NewGame: no round is counted yet, but player 1 is already the
    // current one. The next snapshot shows round 1, so the round is counted before OnNewGame
    // fires.
    const Snapshot &During = Events.Log[0];
    EXPECT_EQ(During.Rounds, 0);
    EXPECT_EQ(During.CurrentId, 1);
    EXPECT_EQ(During.CurrentName, "Tamsel");
    EXPECT_EQ(Events.Log[1].Rounds, 1);
    EXPECT_EQ(Engine.GetRoundCount(), 1);
    EXPECT_EQ(Engine.GetNullCount(), 0);
    EXPECT_EQ(Engine.GetScore(1), 0);
    EXPECT_EQ(Engine.GetScore(2), 0);
    EXPECT_EQ(Engine.GetLastPosition(), NullPoint);
    EXPECT_EQ(ReadBoard(Engine), Board{});
}

// The first round comes from the OnInitialisation handler, not from Initialise itself. Without a
// handler the count stays 0, though player 1 is already set to move.
TEST_F(EngineEvents, InitialiseWithoutHandlersStartsNoGame)
{
    TGameEngine Bare;
    Bare.Initialise();
    EXPECT_EQ(Bare.GetRoundCount(), 0);
    EXPECT_EQ(Bare.GetCurrentPlayerId(), 1);
}

TEST_F(EngineEvents, AWinFiresPlayThenWinerThenPlayerChage)
{
    Start();
    // Leaves three pieces of player 1 in column 1 and three of player 2 in column 2, so the next
    // piece in column 1 lands on row 4 and wins.
    PlayAll({1, 2, 1, 2, 1, 2});
    Events.Clear();
    Engine.Play(1);
    EXPECT_EQ(Events.Names(), (Names{"OnPlay", "OnGameWiner", "OnPlayerChage"}));

    const Snapshot &Play = Find("OnPlay");
    EXPECT_EQ(Play.Last, (TPoint{1, 4}));
    EXPECT_EQ(Play.CurrentId, 1);
    // The point is not counted yet when the piece is announced. It is there at OnGameWiner, where
    // the winner is still the current player; only OnPlayerChage shows the other one.
    EXPECT_EQ(Play.Score1, 0);

    const Snapshot &Win = Find("OnGameWiner");
    EXPECT_EQ(Win.CurrentId, 1);
    EXPECT_EQ(Win.CurrentName, "Tamsel");
    EXPECT_EQ(Win.Score1, 1);
    // The line starts with the piece just placed and here runs down from it.
    EXPECT_EQ(Win.WinLine, (TWinLine{{{1, 4}, {1, 3}, {1, 2}, {1, 1}}}));

    EXPECT_EQ(Find("OnPlayerChage").CurrentId, 2);
    EXPECT_EQ(Engine.GetCurrentPlayerId(), 2);
}

TEST_F(EngineEvents, AfterTheEndPlayIsIgnoredAndNewGameGoesToTheLoser)
{
    Start();
    PlayAll({1, 2, 1, 2, 1, 2, 1});
    const Board Finished = ReadBoard(Engine);
    Events.Clear();
    // No column is full at this point, the highest holding four pieces, so the moves are ignored
    // because the game is over and not for want of room. Not even OnOverFlow may fire.
    for (std::int32_t C = 1; C <= 7; ++C)
        Engine.Play(C);
    EXPECT_TRUE(Events.Log.empty());
    EXPECT_EQ(ReadBoard(Engine), Finished);

    Engine.NewGame();
    EXPECT_EQ(Events.Names(), Names{"OnNewGame"});
    EXPECT_EQ(Engine.GetRoundCount(), 2);
    EXPECT_EQ(Engine.GetCurrentPlayerId(), 2);
    EXPECT_EQ(ReadBoard(Engine), Board{});
    // What the finished game left stays readable until the next piece.
    EXPECT_EQ(Engine.GetLastPosition(), (TPoint{1, 4}));
    EXPECT_EQ(Engine.GetWinLine()[0], (TPoint{1, 4}));
}

TEST_F(EngineEvents, AFullBoardWithoutALineIsADrawCountedBeforeItsEvent)
{
    Start();
    // Stops one short of the end, so that the 42nd piece is played alone with an empty log.
    for (std::size_t I = 0; I + 1 < DrawnGame.size(); ++I)
        Engine.Play(DrawnGame[I]);
    Events.Clear();
    Engine.Play(DrawnGame.back());
    EXPECT_EQ(Events.Names(), (Names{"OnPlay", "OnGameNull", "OnPlayerChage"}));
    EXPECT_EQ(Find("OnGameNull").Nulls, 1);
    EXPECT_EQ(Engine.GetScore(1) + Engine.GetScore(2), 0);
    // Player 2 placed the 42nd piece; player 1 began this game and begins the next.
    EXPECT_EQ(Find("OnPlay").CurrentId, 2);
    Engine.NewGame();
    EXPECT_EQ(Engine.GetCurrentPlayerId(), 1);
}

TEST_F(EngineEvents, TheGameIsOverFromTheEndingMoveUntilTheNextGame)
{
    struct Case {
        const char *What;
        std::vector<std::int32_t> Moves; // the last one ends the game
        Names Ending;                    // the events of the ending move
    };
    const std::vector<std::int32_t> Win = {1, 2, 1, 2, 1, 2, 1};
    const Case Cases[] = {{"a win", Win, {"OnPlay", "OnGameWiner", "OnPlayerChage"}},
                          {"a draw", DrawnGame, {"OnPlay", "OnGameNull", "OnPlayerChage"}}};
    for (const Case &C : Cases) {
        Start();
        EXPECT_FALSE(Engine.GetGameOver()) << C.What;
        for (std::size_t I = 0; I + 1 < C.Moves.size(); ++I)
            Engine.Play(C.Moves[I]);
        EXPECT_FALSE(Engine.GetGameOver()) << C.What << ": one move before the end";
        Events.Clear();
        Engine.Play(C.Moves.back());
        // Has to be fatal: the lines below index three log entries, which exist only if this
        // holds.
        ASSERT_EQ(Events.Names(), C.Ending) << C.What;
        EXPECT_FALSE(Events.Log[0].Over) << C.What << ": not yet while the piece is placed";
        EXPECT_TRUE(Events.Log[1].Over) << C.What << ": already while the end is told";
        EXPECT_TRUE(Events.Log[2].Over) << C.What;
        EXPECT_TRUE(Engine.GetGameOver()) << C.What;
        Engine.NewGame();
        EXPECT_FALSE(Engine.GetGameOver()) << C.What << ": the next game";
        // The same columns end the next game too, whoever begins it, because the shape on the
        // board does not depend on which player goes first. After the win player 2 begins, after
        // the draw player 1.
        for (const std::int32_t Column : C.Moves)
            Engine.Play(Column);
        ASSERT_TRUE(Engine.GetGameOver()) << C.What << ": the next game ended too";
        Engine.Initialise();
        EXPECT_FALSE(Engine.GetGameOver()) << C.What << ": starting again from zero";
    }
    // A full column ends nothing.
    Start();
    // Six alternating pieces fill the column without four alike in a row, and the seventh finds no
    // room.
    PlayAll({4, 4, 4, 4, 4, 4, 4});
    EXPECT_FALSE(Engine.GetGameOver());
}

TEST_F(EngineEvents, AFortySecondPieceThatAlignsFourIsAWin)
{
    // 41 pieces without four aligned; the 42nd, player 2's, completes a line.
    const std::vector<std::int32_t> Moves = {5, 7, 1, 3, 7, 6, 2, 3, 6, 3, 4, 5, 2, 2, 5, 1, 4, 6, 6, 7, 3,
                                             5, 4, 1, 2, 4, 2, 6, 1, 2, 4, 1, 3, 7, 3, 5, 4, 1, 5, 7, 7, 6};
    Start();
    for (std::size_t I = 0; I + 1 < Moves.size(); ++I)
        Engine.Play(Moves[I]);
    // Shows that the 41st move was placed and passed the turn. Had the game ended earlier, the
    // last move would fire nothing and the comparison of names below would fail.
    ASSERT_TRUE(Events.Names().back() == "OnPlayerChage");
    Events.Clear();
    Engine.Play(Moves.back());
    EXPECT_EQ(Events.Names(), (Names{"OnPlay", "OnGameWiner", "OnPlayerChage"}));
    EXPECT_EQ(Engine.GetNullCount(), 0);
    // The last piece lands on column 6, row 6 and completes the diagonal (3,3), (4,4), (5,5),
    // (6,6). The board is full as well, so the win has to be looked for before the draw.
    EXPECT_EQ(Engine.GetScore(2), 1);
}

TEST_F(EngineEvents, AFullColumnFiresOverFlowAloneAndChangesNothing)
{
    Start();
    PlayAll({4, 4, 4, 4, 4, 4});
    const Board Before = ReadBoard(Engine);
    const std::int32_t Mover = Engine.GetCurrentPlayerId();
    Events.Clear();
    // The refused move keeps the turn, so the same player may choose another column.
    Engine.Play(4);
    EXPECT_EQ(Events.Names(), Names{"OnOverFlow"});
    EXPECT_EQ(ReadBoard(Engine), Before);
    EXPECT_EQ(Engine.GetCurrentPlayerId(), Mover);
    EXPECT_EQ(Engine.GetLastPosition(), (TPoint{4, 6}));
    EXPECT_EQ(Engine.GetRoundCount(), 1);
}

TEST_F(EngineEvents, InitialiseMidGameStartsAfreshWithPlayerOne)
{
    Start();
    PlayAll({1, 2, 1, 2, 1, 2, 1}); // player 1 wins
    Engine.NewGame();               // player 2 to move
    Engine.Play(3);
    Engine.Play(3);
    Engine.Play(3);
    ASSERT_EQ(Engine.GetCurrentPlayerId(), 1);
    // Makes player 2 the one to move. Without this piece player 1 would be current already, and
    // the check after Initialise would prove nothing.
    Engine.Play(5);
    ASSERT_EQ(Engine.GetCurrentPlayerId(), 2);
    Engine.SetPlayer1Name("Ana");
    Engine.Initialise();
    EXPECT_EQ(Engine.GetCurrentPlayerId(), 1);
    EXPECT_EQ(Engine.GetCurrentPlayerName(), "Ana");
    EXPECT_EQ(Engine.GetRoundCount(), 1);
    EXPECT_EQ(Engine.GetScore(1), 0);
    EXPECT_EQ(Engine.GetNullCount(), 0);
    EXPECT_EQ(Engine.GetLastPosition(), NullPoint);
    EXPECT_EQ(ReadBoard(Engine), Board{});
    EXPECT_EQ(Engine.Player2Name(), "Brudo");
}

TEST_F(EngineEvents, TheFirstMoverAlternatesWhenTheFirstMoverAlwaysWins)
{
    Start();
    std::vector<std::int32_t> FirstMovers;
    for (int Game = 0; Game < 4; ++Game) {
        FirstMovers.push_back(Engine.GetCurrentPlayerId());
        // The first mover wins with the seventh piece and the turn passes to the loser, who begins
        // the next game. Four games give each player two points, and with the round opened at the
        // start the count reaches 5.
        PlayAll({1, 2, 1, 2, 1, 2, 1});
        Engine.NewGame();
    }
    EXPECT_EQ(FirstMovers, (std::vector<std::int32_t>{1, 2, 1, 2}));
    EXPECT_EQ(Engine.GetScore(1), 2);
    EXPECT_EQ(Engine.GetScore(2), 2);
    EXPECT_EQ(Engine.GetRoundCount(), 5);
}

TEST_F(EngineEvents, WithNoEventAssignedPlayStillPlacesAndPassesTheTurn)
{
    TGameEngine Bare;
    Bare.Initialise();
    // Needed here because no handler starts the first game during Initialise.
    Bare.NewGame();
    Bare.Play(3);
    EXPECT_EQ(Bare.GetCell({3, 1}), 1);
    EXPECT_EQ(Bare.GetCurrentPlayerId(), 2);
    for (const std::int32_t C : {4, 3, 4, 3, 4, 3}) // player 1 completes column 3
        Bare.Play(C);
    EXPECT_EQ(Bare.GetScore(1), 1);
    EXPECT_EQ(Bare.GetCurrentPlayerId(), 2);
}

TEST_F(EngineEvents, ARenamedMoverIsCongratulatedUnderTheNameTheyHoldNow)
{
    Start();
    PlayAll({1, 2, 1, 2, 1, 2});
    ASSERT_EQ(Engine.GetCurrentPlayerId(), 1);
    const std::size_t Logged = Events.Log.size();
    // Renaming in the middle of a game must reach the winner's snapshot, so the engine may not
    // keep a copy of the name from the start of the turn.
    Engine.SetPlayer1Name("Ana");
    Engine.SetPlayer2Name("Bea");
    EXPECT_EQ(Events.Log.size(), Logged) << "renaming fires no event";
    EXPECT_EQ(Engine.Player1Name(), "Ana");
    EXPECT_EQ(Engine.GetCurrentPlayerName(), "Ana");
    Engine.Play(1);
    EXPECT_EQ(Find("OnGameWiner").CurrentName, "Ana");
    EXPECT_EQ(Engine.GetCurrentPlayerName(), "Bea");
}

TEST_F(EngineEvents, ScoresForUnknownIdsAreZero)
{
    Start();
    // Gives player 1 a point, so that a zero for an unknown id cannot come from an empty score
    // table.
    PlayAll({1, 2, 1, 2, 1, 2, 1});
    for (const std::int32_t Id : {0, 3, -1, std::numeric_limits<std::int32_t>::min()})
        EXPECT_EQ(Engine.GetScore(Id), 0) << Id;
}

TEST_F(EngineEvents, ColumnsOutsideTheBoardAreIgnored)
{
    Start();
    Engine.Play(2);
    const Board Before = ReadBoard(Engine);
    Events.Clear();
    // The two limits are there for the arithmetic: a range check that first subtracts 1 would
    // overflow at the lowest value.
    for (const std::int32_t C :
         {0, 8, 40, -1, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()})
        Engine.Play(C);
    EXPECT_TRUE(Events.Log.empty());
    EXPECT_EQ(ReadBoard(Engine), Before);
    EXPECT_EQ(Engine.GetCurrentPlayerId(), 2);
    EXPECT_EQ(Engine.GetLastPosition(), (TPoint{2, 1}));
}

TEST_F(EngineEvents, BeforeTheFirstInitialisePlayAndNewGameDoNothing)
{
    Engine.NewGame();
    Engine.Play(1);
    EXPECT_TRUE(Events.Log.empty());
    EXPECT_EQ(Engine.GetRoundCount(), 0);
    EXPECT_EQ(ReadBoard(Engine), Board{});
    // The id is 0, neither player, until Initialise sets player 1.
    EXPECT_EQ(Engine.GetCurrentPlayerId(), 0);
}
