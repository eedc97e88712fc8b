// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards that each workaround is armed only where the fault it answers
// exists: the shutdown guard on Qt 6.4's Wayland client, the repaint on
// expose where Qt draws a window's title bar on Wayland, the watch for a
// window destroyed from outside on X; that none is armed here, on the
// offscreen platform; and that the shutdown guard, armed, cuts a hung
// teardown at its bound with the game's status (in a child process).
#include "platform/workarounds/exposure.h"
#include "platform/workarounds/outsidedestruction.h"
#include "platform/workarounds/shutdown.h"

#include <QGuiApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

TEST(Workarounds, EachIsArmedOnlyWhereItsFaultExists)
{
    struct Case {
        const char *Platform;
        const char *Qt;
        bool Deadlock;  // the teardown of Qt's Wayland client
        bool Destroyed; // a window destroyed by another program
    };
    const Case Cases[] = {
        {"wayland", "6.4.2", true, false},    {"wayland-egl", "6.4.0", true, false},
        {"wayland", "6.5.0", false, false},   {"wayland", "6.8.2", false, false},
        {"xcb", "6.4.2", false, true},        {"xcb", "6.8.2", false, true},
        {"offscreen", "6.4.2", false, false}, {"windows", "6.4.2", false, false},
    };
    for (const Case &C : Cases) {
        const QString Platform = QString::fromLatin1(C.Platform);
        EXPECT_EQ(TShutdownGuard::DeadlockPossible(Platform, QVersionNumber::fromString(QLatin1String(C.Qt))),
                  C.Deadlock)
            << C.Platform << " " << C.Qt;
        EXPECT_EQ(OthersCanDestroyWindows(Platform), C.Destroyed) << C.Platform;
    }
    // Qt's title bar: on Wayland, while Qt's margins frame the window.
    EXPECT_TRUE(QtDrawsTitleBar(u"wayland", QMargins(5, 32, 5, 5)));
    EXPECT_FALSE(QtDrawsTitleBar(u"wayland", QMargins())) << "the compositor's title bar";
    EXPECT_FALSE(QtDrawsTitleBar(u"xcb", QMargins(5, 32, 5, 5))) << "the window manager's frame";
}

TEST(Workarounds, NoneIsArmedOnTheOffscreenPlatform)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    QWidget Window;
    EXPECT_FALSE(RepaintWhenExposed(&Window));
    EXPECT_FALSE(WhenDestroyedFromOutside(&Window, [] {}));
    TShutdownGuard Guard(std::chrono::seconds(1));
    EXPECT_FALSE(Guard.Arm(0));
}

namespace {

// Runs Body in a child process and waits for its end, at most Bound; its
// exit status, or -1 when it was still running (and is ended) or did not
// exit by itself.
int ChildStatus(const std::function<void()> &Body, std::chrono::seconds Bound)
{
    const pid_t Child = fork();
    if (Child == 0) {
        Body();
        _exit(99);
    }
    const auto Until = std::chrono::steady_clock::now() + Bound;
    int Status = 0;
    while (waitpid(Child, &Status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > Until) {
            kill(Child, SIGKILL);
            waitpid(Child, &Status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
}

// A teardown that never ends, as Qt 6.4's Wayland client's can.
[[noreturn]] void HangForever()
{
    for (;;)
        pause();
}

} // namespace

TEST(ShutdownGuard, CutsAHungTeardownAtItsBoundWithTheGamesStatus)
{
    // Armed where the teardown can deadlock, with a bound of a second: the
    // process ends with the status it was given, not 0, well before the
    // parent gives up on it.
    for (const int Status : {0, 1, 3}) {
        ASSERT_EQ(ChildStatus(
                      [Status] {
                          TShutdownGuard Guard(std::chrono::seconds(1));
                          if (!Guard.Arm(Status, u"wayland", QVersionNumber(6, 4, 2)))
                              _exit(98);
                          HangForever();
                      },
                      std::chrono::seconds(15)),
                  Status);
    }
    // Destroyed in time, it cuts nothing: the process ends as it will.
    EXPECT_EQ(ChildStatus(
                  [] {
                      {
                          TShutdownGuard Guard(std::chrono::seconds(1));
                          Guard.Arm(3, u"wayland", QVersionNumber(6, 4, 2));
                      }
                      std::this_thread::sleep_for(std::chrono::seconds(2));
                      _exit(7);
                  },
                  std::chrono::seconds(15)),
              7);
}
