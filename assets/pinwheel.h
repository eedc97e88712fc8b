// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Player 2's piece, a pinwheel: a red disc with four thin arms curving away
// from it. Each of its four frames is one outline, the disc and its arms
// united, and a body 0.7 pixel inside that outline; the band between them
// is the pale pink rim. Making the outlines is path arithmetic of 75 M
// instructions, about the game's whole start at ratio 1, so the build
// makes them once (outlinepinwheels) and the program carries them
// (pinwheeloutlines.h).

#include "assets/frames.h"

#include <QPainterPath>

#include <array>

namespace Drawing {

struct PinwheelFrame {
    double Disc;     // the disc's radius
    double ArmReach; // how far the arms reach from the centre; 0: no arms
    double ArmWidth; // an arm's width where it leaves the disc
    Box Bounds;      // the frame's box, in the design's pixels
    int PureWhites;  // edge pixels left pure white
};

inline constexpr std::array<PinwheelFrame, 4> PinwheelFrames{{
    {4.6, 0, 0, {15, 23, 15, 24}, 2},
    {5.2, 10.2, 3.0, {11, 28, 11, 28}, 4},
    {7.4, 14.2, 3.8, {7, 32, 8, 32}, 4},
    {10.2, 19.2, 4.8, {2, 37, 3, 36}, 13},
}};

// The centre of a frame's pinwheel, in the design's pixels.
QPointF PinwheelCentre(const PinwheelFrame &Frame);

// A frame's outline and body, made from their construction.
QPainterPath PinwheelOutline(const PinwheelFrame &Frame);
QPainterPath PinwheelBody(const QPainterPath &Outline);

} // namespace Drawing
