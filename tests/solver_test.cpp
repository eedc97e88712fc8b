// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards the computer opponent's search: its values against a plain
// minimax written apart from it and against the game's published values,
// the stop it obeys, and what each level promises to play.
#include "solver/search.h"
#include "solver/solver.h"
#include "solver/transpositiontable.h"
#include "tests/solver_oracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <random>
#include <set>
#include <string>
#include <thread>

using namespace Solver;

namespace {

const std::atomic<bool> Never{false};

std::vector<int> MovesOf(const std::string &Digits)
{
    std::vector<int> Moves;
    for (const char Digit : Digits)
        Moves.push_back(Digit - '0');
    return Moves;
}

std::string Printed(const TColumnValue &Value)
{
    switch (Value.Kind) {
    case TColumnValue::Full:
        return "x";
    case TColumnValue::Draw:
        return "0";
    case TColumnValue::Win:
        return "+" + std::to_string(Value.Pieces);
    case TColumnValue::Loss:
        return "-" + std::to_string(Value.Pieces);
    }
    return "?";
}

std::array<std::string, 7> Printed(const TAnalysis &Analysis)
{
    std::array<std::string, 7> Values;
    for (int Column = 0; Column < 7; ++Column)
        Values[Column] = Printed(Analysis[Column]);
    return Values;
}

// How good a value is for the mover: a win the sooner the better, a loss
// the later the better.
int Rank(const std::string &Value)
{
    if (Value == "x")
        return -1000;
    const int K = std::stoi(Value);
    return K > 0 ? 100 - K : K < 0 ? -100 - K : 0;
}

// Random games from Start, towards the centre, where neither side lets the
// other win at once when it can help it, stopped at MinPieces to MaxPieces
// pieces.
std::vector<std::vector<int>> RandomGames(int Count, int MinPieces, int MaxPieces, unsigned Seed,
                                          const std::vector<int> &Start = {})
{
    std::mt19937 Random(Seed);
    std::vector<std::vector<int>> Games;
    while (static_cast<int>(Games.size()) < Count) {
        const int Pieces = MinPieces + static_cast<int>(Random() % (MaxPieces - MinPieces + 1));
        std::vector<int> Moves = Start;
        bool Over = false;
        while (static_cast<int>(Moves.size()) < Pieces && !Over) {
            std::vector<int> Choices;
            for (int Column = 1; Column <= 7; ++Column) {
                if (std::count(Moves.begin(), Moves.end(), Column) == 6 ||
                    SolverOracle::WinsAtOnce(Moves, Column))
                    continue;
                std::vector<int> After = Moves;
                After.push_back(Column);
                bool GivesAWin = false;
                for (int Reply = 1; Reply <= 7; ++Reply)
                    GivesAWin = GivesAWin || SolverOracle::WinsAtOnce(After, Reply);
                if (!GivesAWin)
                    for (int Weight = 0; Weight < 4 - std::abs(Column - 4); ++Weight)
                        Choices.push_back(Column);
            }
            if (Choices.empty())
                Over = true;
            else
                Moves.push_back(Choices[Random() % Choices.size()]);
        }
        if (!Over)
            Games.push_back(Moves);
    }
    return Games;
}

// Positions near the end of a game, and what each column leads to there,
// worked out by hand with a minimax of its own.
struct TOracleCase {
    const char *Moves;
    std::array<const char *, 7> Values;
};

void PrintTo(const TOracleCase &Case, std::ostream *Out)
{
    *Out << Case.Moves;
}

// clang-format off
const TOracleCase NearTheEnd[] = {
    {"525242263376344532543342", {"-1", "x", "x", "-7", "-7", "+7", "-7"}},
    {"223415336444537155554411", {"-8", "-1", "-8", "x", "x", "-8", "-6"}},
    {"364332225724744146541663", {"-2", "-2", "-2", "x", "-1", "-2", "-7"}},
    {"325246141422462357447162333", {"-1", "x", "-3", "x", "-1", "-3", "-1"}},
    {"624534213543544553547677133", {"+7", "+7", "x", "x", "x", "+7", "+5"}},
    {"746773333346645525455436467", {"+8", "+8", "x", "x", "+8", "+8", "0"}},
    {"265344552164514537511233431243", {"-5", "-5", "x", "x", "x", "-1", "-2"}},
    {"333431645276544553663466451251", {"0", "0", "x", "x", "x", "x", "0"}},
    {"443512763633543161674266443222", {"+4", "+2", "x", "x", "+2", "x", "+3"}},
    {"632463666136555544475233754431", {"+6", "+6", "x", "x", "x", "x", "+4"}},
    {"635635546674733441253425174522", {"-4", "0", "-4", "x", "x", "0", "-2"}},
    {"326434525563434226337544755266", {"-6", "0", "x", "x", "x", "-6", "0"}},
    {"3244264533133446622257556156243", {"-2", "x", "x", "x", "-2", "-2", "-1"}},
    {"5443334215443421655322152576772", {"+5", "x", "+5", "x", "x", "-1", "+2"}},
    {"651444342336253443532215666156522", {"+4", "x", "x", "x", "x", "x", "+4"}},
    {"562351232255751634444134643315117", {"x", "-1", "x", "x", "x", "+2", "+2"}},
    {"23344364334443262255662655567511217", {"+4", "x", "x", "x", "x", "x", "+4"}},
    {"354321454425545522646637633237111162", {"-3", "x", "x", "x", "x", "0", "-3"}},
    {"656137234341372622545655345443211771", {"-2", "-2", "x", "x", "x", "-1", "-3"}},
};
// clang-format on

class NearTheEndOfAGame : public ::testing::TestWithParam<TOracleCase> {};

INSTANTIATE_TEST_SUITE_P(Table, NearTheEndOfAGame, ::testing::ValuesIn(NearTheEnd));

} // namespace

