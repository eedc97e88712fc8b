// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/gameengine.h"

#include <utility>

namespace {

struct TStep {
    std::int32_t Column;
    std::int32_t Row;
};

// Directions 1..7 of the alignment search. Each pair walks one line: the odd
// direction toward the higher columns, the even one back; the column is only
// walked downward, since nothing lies above a piece that has just landed.
constexpr std::array<TStep, 8> Steps{{
    {0, 0},   // unused: directions count from 1
    {+1, +1}, // up and to the right
    {-1, -1}, // down and to the left
    {+1, 0},  // to the right
    {-1, 0},  // to the left
    {+1, -1}, // down and to the right
    {-1, +1}, // up and to the left
    {0, -1},  // down
}};

constexpr std::int32_t LastDirection = 7;
constexpr std::int32_t LineLength = 4;

} // namespace

void TGameEngine::SetPlayer1Name(std::string Value)
{
    FPlayer1.Name = std::move(Value);
}

void TGameEngine::SetPlayer2Name(std::string Value)
{
    FPlayer2.Name = std::move(Value);
}

void TGameEngine::Initialise()
{
    FPlayer1.Id = 1;
    FPlayer1.Score = 0;
    FPlayer2.Id = 2;
    FPlayer2.Score = 0;
    FRoundCount = 0;
    FNullCount = 0;
    FDirection = 0;
    FLastPosition = NullPoint;
    FGameOver = false;
    FCurrentPlayer = FPlayer1;
    ClearBoard();
    Fire(OnInitialisation);
}

void TGameEngine::NewGame()
{
    if (FCurrentPlayer.Id == 0) // never initialised: there are no players yet
        return;
    ClearBoard();
    ++FRoundCount;
    FGameOver = false;
    Fire(OnNewGame);
}

void TGameEngine::Play(std::int32_t Column)
{
    if (FGameOver || FCurrentPlayer.Id == 0 || Column < 1 || Column > ColumnCount)
        return;
    const std::int32_t MoverId = FCurrentPlayer.Id;
    const TPoint Cell = FindFreeCell(Column);
    if (Cell.X == 0 || Cell.Y == 0) {
        Fire(OnOverFlow);
        return;
    }
    SetCell(Cell, MoverId);
    FMoves[static_cast<std::size_t>(FMoveCount++)] = Column;
    FLastPosition = Cell;
    Fire(OnPlay);
    if (CheckWin(Cell)) {
        FGameOver = true;
        Fire(OnGameWiner);
    } else if (IsBoardFull()) {
        FGameOver = true;
        ++FNullCount;
        Fire(OnGameNull);
    }
    SwitchPlayer();
}

void TGameEngine::TakeBack()
{
    if (FGameOver || FCurrentPlayer.Id == 0 || FMoveCount == 0)
        return;
    const TPoint Cell = TopPiece(FMoves[static_cast<std::size_t>(--FMoveCount)]);
    const std::int32_t MoverId = GetCell(Cell);
    SetCell(Cell, 0);
    FLastPosition = FMoveCount == 0 ? NullPoint : TopPiece(FMoves[static_cast<std::size_t>(FMoveCount - 1)]);
    FCurrentPlayer = MoverId == 1 ? FPlayer1 : FPlayer2;
    Fire(OnTakeBack);
}

std::vector<std::int32_t> TGameEngine::GetMoves() const
{
    return {FMoves.begin(), FMoves.begin() + FMoveCount};
}

std::int32_t TGameEngine::GetCurrentPlayerId() const
{
    return FCurrentPlayer.Id;
}

const std::string &TGameEngine::GetCurrentPlayerName() const
{
    // The player to move is congratulated under the name they hold now, even
    // when they were renamed during their own turn.
    switch (FCurrentPlayer.Id) {
    case 1:
        return FPlayer1.Name;
    case 2:
        return FPlayer2.Name;
    default:
        return FCurrentPlayer.Name;
    }
}

std::int32_t TGameEngine::GetRoundCount() const
{
    return FRoundCount;
}

std::int32_t TGameEngine::GetNullCount() const
{
    return FNullCount;
}

std::int32_t TGameEngine::GetScore(std::int32_t PlayerId) const
{
    switch (PlayerId) {
    case 1:
        return FPlayer1.Score;
    case 2:
        return FPlayer2.Score;
    default:
        return 0;
    }
}

