// The game's icon: the 32-pixel design in the 16 standard colours, and the
// icon at each size of the desktop's theme, each drawn for its size.

#include "drawing.h"

#include <QPainter>

#include <algorithm>

namespace Drawing {

namespace {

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
