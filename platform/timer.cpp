/*
 * Runs OnTimer through Guarded at each tick. FEnabled and FInterval hold the wanted state, which
 * the setters apply to FTimer.
 */
#include "timer.h"

#include "application.h"

TTimer::TTimer(int Interval) : FInterval(Interval)
{
    FTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&FTimer, &QTimer::timeout, [this] {
        if (OnTimer)
            Guarded(OnTimer);
    });
}

void TTimer::SetEnabled(bool Value)
{
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    if (FEnabled)
        Restart();
    else
        FTimer.stop();
}

void TTimer::SetInterval(int Milliseconds)
{
    if (Milliseconds == FInterval)
        return;
    FInterval = Milliseconds;
    // A running timer starts its wait afresh; a disabled one uses the new interval when next
    // enabled.
    if (FEnabled)
        Restart();
}

void TTimer::Restart()
{
    // A timer of interval 0 never ticks.
    if (FInterval > 0)
        FTimer.start(FInterval);
    else
        FTimer.stop();
}
