// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a Wayland compositor leaves the title bars to the programs (GNOME's
// mutter, weston), Qt's Wayland client draws them, and its title bars
// (bradient, and adwaita from Qt 6.8) maximise the window from their
// maximise button or a double-click whatever the window allows: none of the
// game's windows has a maximise button, and all have a fixed size. Mutter
// then maximises it, and the game's picture stays in a corner of a window
// spread over the screen.

class QApplication;

// Gives each fixed-size window of the application its own size back as soon
// as it is maximised. Armed on Qt's Wayland platforms only: true when
// armed.
bool KeepFixedSizeWindowsUnmaximised(QApplication &Application);

// The same, on any platform: what the Wayland platform arms.
void RefuseMaximisingFixedSizeWindows(QApplication &Application);
