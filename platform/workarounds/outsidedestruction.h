// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Another program may destroy a window of the game outright: under X11 any
// client can. Qt does not notice and goes on holding a window that is on no
// screen, so the game would run on with nothing to show or to click. Other
// window systems let no program destroy another's windows.

#include <QStringView>

#include <functional>

class QWidget;

// Runs Then from the message loop once the X server reports the window's
// native window destroyed while Qt still holds it. Armed on Qt's X
// platform (xcb) only: true when armed.
bool WhenDestroyedFromOutside(QWidget *Window, std::function<void()> Then);

// Where another program can destroy the game's windows: on X.
bool OthersCanDestroyWindows(QStringView Platform);
