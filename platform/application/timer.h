// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A message-loop timer with the behaviour the animations rely on:
// enabling an enabled timer, or giving it the interval it already has,
// changes nothing and does not restart its period; a new interval on an
// enabled timer restarts the period with the new length; disabling stops
// further ticks. Ticks are dispatched by the event loop, also by the nested
// loops of modal boxes and dialogs. An error raised by a handler of a tick
// is shown by the application and the timer goes on.

#include <QTimer>

class TTimer : public QObject {
    Q_OBJECT

public:
    explicit TTimer(int Interval = 1000, QObject *Parent = nullptr);
    TTimer(const TTimer &) = delete;
    TTimer &operator=(const TTimer &) = delete;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    int Interval() const { return FInterval; }
    void SetInterval(int Milliseconds);
    // Milliseconds left until the next tick; -1 when no tick is due.
    int RemainingTime() const { return FTimer.remainingTime(); }

signals:
    // One tick of the period.
    void fired();

private:
    void Restart();

    QTimer FTimer;
    bool FEnabled = false;
    int FInterval;
};
