#pragma once

// Keeping windows wholly on screen. A window keeps its designed place when
// its whole frame fits in the screen's available area; otherwise it moves
// the least distance that makes it fit, and on an area too small for it,
// its top-left corner stays visible.

#include <QPoint>
#include <QRect>

class QWidget;

// Where the top-left corner of Frame goes for the frame to fit in Area.
QPoint FittedPosition(const QRect &Frame, const QRect &Area);

// Fits the window on its screen now, and again while the window system
// frames it, when its size changes, and when it goes to another screen,
// until the player first presses a mouse button in it: from then on the
// player places it.
void KeepOnScreen(QWidget *Window);