TEST_P(NearTheEndOfAGame, TheSolverValuesEachColumnAsTheMinimax)
{
    const TOracleCase &Case = GetParam();
    std::array<std::string, 7> Expected;
    std::copy(Case.Values.begin(), Case.Values.end(), Expected.begin());
    ASSERT_EQ(SolverOracle::Analyse(MovesOf(Case.Moves)), Expected) << "the minimax itself";
    TSolver Solver;
    const std::optional<TAnalysis> Analysis = Solver.Analyse(MovesOf(Case.Moves), Never);
    ASSERT_TRUE(Analysis);
    EXPECT_EQ(Printed(*Analysis), Expected);
}

TEST(SolverAgainstTheMinimax, RandomPositionsNearTheEnd)
{
    TSolver Solver;
    for (const std::vector<int> &Moves : RandomGames(40, 26, 38, 7)) {
        const std::optional<TAnalysis> Analysis = Solver.Analyse(Moves, Never);
        ASSERT_TRUE(Analysis);
        EXPECT_EQ(Printed(*Analysis), SolverOracle::Analyse(Moves)) << ::testing::PrintToString(Moves);
    }
}

TEST(SolverAgainstTheMinimax, PerfectPlaysTheFastestWinOrTheSlowestLoss)
{
    TSolver Solver;
    for (const std::vector<int> &Moves : RandomGames(40, 26, 38, 11)) {
        const std::array<std::string, 7> Values = SolverOracle::Analyse(Moves);
        int Best = -1000;
        for (const std::string &Value : Values)
            Best = std::max(Best, Rank(Value));
        const std::optional<int> Column = Solver.ChooseColumn(Moves, TLevel::Perfect, 1, Never);
        ASSERT_TRUE(Column);
        ASSERT_GE(*Column, 1);
        ASSERT_LE(*Column, 7);
        EXPECT_EQ(Rank(Values[*Column - 1]), Best)
            << ::testing::PrintToString(Moves) << " column " << *Column;
    }
}

