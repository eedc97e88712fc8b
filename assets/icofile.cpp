// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows icon file of the 32-pixel icon.

#include "assets/drawing.h"

#include <array>
#include <cstdint>

namespace Drawing {

namespace {

// The standard 16-colour palette.
const std::array<QRgb, 16> Palette16 = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

} // namespace

// A Windows icon file holding one 32 x 32 image in 16 colours with its mask.
QByteArray IconFile(const QImage &Icon)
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

} // namespace Drawing
