// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Ending the program once its message loop has ended, whatever the toolkit's
// own teardown does.

#include <QStringView>
#include <QVersionNumber>

#include <chrono>

// Qt 6.4's Wayland client can deadlock while it stops its event threads, as
// the application object is destroyed: the main thread joins an event
// thread that waits for a read the other event thread left prepared as it
// stopped, and the program stays, windowless, until it is killed (seen
// under load with Debian 12's Qt 6.4.2, about one quit in twenty). Armed
// once the message loop has ended, the guard ends the process with the
// game's status if what follows takes longer than its bound; destroyed in
// time, it does nothing. It is armed only where the deadlock can happen:
// on Qt's Wayland platforms, with Qt 6.4; elsewhere Arm does nothing, and
// when no Qt the game supports has the fault, this unit goes. Declare the
// guard before the application object, so that it outlives it.
class TShutdownGuard {
public:
    explicit TShutdownGuard(std::chrono::seconds Bound) : FBound(Bound) {}
    ~TShutdownGuard();
    TShutdownGuard(const TShutdownGuard &) = delete;
    TShutdownGuard &operator=(const TShutdownGuard &) = delete;

    // Arms the guard with the game's status where the teardown can
    // deadlock, on the application's platform and the Qt it runs with;
    // true when armed. The application object must still be there.
    bool Arm(int Status);
    // The same, for the platform and the Qt given.
    bool Arm(int Status, QStringView Platform, const QVersionNumber &Qt);

    // Where the teardown can deadlock: a platform of Qt's Wayland client
    // ("wayland", "wayland-egl"...) with Qt 6.4.
    static bool DeadlockPossible(QStringView Platform, const QVersionNumber &Qt);

private:
    std::chrono::seconds FBound;
    bool FArmed = false;
};
