#include "frames.h"

#include "drawingtools.h"
#include "gridgeometry.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Drawing {

namespace {

// Supersampling, in each direction: eight times the design's pixels, or as
// many of the device's as come nearest to that.
int ScaleAt(double Ratio)
{
    return Ratio == 1 ? 8 : std::max(2, static_cast<int>(std::lround(8 / Ratio)));
}

} // namespace

Raster Rasterise(const std::function<void(QPainter &)> &Paint, double Ratio)
{
    const int FrameSize = DevicePixels(Grid::CellSize, Ratio);
    const int Scale = ScaleAt(Ratio);
    QImage Big(FrameSize * Scale, FrameSize * Scale, QImage::Format_ARGB32_Premultiplied);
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
    R.Color = QImage(FrameSize, FrameSize, QImage::Format_RGB32);
    for (int Y = 0; Y < FrameSize; ++Y)
        for (int X = 0; X < FrameSize; ++X) {
            double A = 0, Red = 0, Green = 0, Blue = 0;
            for (int SY = 0; SY < Scale; ++SY) {
                const auto *Line = reinterpret_cast<const QRgb *>(Big.constScanLine(Y * Scale + SY));
                for (int SX = 0; SX < Scale; ++SX) {
                    const QRgb Pixel = Line[X * Scale + SX];
                    A += qAlpha(Pixel);
                    Red += qRed(Pixel);
                    Green += qGreen(Pixel);
                    Blue += qBlue(Pixel);
                }
            }
            const double N = Scale * Scale;
            A /= N * 255;
            // Premultiplied colour over white.
            const auto Over = [A, N](double Sum) {
                return std::clamp(static_cast<int>(std::lround(Sum / N + 255 * (1 - A))), 0, 255);
            };
            R.Coverage[static_cast<std::size_t>(Y * FrameSize + X)] = A;
            R.Color.setPixel(X, Y, qRgb(Over(Red), Over(Green), Over(Blue)));
        }
    return R;
}

QImage ToFrame(const Raster &R, const Box &Logical, double Ratio, double Threshold)
{
    const int FrameSize = R.Size;
    const Span H = Cover(Logical.Left, Logical.Right, Ratio), V = Cover(Logical.Top, Logical.Bottom, Ratio);
    const Box B{H.First, std::min(H.Last, FrameSize - 1), V.First, std::min(V.Last, FrameSize - 1)};
    QImage Frame(FrameSize, FrameSize, QImage::Format_ARGB32);
    Frame.fill(Qt::transparent);
    const auto Inside = [&B](int X, int Y) {
        return X >= B.Left && X <= B.Right && Y >= B.Top && Y <= B.Bottom;
    };
    for (int Y = 0; Y < FrameSize; ++Y)
        for (int X = 0; X < FrameSize; ++X)
            if (Inside(X, Y) && R.At(X, Y) >= Threshold)
                Frame.setPixel(X, Y, R.Color.pixel(X, Y));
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
    for (int Y = std::max(0, V.First); Y <= std::min(V.Last, Frame.height() - 1); ++Y)
        for (int X = std::max(0, H.First); X <= std::min(H.Last, Frame.width() - 1); ++X)
            Frame.setPixel(X, Y, Color);
}

void MakeTransparent(QImage &Frame, int Left, int Top, int Right, int Bottom, double Ratio)
{
    FillPixels(Frame, Left, Top, Right, Bottom, qRgba(0, 0, 0, 0), Ratio);
}

void SetPureWhites(QImage &Frame, int Count, QRgb Tint, double Ratio)
{
    Count = static_cast<int>(std::lround(Count * Ratio * Ratio));
    const int FrameSize = Frame.width();
    struct Candidate {
        int Lightness, Y, X;
    };
    std::vector<Candidate> Pixels;
    for (int Y = 0; Y < FrameSize; ++Y)
        for (int X = 0; X < FrameSize; ++X) {
            const QRgb P = Frame.pixel(X, Y);
            if (qAlpha(P) != 0)
                Pixels.push_back({qRed(P) + qGreen(P) + qBlue(P), Y, X});
        }
    std::stable_sort(Pixels.begin(), Pixels.end(),
                     [](const Candidate &A, const Candidate &B) { return A.Lightness > B.Lightness; });
    for (std::size_t I = 0; I < Pixels.size(); ++I) {
        const Candidate &C = Pixels[I];
        if (static_cast<int>(I) < Count)
            Frame.setPixel(C.X, C.Y, qRgb(255, 255, 255));
        else if (Frame.pixel(C.X, C.Y) == qRgb(255, 255, 255))
            Frame.setPixel(C.X, C.Y, Tint);
    }
}

void TintNearWhites(QImage &Frame, QRgb Tint)
{
    const int FrameSize = Frame.width();
    for (int Y = 0; Y < FrameSize; ++Y)
        for (int X = 0; X < FrameSize; ++X) {
            const QRgb P = Frame.pixel(X, Y);
            if (qAlpha(P) != 0 && qRed(P) + qGreen(P) + qBlue(P) >= qRed(Tint) + qGreen(Tint) + qBlue(Tint))
                Frame.setPixel(X, Y, Tint);
        }
}

QImage Strip(const std::array<QImage, 4> &Frames)
{
    const int FrameSize = Frames[0].width();
    QImage Result(FrameSize * 4, FrameSize, QImage::Format_ARGB32);
    Result.fill(Qt::transparent);
    QPainter P(&Result);
    P.setCompositionMode(QPainter::CompositionMode_Source);
    for (int I = 0; I < 4; ++I)
        P.drawImage(I * FrameSize, 0, Frames[static_cast<std::size_t>(I)]);
    return Result;
}

} // namespace Drawing
