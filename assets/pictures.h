#pragma once

// The pictures the game carries, from its embedded resources.

#include <QIcon>
#include <QImage>
#include <QStringList>

namespace Pictures {
QImage Background();    // 330 x 450
QImage Grid();          // 288 x 247
QImage Player1Frames(); // four 40 x 40 frames side by side, transparent around the piece
QImage Player2Frames();
QImage Icon(); // 32 x 32
// The icon as windows and the task bar show it, drawn for each of the
// desktop's icon sizes from 16 to 256 pixels.
QIcon WindowIcon();

// A green check mark, 16 pixels square, for the button that agrees; drawn
// for device pixel ratios 1 to 3.
QIcon CheckMark();

// The embedded pictures that are missing or cannot be read; the game
// cannot start without them.
QStringList Unreadable();
} // namespace Pictures
