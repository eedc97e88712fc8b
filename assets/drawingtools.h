// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the drawing of every picture shares: mixing and shading colours,
// repeatable noise, and the device pixels that stand for a range of the
// design's pixels at a ratio.

#include <QImage>

#include <cstdint>

namespace Drawing {

// The nearest integer, halves away from zero: std::lround's result, without
// the call, for the loops that round every pixel.
inline int Round(double V)
{
    const int Whole = static_cast<int>(V);
    const double Rest = V - Whole; // exact
    return Whole + (Rest >= 0.5) - (Rest <= -0.5);
}

QRgb Mix(QRgb A, QRgb B, double T);
QRgb Shade(QRgb Color, double Delta);

// A repeatable hash of a lattice point, in [0, 1).
double Hash(int X, int Y, std::uint32_t Seed);
// Smooth value noise in [0, 1) on a lattice of the given cell size.
double ValueNoise(double X, double Y, double Cell, std::uint32_t Seed);
// Several octaves of value noise, in about [0, 1).
double Fractal(double X, double Y, double Cell, std::uint32_t Seed);

// The device pixels [First, Last] that stand for the design's pixels
// [Left, Right] at a ratio: neighbours never share one; at ratio 1, the
// same pixels.
struct Span {
    int First, Last;
};
Span Cover(int Left, int Right, double Ratio);

} // namespace Drawing
