// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The memory of the pictures the game draws. A picture whose memory cannot
// be had is a null image, and drawing into one writes through a null
// pointer. The game cannot go on without its pictures: a picture that
// cannot be had ends the program at once, from whichever thread draws it,
// with one French line on standard error and the status 1, as a start
// that cannot open the window does.

#include <QImage>
#include <QSize>

namespace PictureMemory {
// A new picture of Size pixels, its pixels not yet set.
QImage NewPicture(QSize Size, QImage::Format Format);
inline QImage NewPicture(int Width, int Height, QImage::Format Format)
{
    return NewPicture(QSize(Width, Height), Format);
}
// Picture in Format (Picture itself, shared, when it is in it already); a
// null picture stays null.
QImage Converted(const QImage &Picture, QImage::Format Format);
// A copy of Picture that owns its pixels; a null picture stays null.
QImage Copied(const QImage &Picture);

// Ends the program: the memory for a picture of Size pixels cannot be had.
[[noreturn]] void Exhausted(QSize Size);
} // namespace PictureMemory
