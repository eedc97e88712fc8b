// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// GNOME on Wayland with a Qt older than 6.8. Qt's Wayland client learnt to
// tell a compositor that a window is a dialog (xdg-dialog) in 6.8; before,
// GNOME's compositor (mutter) takes each box and the names dialog for a new
// window of its own and opens it beside or below the game, not over it. And
// as mutter leaves the title bars to the programs, Qt draws them: minimise,
// maximise and close on every window whatever the window allows, a maximise
// that spreads the fixed-size window over the screen, a title cut short.
// Through XWayland, mutter manages the same windows as it manages X11
// programs: it frames them itself, with the buttons each window allows,
// keeps the boxes and the dialog over the game, leaves the main window at
// its place, and at GNOME's whole scales (mutter's default) the game draws
// at the scale the desktop gives X11 programs, as sharp as natively.

#include <QString>

namespace GnomeXWayland {

// What decides it, as the environment and Qt say it.
struct TSession {
    QString PlatformAsked;  // -platform or QT_QPA_PLATFORM; empty when none
    QString SessionType;    // XDG_SESSION_TYPE
    QString CurrentDesktop; // XDG_CURRENT_DESKTOP: desktops, colon-separated
    QString XDisplay;       // DISPLAY: the X server (XWayland) X11 programs reach
    QString QtVersion;      // of the Qt the game runs with
};

// True where the game should reach the desktop through XWayland: a GNOME
// session on Wayland with an X server for X11 programs, a Qt older than
// 6.8, and no platform asked for.
bool Prefers(const TSession &Session);

// Reads the session and, where Prefers says so, asks Qt for its X11
// platform, and for its Wayland platform should the X server not answer:
// true when armed so. PlatformAsked is the platform of the command line,
// if any. Before the application object exists.
bool PreferWhereBetter(const QString &PlatformAsked);

} // namespace GnomeXWayland
