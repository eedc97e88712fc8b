// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt 6.4 and 6.8 wait for ever on a thread of their own that could not
// start: they say "QThread::start: Thread creation error", and go on as
// if it had. Its D-Bus connection (the bridge's to assistive tools, which
// Qt makes as the first control is named) waits for the thread that would
// connect it, before any window shows. Its raster engine splits the
// drawing of a large picture (fills, conversions, scaling) into parts for
// a pool of threads, which makes them as it needs them, and waits for each
// part: a part whose thread could not start is never drawn, and the
// window freezes blank at its first paint, deaf to keys and closes.
//
// Threads fail to start where the system refuses the process more of
// them (ulimit -u, a control group's limit on tasks), and where its
// address space or its data are limited (ulimit -v, ulimit -d), as each
// thread reserves its stack there. The start guard ends the start in one
// line when Qt says a thread could not start (workarounds/startguard.h);
// these have every thread Qt needs made while it stands, and, where a
// thread may be refused later, keep Qt's drawing off threads made later.

namespace ThreadStarts {

// Where Uncertain says (ProcessLimits::ThreadsUncertain), before the
// application object, while the start guard stands: Qt 6.8 is told to
// draw on the GUI thread alone (QT_NO_GUI_THREADPOOL, read as it first
// draws); Qt 6.4, which has no such setting, gets one drawing thread in
// its pool, made now and kept for as long as the game runs. True when
// armed.
bool KeepDrawingOffNewThreads(bool Uncertain);

// Once the application object exists, while the start guard stands:
// starts Qt's bridge to assistive tools, and with it the thread of its
// D-Bus connection, which Qt would start at the first control's name.
void StartAccessibilityBridge();

} // namespace ThreadStarts
