#include "gridgeometry.h"

#include <algorithm>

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
