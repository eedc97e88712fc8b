// The grid: black lines around white cells, each line snapped to whole
// device pixels, all of one width.

#include "drawing.h"

#include "gridgeometry.h"

namespace Drawing {

QImage Grid(double Ratio)
{
    const TDeviceGrid D = TDeviceGrid::At(Ratio);
    QImage Grid(D.Width, D.Height, QImage::Format_RGB32);
    Grid.fill(Qt::white);
    for (const int Line : D.ColumnLines)
        for (int Y = 0; Y < Grid.height(); ++Y)
            for (int W = 0; W < D.LineWidth; ++W)
                Grid.setPixel(Line + W, Y, qRgb(0, 0, 0));
    for (const int Line : D.RowLines)
        for (int X = 0; X < Grid.width(); ++X)
            for (int W = 0; W < D.LineWidth; ++W)
                Grid.setPixel(X, Line + W, qRgb(0, 0, 0));
    return Grid;
}

} // namespace Drawing
