#pragma once

// Where cells lie in the grid picture. The picture is 288 x 247 pixels:
// black lines one pixel wide every 41 pixels, around 7 x 6 white cell
// interiors of 40 x 40. Rows count from the bottom, so the row of a pixel
// depends on the picture's height, which the window stores at start-up.

#include "boarddesign.h"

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
