// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// From Qt 6.8, Qt's Wayland client draws GNOME's kind of title bars (its
// adwaita decoration) when the desktop is GNOME, and takes their buttons
// from the desktop's settings, which it reads through the desktop portal
// (org.freedesktop.portal.Settings, from xdg-desktop-portal-gnome). When
// the portal does not answer, those title bars have no button at all, not
// even close. Qt's other title bars (bradient) always have one.

#include <QString>

namespace GnomeTitleBars {

// True where the title bars Qt would draw have no close button: Qt 6.8 or
// later on Wayland, a GNOME desktop, no title bars asked for
// (QT_WAYLAND_DECORATION), and a portal that gives no button layout
// (LayoutFromPortal empty).
bool LackClose(const QString &QtVersion, const QString &Platform, const QString &CurrentDesktop,
               const QString &DecorationAsked, const QString &LayoutFromPortal);

// Where the title bars would lack a close button, has Qt draw its
// bradient title bars instead: true when armed so. The portal is asked
// only under GNOME on Wayland with Qt 6.8 or later. Once the application
// object exists, before the first window is made.
bool KeepACloseButton();

} // namespace GnomeTitleBars
