// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/bookindex.h"

#include <array>

namespace Solver::BookIndex {

namespace {

constexpr int Width = TPosition::Width;
constexpr int Height = TPosition::Height;
constexpr int Cells = TPosition::Cells;

// Binomial coefficients up to the whole grid.
constexpr auto Binomials = [] {
    std::array<std::array<std::uint64_t, Cells + 1>, Cells + 1> C{};
    for (int N = 0; N <= Cells; ++N) {
        C[N][0] = 1;
        for (int K = 1; K <= N; ++K)
            C[N][K] = C[N - 1][K - 1] + (K <= N - 1 ? C[N - 1][K] : 0);
    }
    return C;
}();

// Ways[r][s]: the ways to share s pieces out between r columns.
constexpr auto Ways = [] {
    std::array<std::array<std::uint64_t, Cells + 1>, Width + 1> W{};
    W[0][0] = 1;
    for (int R = 1; R <= Width; ++R)
        for (int S = 0; S <= Cells; ++S)
            for (int H = 0; H <= Height && H <= S; ++H)
                W[R][S] += W[R - 1][S - H];
    return W;
}();

// The first player's pieces among Ply: he moves first.
int FirstPlayerPieces(int Ply)
{
    return (Ply + 1) / 2;
}

} // namespace

std::uint64_t Universe(int Ply)
{
    return Ways[Width][Ply] * Binomials[Ply][FirstPlayerPieces(Ply)];
}

std::uint64_t Of(const TPosition &Position)
{
    const int Ply = Position.Moves();
    const TBits First = (Ply & 1) == 0 ? Position.Current() : Position.Opponent();
    std::uint64_t HeightsNumber = 0;
    std::uint64_t ColoursNumber = 0;
    int Left = Ply;  // pieces in the columns not read yet
    int Place = 0;   // of the next piece, read column by column
    int Colored = 0; // the first player's pieces read
    for (int Column = 0; Column < Width; ++Column) {
        int ColumnHeight = 0;
        for (; ColumnHeight < Height && (Position.Mask() & (BottomCell(Column) << ColumnHeight)) != 0;
             ++ColumnHeight, ++Place)
            if ((First & (BottomCell(Column) << ColumnHeight)) != 0)
                ColoursNumber += Binomials[Place][++Colored];
        // The sharings with a lower height here come before.
        for (int Lower = 0; Lower < ColumnHeight; ++Lower)
            HeightsNumber += Ways[Width - 1 - Column][Left - Lower];
        Left -= ColumnHeight;
    }
    return HeightsNumber * Binomials[Ply][FirstPlayerPieces(Ply)] + ColoursNumber;
}

} // namespace Solver::BookIndex
