// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program: reads its command line, checks what it carries, shows the
// main window, and runs the message loop until the window closes; or
// prints the help, the version or an analysis (--analyse) and ends.
// Returns the exit status: 0, 1 when the game cannot start (no display or
// no screen, a scale no screen has, limits on memory, stack or files below
// its needs, a thread refused, a picture missing), cannot write its help,
// or refuses the moves to analyse, 2 for a command line it refuses.
int RunGame(int argc, char **argv);
