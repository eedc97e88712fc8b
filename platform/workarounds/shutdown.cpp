// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/workarounds/shutdown.h"

#include <QGuiApplication>

// The deadlock is Qt's Wayland client's: Windows has none to guard against.
#ifndef _WIN32

#include <csignal>
#include <unistd.h>

namespace {

// What the signal handler ends the process with: a handler can reach no
// object, only storage of this kind.
volatile std::sig_atomic_t ExitStatus = 0;

extern "C" void EndNow(int)
{
    _exit(ExitStatus);
}

} // namespace

#endif

bool TShutdownGuard::DeadlockPossible(QStringView Platform, const QVersionNumber &Qt)
{
    return Platform.startsWith(u"wayland") && Qt.majorVersion() == 6 && Qt.minorVersion() == 4;
}

bool TShutdownGuard::Arm(int Status)
{
    return Arm(Status, QGuiApplication::platformName(),
               QVersionNumber::fromString(QLatin1String(qVersion())));
}

bool TShutdownGuard::Arm(int Status, QStringView Platform, const QVersionNumber &Qt)
{
    if (!DeadlockPossible(Platform, Qt))
        return false;
#ifdef _WIN32
    Q_UNUSED(Status);
    return false;
#else
    ExitStatus = Status;
    std::signal(SIGALRM, EndNow);
    alarm(static_cast<unsigned>(FBound.count()));
    FArmed = true;
    return true;
#endif
}

TShutdownGuard::~TShutdownGuard()
{
#ifndef _WIN32
    if (!FArmed)
        return;
    alarm(0);
    std::signal(SIGALRM, SIG_DFL);
#endif
}
