// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/engine_testing.h"

#include <functional>

namespace testing_engine {

// Watches and drives a game engine for its tests. Recorder hooks the engine's events and stores a
// Take of its getters at each one, so tests compare both the order of events and the state seen
// inside them. ReadBoard copies the grid into a plain array. InFourOrMore judges such arrays
// without asking the engine, and PlayPosition relies on it to find an order of moves that does not
// end the game early.
const std::vector<std::int32_t> DrawnGame = {1, 2, 1, 2, 2, 1, 2, 1, 1, 2, 1, 2, 3, 4, 3, 4, 4, 3, 4, 3, 3,
                                             4, 3, 4, 5, 6, 5, 6, 6, 5, 6, 5, 5, 6, 5, 6, 7, 7, 7, 7, 7, 7};

Snapshot Take(const TGameEngine &Engine, std::string Event)
{
    // The values must follow Snapshot's member order: several neighbours are integers, so a swap
    // would still compile.
    return Snapshot{std::move(Event),       Engine.GetCurrentPlayerId(), Engine.GetCurrentPlayerName(),
                    Engine.GetRoundCount(), Engine.GetNullCount(),       Engine.GetScore(1),
                    Engine.GetScore(2),     Engine.GetLastPosition(),    Engine.GetWinLine(),
                    Engine.GetGameOver()};
}

Recorder::Recorder(TGameEngine &Engine, bool NewGameOnInitialise)
{
    auto Bind = [this](TNotifyEvent &Event, const char *Name) {
        // Handlers keep a pointer to this recorder, so it must stay in place while the engine can
        // fire events.
        Event = [this, Name](TGameEngine &Sender) { Log.push_back(Take(Sender, Name)); };
    };
    Bind(Engine.OnNewGame, "OnNewGame");
    Bind(Engine.OnPlayerChage, "OnPlayerChage");
    Bind(Engine.OnOverFlow, "OnOverFlow");
    Bind(Engine.OnPlay, "OnPlay");
    Bind(Engine.OnGameNull, "OnGameNull");
    Bind(Engine.OnGameWiner, "OnGameWiner");
    Bind(Engine.OnTakeBack, "OnTakeBack");
    // Two entries bracket the nested NewGame, so the events it fires are logged between them.
    Engine.OnInitialisation = [this, NewGameOnInitialise](TGameEngine &Sender) {
        Log.push_back(Take(Sender, "OnInitialisation"));
        if (NewGameOnInitialise)
            Sender.NewGame();
        Log.push_back(Take(Sender, "OnInitialisation end"));
    };
}

std::vector<std::string> Recorder::Names() const
{
    std::vector<std::string> Result;
    for (const Snapshot &S : Log)
        Result.push_back(S.Event);
    return Result;
}

Board ReadBoard(const TGameEngine &Engine)
{
    Board B{};
    for (std::int32_t C = 1; C <= 7; ++C)
        for (std::int32_t R = 1; R <= 6; ++R)
            B[C - 1][R - 1] = Engine.GetCell({C, R});
    return B;
}

bool InFourOrMore(const Board &B, TPoint Cell)
{
    // Off-board cells read as 0, which never equals an owner, so the runs below stop at the edges.
    const auto At = [&B](std::int32_t C, std::int32_t R) {
        return (C < 1 || C > 7 || R < 1 || R > 6) ? 0 : B[C - 1][R - 1];
    };
    const std::int32_t Owner = At(Cell.X, Cell.Y);
    if (Owner == 0)
        return false;
    // Four directions suffice because each is walked both ways: with pieces in columns 2, 3 and 5,
    // a piece in column 4 counts 1 + 1 + 2 = 4.
    constexpr std::array<std::array<std::int32_t, 2>, 4> Lines{{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};
    for (const auto &[DC, DR] : Lines) {
        std::int32_t Run = 1;
        for (std::int32_t K = 1; At(Cell.X + K * DC, Cell.Y + K * DR) == Owner; ++K)
            ++Run;
        for (std::int32_t K = 1; At(Cell.X - K * DC, Cell.Y - K * DR) == Owner; ++K)
            ++Run;
        if (Run >= 4)
            return true;
    }
    return false;
}

std::optional<std::int32_t> PlayPosition(TGameEngine &Engine, const std::array<const char *, 6> &Rows)
{
    // Owner of each cell by symbol, [column - 1][row - 1].
    std::array<std::array<char, 6>, 7> Target{};
    std::int32_t Movers = 0, Others = 0;
    for (std::int32_t R = 1; R <= 6; ++R)
        for (std::int32_t C = 1; C <= 7; ++C) {
            const char S = Rows[6 - R][C - 1];
            Target[C - 1][R - 1] = S;
            Movers += S == 'X';
            Others += S == 'O';
        }
    // The mover is player 1 when both have as many pieces, player 2 when
    // player 1 ('O') has one more.
    std::int32_t MoverId;
    if (Movers == Others)
        MoverId = 1;
    else if (Others == Movers + 1)
        MoverId = 2;
    else
        return std::nullopt;
    const char Player1Symbol = MoverId == 1 ? 'X' : 'O';

    std::array<std::int32_t, 7> Height{};
    Board Shadow{};
    std::vector<std::int32_t> Order;
    const std::int32_t Total = Movers + Others;
    // Depth-first search with backtracking; 3 - Player alternates 1 and 2. On success Order is
    // left filled.
    std::function<bool(std::int32_t)> Search = [&](std::int32_t Player) -> bool {
        if (static_cast<std::int32_t>(Order.size()) == Total)
            return true;
        const char Symbol = (Player == 1) == (Player1Symbol == 'X') ? 'X' : 'O';
        for (std::int32_t C = 1; C <= 7; ++C) {
            const std::int32_t R = Height[C - 1] + 1;
            // Only a column's next free cell is tried, so a piece drawn above a '.' is never
            // reached and the search fails.
            if (R > 6 || Target[C - 1][R - 1] != Symbol)
                continue;
            Shadow[C - 1][R - 1] = Player;
            // Checking the newest piece is enough, since earlier ones passed when placed.
            if (!InFourOrMore(Shadow, {C, R})) {
                ++Height[C - 1];
                Order.push_back(C);
                if (Search(3 - Player))
                    return true;
                Order.pop_back();
                --Height[C - 1];
            }
            Shadow[C - 1][R - 1] = 0;
        }
        return false;
    };
    // Nothing is played until a full order exists. That order assumes an empty board with player 1
    // to move.
    if (!Search(1))
        return std::nullopt;
    for (const std::int32_t C : Order)
        Engine.Play(C);
    return MoverId;
}

} // namespace testing_engine
