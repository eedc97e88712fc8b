// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt drops a window system's request to close a window that a modal box
// blocks: under X11, the window manager's WM_DELETE_WINDOW from the title
// bar's close, Alt+F4, a task bar's close or wmctrl -c never reaches the
// window, and the request vanishes without a sign. (Qt 6's
// QGuiApplicationPrivate::processCloseEvent returns early for a blocked
// window.)

class QWidget;

// Delivers each such request to Window as any other close request reaches
// it, from the message loop: as a close event, which the window answers.
// Armed on Qt's X platform (xcb) only, where requests are dropped so:
// true when armed.
bool PassOnBlockedCloseRequests(QWidget *Window);
