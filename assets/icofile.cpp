// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows icon file: the game's 32-pixel icon in its 16 colours, as
// designed, then the icon in 32-bit colour with its alpha at each size
// Windows shows (the explorer's views, the task bar, the Start menu, at
// every scale), every image a bitmap with its mask.

#include "assets/drawing.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Drawing {

namespace {

// The standard 16-colour palette.
const std::array<QRgb, 16> Palette16 = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

void U16(QByteArray &Out, int V)
{
    Out.append(static_cast<char>(V & 0xff));
    Out.append(static_cast<char>((V >> 8) & 0xff));
}

void U32(QByteArray &Out, std::uint32_t V)
{
    for (int I = 0; I < 4; ++I)
        Out.append(static_cast<char>((V >> (8 * I)) & 0xff));
}

// Bytes of a bitmap row of Width pixels of Bits bits, padded to 4 bytes.
int RowBytes(int Width, int Bits)
{
    return (Width * Bits + 31) / 32 * 4;
}

// One image of the file: its bitmap header (its height doubled for the
// mask), its palette, its pixels and its mask, rows from the bottom up.
// The mask marks the transparent pixels.
QByteArray Bitmap(const QImage &Icon, bool SixteenColours)
{
    const int Size = Icon.width(), Bits = SixteenColours ? 4 : 32;
    const int PixelBytes = RowBytes(Size, Bits) * Size, MaskBytes = RowBytes(Size, 1) * Size;
    QByteArray Out;
    U32(Out, 40);
    U32(Out, Size);
    U32(Out, Size * 2);
    U16(Out, 1);
    U16(Out, Bits);
    U32(Out, 0);
    U32(Out, PixelBytes + MaskBytes);
    U32(Out, 0);
    U32(Out, 0);
    U32(Out, SixteenColours ? 16 : 0);
    U32(Out, 0);
    if (SixteenColours)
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
    for (int Y = Size - 1; Y >= 0; --Y) {
        const qsizetype RowStart = Out.size();
        for (int X = 0; X < Size; ++X) {
            const QRgb C = Icon.pixel(X, Y);
            if (SixteenColours) {
                const int Index = qAlpha(C) ? IndexOf(C) : 0;
                if (X % 2 == 0)
                    Out.append(static_cast<char>(Index << 4));
                else
                    Out.back() = static_cast<char>(Out.back() | Index);
            } else {
                Out.append(static_cast<char>(qBlue(C)));
                Out.append(static_cast<char>(qGreen(C)));
                Out.append(static_cast<char>(qRed(C)));
                Out.append(static_cast<char>(qAlpha(C)));
            }
        }
        Out.append(RowStart + RowBytes(Size, Bits) - Out.size(), '\0');
    }
    for (int Y = Size - 1; Y >= 0; --Y) {
        const qsizetype RowStart = Out.size();
        for (int X = 0; X < Size; X += 8) {
            int Byte = 0;
            for (int Bit = 0; Bit < 8 && X + Bit < Size; ++Bit)
                if (qAlpha(Icon.pixel(X + Bit, Y)) == 0)
                    Byte |= 0x80 >> Bit;
            Out.append(static_cast<char>(Byte));
        }
        Out.append(RowStart + RowBytes(Size, 1) - Out.size(), '\0');
    }
    return Out;
}

} // namespace

QByteArray IconFile()
{
    struct Entry {
        QImage Icon;
        bool SixteenColours;
    };
    const QImage Designed = Icon().convertToFormat(QImage::Format_ARGB32);
    std::vector<Entry> Entries{{Designed, true}};
    for (const int Size : WindowsIconSizes)
        Entries.push_back(
            {Size == 32 ? Designed : ThemeIcon(Size).convertToFormat(QImage::Format_ARGB32), false});

    QByteArray Out, Images;
    // ICONDIR, then an ICONDIRENTRY for each image, then the images.
    U16(Out, 0);
    U16(Out, 1);
    U16(Out, static_cast<int>(Entries.size()));
    const int First = 6 + 16 * static_cast<int>(Entries.size());
    for (const auto &[Image, SixteenColours] : Entries) {
        const QByteArray Data = Bitmap(Image, SixteenColours);
        const int Size = Image.width();
        Out.append(static_cast<char>(Size == 256 ? 0 : Size)); // 0 stands for 256
        Out.append(static_cast<char>(Size == 256 ? 0 : Size));
        Out.append(static_cast<char>(SixteenColours ? 16 : 0));
        Out.append(static_cast<char>(0));
        U16(Out, 1);
        U16(Out, SixteenColours ? 4 : 32);
        U32(Out, static_cast<std::uint32_t>(Data.size()));
        U32(Out, static_cast<std::uint32_t>(First + Images.size()));
        Images += Data;
    }
    return Out + Images;
}

} // namespace Drawing
