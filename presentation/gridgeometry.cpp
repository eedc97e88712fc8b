// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/gridgeometry.h"

#include <algorithm>
#include <cmath>

TPoint TGridGeometry::CellToPixel(std::int32_t Column, std::int32_t Row) const
{
    // In 64 bits, wrapped back to 32: no cell, however far off, overflows.
    const auto Column64 = static_cast<std::int64_t>(Column), Row64 = static_cast<std::int64_t>(Row);
    return {static_cast<std::int32_t>(Grid::Pitch * Column64 - Grid::CellSize),
            static_cast<std::int32_t>(GridHeight - Grid::Pitch * Row64)};
}

TPoint TGridGeometry::PixelToCell(std::int32_t X, std::int32_t Y)
{
    // Clamping first keeps pixels left of or above the picture (whose
    // division would round toward zero) on the edge cells.
    const std::int32_t Column = std::clamp(X, 0, Grid::PictureWidth - 1) / Grid::Pitch + 1;
    const std::int32_t Row = Grid::Rows - std::clamp(Y, 0, Grid::PictureHeight - 1) / Grid::Pitch;
    return {std::clamp(Column, 1, Grid::Columns), std::clamp(Row, 1, Grid::Rows)};
}

std::int32_t DevicePixels(double Logical, double Ratio)
{
    return static_cast<std::int32_t>(std::lround(Logical * Ratio));
}

TDeviceGrid TDeviceGrid::At(double Ratio)
{
    TDeviceGrid G;
    G.Ratio = Ratio;
    G.LineWidth = std::max<std::int32_t>(1, static_cast<std::int32_t>(std::floor(Ratio)));
    // The device pixels of the control's box in the window, its corner and
    // its far edge each rounded to a whole device pixel as the window places
    // the control: the picture fills them, no more, no less.
    G.Width =
        DevicePixels(Grid::WindowLeft + Grid::PictureWidth, Ratio) - DevicePixels(Grid::WindowLeft, Ratio);
    G.Height =
        DevicePixels(Grid::WindowTop + Grid::PictureHeight, Ratio) - DevicePixels(Grid::WindowTop, Ratio);
    G.FrameSize = DevicePixels(Grid::CellSize, Ratio);
    for (std::int32_t K = 0; K < Grid::Columns; ++K)
        G.ColumnLines[static_cast<std::size_t>(K)] = DevicePixels(K * Grid::Pitch, Ratio);
    G.ColumnLines[Grid::Columns] = G.Width - G.LineWidth;
    for (std::int32_t K = 0; K < Grid::Rows; ++K)
        G.RowLines[static_cast<std::size_t>(K)] = DevicePixels(K * Grid::Pitch, Ratio);
    G.RowLines[Grid::Rows] = G.Height - G.LineWidth;
    return G;
}

TPoint TDeviceGrid::CellOrigin(TPoint Cell) const
{
    // A line's place: on the board from the table, off it on the pitch.
    const auto Line = [this](std::int64_t K, const auto &Lines, std::int32_t Count) -> std::int64_t {
        if (K >= 0 && K <= Count)
            return Lines[static_cast<std::size_t>(K)];
        return std::llround(static_cast<double>(K) * Grid::Pitch * Ratio);
    };
    const std::int64_t X =
        Line(static_cast<std::int64_t>(Cell.X) - 1, ColumnLines, Grid::Columns) + LineWidth;
    const std::int64_t Y =
        Line(Grid::Rows - static_cast<std::int64_t>(Cell.Y), RowLines, Grid::Rows) + LineWidth;
    return {static_cast<std::int32_t>(X), static_cast<std::int32_t>(Y)};
}

TPoint TDeviceGrid::PixelToCell(std::int32_t X, std::int32_t Y) const
{
    // A pixel belongs to the last line at or before it.
    std::int32_t Column = 1;
    while (Column < Grid::Columns && X >= ColumnLines[static_cast<std::size_t>(Column)])
        ++Column;
    std::int32_t RowsAbove = 0;
    while (RowsAbove + 1 < Grid::Rows && Y >= RowLines[static_cast<std::size_t>(RowsAbove + 1)])
        ++RowsAbove;
    return {Column, Grid::Rows - RowsAbove};
}
