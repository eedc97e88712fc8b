// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/solver_oracle.h"

#include <stdexcept>
#include <unordered_map>

namespace SolverOracle {

namespace {

constexpr int Columns = 7;
constexpr int Rows = 6;

// The grid as a player sees it: Cells[column][row], row 0 at the bottom,
// '.' empty, '1' and '2' the players' pieces.
struct TGrid {
    std::array<std::array<char, Rows>, Columns> Cells;
    std::array<int, Columns> Heights{};
    int Pieces = 0;

    TGrid()
    {
        for (auto &Column : Cells)
            Column.fill('.');
    }
    char Mover() const { return Pieces % 2 == 0 ? '1' : '2'; }
    bool Full(int Column) const { return Heights[Column] == Rows; }
    // Drops the mover's piece; true when it makes four in a line.
    bool Drop(int Column)
    {
        const int Row = Heights[Column]++;
        Cells[Column][Row] = Mover();
        ++Pieces;
        return FourThrough(Column, Row);
    }
    void TakeBack(int Column)
    {
        Cells[Column][--Heights[Column]] = '.';
        --Pieces;
    }
    bool FourThrough(int Column, int Row) const
    {
        const char Who = Cells[Column][Row];
        const int Directions[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
        for (const auto &D : Directions) {
            int InLine = 1;
            for (const int Sense : {1, -1}) {
                int C = Column + Sense * D[0], R = Row + Sense * D[1];
                while (C >= 0 && C < Columns && R >= 0 && R < Rows && Cells[C][R] == Who) {
                    ++InLine;
                    C += Sense * D[0];
                    R += Sense * D[1];
                }
            }
            if (InLine >= 4)
                return true;
        }
        return false;
    }
    std::string Key() const
    {
        std::string Key;
        for (const auto &Column : Cells)
            Key.append(Column.begin(), Column.end());
        return Key;
    }
};

// The worth of the grid for its mover with best play from both sides: a
// win when the grid holds T pieces is worth 100 - T, a loss then T - 100,
// a draw 0.
int Worth(TGrid &Grid, std::unordered_map<std::string, int> &Known)
{
    if (Grid.Pieces == Columns * Rows)
        return 0;
    const std::string Key = Grid.Key();
    if (const auto Found = Known.find(Key); Found != Known.end())
        return Found->second;
    int Best = -1000;
    for (int Column = 0; Column < Columns; ++Column) {
        if (Grid.Full(Column))
            continue;
        const int Worth = Grid.Drop(Column) ? 100 - Grid.Pieces : -SolverOracle::Worth(Grid, Known);
        Grid.TakeBack(Column);
        if (Worth > Best)
            Best = Worth;
    }
    Known.emplace(Key, Best);
    return Best;
}

TGrid GridOf(const std::vector<int> &Moves)
{
    TGrid Grid;
    for (const int Move : Moves) {
        if (Move < 1 || Move > Columns || Grid.Full(Move - 1))
            throw std::invalid_argument("not a game");
        if (Grid.Drop(Move - 1))
            throw std::invalid_argument("a game already won");
    }
    return Grid;
}

} // namespace

std::array<std::string, 7> Analyse(const std::vector<int> &Moves)
{
    TGrid Grid = GridOf(Moves);
    const int Now = Grid.Pieces;
    std::unordered_map<std::string, int> Known;
    std::array<std::string, 7> Values;
    for (int Column = 0; Column < Columns; ++Column) {
        if (Grid.Full(Column)) {
            Values[Column] = "x";
            continue;
        }
        const int Worth = Grid.Drop(Column) ? 100 - Grid.Pieces : -SolverOracle::Worth(Grid, Known);
        Grid.TakeBack(Column);
        // The mover's pieces go down at Now + 1, Now + 3...; the opponent's
        // at Now + 2, Now + 4...
        if (Worth > 0)
            Values[Column] = "+" + std::to_string((100 - Worth - Now + 1) / 2);
        else if (Worth < 0)
            Values[Column] = "-" + std::to_string((100 + Worth - Now) / 2);
        else
            Values[Column] = "0";
    }
    return Values;
}

bool WinsAtOnce(const std::vector<int> &Moves, int Column)
{
    TGrid Grid = GridOf(Moves);
    return !Grid.Full(Column - 1) && Grid.Drop(Column - 1);
}

} // namespace SolverOracle
