// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Ending the program once its message loop has ended, whatever the toolkit's
// own teardown does.

#include <chrono>

// Qt 6.4's Wayland client can deadlock while it stops its event threads, as
// the application object is destroyed: the program then stays, windowless,
// until it is killed. Armed once the message loop has ended, the guard ends
// the process with the game's status if what follows takes longer than its
// bound; destroyed in time, it does nothing. Declare it before the
// application object, so that it outlives it.
class TShutdownGuard {
public:
    explicit TShutdownGuard(std::chrono::seconds Bound) : FBound(Bound) {}
    ~TShutdownGuard();
    TShutdownGuard(const TShutdownGuard &) = delete;
    TShutdownGuard &operator=(const TShutdownGuard &) = delete;

    void Arm(int Status);

private:
    std::chrono::seconds FBound;
    bool FArmed = false;
};
