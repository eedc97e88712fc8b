// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt drops a window system's request to close a window that a modal box
// blocks, and the request vanishes without a sign: under X11 the window
// manager's WM_DELETE_WINDOW (the title bar's close, Alt+F4, a task bar's
// close, wmctrl -c); on Wayland the compositor's close (swaymsg kill, a
// task bar's close) with Qt 6.8, and the close button of the title bars
// Qt draws itself. (Qt 6's QGuiApplicationPrivate::processCloseEvent
// returns early for a blocked window, unless the window's own close() sent
// the event, as Qt 6.4's Wayland client does for the compositor's close.)

#include <QStringView>

class QWidget;

// True on the platforms whose requests reach Qt so: Qt's X platform (xcb)
// and Wayland.
bool BlockedCloseRequestsDropped(QStringView Platform);

// Delivers each such request to Window as any other close request reaches
// it, from the message loop: as a close event, which the window answers.
// Armed where BlockedCloseRequestsDropped says so for the application's
// platform, or for Platform when given: true when armed. Disarmed when
// Window goes.
bool PassOnBlockedCloseRequests(QWidget *Window);
bool PassOnBlockedCloseRequests(QWidget *Window, QStringView Platform);
