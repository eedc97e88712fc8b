// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What both players' frames are made with. A frame is painted at eight
// times its size and reduced: a pixel belongs to the piece when the shape
// covers enough of it, and takes the colour of the shape over white there,
// so the pale edges fade the piece into the white cell. The piece is then
// fitted into its exact box. Frames drawn pixel by pixel fill rectangles
// of the design's pixels instead.

#include <QImage>

#include <array>
#include <functional>
#include <vector>

class QPainter;

namespace Drawing {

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
Raster Rasterise(const std::function<void(QPainter &)> &Paint, double Ratio);

// Turns a raster into a frame: opaque where covered enough and inside the
// box (in the design's pixels); the box's four edges always hold an opaque
// pixel.
QImage ToFrame(const Raster &R, const Box &Logical, double Ratio, double Threshold = 0.4);

// Fills the device pixels of a rectangle of the design's pixels, inclusive.
void FillPixels(QImage &Frame, int Left, int Top, int Right, int Bottom, QRgb Color, double Ratio);
void MakeTransparent(QImage &Frame, int Left, int Top, int Right, int Bottom, double Ratio);

// Exactly Count opaque pixels become pure white: the palest ones, which lie
// on the edges; any other pure white pixel is tinted to Tint.
void SetPureWhites(QImage &Frame, int Count, QRgb Tint, double Ratio);

// Opaque pixels nearly white become Tint, so that the count of pure whites
// stays what SetPureWhites makes it, whatever the rounding did.
void TintNearWhites(QImage &Frame, QRgb Tint);

// The four frames side by side.
QImage Strip(const std::array<QImage, 4> &Frames);

} // namespace Drawing
