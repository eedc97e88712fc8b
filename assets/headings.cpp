// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/headings.h"

#include "assets/drawingtools.h"
#include "assets/headingoutlines.h"
#include "platform/application/picturememory.h"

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
    const double CapHeight = HeadingCapHeight();
    const QRectF Ink = Path.boundingRect();
    QTransform T = QTransform::fromScale(Ratio, Ratio);
    T.translate(Left + 0.15, 35.0);
    T.scale((Right + 1 - Left - 0.3) / Ink.width(), 9.0 / CapHeight);
    T.translate(-Ink.left(), 0);

    // The ink's coverage over its own box of device pixels only.
    const QPainterPath Outline = T.map(Path);
    const QRect Box = Outline.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1).intersected(Image.rect());
    if (Box.isEmpty())
        return;
    QImage Coverage = PictureMemory::NewPicture(Box.size(), QImage::Format_Alpha8);
    Coverage.fill(0);
    {
        QPainter P(&Coverage);
        P.setRenderHint(QPainter::Antialiasing);
        P.setPen(Qt::NoPen);
        P.setBrush(Qt::black);
        P.translate(-Box.left(), -Box.top());
        P.drawPath(Outline);
    }
    int Most = 0;
    for (int Y = 0; Y < Coverage.height(); ++Y) {
        const uchar *Ink = Coverage.constScanLine(Y);
        Most = std::max(Most, static_cast<int>(*std::max_element(Ink, Ink + Coverage.width())));
    }
    if (Most == 0)
        return;
    for (int Y = 0; Y < Coverage.height(); ++Y) {
        const uchar *Ink = Coverage.constScanLine(Y);
        auto *Line = reinterpret_cast<QRgb *>(Image.scanLine(Box.top() + Y)) + Box.left();
        for (int X = 0; X < Box.width(); ++X)
            if (Ink[X] != 0)
                Line[X] = Mix(Line[X], qRgb(0, 0, 0), std::min(1.0, Ink[X] / double(Most)));
    }
}

} // namespace Drawing
