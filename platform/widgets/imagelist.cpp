// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/imagelist.h"
#include "platform/application/picturememory.h"

#include <algorithm>
#include <utility>

// Cuts a strip of pictures into equal frames, keeps each as a colour part and a 1-bit mask, and
// paints frames through their masks onto other images. FromStrip does the cutting at once, while
// Deferred only stores the function that gives the strip. Drawing, counting and adding all reach
// the frames through Made(), which runs that function on first need, so even const calls may fill
// the mutable members.
TImageList::TImageList(int Width, int Height) : FrameWidth(Width), FrameHeight(Height)
{
}

TImageList TImageList::FromStrip(const QImage &Strip, int Width, int Height)
{
    TImageList List(Width, Height);
    const QImage Source = PictureMemory::Converted(Strip, QImage::Format_ARGB32);
    // Only whole frames are taken: a strip 100 wide cut at 32 gives frames at 0, 32 and 64, and
    // the last 4 columns are dropped. Width must be above zero, or Left never advances.
    for (int Left = 0; Left + Width <= Source.width(); Left += Width) {
        QImage Color = PictureMemory::NewPicture(Width, Height, QImage::Format_RGB32);
        QImage Mask = PictureMemory::NewPicture(Width, Height, QImage::Format_Mono);
        Mask.setColorCount(2);
        Mask.setColor(0, qRgb(0, 0, 0));
        Mask.setColor(1, qRgb(255, 255, 255));
        // Rows the strip lacks stay transparent. A scanline at a time: a
        // frame at ratio 3 has 14,400 pixels.
        Color.fill(qRgb(0, 0, 0));
        Mask.fill(1);
        for (int Y = 0; Y < std::min(Height, Source.height()); ++Y) {
            const auto *In = reinterpret_cast<const QRgb *>(Source.constScanLine(Y)) + Left;
            auto *Out = reinterpret_cast<QRgb *>(Color.scanLine(Y));
            uchar *Bits = Mask.scanLine(Y);
            for (int X = 0; X < Width; ++X)
                if (qAlpha(In[X]) != 0) {
                    // Mono keeps the leftmost pixel in a byte's highest bit: X = 10 clears 0x20 in
                    // byte 1.
                    Bits[X >> 3] &= static_cast<uchar>(~(0x80 >> (X & 7)));
                    Out[X] = In[X] | 0xff000000u;
                }
        }
        List.Add(Color, Mask);
    }
    return List;
}

TImageList TImageList::Deferred(std::function<QImage()> Strip, int Width, int Height)
{
    TImageList List(Width, Height);
    List.Pending = std::move(Strip);
    return List;
}

const std::vector<TImageList::Frame> &TImageList::Made() const
{
    if (Pending) {
        const std::function<QImage()> Strip = std::move(Pending);
        // Emptied before the strip is drawn, so the function runs once only; a moved-from
        // std::function is not sure to be empty.
        Pending = nullptr;
        Frames = FromStrip(Strip(), FrameWidth, FrameHeight).Frames;
    }
    return Frames;
}

void TImageList::Add(const QImage &ColorPart, const QImage &Mask)
{
    // The deferred frames must come first: Made() assigns Frames whole, and would later overwrite
    // a frame added before it.
    Made();
    Frames.push_back({PictureMemory::Converted(ColorPart, QImage::Format_RGB32),
                      PictureMemory::Converted(Mask, QImage::Format_Mono)});
}

void TImageList::Draw(QImage &Target, int X, int Y, int Index) const
{
    if (Index < 0 || Index >= Count() || Target.isNull())
        return;
    const Frame &F = Made()[static_cast<std::size_t>(Index)];
    if (Target.format() != QImage::Format_RGB32 && Target.format() != QImage::Format_ARGB32)
        Target = PictureMemory::Converted(Target, QImage::Format_RGB32);
    // Clips in frame columns: at X = -5 a frame 16 wide starts from column 5, and at X = 90 on a
    // target 100 wide it stops before column 10. Wholly outside, the range is empty.
    const int FromX = std::max(0, -X), ToX = std::min(FrameWidth, Target.width() - X);
    const int FromY = std::max(0, -Y), ToY = std::min(FrameHeight, Target.height() - Y);
    for (int Row = FromY; Row < ToY; ++Row) {
        const auto *Color = reinterpret_cast<const QRgb *>(F.ColorPart.constScanLine(Row));
        const uchar *Mask = F.Mask.constScanLine(Row);
        auto *Out = reinterpret_cast<QRgb *>(Target.scanLine(Y + Row));
        for (int Column = FromX; Column < ToX; ++Column) {
            const bool Transparent = (Mask[Column >> 3] >> (7 - (Column & 7))) & 1;
            if (!Transparent)
                Out[X + Column] = Color[Column] | 0xff000000u;
        }
    }
}

void TImageList::GetBitmap(int Index, QImage &Bitmap) const
{
    if (Index < 0 || Index >= Count())
        return;
    // A null Bitmap has size 0 x 0, so it normally gets a white picture here, where Draw would
    // refuse it.
    if (Bitmap.width() != FrameWidth || Bitmap.height() != FrameHeight) {
        QImage Resized = PictureMemory::NewPicture(FrameWidth, FrameHeight, QImage::Format_RGB32);
        Resized.fill(Qt::white);
        Bitmap = Resized;
    }
    Draw(Bitmap, 0, 0, Index);
}
