// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/frames.h"

#include "assets/drawingtools.h"
#include "platform/application/picturememory.h"
#include "presentation/gridgeometry.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace Drawing {

namespace {

// Supersampling, in each direction. The frames carried at ratios 1 and 2
// were drawn with eight samples a design pixel; drawn at start-up, about
// three, and never less than one a device pixel, keep their edges as clean
// at a small part of the cost.
int ScaleAt(double Ratio)
{
    return Ratio == 1 ? 8 : Ratio == 2 ? 4 : std::max(1, Round(3 / Ratio));
}

} // namespace

Raster Rasterise(const std::function<void(QPainter &)> &Paint, double Ratio)
{
    const int FrameSize = DevicePixels(Grid::CellSize, Ratio);
    const int Scale = ScaleAt(Ratio);
    QImage Big =
        PictureMemory::NewPicture(FrameSize * Scale, FrameSize * Scale, QImage::Format_ARGB32_Premultiplied);
    Big.fill(Qt::transparent);
    {
        QPainter P(&Big);
        P.setRenderHint(QPainter::Antialiasing);
        P.scale(Scale * Ratio, Scale * Ratio);
        Paint(P);
    }
    Raster R;
    R.Size = FrameSize;
    R.Coverage.assign(static_cast<std::size_t>(FrameSize * FrameSize), 0.0);
    R.Color = PictureMemory::NewPicture(FrameSize, FrameSize, QImage::Format_RGB32);
    // Each device pixel sums its Scale x Scale samples, two channels to a
    // word: alpha and green in one, red and blue in the other, 16 bits
    // each, room for 257 samples of 255.
    const double N = Scale * Scale;
    std::vector<quint32> AlphaGreen(static_cast<std::size_t>(FrameSize)), RedBlue(AlphaGreen.size());
    for (int Y = 0; Y < FrameSize; ++Y) {
        std::fill(AlphaGreen.begin(), AlphaGreen.end(), 0);
        std::fill(RedBlue.begin(), RedBlue.end(), 0);
        for (int SY = 0; SY < Scale; ++SY) {
            const auto *Line = reinterpret_cast<const QRgb *>(Big.constScanLine(Y * Scale + SY));
            for (std::size_t X = 0; X < AlphaGreen.size(); ++X)
                for (int SX = 0; SX < Scale; ++SX, ++Line) {
                    AlphaGreen[X] += (*Line >> 8) & 0x00ff00ffu;
                    RedBlue[X] += *Line & 0x00ff00ffu;
                }
        }
        auto *Out = reinterpret_cast<QRgb *>(R.Color.scanLine(Y));
        for (std::size_t X = 0; X < AlphaGreen.size(); ++X) {
            if (AlphaGreen[X] == 0 && RedBlue[X] == 0) { // nothing painted: white
                Out[X] = qRgb(255, 255, 255);
                continue;
            }
            const double A = (AlphaGreen[X] >> 16) / (N * 255);
            // Premultiplied colour over white.
            const auto Over = [A, N](quint32 Sum) {
                return std::clamp(Round(Sum / N + 255 * (1 - A)), 0, 255);
            };
            R.Coverage[static_cast<std::size_t>(Y * FrameSize) + X] = A;
            Out[X] = qRgb(Over(RedBlue[X] >> 16), Over(AlphaGreen[X] & 0xffffu), Over(RedBlue[X] & 0xffffu));
        }
    }
    return R;
}

QImage ToFrame(const Raster &R, const Box &Logical, double Ratio, double Threshold)
{
    const int FrameSize = R.Size;
    const Span H = Cover(Logical.Left, Logical.Right, Ratio), V = Cover(Logical.Top, Logical.Bottom, Ratio);
    const Box B{H.First, std::min(H.Last, FrameSize - 1), V.First, std::min(V.Last, FrameSize - 1)};
    QImage Frame = PictureMemory::NewPicture(FrameSize, FrameSize, QImage::Format_ARGB32);
    Frame.fill(Qt::transparent);
    for (int Y = B.Top; Y <= B.Bottom; ++Y) {
        const auto *In = reinterpret_cast<const QRgb *>(R.Color.constScanLine(Y));
        auto *Out = reinterpret_cast<QRgb *>(Frame.scanLine(Y));
        for (int X = B.Left; X <= B.Right; ++X)
            if (R.At(X, Y) >= Threshold)
                Out[X] = In[X];
    }
    // Make sure each edge of the box is reached: take the best covered
    // pixel along an edge that holds none.
    const auto Reach = [&](bool Vertical, int Fixed, int From, int To) {
        int BestAt = -1;
        double Best = -1;
        for (int I = From; I <= To; ++I) {
            const int X = Vertical ? Fixed : I, Y = Vertical ? I : Fixed;
            if (qAlpha(Frame.pixel(X, Y)) != 0)
                return;
            if (R.At(X, Y) > Best) {
                Best = R.At(X, Y);
                BestAt = I;
            }
        }
        const int X = Vertical ? Fixed : BestAt, Y = Vertical ? BestAt : Fixed;
        Frame.setPixel(X, Y, R.Color.pixel(X, Y));
    };
    Reach(true, B.Left, B.Top, B.Bottom);
    Reach(true, B.Right, B.Top, B.Bottom);
    Reach(false, B.Top, B.Left, B.Right);
    Reach(false, B.Bottom, B.Left, B.Right);
    return Frame;
}

