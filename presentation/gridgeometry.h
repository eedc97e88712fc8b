// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where cells lie in the grid picture. The picture is 288 x 247 pixels:
// black lines one pixel wide every 41 pixels, around 7 x 6 white cell
// interiors of 40 x 40. Rows count from the bottom, so the row of a pixel
// depends on the picture's height, which the window stores at start-up.

#include "presentation/boarddesign.h"

#include <array>
#include <cstdint>

struct TGridGeometry {
    // Height of the grid picture control; 0 until the window stores it.
    std::int32_t GridHeight = 0;

    // Top-left pixel of the cell's interior. Any integers are mapped.
    TPoint CellToPixel(std::int32_t Column, std::int32_t Row) const;
    TPoint CellToPixel(TPoint Cell) const { return CellToPixel(Cell.X, Cell.Y); }

    // The cell under a pixel of the grid picture, on the picture's own
    // pitch: every pixel of a cell's interior maps to that cell, a line to
    // the cell right of it or below it, and a pixel off the picture to the
    // nearest cell on the board's edge.
    static TPoint PixelToCell(std::int32_t X, std::int32_t Y);
};

// The grid as it is drawn on a screen of a given device pixel ratio, in
// device pixels. Its lines snap to whole device pixels and all have one
// width, LineWidth; each sits where the ratio puts its logical line,
// rounded, so cells differ by a device pixel at most. The picture fills the
// device pixels of its control's box in the window. A piece's frame is
// FrameSize device pixels square and fits every cell's interior. At ratio 1
// this is the picture of TGridGeometry to the pixel.
struct TDeviceGrid {
    double Ratio = 1;
    std::int32_t LineWidth = 1;
    std::int32_t Width = Grid::PictureWidth;
    std::int32_t Height = Grid::PictureHeight;
    std::int32_t FrameSize = Grid::CellSize;
    std::array<std::int32_t, Grid::Columns + 1> ColumnLines{}; // left edge of each vertical line
    std::array<std::int32_t, Grid::Rows + 1> RowLines{}; // top edge of each horizontal line, from the top

    static TDeviceGrid At(double Ratio);

    // Top-left device pixel of the cell's interior, where its piece is
    // drawn; any integers are mapped, cells off the board on the lines'
    // pitch.
    TPoint CellOrigin(TPoint Cell) const;

    // The cell under a device pixel, through the lines as drawn: as
    // TGridGeometry::PixelToCell does on the picture's pitch, a cell's
    // interior maps to that cell, a line to the cell right of it or below
    // it, and a pixel off the picture to the nearest cell on the edge.
    TPoint PixelToCell(std::int32_t X, std::int32_t Y) const;
};

// A length of the design in device pixels at a ratio, rounded.
std::int32_t DevicePixels(double Logical, double Ratio);
