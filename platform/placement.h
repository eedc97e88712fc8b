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

// Fits the window on its screen as it is shown, and again once the window
// system has framed it and it has settled; again when it goes to another
// screen. Between those, the player places it.
void KeepOnScreen(QWidget *Window);
