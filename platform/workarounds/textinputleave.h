// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt 6.8's Wayland client warns on standard error each time a compositor
// that speaks text-input-v3 (GNOME's mutter) tells it that the keyboard's
// text input left a window just closed: by the time the event comes, the
// window's surface is gone, and Qt says "Got leave event for surface 0x0"
// as if the compositor were wrong. Nothing is: every box the game closes
// would print such a line.

// Keeps that one warning, for a surface already gone, off standard error;
// every other message of Qt's goes on to the handler there was before.
// Armed on Qt's Wayland platforms only: true when armed. Once the start is
// over (the start guard has given back Qt's message handler).
bool QuietTextInputLeavingClosedWindows();

// The same, on any platform: what the Wayland platform arms.
void DropTextInputLeavesOfClosedWindows();
