// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reaching the window system can fail: no display to reach, no platform
// plugin for it. Qt then prints its own lines, in English, and aborts,
// which leaves a core where cores are kept. While a TStartGuard guards the
// making of the application object, such a failure ends the program
// instead with one French line on standard error and the status 1. So
// does a thread of Qt's that cannot start (the system refuses it one, its
// memory or its processes limited): Qt 6.4 and 6.8 only say so, then wait
// for ever on the work they gave it (the X connection's reader, the
// D-Bus connection of the bridge to assistive tools, a part of a
// drawing); the threads Qt needs are started while the guard stands
// (workarounds/threadstarts.h). What
// Qt says on a start that succeeds is passed on once the start is over, as
// it would have been; with QT_DEBUG_PLUGINS set, everything Qt says is
// passed on at once, for whoever looks for why a start fails.

#include <QByteArray>
#include <QString>
#include <QtMessageHandler>

#include <vector>

class TStartGuard {
public:
    // Program names the program in the message; Platform is the platform
    // asked for on the command line, if any.
    TStartGuard(const QString &Program, const QString &Platform);
    ~TStartGuard();
    TStartGuard(const TStartGuard &) = delete;
    TStartGuard &operator=(const TStartGuard &) = delete;

    // The start is over: passes on what Qt said, and guards no more.
    void Release();
    // The start cannot go on, for Why (French, without a final full stop):
    // says so on standard error in the guard's one line, and guards no
    // more. What Qt said is dropped: the line says what went wrong.
    void Refuse(const QString &Why);

private:
    struct THeld {
        QtMsgType Type;
        QByteArray File, Function, Category;
        int Line;
        QString Text;
    };
    static void Handle(QtMsgType Type, const QMessageLogContext &Context, const QString &Text);
    QString Failure(const QString &Why) const;

    QString FProgram;
    QString FFailure;
    QString FNoThread;
    bool FPassOn;
    QtMessageHandler FPrevious;
    std::vector<THeld> FHeld;
};
