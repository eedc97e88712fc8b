// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/application/timer.h"

#include "platform/application/application.h"

// Re-emits the timeouts of a QTimer as fired(), inside Guarded. The setters act only on a real
// change and leave starting to Restart. FEnabled can therefore be true while an interval of 0
// keeps the QTimer stopped.
TTimer::TTimer(int Interval, QObject *Parent) : QObject(Parent), FInterval(Interval)
{
    FTimer.setTimerType(Qt::PreciseTimer);
    connect(&FTimer, &QTimer::timeout, this, [this] { Guarded([this] { emit fired(); }); });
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
    // While disabled, the new interval is only stored, for SetEnabled(true) to use.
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
