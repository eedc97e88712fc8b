// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A Wayland compositor that knows nothing of modal dialogs (Wayland had no
// word for one before xdg-dialog, which Qt speaks from 6.8, and sway knows
// none) gives the keyboard to a window a modal box blocks when the player
// clicks it, and raises it over the box: Qt then gives that window no key,
// and the keyboard is nowhere until the box itself is clicked. Under X11,
// window managers focus the modal dialog instead of the window it blocks
// (openbox, mutter, kwin), and Qt's X11 client passes on to the box any
// focus the window gets.

class QApplication;

// When a window a modal box blocks becomes active, asks for the box to be
// brought to the front and activated: through xdg-activation, with the
// click's serial, which the compositor grants or not (sway, as it is set up
// by default, marks the box urgent; with focus_on_window_activation smart
// or focus, it gives the box the keyboard). Armed on Qt's Wayland
// platforms only: true when armed.
bool ActivateBoxesOverBlockedWindows(QApplication &Application);

// The same, on any platform: what the Wayland platform arms.
void BringBoxesOverBlockedWindows(QApplication &Application);
