// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Another program may destroy a window of the game outright: under X11 any
// client can. Qt does not notice and goes on holding a window that is on no
// screen, so the game would run on with nothing to show or to click.

#include <functional>

class QWidget;

// Runs Then from the message loop once the window system reports the
// window's native window destroyed while Qt still holds it.
void WhenDestroyedFromOutside(QWidget *Window, std::function<void()> Then);
