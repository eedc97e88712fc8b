// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/image_printing.h"

#include <QMetaEnum>

#include <cstdio>
#include <sstream>

namespace {

// Writes the eight hex digits as alpha, red, green, blue, so opaque red gives #ffff0000; with the
// # and the closing null that takes 10 of the 16 bytes.
std::string Colour(QRgb Pixel)
{
    char Text[16];
    std::snprintf(Text, sizeof Text, "#%08x", static_cast<unsigned>(Pixel));
    return Text;
}

} // namespace

void PrintTo(const QImage &Image, std::ostream *Out)
{
    if (Image.isNull()) {
        *Out << "a null image";
        return;
    }
    // valueToKey gives null for a value the enum has no name for, and a null char pointer must not
    // reach the stream.
    const char *Format = QMetaEnum::fromType<QImage::Format>().valueToKey(Image.format());
    *Out << Image.width() << " x " << Image.height() << " image, " << (Format ? Format : "unknown format")
         << ", device pixel ratio " << Image.devicePixelRatio();
}

std::string FormatForComparisonFailureMessage(const QImage &Image, const QImage &Other)
{
    std::ostringstream Out;
    PrintTo(Image, &Out);
    // The loops below read both images at the same coordinates, so they need equal sizes;
    // otherwise the plain description is the whole message.
    if (Image.isNull() || Other.isNull() || Image.size() != Other.size())
        return Out.str();
    // Pixel by pixel, as colours: two formats are compared by what they show.
    long Differ = 0;
    QPoint First;
    // Goes row by row from the top, so First is the leftmost difference of the topmost row that
    // has one; Differ rises only where the colours differ.
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (Image.pixel(X, Y) != Other.pixel(X, Y) && Differ++ == 0)
                First = QPoint(X, Y);
    if (Differ == 0) {
        // Equal images get here when EXPECT_NE fails.
        if (Image == Other)
            Out << "; the same as the other";
        else if (Image.format() != Other.format())
            Out << "; the same colours as the other, in another format";
        else
            Out << "; the same colours as the other, in other bytes";
        return Out.str();
    }
    Out << "; " << Differ << " of its " << static_cast<long>(Image.width()) * Image.height()
        << " pixels differ from the other's, the first at (" << First.x() << ", " << First.y()
        << "): " << Colour(Image.pixel(First)) << " where the other has " << Colour(Other.pixel(First));
    return Out.str();
}
