// Draws the game's pictures: the background, the grid, the two players'
// frame strips and the icon, at any device pixel ratio from 1 to 3. At
// ratio 1 they are the design's pictures to the pixel; at other ratios the
// same design is drawn again with the device's pixels, not enlarged.
// Everything is computed from fixed seeds, so the same machine always draws
// the same pixels.

#include "drawing.h"

#include "gridgeometry.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

// ---------------------------------------------------------------- helpers

QRgb Mix(QRgb A, QRgb B, double T)
{
    T = std::clamp(T, 0.0, 1.0);
    const auto Channel = [T](int From, int To) {
        return static_cast<int>(std::lround(From + (To - From) * T));
    };
    return qRgb(Channel(qRed(A), qRed(B)), Channel(qGreen(A), qGreen(B)), Channel(qBlue(A), qBlue(B)));
}

QRgb Shade(QRgb Color, double Delta)
{
    const auto Channel = [Delta](int V) {
        return std::clamp(static_cast<int>(std::lround(V + Delta)), 0, 255);
    };
    return qRgb(Channel(qRed(Color)), Channel(qGreen(Color)), Channel(qBlue(Color)));
}

// A repeatable hash of a lattice point, in [0, 1).
double Hash(int X, int Y, std::uint32_t Seed)
{
    std::uint32_t H = static_cast<std::uint32_t>(X) * 374761393u +
                      static_cast<std::uint32_t>(Y) * 668265263u + Seed * 2246822519u;
    H = (H ^ (H >> 13)) * 1274126177u;
    H ^= H >> 16;
    return (H & 0xffffff) / static_cast<double>(0x1000000);
}

// Smooth value noise in [0, 1) on a lattice of the given cell size.
double ValueNoise(double X, double Y, double Cell, std::uint32_t Seed)
{
    const double FX = X / Cell, FY = Y / Cell;
    const int IX = static_cast<int>(std::floor(FX)), IY = static_cast<int>(std::floor(FY));
    const double TX = FX - IX, TY = FY - IY;
    const auto Smooth = [](double T) { return T * T * (3 - 2 * T); };
    const double SX = Smooth(TX), SY = Smooth(TY);
    const double A = Hash(IX, IY, Seed), B = Hash(IX + 1, IY, Seed);
    const double C = Hash(IX, IY + 1, Seed), D = Hash(IX + 1, IY + 1, Seed);
    return (A + (B - A) * SX) + ((C + (D - C) * SX) - (A + (B - A) * SX)) * SY;
}

// Several octaves of value noise, in about [0, 1).
double Fractal(double X, double Y, double Cell, std::uint32_t Seed)
{
    double Sum = 0, Weight = 0, Amplitude = 1;
    for (int Octave = 0; Octave < 4; ++Octave) {
        Sum += Amplitude * ValueNoise(X, Y, Cell, Seed + static_cast<std::uint32_t>(Octave) * 101u);
        Weight += Amplitude;
        Amplitude *= 0.5;
        Cell /= 2;
    }
    return Sum / Weight;
}

// The device pixels [First, Last] that stand for the design's pixels
// [Left, Right] at a ratio: neighbours never share one; at ratio 1, the
// same pixels.
struct Span {
    int First, Last;
};
Span Cover(int Left, int Right, double Ratio)
{
    return {static_cast<int>(std::lround(Left * Ratio)),
            static_cast<int>(std::lround((Right + 1) * Ratio)) - 1};
}

// ---------------------------------------------------------------- grid

QImage DrawGrid(double Ratio)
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

// ---------------------------------------------------------------- frames
//
// A frame is painted at eight times its size and reduced: a pixel belongs
// to the piece when the shape covers enough of it, and takes the colour of
// the shape over white there, so the pale edges fade the piece into the
// white cell. The piece is then fitted into its exact box.

// Supersampling, in each direction: eight times the design's pixels, or as
// many of the device's as come nearest to that.
int ScaleAt(double Ratio)
{
    return Ratio == 1 ? 8 : std::max(2, static_cast<int>(std::lround(8 / Ratio)));
}

struct Box {
    int Left, Right, Top, Bottom; // inclusive
};

struct Raster {
    int Size = 0;                 // device pixels a side
    QImage Color;                 // RGB32, the shape over white
    std::vector<double> Coverage; // [y * Size + x]
    double At(int X, int Y) const { return Coverage[static_cast<std::size_t>(Y * Size + X)]; }
};

// Paints a frame's shapes, in the design's 40 x 40 pixels, at a ratio.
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

