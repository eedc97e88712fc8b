// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/workarounds/threadstarts.h"

#include <QAccessible>
#include <QLibraryInfo>
#include <QSemaphore>
#include <QThreadPool>
#include <QVersionNumber>

namespace ThreadStarts {

bool KeepDrawingOffNewThreads(bool Uncertain)
{
    if (!Uncertain)
        return false;
    if (QLibraryInfo::version() >= QVersionNumber(6, 8)) {
        qputenv("QT_NO_GUI_THREADPOOL", "1");
        return true;
    }
    // Qt 6.4 draws through the global pool, with as many threads as the
    // machine has cores, each made at its first part and ended after 30
    // seconds without one. One thread, made now and never ended, draws
    // every part in turn.
    QThreadPool *Pool = QThreadPool::globalInstance();
    Pool->setMaxThreadCount(1);
    Pool->setExpiryTimeout(-1);
    QSemaphore Started;
    Pool->start([&Started] { Started.release(); });
    // Made, the thread runs its first task at once; not made, the start
    // guard has ended the program already.
    Started.acquire();
    return true;
}

void StartAccessibilityBridge()
{
    QAccessible::isActive();
}

} // namespace ThreadStarts
