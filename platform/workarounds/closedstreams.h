// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A program can be started with its standard input, output or error
// closed (a shell's `2>&-`, a service that closes them). The first files
// it opens then take their numbers, and whatever writes to standard error
// writes into what took number 2. Under X with XDG_RUNTIME_DIR unset, the
// X server's socket takes it, Qt (6.4 and 6.8) writes its warning about
// the unset variable into the socket, and the server's answers no longer
// make sense to it: the start waits for ever in xcb_request_check. On
// Linux the game opens /dev/null on each of them that is closed, before
// anything else opens a file; a Windows program of the window subsystem
// has no such numbers of its own, and there nothing is done.

struct TClosedStreams {
    bool Input = false;
    bool Output = false;
    bool Error = false;
};

// Opens /dev/null on each of standard input, output and error that is
// closed, and says which were. Call it first of all.
TClosedStreams FillClosedStreams();