// Turns a raster into a frame: opaque where covered enough and inside the
// box (in the design's pixels); the box's four edges always hold an opaque
// pixel.
QImage ToFrame(const Raster &R, const Box &Logical, double Ratio, double Threshold = 0.4)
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

// Fills the device pixels of a rectangle of the design's pixels, inclusive.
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

// Exactly Count opaque pixels become pure white: the palest ones, which lie
// on the edges; any other pure white pixel is tinted to Tint.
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

// Opaque pixels nearly white become Tint, so that the count of pure whites
// stays what SetPureWhites makes it, whatever the rounding did.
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

// --- player 1: crosses in dark blue-violet, edged and striped with lavender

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
    QImage Frame(FrameSize, FrameSize, QImage::Format_ARGB32);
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
    QImage Frame(FrameSize, FrameSize, QImage::Format_ARGB32);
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

// --- player 2: pinwheel discs in bright red with pale pink edges

const QRgb Red = qRgb(255, 8, 16);
const QRgb PinkDeep = qRgb(255, 140, 148);
const QRgb PinkPale = qRgb(255, 247, 247);
const QRgb RedDark = qRgb(205, 0, 10);

// One arm: a crescent leaving the disc and curving away clockwise.
QPainterPath Arm(QPointF Centre, double Angle, double Inner, double Outer, double Width)
{
    QPainterPath Path;
    const int Steps = 24;
    std::vector<QPointF> Left, Right;
    for (int I = 0; I <= Steps; ++I) {
        const double T = static_cast<double>(I) / Steps;
        const double Radius = Inner + (Outer - Inner) * T;
        const double Theta = Angle + 1.25 * T * T; // curves away as it goes out
        const double W = Width * (1 - 0.7 * T);    // tapers toward its tip
        const QPointF Along(std::cos(Theta), std::sin(Theta));
        const QPointF Across(-Along.y(), Along.x());
        const QPointF Spine = Centre + Along * Radius;
        Left.push_back(Spine + Across * W / 2);
        Right.push_back(Spine - Across * W / 2);
    }
    Path.moveTo(Left.front());
    for (const QPointF &P : Left)
        Path.lineTo(P);
    for (auto It = Right.rbegin(); It != Right.rend(); ++It)
        Path.lineTo(*It);
    Path.closeSubpath();
    return Path;
}

