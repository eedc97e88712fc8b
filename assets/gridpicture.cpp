// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The grid: black lines around white cells, each line snapped to whole
// device pixels, all of one width.

#include "assets/drawing.h"

#include "platform/application/picturememory.h"
#include "presentation/gridgeometry.h"

#include <algorithm>
#include <vector>

namespace Drawing {

void DrawGrid(QImage &Image, QPoint At, double Ratio)
{
    const TGridGeometry D(Ratio);
    // One row across the cells, with the vertical lines in it, is copied
    // to every row; the horizontal lines are black rows.
    std::vector<QRgb> Across(static_cast<std::size_t>(D.Width), qRgb(255, 255, 255));
    for (const int Line : D.ColumnLines)
        std::fill_n(Across.begin() + Line, D.LineWidth, qRgb(0, 0, 0));
    const auto Row = [&](int Y) { return reinterpret_cast<QRgb *>(Image.scanLine(At.y() + Y)) + At.x(); };
    for (int Y = 0; Y < D.Height; ++Y)
        std::copy(Across.begin(), Across.end(), Row(Y));
    for (const int Line : D.RowLines)
        for (int W = 0; W < D.LineWidth; ++W)
            std::fill_n(Row(Line + W), D.Width, qRgb(0, 0, 0));
}

QImage Grid(double Ratio)
{
    const TGridGeometry D(Ratio);
    QImage Grid = PictureMemory::NewPicture(D.Width, D.Height, QImage::Format_RGB32);
    DrawGrid(Grid, {0, 0}, Ratio);
    return Grid;
}

} // namespace Drawing
