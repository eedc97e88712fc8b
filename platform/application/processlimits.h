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

// Why the game cannot start with the limits it has, in French, without a
// final full stop; empty when it can. Before the application object.
QString Refused();

// Whether the game's address space or data is limited at all: each thread
// then takes of what is left.
bool MemoryLimited();

// Whether the system may refuse the game a thread once its start is over:
// where its memory is limited, or where a limit on its user's processes
// (ulimit -u) is so near what the whole system runs that the threads Qt
// would make as it draws could reach it.
bool ThreadsUncertain();

} // namespace ProcessLimits
