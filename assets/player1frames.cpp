// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Player 1's four frames: crosses in dark blue-violet, edged and striped
// with lavender, growing from a small diagonal cross to the big upright one.

#include "assets/drawing.h"

#include "assets/drawingtools.h"
#include "assets/frames.h"
#include "platform/application/picturememory.h"
#include "presentation/gridgeometry.h"

#include <QPainter>

#include <cmath>
#include <utility>

namespace Drawing {

namespace {

const QRgb Violet = qRgb(41, 33, 107);
const QRgb VioletSoft = qRgb(66, 57, 123);
const QRgb VioletSofter = qRgb(74, 66, 132);
const QRgb LavenderDeep = qRgb(180, 180, 205);
const QRgb LavenderMid = qRgb(214, 214, 232);
const QRgb LavenderPale = qRgb(247, 247, 255);

// A bar along a line, centred on it, as a polygon.
QPolygonF Bar(QPointF From, QPointF To, double Width)
{
    const QPointF D = To - From;
    const double Length = std::hypot(D.x(), D.y());
    const QPointF N(-D.y() / Length * Width / 2, D.x() / Length * Width / 2);
    return QPolygonF({From + N, To + N, To - N, From - N});
}

QImage Player1Frame0(double Ratio)
{
    const QPointF C(19.5, 20.0);
    const Raster R = Rasterise(
        [&](QPainter &P) {
            P.setPen(Qt::NoPen);
            const double Reach = 4.9;
            const QPointF A(Reach, Reach), B(Reach, -Reach);
            // Lavender edge, then the two dark strokes.
            P.setBrush(QColor(LavenderDeep));
            P.drawPolygon(Bar(C - A, C + A, 3.6));
            P.drawPolygon(Bar(C - B, C + B, 3.6));
            P.setBrush(QColor(VioletSoft));
            P.drawPolygon(Bar(C - A * 0.93, C + A * 0.93, 2.2));
            P.setBrush(QColor(VioletSofter));
            P.drawPolygon(Bar(C - B * 0.93, C + B * 0.93, 2.2));
        },
        Ratio);
    QImage Frame = ToFrame(R, {15, 23, 16, 23}, Ratio);
    MakeTransparent(Frame, 19, 19, 19, 19, Ratio);
    TintNearWhites(Frame, LavenderPale);
    return Frame;
}

// Where a bar's bevelled tip points.
enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

// A bar's tip pixel in pale lavender. With more than one device pixel to a
// design pixel, its outer corner is cut along the diagonal, as the single
// pale pixel suggests at ratio 1.
void Tip(QImage &Frame, int X, int Y, Corner Outer, double Ratio)
{
    FillPixels(Frame, X, Y, X, Y, LavenderPale | 0xff000000u, Ratio);
    const Span H = Cover(X, X, Ratio), V = Cover(Y, Y, Ratio);
    const int N = std::min(H.Last - H.First, V.Last - V.First) + 1;
    for (int DY = 0; DY < N; ++DY)
        for (int DX = 0; DX < N; ++DX) {
            if (DX + DY >= N - 1)
                continue;
            const bool Left = Outer == Corner::TopLeft || Outer == Corner::BottomLeft;
            const bool Top = Outer == Corner::TopLeft || Outer == Corner::TopRight;
            Frame.setPixel(Left ? H.First + DX : H.Last - DX, Top ? V.First + DY : V.Last - DY,
                           qRgba(0, 0, 0, 0));
        }
}

// The tips of an upright cross, in the order the crosses list them.
constexpr Corner TipCorners[8] = {Corner::TopLeft,     Corner::TopRight,   Corner::BottomLeft,
                                  Corner::BottomRight, Corner::TopLeft,    Corner::BottomLeft,
                                  Corner::TopRight,    Corner::BottomRight};

QImage Player1Frame1(double Ratio)
{
    // An upright cross drawn pixel by pixel: a dark bar three pixels wide
    // edged with lavender, the ends rounded off in paler lavender.
    const int FrameSize = DevicePixels(Grid::CellSize, Ratio);
    QImage Frame = PictureMemory::NewPicture(FrameSize, FrameSize, QImage::Format_ARGB32);
    Frame.fill(Qt::transparent);
    // vertical arm: x 17..21, y 11..28
    FillPixels(Frame, 17, 11, 21, 28, LavenderDeep | 0xff000000u, Ratio);
    FillPixels(Frame, 18, 12, 20, 27, Violet | 0xff000000u, Ratio);
    // horizontal arm: x 10..28, y 18..22
    FillPixels(Frame, 10, 18, 28, 22, LavenderDeep | 0xff000000u, Ratio);
    FillPixels(Frame, 11, 19, 27, 21, Violet | 0xff000000u, Ratio);
    // bevelled tips
    const std::array<std::pair<int, int>, 8> Tips{
        {{17, 11}, {21, 11}, {17, 28}, {21, 28}, {10, 18}, {10, 22}, {28, 18}, {28, 22}}};
    for (std::size_t I = 0; I < Tips.size(); ++I)
        Tip(Frame, Tips[I].first, Tips[I].second, TipCorners[I], Ratio);
    FillPixels(Frame, 18, 11, 20, 11, LavenderMid | 0xff000000u, Ratio);
    FillPixels(Frame, 18, 28, 20, 28, LavenderMid | 0xff000000u, Ratio);
    FillPixels(Frame, 10, 19, 10, 21, LavenderMid | 0xff000000u, Ratio);
    FillPixels(Frame, 28, 19, 28, 21, LavenderMid | 0xff000000u, Ratio);
    // a lighter line down the middle of each bar catches the light
    FillPixels(Frame, 19, 12, 19, 17, VioletSofter | 0xff000000u, Ratio);
    FillPixels(Frame, 11, 20, 16, 20, VioletSofter | 0xff000000u, Ratio);
    MakeTransparent(Frame, 18, 19, 20, 20, Ratio);
    return Frame;
}

QImage Player1Frame2(double Ratio)
{
    const QPointF C(19.5, 20.0);
    const Raster R = Rasterise(
        [&](QPainter &P) {
            P.setPen(Qt::NoPen);
            const QPointF A(11.0, 11.6), B(11.0, -11.6);
            for (const QPointF &D : {A, B}) {
                // Striped lengthwise: lavender, dark, lavender, dark, lavender.
                P.setBrush(QColor(LavenderDeep));
                P.drawPolygon(Bar(C - D, C + D, 8.2));
                P.setBrush(QColor(Violet));
                const QPointF Along = D / std::hypot(D.x(), D.y());
                const QPointF Across(-Along.y(), Along.x());
                P.drawPolygon(Bar(C - D * 0.94 + Across * 1.9, C + D * 0.94 + Across * 1.9, 2.5));
                P.drawPolygon(Bar(C - D * 0.94 - Across * 1.9, C + D * 0.94 - Across * 1.9, 2.5));
            }
            // The hollow centre.
            P.setCompositionMode(QPainter::CompositionMode_Clear);
            P.setBrush(Qt::black);
            P.drawPolygon(QPolygonF(
                {C + QPointF(0, -3.4), C + QPointF(3.4, 0), C + QPointF(0, 3.4), C + QPointF(-3.4, 0)}));
        },
        Ratio);
    QImage Frame = ToFrame(R, {8, 30, 8, 31}, Ratio);
    TintNearWhites(Frame, LavenderPale);
    SetPureWhites(Frame, 4, LavenderPale, Ratio);
    return Frame;
}

QImage Player1Frame3(double Ratio)
{
    // The big upright cross, pixel by pixel: each arm two dark bars with
    // lavender lines beside and between them, around a transparent square.
    const int FrameSize = DevicePixels(Grid::CellSize, Ratio);
    QImage Frame = PictureMemory::NewPicture(FrameSize, FrameSize, QImage::Format_ARGB32);
    Frame.fill(Qt::transparent);
    // vertical arm x 15..23, y 3..36: lavender 15, dark 16-18, lavender 19, dark 20-22, lavender 23
    FillPixels(Frame, 15, 3, 23, 36, LavenderDeep | 0xff000000u, Ratio);
    FillPixels(Frame, 16, 4, 18, 35, Violet | 0xff000000u, Ratio);
    FillPixels(Frame, 20, 4, 22, 35, Violet | 0xff000000u, Ratio);
    FillPixels(Frame, 19, 4, 19, 35, LavenderMid | 0xff000000u, Ratio);
    // horizontal arm y 16..23, x 1..37: lavender 16, dark 17-18, lavender 19-20, dark 21-22, lavender 23
    FillPixels(Frame, 1, 16, 37, 23, LavenderDeep | 0xff000000u, Ratio);
    FillPixels(Frame, 2, 17, 36, 18, Violet | 0xff000000u, Ratio);
    FillPixels(Frame, 2, 21, 36, 22, Violet | 0xff000000u, Ratio);
    FillPixels(Frame, 2, 19, 36, 20, LavenderMid | 0xff000000u, Ratio);
    // where the arms cross, the vertical bars run through
    FillPixels(Frame, 16, 16, 18, 23, Violet | 0xff000000u, Ratio);
    FillPixels(Frame, 20, 16, 22, 23, Violet | 0xff000000u, Ratio);
    // bevelled tips in pale lavender
    const std::array<std::pair<int, int>, 8> Tips{
        {{15, 3}, {23, 3}, {15, 36}, {23, 36}, {1, 16}, {1, 23}, {37, 16}, {37, 23}}};
    for (std::size_t I = 0; I < Tips.size(); ++I)
        Tip(Frame, Tips[I].first, Tips[I].second, TipCorners[I], Ratio);
    // highlights along the upper and left dark bars
    FillPixels(Frame, 16, 4, 16, 14, VioletSoft | 0xff000000u, Ratio);
    FillPixels(Frame, 2, 17, 13, 17, VioletSoft | 0xff000000u, Ratio);
    MakeTransparent(Frame, 16, 17, 22, 22, Ratio);
    return Frame;
}

} // namespace

QImage Player1Frames(double Ratio)
{
    return Strip({Player1Frame0(Ratio), Player1Frame1(Ratio), Player1Frame2(Ratio), Player1Frame3(Ratio)});
}

} // namespace Drawing
