// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The background: a brushed-metal panel with rounded corners, a stone
// header holding the headings, the name bars and the rings where the
// counters sit, and along the bottom the dashed ellipses and the starburst
// behind the four commands; the grid lies in its place.

#include "assets/drawing.h"

#include "assets/designpixels.h"
#include "assets/drawingtools.h"
#include "assets/headings.h"
#include "platform/application/picturememory.h"
#include "presentation/gridgeometry.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace Drawing {

namespace {

// The body's metallic gradient, one colour per row, mirrored below the middle.
QRgb BodyRow(double Y)
{
    struct Stop {
        int Y;
        QRgb Color;
    };
    static const Stop Stops[] = {
        {10, qRgb(28, 64, 112)},    {12, qRgb(28, 64, 112)},    {13, qRgb(19, 55, 106)},
        {20, qRgb(84, 112, 149)},   {30, qRgb(187, 197, 211)},  {42, qRgb(255, 255, 255)},
        {44, qRgb(255, 255, 255)},  {60, qRgb(205, 213, 223)},  {70, qRgb(159, 173, 191)},
        {84, qRgb(113, 134, 162)},  {91, qRgb(113, 134, 162)},  {100, qRgb(129, 149, 173)},
        {120, qRgb(162, 174, 191)}, {140, qRgb(195, 202, 212)}, {160, qRgb(223, 224, 228)},
        {170, qRgb(235, 235, 236)}, {186, qRgb(250, 247, 243)}, {207, qRgb(250, 247, 243)},
        {223, qRgb(255, 255, 255)}, {225, qRgb(255, 255, 255)},
    };
    if (Y > BackgroundHeight / 2)
        Y = BackgroundHeight - Y;
    for (std::size_t I = 0; I + 1 < std::size(Stops); ++I)
        if (Y >= Stops[I].Y && Y <= Stops[I + 1].Y) {
            const double T =
                Stops[I + 1].Y == Stops[I].Y ? 0 : (Y - Stops[I].Y) / (Stops[I + 1].Y - Stops[I].Y);
            // Ease between stops so the bands read as curved metal.
            return Mix(Stops[I].Color, Stops[I + 1].Color, T * T * (3 - 2 * T));
        }
    return Stops[0].Color;
}

// The body's rectangle, in the design's pixels: its edges on whole device
// pixels, the device pixels Cover gives.
QRectF BodyRect(double Ratio)
{
    const Span H = Cover(10, 319, Ratio), V = Cover(10, 439, Ratio);
    return {H.First / Ratio, V.First / Ratio, (H.Last + 1 - H.First) / Ratio, (V.Last + 1 - V.First) / Ratio};
}

// The body's metal at a device pixel: the gradient with brushed streaks,
// each row drifting a little lighter and darker along its length, like
// metal brushed from side to side. Computed for each device pixel at its
// place in the design; the fine grain is the device's own.
QRgb MetalAt(int X, int Y, double Ratio)
{
    const double LX = X / Ratio, LY = Y / Ratio;
    const QRgb Row = BodyRow(Ratio == 1 ? Y : LY);
    const double Streak = (ValueNoise(LX, LY * 9.0, 23.0, 7) - 0.5) * 3.0 + (Hash(X, Y, 11) - 0.5) * 1.6;
    // The rim darkens toward the panel's left and right edges.
    const double Edge = std::min(LX - 10, 319 + 1 - 1 / Ratio - LX);
    QRgb C = Shade(Row, Streak);
    if (Edge >= 0 && Edge < 3)
        C = Mix(C, qRgb(28, 64, 112), std::array<double, 3>{0.9, 0.6, 0.25}[static_cast<std::size_t>(Edge)]);
    return C;
}

// Paints the rounded body in its metal.
void DrawBody(QImage &Image, double Ratio)
{
    QPainterPath Rounded;
    Rounded.addRoundedRect(BodyRect(Ratio), 5, 5);
    QImage Metal = PictureMemory::NewPicture(Image.size(), QImage::Format_RGB32);
    for (int Y = 0; Y < Metal.height(); ++Y) {
        auto *Line = reinterpret_cast<QRgb *>(Metal.scanLine(Y));
        for (int X = 0; X < Metal.width(); ++X)
            Line[X] = MetalAt(X, Y, Ratio);
    }
    QPainter P(&Image);
    P.setRenderHint(QPainter::Antialiasing);
    P.setPen(Qt::NoPen);
    P.setBrush(QBrush(Metal));
    P.drawPath(QTransform::fromScale(Ratio, Ratio).map(Rounded));
}

// The body's rounded corners drawn again at a ratio, over a body that was
// drawn at another: in each corner square, the metal over white as much as
// the rounded body covers each device pixel, from 4 x 4 samples.
void DrawCorners(QImage &Image, double Ratio)
{
    const QRectF Body = BodyRect(Ratio);
    const double Left = Body.left() * Ratio, Top = Body.top() * Ratio;
    const double Right = Body.right() * Ratio, Bottom = Body.bottom() * Ratio;
    const double Radius = 5 * Ratio;
    const int Side = static_cast<int>(std::ceil(Radius));
    for (const bool AtRight : {false, true})
        for (const bool AtBottom : {false, true}) {
            const QPointF Centre(AtRight ? Right - Radius : Left + Radius,
                                 AtBottom ? Bottom - Radius : Top + Radius);
            const int X0 = static_cast<int>(std::lround(AtRight ? Right - Side : Left));
            const int Y0 = static_cast<int>(std::lround(AtBottom ? Bottom - Side : Top));
            for (int Y = Y0; Y < Y0 + Side; ++Y) {
                auto *Line = reinterpret_cast<QRgb *>(Image.scanLine(Y));
                for (int X = X0; X < X0 + Side; ++X) {
                    int Inside = 0;
                    for (int SY = 0; SY < 4; ++SY)
                        for (int SX = 0; SX < 4; ++SX) {
                            const double DX = X + (SX + 0.5) / 4 - Centre.x(),
                                         DY = Y + (SY + 0.5) / 4 - Centre.y();
                            const bool Beyond = (AtRight ? DX > 0 : DX < 0) && (AtBottom ? DY > 0 : DY < 0);
                            Inside += !Beyond || DX * DX + DY * DY <= Radius * Radius;
                        }
                    Line[X] = Mix(qRgb(255, 255, 255), MetalAt(X, Y, Ratio), Inside / 16.0);
                }
            }
        }
}

void DrawHeaderPanel(QImage &Image, double Ratio)
{
    // x 18..309, y 17..110: grey-blue stone, lighter in its upper middle.
    const QRgb Dark = qRgb(110, 118, 128), Light = qRgb(235, 237, 242);
    const Span H = Cover(18, 309, Ratio), V = Cover(17, 110, Ratio);
    for (int Y = V.First; Y <= V.Last; ++Y)
        for (int X = H.First; X <= H.Last; ++X) {
            const double LX = X / Ratio, LY = Y / Ratio;
            const double DX = (LX - 163.5) / 150.0, DY = (LY - 38.0) / 62.0;
            const double Glow = std::exp(-(DX * DX + DY * DY) * 1.3);
            const double Mottle = Fractal(LX, LY, 22.0, 31) - 0.5;
            const double Grain = Hash(X, Y, 37) - 0.5;
            const double T = std::clamp(0.18 + 0.72 * Glow + 0.55 * Mottle + 0.06 * Grain, 0.0, 1.0);
            Image.setPixel(X, Y, Mix(Dark, Light, T));
        }
    // The bevel: light top and left, dark bottom and right.
    const auto Fill = [&](int Left, int Top, int Right, int Bottom, QRgb Color) {
        const Span FH = Cover(Left, Right, Ratio), FV = Cover(Top, Bottom, Ratio);
        for (int Y = FV.First; Y <= FV.Last; ++Y)
            for (int X = FH.First; X <= FH.Last; ++X)
                Image.setPixel(X, Y, Color);
    };
    Fill(18, 17, 309, 17, qRgb(250, 251, 253));
    Fill(18, 110, 309, 110, qRgb(62, 68, 78));
    Fill(18, 17, 18, 110, qRgb(250, 251, 253));
    Fill(309, 17, 309, 110, qRgb(62, 68, 78));
    Fill(309, 17, 309, 17, qRgb(160, 165, 172));
    Fill(18, 110, 18, 110, qRgb(160, 165, 172));
}

void DrawRule(QImage &Image, double Ratio)
{
    // y 36, x 32..299: dark grey at the ends, lighter in the middle.
    const Span H = Cover(32, 299, Ratio), V = Cover(36, 36, Ratio);
    for (int X = H.First; X <= H.Last; ++X) {
        const double T = 1 - std::abs((X / Ratio - 165.5) / 133.5);
        for (int Y = V.First; Y <= V.Last; ++Y)
            Image.setPixel(X, Y, Mix(qRgb(45, 47, 50), qRgb(107, 107, 108), std::sqrt(std::max(0.0, T))));
    }
}

void DrawNameBar(QImage &Image, int Top, double Ratio)
{
    // x 31..142, 23 rows: mottled grey, darker left, lighter right, bevelled.
    const int Bottom = Top + 22;
    const Span H = Cover(31, 142, Ratio), V = Cover(Top, Bottom, Ratio);
    for (int Y = V.First; Y <= V.Last; ++Y)
        for (int X = H.First; X <= H.Last; ++X) {
            const double LX = X / Ratio, LY = Y / Ratio;
            const double T = (LX - 31) / 111.0;
            const QRgb Base = Mix(qRgb(85, 85, 85), qRgb(145, 145, 147), T);
            const double Mottle =
                (Fractal(LX, LY + Top * 3, 9.0, 53) - 0.5) * 26 + (Hash(X, Y, 59) - 0.5) * 5;
            Image.setPixel(X, Y, Shade(Base, Mottle));
        }
    const auto ShadeSpan = [&](int Left, int Top, int Right, int Bottom, double Delta) {
        const Span FH = Cover(Left, Right, Ratio), FV = Cover(Top, Bottom, Ratio);
        for (int Y = FV.First; Y <= FV.Last; ++Y)
            for (int X = FH.First; X <= FH.Last; ++X)
                Image.setPixel(X, Y, Shade(Image.pixel(X, Y), Delta));
    };
    ShadeSpan(31, Top, 142, Top, -28);
    ShadeSpan(31, Bottom, 142, Bottom, 40);
    ShadeSpan(31, Top, 31, Bottom, -28);
    ShadeSpan(142, Top, 142, Bottom, 40);
}

void DrawRing(QPainter &P, int Left, int Top, QRgb Color)
{
    // 30 pixels across: the stroke's outer edge on the box's outer edge.
    QPen Pen{QColor(Color)};
    Pen.setWidthF(2.0);
    P.setPen(Pen);
    P.setBrush(Qt::NoBrush);
    P.drawEllipse(QRectF(Left + 1.0, Top + 1.0, 28.0, 28.0));
}

void DrawDashedEllipses(QPainter &P, int OuterLeft, int OuterRight, int InnerLeft, int InnerRight)
{
    QPen Pen{QColor(24, 24, 28)};
    Pen.setWidthF(2.0);
    Pen.setCapStyle(Qt::FlatCap);
    Pen.setDashPattern({2.5, 1.5}); // in pen widths: 5 pixels on, 3 off
    P.setPen(Pen);
    P.setBrush(Qt::NoBrush);
    P.drawEllipse(QRectF(OuterLeft + 1.0, 380.0, OuterRight - OuterLeft - 1.0, 46.0)); // y 379..426
    Pen.setDashOffset(1.5);
    P.setPen(Pen);
    P.drawEllipse(QRectF(InnerLeft + 1.0, 384.0, InnerRight - InnerLeft - 1.0, 38.0)); // y 383..422
}

void DrawStarburst(QPainter &P)
{
    // About (280, 401): ten chevrons on a ring, each with fine rays outward;
    // spans x 246..314, y 375..427, the middle clear for "Quitter".
    const QPointF C(280.5, 401.5);
    // Reach of the rays: the upright ones touch the top and bottom, the
    // ones nearest the horizontal the left and right.
    const double RX = 34.0 / std::cos(M_PI / 10), RY = 26.0;
    for (int K = 0; K < 10; ++K) {
        const double Angle = -M_PI / 2 + K * 2 * M_PI / 10;
        const QPointF U(std::cos(Angle), std::sin(Angle));
        const auto At = [&](double Fraction, double Sideways) {
            const QPointF Side(-U.y(), U.x());
            return C + QPointF(U.x() * RX * Fraction, U.y() * RY * Fraction) + Side * Sideways;
        };
        // a small dark chevron pointing outward
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(28, 28, 34));
        P.drawPolygon(QPolygonF({At(0.60, -3.6), At(0.80, 0), At(0.60, 3.6), At(0.67, 0)}));
        // fine rays from its point
        QPen Ray{QColor(24, 24, 30)};
        Ray.setWidthF(0.9);
        P.setPen(Ray);
        P.drawLine(At(0.83, 0), At(1.0, 0));
        P.drawLine(At(0.81, -1.0), At(0.92, -3.0));
        P.drawLine(At(0.81, 1.0), At(0.92, 3.0));
    }
}

} // namespace

