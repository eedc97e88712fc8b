// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The code that draws the game's pictures, at a device pixel ratio: the
// drawing program writes them at ratios 1 and 2 into assets/, and the game
// draws them itself at the other ratios. At ratio 1 each is the design's
// picture to the pixel; at other ratios the same design is drawn with the
// device's pixels (a 40 x 40 frame at ratio 2 is an 80 x 80 picture, not a
// doubled one), in the design's sizes times the ratio, rounded.
// Everything is computed from fixed seeds, so the same pixels are drawn
// every time. Each family of pictures has a file of its own: the grid,
// the frames of each player, the background and its headings, the icons.

#include <QByteArray>
#include <QImage>

namespace Drawing {
// The background's size in the design's pixels.
inline constexpr int BackgroundWidth = 330;
inline constexpr int BackgroundHeight = 450;

QImage Grid(double Ratio); // RGB32, 288 x 247 at 1
// The grid drawn into a picture of 32-bit pixels, its top-left at At.
void DrawGrid(QImage &Image, QPoint At, double Ratio);
QImage Background(double Ratio); // RGB32, 330 x 450 at 1, the grid in place
// The background in two layers. Its backdrop holds the metal body, the
// stone header with its bevel, the rule and the name bars: soft textures
// and straight edges on the design's pixels, which a picture of it drawn at
// one ratio shows at any other (designpixels.h). Its marks are drawn at the
// ratio itself over a backdrop: the headings, the rings, the commands'
// ellipses and starburst and the grid, and over a backdrop drawn at
// another ratio, the body's rounded corners.
QImage Backdrop(double Ratio); // RGB32, its ratio as its device pixel ratio
QImage BackgroundOn(const QImage &Backdrop, double Ratio);
QImage Player1Frames(double Ratio); // ARGB32, four frames side by side, transparent around the piece
QImage Player2Frames(double Ratio);

// The 32-pixel icon, and the icon at each size of the desktop's theme:
// pixel art that fills its square at 16 to 32, a finer drawing above.
QImage Icon();
QImage ThemeIcon(int Size);
inline constexpr int ThemeIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// The sizes Windows shows a program's icon at, from the explorer's small
// icons to its largest view, at every scale.
inline constexpr int WindowsIconSizes[] = {16, 24, 32, 48, 64, 256};
// A Windows icon file: the 32-pixel icon in its 16 colours, then the icon
// in 32-bit colour with its alpha at each of those sizes, at 32 pixels the
// 32-pixel icon itself and at the others the theme's.
QByteArray IconFile();

// A green check mark, 16 pixels square in the design's pixels.
QImage CheckMark(double Ratio);
// The question mark of the box that asks, 32 pixels square in the
// design's pixels: a white balloon holding a blue "?".
QImage QuestionMark(double Ratio);
} // namespace Drawing
