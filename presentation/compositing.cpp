// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/compositing.h"
#include "platform/application/picturememory.h"

#include <algorithm>
#include <cstdint>

// Draws by writing pixels directly, row by row, into the caller's image. Both pictures are first
// brought to one 32-bit format, so a pixel is compared and copied as a single QRgb.
void ComposeSprite(const QImage &Board, const QImage &Sprite, QPoint DrawPosition,
                   std::unique_ptr<QImage> &Output)
{
    if (!Output)
        Output = std::make_unique<QImage>();
    // Output takes Board's size and pixels.
    *Output = PictureMemory::Converted(Board, QImage::Format_RGB32);
    // The key pixel (1, 1) exists only from 2 x 2 up; a smaller sprite leaves the plain board.
    if (Sprite.width() < 2 || Sprite.height() < 2 || Output->isNull())
        return;
    const QImage Source = PictureMemory::Converted(Sprite, QImage::Format_RGB32);
    const QRgb Key = Source.pixel(1, 1);

    // Clipped in 64 bits, so that no position, however far off, overflows.
    const std::int64_t Left = DrawPosition.x(), Top = DrawPosition.y();
    const std::int64_t FromX = std::max<std::int64_t>(0, -Left);
    // A 40-wide sprite at Left -5 on a 288-wide board gives 5 to 40, landing on 0 to 34.
    const std::int64_t ToX = std::min<std::int64_t>(Source.width(), Output->width() - Left);
    const std::int64_t FromY = std::max<std::int64_t>(0, -Top);
    const std::int64_t ToY = std::min<std::int64_t>(Source.height(), Output->height() - Top);
    // A sprite wholly outside leaves an empty range, so nothing is written.
    for (std::int64_t Y = FromY; Y < ToY; ++Y) {
        const auto *In = reinterpret_cast<const QRgb *>(Source.constScanLine(static_cast<int>(Y)));
        // scanLine detaches pixels still shared with Board.
        auto *Out = reinterpret_cast<QRgb *>(Output->scanLine(static_cast<int>(Top + Y)));
        for (std::int64_t X = FromX; X < ToX; ++X)
            if (In[X] != Key)
                Out[Left + X] = In[X];
    }
}
