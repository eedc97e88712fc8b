#pragma once
// What a cell should look like, computed from the frame pictures
// themselves, independently of the game's compositing.

#include <QImage>

#include <initializer_list>

namespace testing_frames {

// A player's frame straight from its strip: opaque where the strip is.
QImage RawFrame(int Player, int Frame);
// A white 40 x 40 cell interior.
QImage WhiteCell();
// Draws frames over a 40 x 40 patch as the game should: a pixel of a frame
// shows when it is opaque and not pure white.
QImage Overlay(QImage Patch, int Player, std::initializer_list<int> Frames);
// A cell with the player's finished piece (0: empty).
QImage FinishedLook(int Player);

} // namespace testing_frames
