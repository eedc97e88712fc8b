// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Player 2's outlines as the build made them from their construction
// (pinwheel.h): drawing a frame from them does no path arithmetic.

#include <QPainterPath>

#include <cstddef>

namespace Drawing {

struct PinwheelOutlines {
    QPainterPath Outline, Body;
};

// Frame 0 to 3.
PinwheelOutlines CarriedPinwheel(std::size_t Frame);

// A carried path: its elements as QPainterPath lists them, and its fill rule.
struct PathElement {
    QPainterPath::ElementType Type;
    double X, Y;
};
struct CarriedPath {
    const PathElement *Elements;
    std::size_t Count;
    Qt::FillRule Rule;
};

} // namespace Drawing
