// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/solver.h"

#include "solver/levels.h"
#include "solver/moveorder.h"
#include "solver/openingbook.h"
#include "solver/openingbookdata.h"
#include "solver/position.h"
#include "solver/search.h"
#include "solver/transpositiontable.h"

namespace Solver {

class TSolverState {
public:
    TSolverState() : Book(std::span(OpeningBookData, OpeningBookSize)) {}

    TTranspositionTable Table;
    const TOpeningBook Book;
};

namespace {

// The game the moves played make, with the position before the last;
// nullopt when they make no game in progress.
struct TGame {
    TPosition Position;
    std::optional<TPosition> Before;
};

std::optional<TGame> GameOf(const std::vector<int> &Moves)
{
    TGame Game;
    for (const int Move : Moves) {
        const int Column = Move - 1;
        if (Column < 0 || Column >= TPosition::Width || !Game.Position.CanPlay(Column) ||
            Game.Position.IsWinningMove(Column))
            return std::nullopt;
        Game.Before = Game.Position;
        Game.Position.Play(Column);
    }
    // A move after four aligned was refused above; the last may have made
    // them, or filled the grid.
    if (Game.Position.Moves() == TPosition::Cells)
        return std::nullopt;
    return Game;
}

// What a move scoring Score for the mover of a position of Moves pieces
// leads to.
TColumnValue ValueOf(int Score, int Moves)
{
    if (Score > 0)
        return {TColumnValue::Win, TPosition::Cells / 2 + 1 - Score - Moves / 2};
    if (Score < 0)
        return {TColumnValue::Loss, TPosition::Cells / 2 + 1 + Score - (Moves + 1) / 2};
    return {TColumnValue::Draw, 0};
}

// What the search may assume of Position's score from what is known of
// the position before it: at least the opposite of that one's best.
std::optional<int> LowerBound(const TSolverState &State, const std::optional<TPosition> &Before)
{
    if (!Before)
        return std::nullopt;
    if (int Score; State.Book.Find(*Before, Score))
        return -Score;
    if (TTranspositionTable::TEntry Entry;
        State.Table.Find(Before->Key(), Entry) && Entry.Bound != TTranspositionTable::Lower)
        return -Entry.Score;
    return std::nullopt;
}

std::optional<int> PerfectColumn(TSolverState &State, const TGame &Game, const std::atomic<bool> &Stop)
{
    const TPosition &Position = Game.Position;
    if (Position.CanWinNext()) {
        for (const int Column : TMoveOrder::Columns)
            if (Position.CanPlay(Column) && Position.IsWinningMove(Column))
                return Column;
    }
    std::optional<int> Score;
    std::optional<int> Column;
    if (int Known; State.Book.Find(Position, Known)) {
        Score = Known;
        Column = State.Book.BestColumn(Position);
    } else {
        TSearch Search(State.Table, &State.Book, Stop);
        const std::optional<int> Lower = LowerBound(State, Game.Before);
        Score = Lower ? Search.SolveAbove(Position, *Lower) : Search.Solve(Position);
        if (!Score)
            return std::nullopt;
        Column = Search.BestColumn(Position, *Score);
        if (!Column)
            return std::nullopt;
        State.Table.Store(Position.Key(), Position.Moves(), TTranspositionTable::Exact, *Score, *Column);
    }
    // Known now, for the next move's search (LowerBound): the score of the
    // position the move leads to.
    TPosition After = Position;
    After.Play(*Column);
    State.Table.Store(After.Key(), After.Moves(), TTranspositionTable::Exact, -*Score, -1);
    return Column;
}

} // namespace

TSolver::TSolver() : FState(std::make_unique<TSolverState>())
{
}

TSolver::~TSolver() = default;

std::optional<TAnalysis> TSolver::Analyse(const std::vector<int> &Moves, const std::atomic<bool> &Stop)
{
    const std::optional<TGame> Game = GameOf(Moves);
    if (!Game)
        return std::nullopt;
    const TPosition &Position = Game->Position;
    TSearch Search(FState->Table, &FState->Book, Stop);
    TAnalysis Analysis;
    for (int Column = 0; Column < TPosition::Width; ++Column) {
        if (!Position.CanPlay(Column))
            continue;
        if (Position.IsWinningMove(Column)) {
            Analysis[Column] = {TColumnValue::Win, 1};
            continue;
        }
        TPosition After = Position;
        After.Play(Column);
        const std::optional<int> Lower = LowerBound(*FState, Position);
        const std::optional<int> Score = Lower ? Search.SolveAbove(After, *Lower) : Search.Solve(After);
        if (!Score)
            return std::nullopt;
        Analysis[Column] = ValueOf(-*Score, Position.Moves());
    }
    if (Stop.load())
        return std::nullopt;
    return Analysis;
}

std::optional<int> TSolver::ChooseColumn(const std::vector<int> &Moves, TLevel Level, std::uint64_t Seed,
                                         const std::atomic<bool> &Stop)
{
    const std::optional<TGame> Game = GameOf(Moves);
    if (!Game || Stop.load())
        return std::nullopt;
    Levels::TRandom Random = Levels::RandomFor(Seed, Game->Position);
    std::optional<int> Column;
    switch (Level) {
    case TLevel::Beginner:
        Column = Levels::BeginnerColumn(Game->Position, Random);
        break;
    case TLevel::Medium:
        Column = Levels::MediumColumn(Game->Position, Random, Stop);
        break;
    case TLevel::Strong:
        Column = Game->Position.Moves() >= Levels::StrongSolvesFrom
                     ? PerfectColumn(*FState, *Game, Stop)
                     : Levels::StrongColumn(Game->Position, Random, Stop);
        break;
    case TLevel::Perfect:
        Column = PerfectColumn(*FState, *Game, Stop);
        break;
    }
    // A stopped call answers nothing, even when it was done in time.
    if (!Column || Stop.load())
        return std::nullopt;
    return *Column + 1;
}

} // namespace Solver
