// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/gridgeometry.h"

#include <algorithm>
#include <cmath>

std::int32_t DevicePixels(double Logical, double Ratio)
{
    return static_cast<std::int32_t>(std::lround(Logical * Ratio));
}

TGridGeometry::TGridGeometry(double Ratio)
    : Ratio(Ratio), LineWidth(std::max<std::int32_t>(1, static_cast<std::int32_t>(std::floor(Ratio)))),
      InWindow(DevicePixels(Grid::WindowLeft, Ratio), DevicePixels(Grid::WindowTop, Ratio))
{
    // The device pixels of the control's box in the window, its corner and
    // its far edge each rounded to a whole device pixel as the window places
    // the control: the picture fills them, no more, no less. At ratio 1,
    // the design's 288 x 247.
    Width = DevicePixels(Grid::WindowLeft + Grid::PictureWidth, Ratio) - InWindow.x();
    Height = DevicePixels(Grid::WindowTop + Grid::PictureHeight, Ratio) - InWindow.y();
    FrameSize = DevicePixels(Grid::CellSize, Ratio);
    for (std::int32_t K = 0; K < Grid::Columns; ++K)
        ColumnLines[static_cast<std::size_t>(K)] = DevicePixels(K * Grid::Pitch, Ratio);
    ColumnLines[Grid::Columns] = Width - LineWidth;
    for (std::int32_t K = 0; K < Grid::Rows; ++K)
        RowLines[static_cast<std::size_t>(K)] = DevicePixels(K * Grid::Pitch, Ratio);
    RowLines[Grid::Rows] = Height - LineWidth;
}

QPoint TGridGeometry::CellToPixel(TPoint Cell) const
{
    // A line's place: on the board from the table, off it on the pitch; in
    // 64 bits, wrapped back to 32, so that no cell, however far off,
    // overflows.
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

TPoint TGridGeometry::PixelToCell(std::int32_t X, std::int32_t Y) const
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
