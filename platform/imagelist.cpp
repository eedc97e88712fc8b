/*
 * Cuts a horizontal strip into equal frames and paints them with one-bit transparency. Add stores
 * each frame as a colour image and a mask, where a set bit leaves the target's pixel alone. Draw
 * and GetBitmap pick frames by index, from 0, and ignore an index out of range.
 */
#include "imagelist.h"

#include <algorithm>

TImageList::TImageList(int Width, int Height) : FrameWidth(Width), FrameHeight(Height)
{
}

TImageList TImageList::FromStrip(const QImage &Strip, int Width, int Height)
{
    TImageList List(Width, Height);
    const QImage Source = Strip.convertToFormat(QImage::Format_ARGB32);
    // Width must be positive for Left to advance. A narrower remainder is dropped: a strip 70 wide
    // cut at 32 gives frames at 0 and 32.
    for (int Left = 0; Left + Width <= Source.width(); Left += Width) {
        QImage Color(Width, Height, QImage::Format_RGB32);
        QImage Mask(Width, Height, QImage::Format_Mono);
        Mask.setColorCount(2);
        Mask.setColor(0, qRgb(0, 0, 0));
        Mask.setColor(1, qRgb(255, 255, 255));
        for (int Y = 0; Y < Height; ++Y)
            for (int X = 0; X < Width; ++X) {
                const QRgb Pixel = Source.pixel(Left + X, Y);
                const bool Transparent = qAlpha(Pixel) == 0;
                Mask.setPixel(X, Y, Transparent ? 1 : 0);
                Color.setPixel(X, Y, Transparent ? qRgb(0, 0, 0) : (Pixel | 0xff000000u));
            }
        List.Add(Color, Mask);
    }
    return List;
}

void TImageList::Add(const QImage &ColorPart, const QImage &Mask)
{
    // Draw reads raw scan lines, so both formats are fixed here.
    Frames.push_back(
        {ColorPart.convertToFormat(QImage::Format_RGB32), Mask.convertToFormat(QImage::Format_Mono)});
}

void TImageList::Draw(QImage &Target, int X, int Y, int Index) const
{
    if (Index < 0 || Index >= Count() || Target.isNull())
        return;
    const Frame &F = Frames[static_cast<std::size_t>(Index)];
    if (Target.format() != QImage::Format_RGB32 && Target.format() != QImage::Format_ARGB32)
        Target = Target.convertToFormat(QImage::Format_RGB32);
    // Clips to the target: with X = -5, a frame 32 wide and a target 20 wide, columns 5 to 24 are
    // drawn.
    const int FromX = std::max(0, -X), ToX = std::min(FrameWidth, Target.width() - X);
    const int FromY = std::max(0, -Y), ToY = std::min(FrameHeight, Target.height() - Y);
    for (int Row = FromY; Row < ToY; ++Row) {
        const auto *Color = reinterpret_cast<const QRgb *>(F.ColorPart.constScanLine(Row));
        const uchar *Mask = F.Mask.constScanLine(Row);
        auto *Out = reinterpret_cast<QRgb *>(Target.scanLine(Y + Row));
        for (int Column = FromX; Column < ToX; ++Column) {
            // The leftmost pixel is the highest bit: column 10 is in byte 1, shifted down by 5.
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
    // A bitmap of another size is replaced by a white one; otherwise its old pixels show through
    // the transparent parts.
    if (Bitmap.width() != FrameWidth || Bitmap.height() != FrameHeight) {
        QImage Resized(FrameWidth, FrameHeight, QImage::Format_RGB32);
        Resized.fill(Qt::white);
        Bitmap = Resized;
    }
    Draw(Bitmap, 0, 0, Index);
}
