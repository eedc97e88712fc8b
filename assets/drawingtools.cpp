// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/drawingtools.h"

#include <algorithm>
#include <cmath>

namespace Drawing {

QRgb Mix(QRgb A, QRgb B, double T)
{
    // Outside 0 to 1 the nearer end colour is returned; alpha is dropped, as qRgb makes an opaque
    // colour.
    T = std::clamp(T, 0.0, 1.0);
    const auto Channel = [T](int From, int To) { return Round(From + (To - From) * T); };
    return qRgb(Channel(qRed(A), qRed(B)), Channel(qGreen(A), qGreen(B)), Channel(qBlue(A), qBlue(B)));
}

QRgb Shade(QRgb Color, double Delta)
{
    // Clamped because qRgb keeps just the low 8 bits: 250 raised by 10 would wrap to 4, not stop
    // at 255.
    const auto Channel = [Delta](int V) { return std::clamp(Round(V + Delta), 0, 255); };
    return qRgb(Channel(qRed(Color)), Channel(qGreen(Color)), Channel(qBlue(Color)));
}

double Hash(int X, int Y, std::uint32_t Seed)
{
    // Unsigned arithmetic wraps, so negative coordinates and overflow stay well defined.
    std::uint32_t H = static_cast<std::uint32_t>(X) * 374761393u +
                      static_cast<std::uint32_t>(Y) * 668265263u + Seed * 2246822519u;
    H = (H ^ (H >> 13)) * 1274126177u;
    H ^= H >> 16;
    // The low 24 bits over 2^24 give at least 0 and less than 1.
    return (H & 0xffffff) / static_cast<double>(0x1000000);
}

double ValueNoise(double X, double Y, double Cell, std::uint32_t Seed)
{
    const double FX = X / Cell, FY = Y / Cell;
    // Floor, not truncation, keeps TX and TY in 0 to 1 below zero: -0.25 lies in cell -1 at 0.75.
    const int IX = static_cast<int>(std::floor(FX)), IY = static_cast<int>(std::floor(FY));
    const double TX = FX - IX, TY = FY - IY;
    const auto Smooth = [](double T) { return T * T * (3 - 2 * T); };
    const double SX = Smooth(TX), SY = Smooth(TY);
    const double A = Hash(IX, IY, Seed), B = Hash(IX + 1, IY, Seed);
    const double C = Hash(IX, IY + 1, Seed), D = Hash(IX + 1, IY + 1, Seed);
    return (A + (B - A) * SX) + ((C + (D - C) * SX) - (A + (B - A) * SX)) * SY;
}

double Fractal(double X, double Y, double Cell, std::uint32_t Seed)
{
    double Sum = 0, Weight = 0, Amplitude = 1;
    for (int Octave = 0; Octave < 4; ++Octave) {
        Sum += Amplitude * ValueNoise(X, Y, Cell, Seed + static_cast<std::uint32_t>(Octave) * 101u);
        Weight += Amplitude;
        Amplitude *= 0.5;
        Cell /= 2;
    }
    // The weights sum to 1.875; dividing by them restores ValueNoise's range.
    return Sum / Weight;
}

Span Cover(int Left, int Right, double Ratio)
{
    // Right is inclusive, so its far edge is rounded; neighbours then meet without gap or overlap:
    // at 1.5, pixel 0 covers 0 to 1, pixel 1 just 2.
    return {static_cast<int>(std::lround(Left * Ratio)),
            static_cast<int>(std::lround((Right + 1) * Ratio)) - 1};
}

} // namespace Drawing
