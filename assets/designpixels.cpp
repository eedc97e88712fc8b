// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/designpixels.h"

#include "assets/drawingtools.h"
#include "platform/application/picturememory.h"
#include "presentation/gridgeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Drawing {

namespace {

// For each device pixel along one axis, the source pixel it shows.
std::vector<int> Sources(int DesignLength, double SourceRatio, double Ratio, int SourceLength)
{
    std::vector<int> Source(static_cast<std::size_t>(DevicePixels(DesignLength, Ratio)));
    for (int L = 0; L < DesignLength; ++L) {
        const Span Device = Cover(L, L, Ratio), From = Cover(L, L, SourceRatio);
        // Cover rounds each design pixel's edges by itself, so both bounds keep P inside the table
        // whatever the rounding gives at the ends.
        for (int P = std::max(0, Device.First); P <= Device.Last && P < static_cast<int>(Source.size());
             ++P) {
            // The centre's place in the design pixel, 0 to 1, among the
            // source's pixels of it.
            const double T = std::clamp((P + 0.5) / Ratio - L, 0.0, 1.0);
            // From source ratio 2 to ratio 3, design pixel 0 has source pixels 0 and 1; its device
            // pixels 0, 1 and 2 have T of 1/6, 1/2 and 5/6, and so take 0, 1 and 1.
            const int Nearest = From.First + static_cast<int>(T * (From.Last - From.First + 1));
            // A T of exactly 1 would land one past From.Last, in the next design pixel.
            Source[static_cast<std::size_t>(P)] =
                std::clamp(std::min(Nearest, From.Last), 0, SourceLength - 1);
        }
    }
    return Source;
}

} // namespace

QImage OnDesignPixels(const QImage &Source, double Ratio, QRect Skip)
{
    const double SourceRatio = Source.devicePixelRatio();
    // Rounded because the device size need not be a whole multiple: 341 pixels at 1.5 give 227.33,
    // so 227.
    const int DesignWidth = static_cast<int>(std::lround(Source.width() / SourceRatio));
    const int DesignHeight = static_cast<int>(std::lround(Source.height() / SourceRatio));
    // Columns and rows map independently, so two tables worked out once serve every pixel.
    const std::vector<int> Columns = Sources(DesignWidth, SourceRatio, Ratio, Source.width());
    const std::vector<int> Rows = Sources(DesignHeight, SourceRatio, Ratio, Source.height());
    const QImage From = PictureMemory::Converted(Source, QImage::Format_RGB32);
    QImage Image(static_cast<int>(Columns.size()), static_cast<int>(Rows.size()), QImage::Format_RGB32);
    const int Width = Image.width(), Height = Image.height();
    const int *Column = Columns.data();
    for (int Y = 0; Y < Height; ++Y) {
        const auto *In =
            reinterpret_cast<const QRgb *>(From.constScanLine(Rows[static_cast<std::size_t>(Y)]));
        auto *Out = reinterpret_cast<QRgb *>(Image.scanLine(Y));
        // The default empty QRect has its bottom at -1, above its top, so no row skips.
        const bool Skipping = Y >= Skip.top() && Y <= Skip.bottom();
        // The skip state must match too, or the first row below Skip would copy unset pixels from
        // the row above.
        if (Y > 0 && Rows[static_cast<std::size_t>(Y)] == Rows[static_cast<std::size_t>(Y) - 1] &&
            Skipping == (Y - 1 >= Skip.top() && Y - 1 <= Skip.bottom())) {
            std::copy_n(reinterpret_cast<const QRgb *>(Image.constScanLine(Y - 1)), Width,
                        Out); // the same row again
            continue;
        }
        // A row outside Skip gets Width for both limits, so the first loop fills it whole and the
        // second does nothing.
        const int SkipFrom = Skipping ? std::clamp(Skip.left(), 0, Width) : Width;
        const int SkipTo = Skipping ? std::clamp(Skip.right() + 1, SkipFrom, Width) : Width;
        for (int X = 0; X < SkipFrom; ++X)
            Out[X] = In[Column[X]];
        for (int X = SkipTo; X < Width; ++X)
            Out[X] = In[Column[X]];
    }
    return Image;
}

} // namespace Drawing