// The game's published solution: the first player wins by starting in
// column 4, draws in 3 or 5, and loses in the others.
TEST(PublishedValues, TheEmptyGrid)
{
    TSolver Solver;
    const std::optional<TAnalysis> Analysis = Solver.Analyse({}, Never);
    ASSERT_TRUE(Analysis);
    const TColumnValue::TKind Expected[7] = {TColumnValue::Loss, TColumnValue::Loss, TColumnValue::Draw,
                                             TColumnValue::Win,  TColumnValue::Draw, TColumnValue::Loss,
                                             TColumnValue::Loss};
    for (int Column = 0; Column < 7; ++Column)
        EXPECT_EQ((*Analysis)[Column].Kind, Expected[Column]) << "column " << Column + 1;
    EXPECT_EQ(Solver.ChooseColumn({}, TLevel::Perfect, 1, Never), 4);
}

// After 4455, columns 3 and 6 each make two threats on the bottom row: the
// mover wins with his second piece from now.
TEST(PublishedValues, AfterFourFourFiveFive)
{
    TSolver Solver;
    const std::optional<TAnalysis> Analysis = Solver.Analyse({4, 4, 5, 5}, Never);
    ASSERT_TRUE(Analysis);
    EXPECT_EQ((*Analysis)[2], (TColumnValue{TColumnValue::Win, 2}));
    EXPECT_EQ((*Analysis)[5], (TColumnValue{TColumnValue::Win, 2}));
    const std::optional<int> Column = Solver.ChooseColumn({4, 4, 5, 5}, TLevel::Perfect, 1, Never);
    EXPECT_TRUE(Column == 3 || Column == 6) << Column.value_or(0);
}

TEST(Stop, AStopAlreadyAskedAnswersNothing)
{
    const std::atomic<bool> Stopped{true};
    TSolver Solver;
    EXPECT_FALSE(Solver.Analyse({4, 4, 5}, Stopped));
    for (const TLevel Level : {TLevel::Beginner, TLevel::Medium, TLevel::Strong, TLevel::Perfect})
        EXPECT_FALSE(Solver.ChooseColumn({4, 4, 5}, Level, 1, Stopped)) << int(Level);
}

