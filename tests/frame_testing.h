// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a cell should look like, computed from the frame pictures
// themselves, independently of the game's compositing.

#include "tests/image_printing.h"

#include <QImage>

#include <initializer_list>

namespace testing_frames {

// All in device pixels at a device pixel ratio; at 1, the design's.
// A player's frame straight from its strip: opaque where the strip is.
QImage RawFrame(int Player, int Frame, double Ratio = 1);
// A white 40 x 40 cell interior.
QImage WhiteCell(double Ratio = 1);
// Draws frames over a 40 x 40 patch as the game should: a pixel of a frame
// shows when it is opaque and not pure white.
QImage Overlay(QImage Patch, int Player, std::initializer_list<int> Frames, double Ratio = 1);
// A cell with the player's finished piece (0: empty).
QImage FinishedLook(int Player, double Ratio = 1);

} // namespace testing_frames
