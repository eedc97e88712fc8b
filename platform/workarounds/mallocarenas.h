// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The GNU C library (2.36, 2.41) gives each thread that allocates memory
// an arena of its own, reserving 64 MiB of address space for it, as long
// as there is room. The game's few threads (Qt's X connection, its D-Bus
// connection, a drawing thread) then take more address space than the
// whole game uses otherwise: at a device pixel ratio of 3, 490 MiB
// against 230 MiB. Under a limit on the address space or the data, the
// reserved arenas leave too little for the game's pictures, and the start
// ends in Qt or a library that finds no memory, which crashes. Armed only
// where the address space or the data is limited, and only with that C
// library: every thread then allocates from the one arena of the process.

// Before any thread is made; true when armed.
bool ShareOneMallocArena(bool MemoryLimited);
