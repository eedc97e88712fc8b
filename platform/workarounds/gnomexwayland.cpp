// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/workarounds/gnomexwayland.h"

#include "platform/application/desktop.h"

#include <QVersionNumber>
#include <QtGlobal>

namespace GnomeXWayland {

// Takes a snapshot of the environment and the running Qt's version, decides from that alone
// whether X11 suits the session better, and if so sets QT_QPA_PLATFORM, which Qt reads when the
// application object is made.
bool Prefers(const TSession &Session)
{
    if (!Session.PlatformAsked.isEmpty() || Session.XDisplay.isEmpty() ||
        Session.SessionType.compare(QLatin1String("wayland"), Qt::CaseInsensitive) != 0)
        return false;
    const QVersionNumber Version = QVersionNumber::fromString(Session.QtVersion);
    // An unreadable version parses to null, which would compare as older than 6.8, so it is ruled
    // out first; 6.7.3 passes, 6.8.0 does not.
    return NamesGnome(Session.CurrentDesktop) && !Version.isNull() && Version < QVersionNumber(6, 8);
}

bool PreferWhereBetter(const QString &PlatformAsked)
{
    const TSession Session{
        PlatformAsked.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : PlatformAsked,
        qEnvironmentVariable("XDG_SESSION_TYPE"),
        qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
        qEnvironmentVariable("DISPLAY"),
        QString::fromLatin1(qVersion()),
    };
    if (!Prefers(Session))
        return false;
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    return true;
}

} // namespace GnomeXWayland
