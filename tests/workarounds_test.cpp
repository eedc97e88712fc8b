// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards that each workaround is armed only where the fault it answers
// exists: the shutdown guard on Qt 6.4's Wayland client, the repaint on
// expose where Qt draws a window's title bar on Wayland, the watch for a
// window destroyed from outside on X; and that none is armed here, on the
// offscreen platform.
#include "platform/workarounds/exposure.h"
#include "platform/workarounds/outsidedestruction.h"
#include "platform/workarounds/shutdown.h"

#include <QGuiApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <chrono>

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
