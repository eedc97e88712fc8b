// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/workarounds/shutdown.h"

#include <QGuiApplication>

#include <cstdio>

// The deadlock is Qt's Wayland client's: Windows has none.
#ifndef _WIN32
#include <unistd.h>
#endif

// The leak checker looks at exit, which ending at once skips: it is asked
// to look first.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define COLVANE_CHECK_LEAKS() __lsan_do_leak_check()
#else
#define COLVANE_CHECK_LEAKS()
#endif

namespace Shutdown {

bool TeardownCanDeadlock(QStringView Platform, const QVersionNumber &Qt)
{
    return Platform.startsWith(u"wayland") && Qt.majorVersion() == 6;
}

bool EndBeforeTeardown(int Status)
{
    return EndBeforeTeardown(Status, QGuiApplication::platformName(),
                             QVersionNumber::fromString(QLatin1String(qVersion())));
}

bool EndBeforeTeardown(int Status, QStringView Platform, const QVersionNumber &Qt)
{
    if (!TeardownCanDeadlock(Platform, Qt))
        return false;
#ifdef _WIN32
    Q_UNUSED(Status);
    return false;
#else
    std::fflush(nullptr);
    COLVANE_CHECK_LEAKS();
    _exit(Status);
#endif
}

} // namespace Shutdown
