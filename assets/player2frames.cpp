// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Player 2's four frames: pinwheel discs in bright red with pale pink
// edges, their arms growing and curling as the piece grows.

#include "assets/drawing.h"

#include "assets/frames.h"
#include "assets/pinwheel.h"
#include "assets/pinwheeloutlines.h"

#include <QPainter>

namespace Drawing {

namespace {

const QRgb Red = qRgb(255, 8, 16);
const QRgb PinkDeep = qRgb(255, 140, 148);
const QRgb PinkPale = qRgb(255, 247, 247);
const QRgb RedDark = qRgb(205, 0, 10);

QImage Player2Frame(std::size_t Index, double Ratio)
{
    const PinwheelFrame &F = PinwheelFrames[Index];
    const PinwheelOutlines Pinwheel = CarriedPinwheel(Index);
    const QPointF C = PinwheelCentre(F);
    const double Disc = F.Disc;
    const Raster R = Rasterise(
        [&](QPainter &P) {
            P.setPen(Qt::NoPen);
            // Pale pink rim, then the red body, then a deeper red on the side
            // away from the light and a soft pink glint toward it.
            P.setBrush(QColor(PinkDeep));
            P.drawPath(Pinwheel.Outline);
            P.setBrush(QColor(Red));
            P.drawPath(Pinwheel.Body);
            P.setClipPath(Pinwheel.Body);
            P.setBrush(QColor(RedDark));
            P.drawEllipse(C + QPointF(Disc * 0.55, Disc * 0.55), Disc * 0.75, Disc * 0.75);
            P.setBrush(QColor(Red));
            P.drawEllipse(C - QPointF(Disc * 0.1, Disc * 0.1), Disc * 0.95, Disc * 0.95);
            P.setBrush(QColor(PinkDeep));
            P.drawEllipse(C - QPointF(Disc * 0.42, Disc * 0.42), Disc * 0.22, Disc * 0.16);
        },
        Ratio);
    QImage Frame = ToFrame(R, F.Bounds, Ratio, 0.35);
    TintNearWhites(Frame, PinkPale);
    SetPureWhites(Frame, F.PureWhites, PinkPale, Ratio);
    return Frame;
}

} // namespace

QImage Player2Frames(double Ratio)
{
    return Strip(
        {Player2Frame(0, Ratio), Player2Frame(1, Ratio), Player2Frame(2, Ratio), Player2Frame(3, Ratio)});
}

} // namespace Drawing
