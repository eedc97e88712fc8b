// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/workarounds/mallocarenas.h"

// Says which C library this is.
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

bool ShareOneMallocArena(bool MemoryLimited)
{
#ifdef __GLIBC__
    return MemoryLimited && mallopt(M_ARENA_MAX, 1) == 1;
#else
    static_cast<void>(MemoryLimited);
    return false;
#endif
}
