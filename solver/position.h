// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A position of the game as two bitboards, for the search.
//
// Bit (column * 7 + row) stands for a cell, column 0 on the left and row 0
// at the bottom; the seventh bit of each column is a spare cell above it,
// always empty, so that a shift never carries a line from one column into
// the next. The mask holds every piece on the grid, Current those of the
// player to move. Columns here count from 0; the solver's face counts them
// from 1.

#include <cstdint>
#include <initializer_list>

namespace Solver {

using TBits = std::uint64_t;

inline constexpr int GridWidth = 7;
inline constexpr int GridHeight = 6;

constexpr TBits BottomCell(int Column)
{
    return TBits{1} << (Column * (GridHeight + 1));
}
constexpr TBits TopCell(int Column)
{
    return TBits{1} << (GridHeight - 1 + Column * (GridHeight + 1));
}
constexpr TBits ColumnCells(int Column)
{
    return ((TBits{1} << GridHeight) - 1) << (Column * (GridHeight + 1));
}
inline constexpr TBits BottomRow = [] {
    TBits Bits = 0;
    for (int Column = 0; Column < GridWidth; ++Column)
        Bits |= BottomCell(Column);
    return Bits;
}();
inline constexpr TBits GridCells = BottomRow * ((TBits{1} << GridHeight) - 1);
// The rows as the players count them, from 1 at the bottom.
inline constexpr TBits OddRows = BottomRow * 0b010101;
inline constexpr TBits EvenRows = BottomRow * 0b101010;

class TPosition {
public:
    static constexpr int Width = GridWidth;
    static constexpr int Height = GridHeight;
    static constexpr int Cells = Width * Height;
    // The best and worst scores a position can have (see WinScore).
    static constexpr int MaxScore = Cells / 2 - 3;
    static constexpr int MinScore = -MaxScore;

    // The score of a win for the player to move when his winning piece is
    // the p-th of his own on the grid: 18 for his fourth, the sooner the
    // higher, down to 1 for his 21st; a loss scores the opponent's win
    // negated, a draw 0.
    static constexpr int WinScore(int WinnerPieces) { return Cells / 2 + 1 - WinnerPieces; }

    bool CanPlay(int Column) const { return (FMask & TopCell(Column)) == 0; }
    // Drops the mover's piece in Column, which must have room.
    void Play(int Column) { PlayCell((FMask + BottomCell(Column)) & ColumnCells(Column)); }
    // Drops the mover's piece on Cell, one of Possible()'s.
    void PlayCell(TBits Cell)
    {
        FCurrent ^= FMask;
        FMask |= Cell;
        ++FMoves;
    }
    // Whether the mover's piece in Column, which has room, completes four.
    bool IsWinningMove(int Column) const { return (WinningCells() & Possible() & ColumnCells(Column)) != 0; }
    bool CanWinNext() const { return (WinningCells() & Possible()) != 0; }

    int Moves() const { return FMoves; }
    TBits Mask() const { return FMask; }
    TBits Current() const { return FCurrent; }
    TBits Opponent() const { return FCurrent ^ FMask; }
    // Every position has a key of its own, below 2^49: the mover's pieces
    // plus the mask, which in each column comes to a number whose highest
    // bit tells the height and whose lower bits the pieces.
    TBits Key() const { return FCurrent + FMask; }
    // The position seen in a mirror.
    TPosition Mirrored() const { return TPosition(Mirrored(FCurrent), Mirrored(FMask), FMoves); }

    // The cells a piece can drop onto now, one per column with room.
    TBits Possible() const { return (FMask + BottomRow) & GridCells; }
    // The mover's moves after which the opponent cannot win at once: none
    // under a cell where the opponent would win, and only the block when
    // the opponent threatens to win. Empty when every move loses at once.
    TBits NonLosingMoves() const;
    // The empty cells that would complete four for the mover, or for the
    // opponent.
    TBits WinningCells() const { return Winning(FCurrent, FMask); }
    TBits OpponentWinningCells() const { return Winning(Opponent(), FMask); }
    // How good Cell looks for the mover, for the move order: the empty cells
    // where he would then win, those of his own rows counting twice (the
    // first player's odd rows, the second player's even ones, which the end
    // of a game tends to give each).
    int RankAfter(TBits Cell) const
    {
        const TBits Threats = Winning(FCurrent | Cell, FMask);
        const TBits Own = (FMoves & 1) != 0 ? EvenRows : OddRows;
        return 2 * Count(Threats & Own) + Count(Threats & ~Own);
    }

    // The empty cells of the grid that complete four for the player whose
    // pieces are Pieces, the grid holding Mask.
    static TBits Winning(TBits Pieces, TBits Mask)
    {
        // Upwards: three pieces below an empty cell.
        TBits Cells = (Pieces << 1) & (Pieces << 2) & (Pieces << 3);
        Cells |= Around(Pieces, Height + 1); // across
        Cells |= Around(Pieces, Height);     // falling to the right
        Cells |= Around(Pieces, Height + 2); // rising to the right
        return Cells & (GridCells ^ Mask);
    }
    // Whether Pieces hold four in a line.
    static bool Aligned(TBits Pieces)
    {
        for (const int Step : {1, Height, Height + 1, Height + 2}) {
            const TBits Pairs = Pieces & (Pieces >> Step);
            if ((Pairs & (Pairs >> 2 * Step)) != 0)
                return true;
        }
        return false;
    }
    static TBits Mirrored(TBits Bits);
    // The bits set, few as a rule: faster than the library's count where
    // the processor has no instruction for it and the library calls out.
    static int Count(TBits Bits)
    {
        int N = 0;
        for (; Bits != 0; Bits &= Bits - 1)
            ++N;
        return N;
    }

    TPosition() = default;

private:
    TPosition(TBits Current, TBits Mask, int Moves) : FCurrent(Current), FMask(Mask), FMoves(Moves) {}

    // The cells with three of a line's four pieces around them along one
    // direction, in each of the four places the cell can hold in the line.
    static TBits Around(TBits Pieces, int Step)
    {
        const TBits Before = (Pieces << Step) & (Pieces << 2 * Step);
        const TBits After = (Pieces >> Step) & (Pieces >> 2 * Step);
        return (Before & ((Pieces << 3 * Step) | (Pieces >> Step))) |
               (After & ((Pieces << Step) | (Pieces >> 3 * Step)));
    }

    TBits FCurrent = 0;
    TBits FMask = 0;
    int FMoves = 0;
};

} // namespace Solver