// A search far from its end, without the opening knowledge, would take
// minutes: stopped, it ends, and answers nothing.
TEST(Stop, AStopDuringASearchEndsItWithNoAnswer)
{
    std::atomic<bool> Stop{false};
    TTranspositionTable Table;
    TSearch Search(Table, nullptr, Stop);
    TPosition Early;
    Early.Play(3);
    Early.Play(2);
    auto Answer = std::async(std::launch::async, [&] { return Search.Solve(Early); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Stop = true;
    ASSERT_EQ(Answer.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    EXPECT_FALSE(Answer.get());
}

// Searches stopped at their first look at the flag, a thousand positions
// in, with windows around the position's score: what they leave in their
// table values the same position, and each after it, as a table of their
// own does.
TEST(Stop, AStoppedSearchLeavesItsTableSound)
{
    TPosition Position;
    for (const int Column : MovesOf("56346153461521"))
        Position.Play(Column - 1);
    TTranspositionTable Clean;
    const std::optional<int> Score = TSearch(Clean, nullptr, Never).Solve(Position);
    ASSERT_TRUE(Score);
    const std::atomic<bool> Stopped{true};
    TTranspositionTable Table;
    for (int Bound = *Score - 1; Bound <= *Score + 1; ++Bound)
        EXPECT_FALSE(TSearch(Table, nullptr, Stopped).ScoresAtLeast(Position, Bound));
    for (int Column = -1; Column < 7; ++Column) {
        TPosition After = Position;
        if (Column >= 0) {
            if (!Position.CanPlay(Column) || Position.IsWinningMove(Column))
                continue;
            After.Play(Column);
        }
        TTranspositionTable Own;
        EXPECT_EQ(TSearch(Table, nullptr, Never).Solve(After), TSearch(Own, nullptr, Never).Solve(After))
            << "column " << Column + 1;
    }
}

TEST(Levels, EachPlaysALegalColumn)
{
    TSolver Solver;
    std::mt19937 Random(3);
    for (int Game = 0; Game < 6; ++Game) {
        std::vector<int> Moves;
        TPosition Position;
        for (;;) {
            for (const TLevel Level : {TLevel::Beginner, TLevel::Medium, TLevel::Strong, TLevel::Perfect}) {
                // Perfect where the knowledge (all of the first nine
                // plies) or a short search answers.
                if (Level == TLevel::Perfect && Moves.size() > 9 && Moves.size() < 24)
                    continue;
                const std::optional<int> Column = Solver.ChooseColumn(Moves, Level, Random(), Never);
                ASSERT_TRUE(Column) << int(Level);
                ASSERT_GE(*Column, 1);
                ASSERT_LE(*Column, 7);
                EXPECT_TRUE(Position.CanPlay(*Column - 1))
                    << ::testing::PrintToString(Moves) << " " << *Column;
            }
            int Column;
            do
                Column = static_cast<int>(Random() % 7);
            while (!Position.CanPlay(Column));
            if (Position.IsWinningMove(Column))
                break;
            Position.Play(Column);
            Moves.push_back(Column + 1);
            if (Position.Moves() == TPosition::Cells)
                break;
        }
    }
}

// 1 and 2 hold 1, 2, 3 on the bottom row and 1, 2, 3 above it; the mover
// wins at once in column 4. After 1122, the mover blocks 33 or loses.
TEST(Levels, WhoTakesAWinAtOnceAndWhoBlocksIt)
{
    const std::vector<int> WinAtOnce = {1, 1, 2, 2, 3, 3};
    const std::vector<int> ThreatToBlock = {1, 1, 2, 2, 3};
    TSolver Solver;
    int BeginnerWins = 0;
    int BeginnerBlocks = 0;
    for (std::uint64_t Seed = 1; Seed <= 100; ++Seed) {
        for (const TLevel Level : {TLevel::Medium, TLevel::Strong, TLevel::Perfect}) {
            if (Seed > 10)
                break;
            EXPECT_EQ(Solver.ChooseColumn(WinAtOnce, Level, Seed, Never), 4) << int(Level);
            EXPECT_EQ(Solver.ChooseColumn(ThreatToBlock, Level, Seed, Never), 4) << int(Level);
        }
        BeginnerWins += Solver.ChooseColumn(WinAtOnce, TLevel::Beginner, Seed, Never) == 4;
        BeginnerBlocks += Solver.ChooseColumn(ThreatToBlock, TLevel::Beginner, Seed, Never) == 4;
    }
    // A beginner sees it most times, not every time.
    EXPECT_GT(BeginnerWins, 40);
    EXPECT_LT(BeginnerWins, 95);
    EXPECT_GT(BeginnerBlocks, 30);
    EXPECT_LT(BeginnerBlocks, 95);
}

TEST(Levels, ASeedRepeatsAChoiceAndSeedsVaryThem)
{
    const std::vector<int> Opening = {4, 3};
    for (const TLevel Level : {TLevel::Beginner, TLevel::Medium, TLevel::Strong}) {
        TSolver Fresh, Used;
        std::set<int> Columns;
        for (std::uint64_t Seed = 1; Seed <= 30; ++Seed) {
            const std::optional<int> Column = Used.ChooseColumn(Opening, Level, Seed, Never);
            EXPECT_EQ(Column, Fresh.ChooseColumn(Opening, Level, Seed, Never)) << int(Level);
            Columns.insert(Column.value_or(0));
        }
        // The two lowest levels leave enough to chance to vary from the
        // first moves on.
        if (Level != TLevel::Strong) {
            EXPECT_GE(Columns.size(), 2u) << int(Level);
        }
    }
}

TEST(Levels, NoGameInProgressAnswersNothing)
{
    TSolver Solver;
    const std::vector<std::vector<int>> NoGames = {{0},
                                                   {8},
                                                   {4, 4, 4, 4, 4, 4, 4},
                                                   {1, 2, 1, 2, 1, 2, 1, 2},
                                                   MovesOf("442761225377252342545563474175371666631311")};
    for (const std::vector<int> &Moves : NoGames) {
        EXPECT_FALSE(Solver.Analyse(Moves, Never)) << ::testing::PrintToString(Moves);
        for (const TLevel Level : {TLevel::Beginner, TLevel::Medium, TLevel::Strong, TLevel::Perfect})
            EXPECT_FALSE(Solver.ChooseColumn(Moves, Level, 1, Never)) << ::testing::PrintToString(Moves);
    }
}