QImage Player2Frame(double Disc, double ArmReach, double ArmWidth, const Box &B, int Whites, double Ratio)
{
    const QPointF C((B.Left + B.Right + 1) / 2.0, (B.Top + B.Bottom + 1) / 2.0);
    const Raster R = Rasterise(
        [&](QPainter &P) {
            P.setPen(Qt::NoPen);
            QPainterPath Shape;
            Shape.addEllipse(C, Disc, Disc);
            if (ArmReach > 0)
                for (int K = 0; K < 4; ++K)
                    Shape = Shape.united(Arm(C, -M_PI / 4 + K * M_PI / 2, Disc * 0.8, ArmReach, ArmWidth));
            // Pale pink rim, then the red body, then a deeper red on the side
            // away from the light and a soft pink glint toward it.
            P.setBrush(QColor(PinkDeep));
            P.drawPath(Shape);
            const double Rim = 0.7;
            QPainterPathStroker Stroker;
            Stroker.setWidth(2 * Rim);
            const QPainterPath Body = Shape.subtracted(Stroker.createStroke(Shape));
            P.setBrush(QColor(Red));
            P.drawPath(Body);
            P.setClipPath(Body);
            P.setBrush(QColor(RedDark));
            P.drawEllipse(C + QPointF(Disc * 0.55, Disc * 0.55), Disc * 0.75, Disc * 0.75);
            P.setBrush(QColor(Red));
            P.drawEllipse(C - QPointF(Disc * 0.1, Disc * 0.1), Disc * 0.95, Disc * 0.95);
            P.setBrush(QColor(PinkDeep));
            P.drawEllipse(C - QPointF(Disc * 0.42, Disc * 0.42), Disc * 0.22, Disc * 0.16);
        },
        Ratio);
    QImage Frame = ToFrame(R, B, Ratio, 0.35);
    TintNearWhites(Frame, PinkPale);
    SetPureWhites(Frame, Whites, PinkPale, Ratio);
    return Frame;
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

// ---------------------------------------------------------------- background

using Drawing::BackgroundHeight;
using Drawing::BackgroundWidth;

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

void DrawBody(QImage &Image, double Ratio)
{
    const QRectF Body(10, 10, 310, 430); // x 10..319, y 10..439
    QPainterPath Rounded;
    Rounded.addRoundedRect(Body, 5, 5);

    // The gradient with brushed streaks: each row drifts a little lighter
    // and darker along its length, like metal brushed from side to side.
    // Computed for each device pixel at its place in the design; the fine
    // grain is the device's own.
    QImage Metal(Image.size(), QImage::Format_RGB32);
    for (int Y = 0; Y < Metal.height(); ++Y) {
        const double LY = Y / Ratio;
        const QRgb Row = BodyRow(Ratio == 1 ? Y : LY);
        for (int X = 0; X < Metal.width(); ++X) {
            const double LX = X / Ratio;
            const double Streak =
                (ValueNoise(LX, LY * 9.0, 23.0, 7) - 0.5) * 3.0 + (Hash(X, Y, 11) - 0.5) * 1.6;
            // The rim darkens toward the panel's left and right edges.
            const double Edge = std::min(LX - 10, 319 + 1 - 1 / Ratio - LX);
            QRgb C = Shade(Row, Streak);
            if (Edge >= 0 && Edge < 3)
                C = Mix(C, qRgb(28, 64, 112),
                        std::array<double, 3>{0.9, 0.6, 0.25}[static_cast<std::size_t>(Edge)]);
            Metal.setPixel(X, Y, C);
        }
    }
    QPainter P(&Image);
    P.setRenderHint(QPainter::Antialiasing);
    P.setPen(Qt::NoPen);
    P.setBrush(QBrush(Metal));
    P.drawPath(QTransform::fromScale(Ratio, Ratio).map(Rounded));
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

// A heading fitted into its columns, capitals 9 pixels high, the last row
// of ink on y 34. The ink is black: its coverage is stretched so that the
// best covered pixels are fully black, however thin the strokes.
void DrawHeading(QImage &Image, const QString &Text, int Left, int Right, double Ratio)
{
    QFont Font("Liberation Serif");
    Font.setPixelSize(64);
    QPainterPath Capital;
    Capital.addText(0, 0, Font, "H");
    const double CapHeight = -Capital.boundingRect().top();
    QPainterPath Path;
    Path.addText(0, 0, Font, Text);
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

QImage DrawBackground(const QImage &Grid, double Ratio)
{
    QImage Image(DevicePixels(BackgroundWidth, Ratio), DevicePixels(BackgroundHeight, Ratio),
                 QImage::Format_RGB32);
    Image.fill(Qt::white);
    DrawBody(Image, Ratio);
    DrawHeaderPanel(Image, Ratio);
    DrawRule(Image, Ratio);
    DrawNameBar(Image, 42, Ratio);
    DrawNameBar(Image, 75, Ratio);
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
        P.resetTransform();
        P.setRenderHint(QPainter::Antialiasing, false);
        P.drawImage(DevicePixels(21, Ratio), DevicePixels(121, Ratio), Grid);
    }
    return Image;
}

// ---------------------------------------------------------------- icon

// The standard 16-colour palette.
const std::array<QRgb, 16> Palette16 = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

QImage DrawIcon()
{
    QImage Icon(32, 32, QImage::Format_ARGB32);
    Icon.fill(Qt::transparent);
    const QRgb White = qRgb(255, 255, 255), Maroon = qRgb(128, 0, 0);
    const QRgb Yellow = qRgb(255, 255, 0), RedPiece = qRgb(255, 0, 0);
    for (int Y = 4; Y <= 27; ++Y)
        for (int X = 4; X <= 27; ++X)
            Icon.setPixel(X, Y, White);
    for (int Y = 6; Y <= 24; ++Y)
        for (int X = 5; X <= 26; ++X)
            Icon.setPixel(X, Y, Maroon);
    // Rows from the top: w white, y yellow, r red.
    static const char *Holes[6] = {"wwwwwww", "ywwwwww", "rywwwwy", "rrywwry", "yryryyy", "ryyryyr"};
    for (int J = 0; J < 6; ++J)
        for (int I = 0; I < 7; ++I) {
            const char H = Holes[J][I];
            const QRgb C = H == 'y' ? Yellow : H == 'r' ? RedPiece : White;
            for (int DY = 0; DY < 2; ++DY)
                for (int DX = 0; DX < 2; ++DX)
                    Icon.setPixel(6 + 3 * I + DX, 7 + 3 * J + DY, C);
        }
    return Icon;
}

// The same pieces as the 32-pixel icon, rows from the top.
const char *const IconHoles[6] = {"wwwwwww", "ywwwwww", "rywwwwy", "rrywwry", "yryryyy", "ryyryyr"};

// The icon for the small sizes, drawn on whole pixels so that every hole
// stays a clear dot: holes of Hole pixels every Pitch pixels on the
// maroon board, on the white square.
QImage DrawSmallIcon(int Size, int Pitch, int Hole)
{
    QImage Icon(Size, Size, QImage::Format_ARGB32);
    Icon.fill(qRgb(255, 255, 255));
    const int BoardWidth = 7 * Pitch + (Pitch - Hole), BoardHeight = 6 * Pitch + (Pitch - Hole);
    const int Left = (Size - BoardWidth) / 2, Top = (Size - BoardHeight + 1) / 2;
    for (int Y = Top; Y < Top + BoardHeight; ++Y)
        for (int X = Left; X < Left + BoardWidth; ++X)
            Icon.setPixel(X, Y, qRgb(128, 0, 0));
    for (int J = 0; J < 6; ++J)
        for (int I = 0; I < 7; ++I) {
            const char H = IconHoles[J][I];
            const QRgb C = H == 'y' ? qRgb(255, 255, 0) : H == 'r' ? qRgb(255, 0, 0) : qRgb(255, 255, 255);
            for (int DY = 0; DY < Hole; ++DY)
                for (int DX = 0; DX < Hole; ++DX)
                    Icon.setPixel(Left + Pitch - Hole + Pitch * I + DX, Top + Pitch - Hole + Pitch * J + DY,
                                  C);
        }
    return Icon;
}

// The icon for the large sizes: the same board, with room for detail.
// Round holes with a shadow on their upper rim, pieces lit from the top
// left, and a soft edge to the white square and the board.
QImage DrawLargeIcon(int Size)
{
    QImage Icon(Size, Size, QImage::Format_ARGB32_Premultiplied);
    Icon.fill(Qt::transparent);
    QPainter P(&Icon);
    P.setRenderHint(QPainter::Antialiasing);
    const double U = Size / 32.0; // one pixel of the 32-pixel design
    P.setPen(QPen(QColor(200, 200, 200), std::max(1.0, U / 2)));
    P.setBrush(QColor(255, 255, 255));
    P.drawRoundedRect(QRectF(4 * U, 4 * U, 24 * U, 24 * U), 1.5 * U, 1.5 * U);

    const QRectF Board(5 * U, 6 * U, 22 * U, 19 * U);
    QLinearGradient Wood(Board.topLeft(), Board.bottomLeft());
    Wood.setColorAt(0, QColor(150, 10, 10));
    Wood.setColorAt(1, QColor(110, 0, 0));
    P.setPen(QPen(QColor(80, 0, 0), std::max(1.0, U / 3)));
    P.setBrush(Wood);
    P.drawRoundedRect(Board, U, U);

    const double Pitch = 3 * U, Radius = 1.15 * U;
    for (int J = 0; J < 6; ++J)
        for (int I = 0; I < 7; ++I) {
            const QPointF C(6 * U + Pitch * I + U, 7 * U + Pitch * J + U);
            const char H = IconHoles[J][I];
            if (H == 'w') {
                QRadialGradient Hole(C + QPointF(0, Radius * 0.4), Radius * 1.2);
                Hole.setColorAt(0, QColor(255, 255, 255));
                Hole.setColorAt(0.7, QColor(235, 235, 235));
                Hole.setColorAt(1, QColor(150, 150, 150));
                P.setPen(Qt::NoPen);
                P.setBrush(Hole);
            } else {
                const QColor Base = H == 'y' ? QColor(255, 220, 0) : QColor(230, 0, 0);
                QRadialGradient Piece(C - QPointF(Radius * 0.35, Radius * 0.35), Radius * 1.3);
                Piece.setColorAt(0, Base.lighter(160));
                Piece.setColorAt(0.5, Base);
                Piece.setColorAt(1, Base.darker(140));
                P.setPen(QPen(Base.darker(170), std::max(0.5, U / 4)));
                P.setBrush(Piece);
            }
            P.drawEllipse(C, Radius, Radius);
        }
    P.end();
    return Icon.convertToFormat(QImage::Format_ARGB32);
}

QImage DrawIcon();

// The icon at one of the theme's sizes.
QImage DrawThemeIcon(int Size)
{
    switch (Size) {
    case 16:
        return DrawSmallIcon(16, 2, 1);
    case 22:
        return DrawSmallIcon(22, 3, 2);
    case 24:
        return DrawSmallIcon(24, 3, 2);
    case 32:
        return DrawIcon();
    default:
        return DrawLargeIcon(Size);
    }
}

// A Windows icon file holding one 32 x 32 image in 16 colours with its mask.
QByteArray IcoFile(const QImage &Icon)
{
    QByteArray Out;
    const auto U16 = [&Out](int V) {
        Out.append(static_cast<char>(V & 0xff));
        Out.append(static_cast<char>((V >> 8) & 0xff));
    };
    const auto U32 = [&Out](std::uint32_t V) {
        for (int I = 0; I < 4; ++I)
            Out.append(static_cast<char>((V >> (8 * I)) & 0xff));
    };
    const int Size = 32;
    const int XorBytes = Size * Size / 2;   // 4 bits a pixel
    const int AndBytes = Size * (Size / 8); // 1 bit a pixel, rows already 4-byte aligned
    const int ImageBytes = 40 + 16 * 4 + XorBytes + AndBytes;
    // ICONDIR
    U16(0);
    U16(1);
    U16(1);
    // ICONDIRENTRY
    Out.append(static_cast<char>(Size));
    Out.append(static_cast<char>(Size));
    Out.append(static_cast<char>(16));
    Out.append(static_cast<char>(0));
    U16(1);
    U16(4);
    U32(ImageBytes);
    U32(6 + 16);
    // BITMAPINFOHEADER, height doubled for the mask
    U32(40);
    U32(Size);
    U32(Size * 2);
    U16(1);
    U16(4);
    U32(0);
    U32(XorBytes + AndBytes);
    U32(0);
    U32(0);
    U32(16);
    U32(0);
    for (const QRgb C : Palette16) {
        Out.append(static_cast<char>(qBlue(C)));
        Out.append(static_cast<char>(qGreen(C)));
        Out.append(static_cast<char>(qRed(C)));
        Out.append(static_cast<char>(0));
    }
    const auto IndexOf = [](QRgb C) {
        for (std::size_t I = 0; I < Palette16.size(); ++I)
            if (Palette16[I] == (C | 0xff000000u))
                return static_cast<int>(I);
        return 0;
    };
    for (int Y = Size - 1; Y >= 0; --Y) // bottom-up
        for (int X = 0; X < Size; X += 2) {
            const QRgb A = Icon.pixel(X, Y), B = Icon.pixel(X + 1, Y);
            const int High = qAlpha(A) ? IndexOf(A) : 0, Low = qAlpha(B) ? IndexOf(B) : 0;
            Out.append(static_cast<char>((High << 4) | Low));
        }
    for (int Y = Size - 1; Y >= 0; --Y)
        for (int X = 0; X < Size; X += 8) {
            int Byte = 0;
            for (int Bit = 0; Bit < 8; ++Bit)
                if (qAlpha(Icon.pixel(X + Bit, Y)) == 0)
                    Byte |= 0x80 >> Bit;
            Out.append(static_cast<char>(Byte));
        }
    return Out;
}

} // namespace

namespace Drawing {

QImage Grid(double Ratio)
{
    return DrawGrid(Ratio);
}

QImage Background(double Ratio)
{
    return DrawBackground(DrawGrid(Ratio), Ratio);
}

QImage Player1Frames(double Ratio)
{
    return Strip({Player1Frame0(Ratio), Player1Frame1(Ratio), Player1Frame2(Ratio), Player1Frame3(Ratio)});
}

QImage Player2Frames(double Ratio)
{
    return Strip({Player2Frame(4.6, 0, 0, {15, 23, 15, 24}, 2, Ratio),
                  Player2Frame(5.2, 10.2, 3.0, {11, 28, 11, 28}, 4, Ratio),
                  Player2Frame(7.4, 14.2, 3.8, {7, 32, 8, 32}, 4, Ratio),
                  Player2Frame(10.2, 19.2, 4.8, {2, 37, 3, 36}, 13, Ratio)});
}

QImage Icon()
{
    return DrawIcon();
}

QImage ThemeIcon(int Size)
{
    return DrawThemeIcon(Size);
}

QByteArray IconFile(const QImage &Icon)
{
    return IcoFile(Icon);
}

QImage CheckMark(double Ratio)
{
    const int Side = qRound(16 * Ratio);
    QImage Mark(Side, Side, QImage::Format_ARGB32_Premultiplied);
    Mark.fill(Qt::transparent);
    QPainter P(&Mark);
    P.setRenderHint(QPainter::Antialiasing);
    P.scale(Side / 16.0, Side / 16.0);
    QPainterPath Tick;
    Tick.moveTo(2.5, 8.5);
    Tick.lineTo(6.0, 12.0);
    Tick.lineTo(13.5, 3.5);
    // A darker edge under the green stroke keeps it clear on any face.
    P.setPen(QPen(QColor(0, 100, 0), 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    P.drawPath(Tick);
    P.setPen(QPen(QColor(0, 170, 0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    P.drawPath(Tick);
    return Mark;
}

} // namespace Drawing
