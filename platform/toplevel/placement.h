// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where windows stand. A window keeps its designed place when its whole
// frame fits in the screen's available area; otherwise it moves the least
// distance that makes it fit, and on an area too small for it, its top-left
// corner stays visible. A box stands with its frame centred on the screen.

#include <QPoint>
#include <QRect>

class QWidget;

// Where the top-left corner of Frame goes for the frame to fit in Area.
QPoint FittedPosition(const QRect &Frame, const QRect &Area);

// Fits the window on its screen as it is shown, and again once the window
// system has framed it and it has settled; again when it goes to another
// screen. Between those, the player places it.
void KeepOnScreen(QWidget *Window);

// Centres the window's frame on its screen each time it is shown. Until
// the window system has framed it, its frame is taken to be as its parent
// window's is (else a title bar as high as the style draws one); once it
// is framed, it is centred again should its frame have turned out
// otherwise. Set once, before the window is first shown.
void KeepCentred(QWidget *Window);
