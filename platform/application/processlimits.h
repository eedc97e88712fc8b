// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the system lets the game's process use (the limits a shell's
// ulimit sets), against what its start needs. Below those needs Qt and
// the libraries under it do not fail cleanly: they crash, abort or wait
// for ever. The game refuses such limits before it starts Qt, and says
// which. The needs below were measured from the start to a won game, and
// are given with room to spare.

#include <QString>

namespace ProcessLimits {

// The address space (ulimit -v) and the data (ulimit -d) the game needs,
// in KiB. It was seen to need 120 MiB of address space at ratio 1 and 240
// MiB at ratio 3 (Debian 12, under X), and less of data, of which the
// libraries are no part: 30 MiB at ratio 1, 160 MiB at 3.
inline constexpr long long LeastMemory = 256 * 1024;

// The stack (ulimit -s) the game needs, in KiB, on every thread (the C
// library gives threads stacks of that size): fontconfig's parser of the
// system's font settings recurses as deep as their files include one
// another, and crashes on a stack too small. The game was seen to need
// 96 KiB, 128 KiB under the sanitizers.
inline constexpr long long LeastStack = 256;

// The open files (ulimit -n) the game needs, beyond those open as it
// starts: it was seen to need 7 more than its standard streams under X,
// and 9 with the bus of assistive tools. Below them GLib aborts the
// program ("Creating pipes for GWakeup: Too many open files"), or Qt
// cannot load its image plugins and the window shows without its icon.
inline constexpr int LeastFiles = 32;
// The limit a Linux process starts with, as a rule.
inline constexpr int UsualFiles = 1024;

// Raises the limit on open files towards what the system allows, up to
// the usual limit; before anything opens a file but the standard streams.
void RaiseOpenFiles();

// Why the game cannot start with the limits it has, in French, without a
// final full stop; empty when it can. Before the application object.
QString Refused();

// Whether the game's address space or data is limited at all: each thread
// then takes of what is left.
bool MemoryLimited();

// Whether the system may refuse the game a thread once its start is over:
// where its memory is limited, where it may open fewer files than usual
// (each of Qt's threads opens one, which its event loop wakes up with),
// or where a limit on its user's processes (ulimit -u) is so near what
// the whole system runs that the threads Qt would make as it draws could
// reach it.
bool ThreadsUncertain();

} // namespace ProcessLimits
