// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/workarounds/shutdown.h"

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

void TShutdownGuard::Arm(int Status)
{
    ExitStatus = Status;
    std::signal(SIGALRM, EndNow);
    alarm(static_cast<unsigned>(FBound.count()));
    FArmed = true;
}

TShutdownGuard::~TShutdownGuard()
{
    if (!FArmed)
        return;
    alarm(0);
    std::signal(SIGALRM, SIG_DFL);
}