QImage Backdrop(double Ratio)
{
    QImage Image = PictureMemory::NewPicture(DevicePixels(BackgroundWidth, Ratio),
                                             DevicePixels(BackgroundHeight, Ratio), QImage::Format_RGB32);
    Image.fill(Qt::white);
    DrawBody(Image, Ratio);
    DrawHeaderPanel(Image, Ratio);
    DrawRule(Image, Ratio);
    DrawNameBar(Image, 42, Ratio);
    DrawNameBar(Image, 75, Ratio);
    Image.setDevicePixelRatio(Ratio);
    return Image;
}

QImage BackgroundOn(const QImage &Backdrop, double Ratio)
{
    const TGridGeometry Grid(Ratio);
    QImage Image;
    if (Backdrop.devicePixelRatio() == Ratio) {
        Image = PictureMemory::Converted(Backdrop, QImage::Format_RGB32);
    } else {
        // Under the grid nothing of the backdrop shows; its corners are
        // curves, drawn again at this ratio.
        Image = OnDesignPixels(Backdrop, Ratio, QRect(Grid.InWindow, QSize(Grid.Width, Grid.Height)));
        DrawCorners(Image, Ratio);
    }
    Image.setDevicePixelRatio(1);
    DrawHeading(Image, "Joueurs", 55, 90, Ratio);
    DrawHeading(Image, "Score", 153, 178, Ratio);
    DrawHeading(Image, "Partie", 187, 214, Ratio);
    DrawHeading(Image, "Nuls", 224, 245, Ratio);
    DrawHeading(Image, "Tour", 269, 291, Ratio);
    {
        QPainter P(&Image);
        P.setRenderHint(QPainter::Antialiasing);
        P.scale(Ratio, Ratio);
        DrawRing(P, 150, 39, qRgb(0, 0, 0));
        DrawRing(P, 150, 72, qRgb(0, 0, 0));
        DrawRing(P, 185, 55, qRgb(232, 51, 43));
        DrawRing(P, 220, 55, qRgb(124, 115, 116));
        DrawRing(P, 265, 40, qRgb(0, 0, 0));
        DrawRing(P, 265, 72, qRgb(0, 0, 0));
        DrawDashedEllipses(P, 17, 87, 22, 82);
        DrawDashedEllipses(P, 97, 167, 102, 162);
        DrawDashedEllipses(P, 176, 245, 181, 241);
        DrawStarburst(P);
    }
    DrawGrid(Image, Grid.InWindow, Ratio);
    return Image;
}

QImage Background(double Ratio)
{
    return BackgroundOn(Backdrop(Ratio), Ratio);
}

} // namespace Drawing
