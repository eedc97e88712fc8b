// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where cells lie in the grid picture, in its device pixels, on a screen of
// any device pixel ratio. At ratio 1 the picture is the design's, 288 x 247
// pixels: black lines one pixel wide every 41 pixels, around 7 x 6 white
// cell interiors of 40 x 40, rows counted from the bottom, so that a row's
// pixels depend on the picture's height (the design's GridHeight,
// Grid::PictureHeight). At other ratios the lines snap to whole device
// pixels and all have one width, LineWidth; each sits where the ratio puts
// its logical line, rounded, so cells differ by a device pixel at most. The
// picture fills the device pixels of its control's box in the window. A
// piece's frame is FrameSize device pixels square and fits every cell's
// interior.

#include "engine/gameengine.h"
#include "presentation/boarddesign.h"

#include <QPoint>

#include <array>
#include <cstdint>

struct TGridGeometry {
    // The grid as drawn at a ratio; at 1, the design's.
    explicit TGridGeometry(double Ratio = 1);

    double Ratio;
    std::int32_t LineWidth;
    std::int32_t Width;
    std::int32_t Height;
    std::int32_t FrameSize;
    std::array<std::int32_t, Grid::Columns + 1> ColumnLines{}; // left edge of each vertical line
    std::array<std::int32_t, Grid::Rows + 1> RowLines{}; // top edge of each horizontal line, from the top
    // The picture's top-left corner in the window's device pixels.
    QPoint InWindow;

    // Top-left pixel of the cell's interior, where its piece is drawn. Any
    // integers are mapped: cells off the board on the lines' pitch, and
    // however far off, without overflow.
    QPoint CellToPixel(TPoint Cell) const;
    QPoint CellToPixel(std::int32_t Column, std::int32_t Row) const { return CellToPixel({Column, Row}); }

    // The cell under a pixel, through the lines as drawn: every pixel of a
    // cell's interior maps to that cell, a line to the cell right of it or
    // below it, and a pixel off the picture to the nearest cell on the
    // board's edge.
    TPoint PixelToCell(std::int32_t X, std::int32_t Y) const;
};

// A length of the design in device pixels at a ratio, rounded.
std::int32_t DevicePixels(double Logical, double Ratio);
