// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The pictures the game carries, at a device pixel ratio. At ratios 1 and 2
// they come from the program's own resources, as raw pixels; at the others
// the game draws them when asked, in the same design. The background is
// carried whole at 1 only: at 2 and at the others it is its backdrop,
// carried at 2, with its marks drawn over it at the ratio. Each has the
// ratio as its device pixel ratio, so its size in the windows' pixels is
// the design's.

#include <QIcon>
#include <QImage>
#include <QStringList>

namespace Pictures {
QImage Background(double Ratio = 1);    // 330 x 450 in the design's pixels
QImage Grid(double Ratio = 1);          // 288 x 247
QImage Player1Frames(double Ratio = 1); // four 40 x 40 frames side by side, transparent around the piece
QImage Player2Frames(double Ratio = 1);
QImage Icon(); // 32 x 32
// True at the ratio whose background and grid the program carries whole
// (1): nothing of them is drawn.
bool CarriedWhole(double Ratio);
// The icon as windows and the task bar show it, drawn for each of the
// desktop's icon sizes from 16 to 256 pixels: at 32, Icon() itself.
QIcon WindowIcon();

// A green check mark, 16 pixels square, for the button that agrees; drawn
// for each device pixel ratio of a desktop's screens from 1 to 3 (1, 1.25,
// 1.5, 1.75, 2, 2.5 and 3), never stretched from another's.
QIcon CheckMark();
// The question mark of the box that asks, 32 pixels square, drawn for a
// device pixel ratio.
QImage QuestionMark(double Ratio);

// The embedded pictures that are missing or cannot be read; the game
// cannot start without them.
QStringList Unreadable();
} // namespace Pictures
