// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The rules of the game and its score keeping.
//
// Protocol of one move. The owner calls Play(column). When the game is over,
// or the column lies outside 1..7, nothing happens at all. When the column is
// full, OnOverFlow fires alone and the same player keeps the turn. Otherwise
// the mover's piece lands on the lowest empty cell and OnPlay fires: the board
// already holds the piece, GetLastPosition is its cell and GetCurrentPlayerId
// is still the mover. Then, when the piece completes four aligned, the win is
// credited and OnGameWiner fires (the win line and the winner's new score are
// readable during it); otherwise, when the board is full, the draw is counted
// and OnGameNull fires. Last, the turn passes to the other player and
// OnPlayerChage fires. Initialise fires OnInitialisation and NewGame fires
// OnNewGame; a handler may call back into the engine, as the window's
// OnInitialisation handler does by calling NewGame.
//
// Taking a move back. While a game goes on and a piece has been placed
// since its start, TakeBack lifts the last piece placed off the board: the
// player who placed it is to move again (GetCurrentPlayerId and
// GetCurrentPlayerName are that player's, named as now), GetLastPosition is
// the cell of the piece placed before it (NullPoint when none is left), and
// then OnTakeBack fires, alone. Once the game is over, or before its first
// piece, TakeBack does nothing at all: an ended game has been counted. No
// score or counter moves, since a game counts for nothing until it ends.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    friend constexpr bool operator==(const TPoint &, const TPoint &) = default;
};

// The cell that is no cell.
inline constexpr TPoint NullPoint{0, 0};

struct TPlayer {
    std::int32_t Id = 0;
    std::string Name;
    std::int32_t Score = 0;
};

class TGameEngine;

// An event that carries only its sender.
using TNotifyEvent = std::function<void(TGameEngine &Sender)>;

using TWinLine = std::array<TPoint, 4>;

class TGameEngine {
public:
    static constexpr std::int32_t ColumnCount = 7;
    static constexpr std::int32_t RowCount = 6;

    TGameEngine() = default;
    TGameEngine(const TGameEngine &) = delete;
    TGameEngine &operator=(const TGameEngine &) = delete;

    // Published properties.
    const std::string &Player1Name() const { return FPlayer1.Name; }
    void SetPlayer1Name(std::string Value);
    const std::string &Player2Name() const { return FPlayer2.Name; }
    void SetPlayer2Name(std::string Value);

    // Operations used by the owner.
    void Initialise();
    void NewGame();
    void Play(std::int32_t Column);
    std::int32_t GetCurrentPlayerId() const;
    const std::string &GetCurrentPlayerName() const;
    std::int32_t GetRoundCount() const;
    std::int32_t GetNullCount() const;
    std::int32_t GetScore(std::int32_t PlayerId) const;
    TPoint GetLastPosition() const;
    TWinLine GetWinLine() const;
    // True from the move that ends a game by a win or a draw until the next
    // NewGame or Initialise: Play does nothing meanwhile. Already true while
    // OnGameWiner or OnGameNull is handled.
    bool GetGameOver() const { return FGameOver; }
    // Lifts the last piece of the game under way off the board (see the
    // protocol above).
    void TakeBack();
    // The columns played in the game under way, in order from its empty
    // grid (refused moves left out).
    std::vector<std::int32_t> GetMoves() const;

    // What a cell holds: 0 when empty (cells off the board read as empty),
    // otherwise the id of the player whose piece lies there.
    std::int32_t GetCell(TPoint Cell) const;

private:
    void ClearBoard();
    void SwitchPlayer();
    TPoint FindFreeCell(std::int32_t Column) const;
    // The highest piece of a column; NullPoint when it is empty.
    TPoint TopPiece(std::int32_t Column) const;
    void SetCell(TPoint Cell, std::int32_t Value);
    bool IsBoardFull() const;
    void IncrementScore();

    // Alignment search through the piece just placed.
    bool CheckWin(TPoint Start);
    static TPoint NextCell(TPoint Cell, std::int32_t Direction);
    void ResetWinLine();
    bool SameOwner(TPoint A, TPoint B) const;

    static bool OnBoard(TPoint Cell);
    void Fire(const TNotifyEvent &Event);

    std::array<std::array<std::int32_t, RowCount>, ColumnCount> FBoard{};
    TPlayer FPlayer1;
    TPlayer FPlayer2;
    TPlayer FCurrentPlayer;
    std::int32_t FRoundCount = 0;
    std::int32_t FNullCount = 0;
    TPoint FLastPosition;
    TWinLine FWinLine{};
    std::int32_t FAlignedCount = 0;
    std::int32_t FDirection = 0;
    bool FGameOver = false;
    // The game's moves, the columns in order; held in place, so that a move
    // allocates nothing.
    std::array<std::int32_t, ColumnCount * RowCount> FMoves{};
    std::int32_t FMoveCount = 0;

public:
    // Events, set by the owner when it creates the engine.
    TNotifyEvent OnInitialisation;
    TNotifyEvent OnNewGame;
    TNotifyEvent OnPlayerChage;
    TNotifyEvent OnOverFlow;
    TNotifyEvent OnPlay;
    TNotifyEvent OnGameNull;
    TNotifyEvent OnGameWiner;
    TNotifyEvent OnTakeBack;
};
