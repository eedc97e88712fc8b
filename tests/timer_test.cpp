// Guards the timer behaviour the animations rely on: re-enabling or giving
// the same interval keeps the period, a new interval restarts it, disabling
// stops ticks, and ticks arrive inside nested event loops. Margins are wide:
// each case tells a kept period from a restarted one by hundreds of ms.
#include "timer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs the event loop for a while, doing Action at After ms.
void RunFor(int Milliseconds, int After = -1, const std::function<void()> &Action = {})
{
    QEventLoop Loop;
    if (Action)
        QTimer::singleShot(After, Qt::PreciseTimer, Action);
    QTimer::singleShot(Milliseconds, Qt::PreciseTimer, &Loop, &QEventLoop::quit);
    Loop.exec();
}

struct Ticks {
    explicit Ticks(TTimer &Timer)
    {
        Clock.start();
        Timer.OnTimer = [this] { At.push_back(Clock.elapsed()); };
    }
    QElapsedTimer Clock;
    std::vector<qint64> At;
};

} // namespace

TEST(Timer, EnablingAnEnabledTimerKeepsItsPeriod)
{
    TTimer Timer(400);
    Ticks T(Timer);
    Timer.SetEnabled(true);
    RunFor(520, 200, [&] { Timer.SetEnabled(true); });
    ASSERT_EQ(T.At.size(), 1u) << "a restart would tick at 600 ms, after this run";
    EXPECT_GE(T.At[0], 390);
}

TEST(Timer, GivingTheSameIntervalKeepsThePeriod)
{
    TTimer Timer(400);
    Ticks T(Timer);
    Timer.SetEnabled(true);
    RunFor(520, 200, [&] { Timer.SetInterval(400); });
    ASSERT_EQ(T.At.size(), 1u);
}

TEST(Timer, ANewIntervalRestartsThePeriodFromThatMoment)
{
    TTimer Timer(400);
    Ticks T(Timer);
    Timer.SetEnabled(true);
    RunFor(650, 200, [&] { Timer.SetInterval(300); });
    ASSERT_EQ(T.At.size(), 1u) << "no tick at 400 ms; one at about 500";
    EXPECT_GE(T.At[0], 480);
}

TEST(Timer, DisablingStopsTicksAndADisabledTimerStoresItsInterval)
{
    TTimer Timer(50);
    Ticks T(Timer);
    Timer.SetEnabled(true);
    Timer.SetEnabled(false);
    Timer.SetInterval(30);
    RunFor(200);
    EXPECT_TRUE(T.At.empty());
    EXPECT_EQ(Timer.Interval(), 30);
    EXPECT_FALSE(Timer.Enabled());
}

TEST(Timer, TicksArriveInsideANestedLoop)
{
    TTimer Timer(20);
    Ticks T(Timer);
    std::size_t TicksInside = 0;
    Timer.SetEnabled(true);
    QTimer::singleShot(0, [&] {
        // As a modal box does: a loop of its own inside a handler.
        RunFor(300);
        TicksInside = T.At.size();
    });
    RunFor(400);
    EXPECT_GE(TicksInside, 5u);
}
