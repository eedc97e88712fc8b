// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards the timer behaviour the animations rely on: re-enabling or giving
// the same interval keeps the period, a new interval restarts it, disabling
// stops ticks, and ticks arrive inside nested event loops. Each case reads
// the time left until the next tick before and after the change, so it
// proves its rule however slowly a busy machine runs: a kept period can
// only have shrunk, a restarted one is longer than what was left.
#include "platform/application/timer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Long enough that no tick comes during a case, even on a stalled machine.
constexpr int Long = 1000000;

// Runs the event loop until some of the period has gone, so that a restart
// cannot leave the same time as before.
int AfterSomeOfThePeriod(const TTimer &Timer)
{
    const bool Gone = QTest::qWaitFor([&] { return Timer.RemainingTime() < Timer.Interval() - 20; }, 10000);
    EXPECT_TRUE(Gone);
    return Timer.RemainingTime();
}

} // namespace

TEST(Timer, EnablingAnEnabledTimerKeepsItsPeriod)
{
    TTimer Timer(Long);
    Timer.SetEnabled(true);
    const int Before = AfterSomeOfThePeriod(Timer);
    Timer.SetEnabled(true);
    EXPECT_TRUE(Timer.Enabled());
    EXPECT_LE(Timer.RemainingTime(), Before) << "the period started again";
    EXPECT_GE(Timer.RemainingTime(), 0);
}

TEST(Timer, GivingTheSameIntervalKeepsThePeriod)
{
    TTimer Timer(Long);
    Timer.SetEnabled(true);
    const int Before = AfterSomeOfThePeriod(Timer);
    Timer.SetInterval(Long);
    EXPECT_LE(Timer.RemainingTime(), Before) << "the period started again";
}

TEST(Timer, ANewIntervalRestartsThePeriodFromThatMoment)
{
    TTimer Timer(Long);
    Timer.SetEnabled(true);
    const int Before = AfterSomeOfThePeriod(Timer);
    // One millisecond longer: a restart leaves more time than was left; a
    // period kept, or one merely lengthened, does not.
    Timer.SetInterval(Long + 1);
    EXPECT_EQ(Timer.Interval(), Long + 1);
    EXPECT_GT(Timer.RemainingTime(), Before);
    EXPECT_LE(Timer.RemainingTime(), Long + 1);
}

TEST(Timer, DisablingStopsTicksAndADisabledTimerStoresItsInterval)
{
    TTimer Timer(1);
    int Ticks = 0;
    QObject::connect(&Timer, &TTimer::fired, [&] { ++Ticks; });
    Timer.SetEnabled(true);
    Timer.SetEnabled(false);
    Timer.SetInterval(2);
    EXPECT_EQ(Timer.RemainingTime(), -1) << "no tick is due";
    // However long the loop runs, a stopped timer never ticks.
    QTest::qWait(100);
    EXPECT_EQ(Ticks, 0);
    EXPECT_EQ(Timer.Interval(), 2);
    EXPECT_FALSE(Timer.Enabled());
    Timer.SetEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Ticks > 0; }, 10000)) << "enabled again, it ticks";
}

TEST(Timer, AnIntervalOfZeroNeverTicks)
{
    TTimer Timer(0);
    Timer.SetEnabled(true);
    EXPECT_TRUE(Timer.Enabled());
    EXPECT_EQ(Timer.RemainingTime(), -1);
}

TEST(Timer, TicksArriveInsideANestedLoop)
{
    TTimer Timer(20);
    int Ticks = 0;
    int TicksInside = -1;
    Timer.SetEnabled(true);
    QEventLoop Outer;
    QTimer::singleShot(0, [&] {
        // As a modal box does: a loop of its own inside a handler, left
        // once three ticks have come (or, should none come, after 10 s).
        QEventLoop Nested;
        QObject::connect(&Timer, &TTimer::fired, &Nested, [&] {
            if (++Ticks == 3)
                Nested.quit();
        });
        QTimer::singleShot(10000, &Nested, &QEventLoop::quit);
        Nested.exec();
        TicksInside = Ticks;
        Outer.quit();
    });
    Outer.exec();
    EXPECT_GE(TicksInside, 3);
}
