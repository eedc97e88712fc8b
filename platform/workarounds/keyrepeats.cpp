// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/workarounds/keyrepeats.h"

#include <QCoreApplication>
#include <QKeyEvent>

bool RepeatsComeAsPresses(const QString &Platform)
{
#ifdef _WIN32
    static_cast<void>(Platform);
    return false;
#else
    return Platform == QLatin1String("xcb");
#endif
}

TKeyRepeats::TKeyRepeats(QObject *Owner, const QString &Platform)
    : QObject(Owner), FArmed(RepeatsComeAsPresses(Platform))
{
    if (FArmed)
        QCoreApplication::instance()->installEventFilter(this);
}

bool TKeyRepeats::Repeats(const QKeyEvent &Press) const
{
    if (Press.isAutoRepeat())
        return true;
    // X stamps each event with the server's time in milliseconds: no hand
    // lets a key go and presses it again within the same one.
    return FArmed && FLastRelease.Time != 0 && Press.timestamp() == FLastRelease.Time &&
           Press.key() == FLastRelease.Key && Press.nativeScanCode() == FLastRelease.NativeScanCode;
}

bool TKeyRepeats::eventFilter(QObject *, QEvent *Event)
{
    if (Event->type() == QEvent::KeyRelease) {
        const auto &Release = static_cast<const QKeyEvent &>(*Event);
        FLastRelease = {Release.key(), Release.nativeScanCode(), Release.timestamp()};
    }
    return false;
}
