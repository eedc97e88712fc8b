// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/frame_testing.h"

#include "assets/pictures.h"
#include "presentation/boarddesign.h"
#include "presentation/gridgeometry.h"

namespace testing_frames {

namespace {
// Builds the expected picture of a cell by cutting frames out of a player's strip and painting
// them in turn over a white square, all sized by one conversion to device pixels so that they line
// up.
int SizeAt(double Ratio)
{
    return DevicePixels(Pieces::FrameSize, Ratio);
}
} // namespace

QImage RawFrame(int Player, int Frame, double Ratio)
{
    const int Size = SizeAt(Ratio);
    const QImage Strip = Player == 1 ? Pictures::Player1Frames(Ratio) : Pictures::Player2Frames(Ratio);
    // Frames lie side by side: with a Size of 60, frame 2 covers x 120 to 179.
    QImage One = Strip.copy(Frame * Size, 0, Size, Size).convertToFormat(QImage::Format_ARGB32);
    One.setDevicePixelRatio(1); // compared pixel for pixel with device crops
    return One;
}

QImage WhiteCell(double Ratio)
{
    const int Size = SizeAt(Ratio);
    QImage Cell(Size, Size, QImage::Format_RGB32);
    Cell.fill(Qt::white);
    return Cell;
}

QImage Overlay(QImage Patch, int Player, std::initializer_list<int> Frames, double Ratio)
{
    const int Size = SizeAt(Ratio);
    for (const int F : Frames) {
        const QImage Frame = RawFrame(Player, F, Ratio);
        for (int Y = 0; Y < Size; ++Y)
            for (int X = 0; X < Size; ++X) {
                const QRgb P = Frame.pixel(X, Y);
                // Forcing the alpha bits on makes white of any opacity count as white; a partly
                // transparent colour is painted solid, not blended, and replaces what earlier
                // frames put there.
                if (qAlpha(P) != 0 && (P | 0xff000000u) != qRgb(255, 255, 255))
                    Patch.setPixel(X, Y, P | 0xff000000u);
            }
    }
    return Patch;
}

QImage FinishedLook(int Player, double Ratio)
{
    return Player == 0 ? WhiteCell(Ratio) : Overlay(WhiteCell(Ratio), Player, {0, 1, 2, 3}, Ratio);
}

} // namespace testing_frames
