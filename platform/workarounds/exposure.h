// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Drawing a window whole whenever the window system shows it anew.

#include <QMargins>
#include <QStringView>

class QWidget;

// Repaints the whole window, each of its controls included, each time its
// native window is exposed while Qt draws the window's title bar itself
// on Wayland. Qt's Wayland platform gives a window a new buffer when it
// starts drawing the title bar (a compositor may ask for that after the
// window first appeared, as sway does for a window set to "border csd");
// the new buffer starts empty, and controls that paint themselves opaquely
// would not be drawn into it again until they change. Armed on Qt's
// Wayland platforms only, where it acts only while Qt draws the title bar:
// true when armed.
bool RepaintWhenExposed(QWidget *Window);

// Where Qt draws a window's title bar itself: on a platform of Qt's Wayland
// client, its native window framed by Qt's own margins.
bool QtDrawsTitleBar(QStringView Platform, const QMargins &FrameMargins);
