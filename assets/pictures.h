#pragma once

// The pictures the game carries, from its embedded resources.

#include <QImage>

namespace Pictures {
QImage Background();    // 330 x 450
QImage Grid();          // 288 x 247
QImage Player1Frames(); // four 40 x 40 frames side by side, transparent around the piece
QImage Player2Frames();
QImage Icon(); // 32 x 32
} // namespace Pictures
