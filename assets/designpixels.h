// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A picture made of the design's pixels at one device pixel ratio, shown at
// another. Each device pixel belongs to the design pixel its centre falls
// in (the pixels Cover gives, drawingtools.h), and takes the source pixel
// nearest its centre within that design pixel: an edge between design
// pixels stays an edge between whole device pixels, crisp, and a soft
// texture keeps its grain.

#include <QImage>
#include <QRect>

namespace Drawing {

// The source (its devicePixelRatio, in its own device pixels) at Ratio,
// DevicePixels of its design size; the device pixels in Skip are left
// unset, for the caller to fill.
QImage OnDesignPixels(const QImage &Source, double Ratio, QRect Skip = {});

} // namespace Drawing
