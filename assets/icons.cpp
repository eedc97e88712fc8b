// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's icon: the 32-pixel design in the 16 standard colours, and the
// icon at each size of the desktop's theme, each drawn for its size.

#include "assets/drawing.h"
#include "platform/application/picturememory.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace Drawing {

namespace {

QImage DrawIcon()
{
    QImage Icon = PictureMemory::NewPicture(32, 32, QImage::Format_ARGB32);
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

// The icon for the small sizes, drawn pixel by pixel for its size: the
// board fills the square's width, on a transparent ground, with the same
// pieces as the larger icons. Lit from the top left like them: the frame
// is lighter along its top and left and thicker and darker along its
// bottom and right (where a pixel is left over), an empty hole has a
// shadow under its upper rim and a piece a glint at its top left, where a
// hole has room for them.
struct PixelIconDesign {
    int Size, Hole;               // the side of a hole; bars between holes are 1 pixel
    int Left, Right, Top, Bottom; // the frame's widths
    int BoardTop;                 // the board's first row
};
const PixelIconDesign PixelIcons[] = {
    {16, 1, 1, 2, 1, 2, 1},
    {22, 2, 1, 1, 1, 2, 1},
    {24, 2, 2, 2, 2, 3, 1},
    {32, 3, 2, 3, 2, 3, 2},
};

QImage DrawPixelIcon(const PixelIconDesign &D)
{
    const QRgb Board = qRgb(128, 0, 0), Lit = qRgb(168, 28, 28), Dark = qRgb(84, 0, 0);
    const int Width = D.Left + 7 * D.Hole + 6 + D.Right, Height = D.Top + 6 * D.Hole + 5 + D.Bottom;
    const int Left = 0, Top = D.BoardTop, Right = Left + Width - 1, Bottom = Top + Height - 1;
    QImage Icon = PictureMemory::NewPicture(D.Size, D.Size, QImage::Format_ARGB32);
    Icon.fill(Qt::transparent);
    for (int Y = Top; Y <= Bottom; ++Y)
        for (int X = Left; X <= Right; ++X) {
            QRgb C = Board;
            if (Y == Top || X == Left)
                C = Lit;
            if (Y == Bottom || X == Right)
                C = Dark;
            Icon.setPixel(X, Y, C);
        }
    // Rounded corners: the corner pixel goes, and at the larger sizes the
    // two beside it.
    for (const auto &[X, Y, DX, DY] : {std::array{Left, Top, 1, 1}, std::array{Right, Top, -1, 1},
                                       std::array{Left, Bottom, 1, -1}, std::array{Right, Bottom, -1, -1}}) {
        Icon.setPixel(X, Y, qRgba(0, 0, 0, 0));
        if (D.Hole >= 3) {
            Icon.setPixel(X + DX, Y, qRgba(0, 0, 0, 0));
            Icon.setPixel(X, Y + DY, qRgba(0, 0, 0, 0));
        }
    }
    for (int J = 0; J < 6; ++J)
        for (int I = 0; I < 7; ++I) {
            const char H = IconHoles[J][I];
            const int X0 = Left + D.Left + (D.Hole + 1) * I, Y0 = Top + D.Top + (D.Hole + 1) * J;
            for (int DY = 0; DY < D.Hole; ++DY)
                for (int DX = 0; DX < D.Hole; ++DX) {
                    QRgb C = H == 'y' ? qRgb(255, 255, 0) : H == 'r' ? qRgb(255, 0, 0) : qRgb(255, 255, 255);
                    const bool Rim = D.Hole >= 2 && DY == 0;
                    const bool Glint = D.Hole >= 2 && DX == 0 && DY == 0;
                    const bool Shade = D.Hole >= 3 && DX == D.Hole - 1 && DY == D.Hole - 1;
                    if (H == 'w' && Rim)
                        C = qRgb(200, 200, 200);
                    else if (H == 'y' && Glint)
                        C = qRgb(255, 255, 170);
                    else if (H == 'r' && Glint)
                        C = qRgb(255, 140, 140);
                    else if (H == 'y' && Shade)
                        C = qRgb(200, 160, 0);
                    else if (H == 'r' && Shade)
                        C = qRgb(168, 0, 0);
                    Icon.setPixel(X0 + DX, Y0 + DY, C);
                }
        }
    return Icon;
}

// The icon for the large sizes: the same board, with room for detail.
// Round holes with a shadow on their upper rim, pieces lit from the top
// left, and a soft edge to the white square and the board.
QImage DrawLargeIcon(int Size)
{
    QImage Icon = PictureMemory::NewPicture(Size, Size, QImage::Format_ARGB32_Premultiplied);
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
    return PictureMemory::Converted(Icon, QImage::Format_ARGB32);
}

// The icon at one of the theme's sizes.
QImage DrawThemeIcon(int Size)
{
    for (const PixelIconDesign &D : PixelIcons)
        if (D.Size == Size)
            return DrawPixelIcon(D);
    return DrawLargeIcon(Size);
}

} // namespace

QImage Icon()
{
    return DrawIcon();
}

QImage ThemeIcon(int Size)
{
    return DrawThemeIcon(Size);
}

} // namespace Drawing