TPoint TGameEngine::GetLastPosition() const
{
    return FLastPosition;
}

TWinLine TGameEngine::GetWinLine() const
{
    return FWinLine;
}

std::int32_t TGameEngine::GetCell(TPoint Cell) const
{
    if (!OnBoard(Cell))
        return 0;
    return FBoard[static_cast<std::size_t>(Cell.X - 1)][static_cast<std::size_t>(Cell.Y - 1)];
}

void TGameEngine::ClearBoard()
{
    for (auto &Column : FBoard)
        Column.fill(0);
    FMoveCount = 0;
}

void TGameEngine::SwitchPlayer()
{
    if (FCurrentPlayer.Id == 1)
        FCurrentPlayer = FPlayer2;
    else
        FCurrentPlayer = FPlayer1;
    Fire(OnPlayerChage);
}

TPoint TGameEngine::FindFreeCell(std::int32_t Column) const
{
    for (std::int32_t Row = 1; Row <= RowCount; ++Row) {
        const TPoint Cell{Column, Row};
        if (GetCell(Cell) == 0)
            return Cell;
    }
    return NullPoint;
}

TPoint TGameEngine::TopPiece(std::int32_t Column) const
{
    const TPoint Free = FindFreeCell(Column);
    const TPoint Top = Free == NullPoint ? TPoint{Column, RowCount} : TPoint{Column, Free.Y - 1};
    return GetCell(Top) == 0 ? NullPoint : Top;
}

void TGameEngine::SetCell(TPoint Cell, std::int32_t Value)
{
    if (!OnBoard(Cell))
        return;
    FBoard[static_cast<std::size_t>(Cell.X - 1)][static_cast<std::size_t>(Cell.Y - 1)] = Value;
}

bool TGameEngine::IsBoardFull() const
{
    // Counts every empty cell without stopping early: 42 cells in a row of
    // memory scan faster whole than with a branch per cell.
    std::int32_t Empty = 0;
    for (const auto &Column : FBoard)
        for (const std::int32_t Value : Column)
            Empty += Value == 0;
    return Empty == 0;
}

void TGameEngine::IncrementScore()
{
    if (FCurrentPlayer.Id == 1)
        ++FPlayer1.Score;
    else
        ++FPlayer2.Score;
}

bool TGameEngine::CheckWin(TPoint Start)
{
    // Walks direction after direction from the new piece: each walk goes on
    // while it finds the mover's pieces and ends at the first cell that is
    // empty, the other player's or off the board; the count starts again at
    // the first direction of each line. The search stops at the fourth cell.
    FWinLine[0] = Start;
    for (FDirection = 1;; ++FDirection) {
        if (FDirection % 2 == 1)
            ResetWinLine();
        for (TPoint Walk = NextCell(Start, FDirection); Walk.X != 0 && Walk.Y != 0 && SameOwner(Start, Walk);
             Walk = NextCell(Walk, FDirection)) {
            ++FAlignedCount;
            FWinLine[static_cast<std::size_t>(FAlignedCount - 1)] = Walk;
            if (FAlignedCount == LineLength) {
                IncrementScore();
                return true;
            }
        }
        if (FDirection == LastDirection)
            return false;
    }
}

TPoint TGameEngine::NextCell(TPoint Cell, std::int32_t Direction)
{
    const TStep Step = Steps[static_cast<std::size_t>(Direction)];
    const TPoint Next{Cell.X + Step.Column, Cell.Y + Step.Row};
    return OnBoard(Next) ? Next : NullPoint;
}

void TGameEngine::ResetWinLine()
{
    FWinLine[1] = NullPoint;
    FWinLine[2] = NullPoint;
    FWinLine[3] = NullPoint;
    FAlignedCount = 1;
}

bool TGameEngine::SameOwner(TPoint A, TPoint B) const
{
    return GetCell(A) == GetCell(B);
}

bool TGameEngine::OnBoard(TPoint Cell)
{
    // One unsigned comparison per axis also rejects values below 1.
    return static_cast<std::uint32_t>(Cell.X) - 1u < static_cast<std::uint32_t>(ColumnCount) &&
           static_cast<std::uint32_t>(Cell.Y) - 1u < static_cast<std::uint32_t>(RowCount);
}

void TGameEngine::Fire(const TNotifyEvent &Event)
{
    if (Event)
        Event(*this);
}
