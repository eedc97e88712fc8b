// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A list of equally sized masked frames: each frame has a colour part and a
// 1-bit mask in which a set bit marks a transparent pixel (the colour part is
// black there). A frame is drawn through its mask: the target keeps its own
// pixels wherever the mask is set.

#include <QImage>

#include <functional>
#include <vector>

class TImageList {
public:
    TImageList(int Width, int Height);

    // Splits a strip of frames laid side by side; fully transparent pixels of
    // the strip become masked, every other pixel opaque.
    static TImageList FromStrip(const QImage &Strip, int Width, int Height);

    // The same, the strip drawn only when a frame is first asked for.
    static TImageList Deferred(std::function<QImage()> Strip, int Width, int Height);

    void Add(const QImage &ColorPart, const QImage &Mask);

    int Count() const { return static_cast<int>(Made().size()); }
    int Width() const { return FrameWidth; }
    int Height() const { return FrameHeight; }
    const QImage &ColorPart(int Index) const { return Made().at(static_cast<std::size_t>(Index)).ColorPart; }
    const QImage &Mask(int Index) const { return Made().at(static_cast<std::size_t>(Index)).Mask; }

    // Draws frame Index with its top-left corner at (X, Y), clipped to the
    // target. An index outside the list draws nothing.
    void Draw(QImage &Target, int X, int Y, int Index) const;

    // Makes Bitmap the list's frame size, then draws frame Index at (0, 0)
    // through its mask, over what Bitmap already holds.
    void GetBitmap(int Index, QImage &Bitmap) const;

private:
    struct Frame {
        QImage ColorPart; // RGB32
        QImage Mask;      // Mono: 1 = transparent
    };
    // The frames, split from the deferred strip first if there is one.
    const std::vector<Frame> &Made() const;

    int FrameWidth;
    int FrameHeight;
    mutable std::function<QImage()> Pending;
    mutable std::vector<Frame> Frames;
};