void FillPixels(QImage &Frame, int Left, int Top, int Right, int Bottom, QRgb Color, double Ratio)
{
    const Span H = Cover(Left, Right, Ratio), V = Cover(Top, Bottom, Ratio);
    const int From = std::max(0, H.First), To = std::min(H.Last, Frame.width() - 1);
    if (From > To)
        return;
    for (int Y = std::max(0, V.First); Y <= std::min(V.Last, Frame.height() - 1); ++Y)
        std::fill(reinterpret_cast<QRgb *>(Frame.scanLine(Y)) + From,
                  reinterpret_cast<QRgb *>(Frame.scanLine(Y)) + To + 1, Color);
}

void MakeTransparent(QImage &Frame, int Left, int Top, int Right, int Bottom, double Ratio)
{
    FillPixels(Frame, Left, Top, Right, Bottom, qRgba(0, 0, 0, 0), Ratio);
}

void SetPureWhites(QImage &Frame, int Count, QRgb Tint, double Ratio)
{
    Count = static_cast<int>(std::lround(Count * Ratio * Ratio));
    const int FrameSize = Frame.width();
    const auto Lightness = [](QRgb P) { return qRed(P) + qGreen(P) + qBlue(P); };
    // The Count palest opaque pixels, the first ones in reading order among
    // equally pale ones: every pixel paler than Palest, and the first
    // AtPalest of those exactly as pale.
    std::array<int, 3 * 255 + 1> Histogram{};
    for (int Y = 0; Y < FrameSize; ++Y) {
        const auto *Line = reinterpret_cast<const QRgb *>(Frame.constScanLine(Y));
        for (int X = 0; X < FrameSize; ++X)
            if (qAlpha(Line[X]) != 0)
                ++Histogram[static_cast<std::size_t>(Lightness(Line[X]))];
    }
    int Palest = static_cast<int>(Histogram.size()), AtPalest = 0;
    for (int Left = Count; Palest > 0 && Left > 0;) {
        --Palest;
        AtPalest = std::min(Left, Histogram[static_cast<std::size_t>(Palest)]);
        Left -= AtPalest;
    }
    for (int Y = 0; Y < FrameSize; ++Y) {
        auto *Line = reinterpret_cast<QRgb *>(Frame.scanLine(Y));
        for (int X = 0; X < FrameSize; ++X) {
            if (qAlpha(Line[X]) == 0)
                continue;
            const int L = Lightness(Line[X]);
            if (L > Palest || (L == Palest && AtPalest-- > 0))
                Line[X] = qRgb(255, 255, 255);
            else if (Line[X] == qRgb(255, 255, 255))
                Line[X] = Tint;
        }
    }
}

void TintNearWhites(QImage &Frame, QRgb Tint)
{
    const int FrameSize = Frame.width();
    const int Lightest = qRed(Tint) + qGreen(Tint) + qBlue(Tint);
    for (int Y = 0; Y < FrameSize; ++Y) {
        auto *Line = reinterpret_cast<QRgb *>(Frame.scanLine(Y));
        for (int X = 0; X < FrameSize; ++X)
            if (qAlpha(Line[X]) != 0 && qRed(Line[X]) + qGreen(Line[X]) + qBlue(Line[X]) >= Lightest)
                Line[X] = Tint;
    }
}

QImage Strip(const std::array<QImage, 4> &Frames)
{
    const int FrameSize = Frames[0].width();
    QImage Result = PictureMemory::NewPicture(FrameSize * 4, FrameSize, QImage::Format_ARGB32);
    Result.fill(Qt::transparent);
    QPainter P(&Result);
    P.setCompositionMode(QPainter::CompositionMode_Source);
    for (int I = 0; I < 4; ++I)
        P.drawImage(I * FrameSize, 0, Frames[static_cast<std::size_t>(I)]);
    return Result;
}

} // namespace Drawing
