#include "headings.h"

#include "drawingtools.h"
#include "headingoutlines.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace Drawing {

// A heading fitted into its columns, capitals 9 pixels high, the last row
// of ink on y 34. The ink is black: its coverage is stretched so that the
// best covered pixels are fully black, however thin the strokes.
void DrawHeading(QImage &Image, const QString &Text, int Left, int Right, double Ratio)
{
    const QPainterPath Path = HeadingOutline(Text);
    const double CapHeight = HeadingCapHeight;
    const QRectF Ink = Path.boundingRect();
    QTransform T = QTransform::fromScale(Ratio, Ratio);
    T.translate(Left + 0.15, 35.0);
    T.scale((Right + 1 - Left - 0.3) / Ink.width(), 9.0 / CapHeight);
    T.translate(-Ink.left(), 0);

    QImage Coverage(Image.size(), QImage::Format_Alpha8);
    Coverage.fill(0);
    {
        QPainter P(&Coverage);
        P.setRenderHint(QPainter::Antialiasing);
        P.setPen(Qt::NoPen);
        P.setBrush(Qt::black);
        P.drawPath(T.map(Path));
    }
    int Most = 0;
    for (int Y = 0; Y < Coverage.height(); ++Y)
        for (int X = 0; X < Coverage.width(); ++X)
            Most = std::max(Most, static_cast<int>(Coverage.constScanLine(Y)[X]));
    if (Most == 0)
        return;
    for (int Y = 0; Y < Coverage.height(); ++Y)
        for (int X = 0; X < Coverage.width(); ++X) {
            const int A = Coverage.constScanLine(Y)[X];
            if (A != 0)
                Image.setPixel(X, Y, Mix(Image.pixel(X, Y), qRgb(0, 0, 0), std::min(1.0, A / double(Most))));
        }
}

} // namespace Drawing
