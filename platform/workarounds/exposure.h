// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Drawing a window whole whenever the window system shows it anew.

class QWidget;

// Repaints the whole window, each of its controls included, each time its
// native window is exposed. Qt's Wayland platform gives a window a new buffer when
// it starts drawing the window's title bar itself (a compositor may ask for
// that after the window first appeared); the new buffer starts empty, and
// controls that paint themselves opaquely would not be drawn into it again
// until they change.
void RepaintWhenExposed(QWidget *Window);
