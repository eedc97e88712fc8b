// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/workarounds/closedstreams.h"

#ifndef _WIN32

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {

bool Closed(int Number)
{
    return fcntl(Number, F_GETFD) == -1 && errno == EBADF;
}

} // namespace

TClosedStreams FillClosedStreams()
{
    TClosedStreams Streams{Closed(STDIN_FILENO), Closed(STDOUT_FILENO), Closed(STDERR_FILENO)};
    // In order: a file opened takes the lowest number free, and those
    // below the one filled are open by then.
    if (Streams.Input)
        open("/dev/null", O_RDONLY);
    if (Streams.Output)
        open("/dev/null", O_WRONLY);
    if (Streams.Error)
        open("/dev/null", O_WRONLY);
    return Streams;
}

#else

TClosedStreams FillClosedStreams()
{
    return {};
}

#endif
