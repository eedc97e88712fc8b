// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Ending the program once its message loop has ended, where the toolkit's
// own teardown can leave it running without a window.

#include <QStringView>
#include <QVersionNumber>

// Qt's Wayland client reads the compositor's messages on two threads of its
// own, for the main queue and for the frames' queue, which share the
// display's reads. As the application object is destroyed, the main thread
// stops the first one, then the second. When the first is told to stop just
// after the main thread prepared a read for it (the last turn of the message
// loop does), it leaves without cancelling that read; the second, woken by
// the compositor, then waits in wl_display_read_events for a reader that
// will never read, and the main thread waits for the second forever: the
// program stays, windowless, until it is killed. Seen under load with Debian
// 12's Qt 6.4.2 and Debian 13's 6.8.2 (QWaylandDisplay's event threads; later
// versions stop them the same way), about one quit in ten on two busy cores.
//
// Once the game's own windows are gone, the toolkit's teardown does nothing
// the game needs: it stores nothing, and the compositor forgets a client
// whose connection closes. So where the deadlock can happen, the program
// ends there at once with the game's status, without that teardown. When no
// Qt the game supports has the fault, this unit goes.
namespace Shutdown {

// Where the teardown can deadlock: on a platform of Qt's Wayland client
// ("wayland", "wayland-egl"...), with any Qt 6 the game runs on.
bool TeardownCanDeadlock(QStringView Platform, const QVersionNumber &Qt);

// Called once the message loop has ended and the game's windows are gone,
// with the application object still there. Where the teardown can deadlock
// (on the application's platform and the Qt it runs with), ends the process
// now with Status: its output flushed, and in a build with the leak checker,
// once that has looked. Elsewhere returns false, and the teardown runs as
// usual.
bool EndBeforeTeardown(int Status);
// The same, for the platform and the Qt given.
bool EndBeforeTeardown(int Status, QStringView Platform, const QVersionNumber &Qt);

} // namespace Shutdown
