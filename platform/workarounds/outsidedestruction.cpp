// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/workarounds/outsidedestruction.h"

#include <QGuiApplication>

// X's alone: on Windows no program can destroy another's window.
#ifndef _WIN32

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <xcb/xproto.h>

#include <utility>

namespace {

// Looks at the X server's events before Qt does; Qt itself lets a
// destruction of one of its windows pass unremarked.
class TDestructionWatch : public QObject, public QAbstractNativeEventFilter {
public:
    TDestructionWatch(QWidget *Window, std::function<void()> Then)
        : QObject(Window), Window(Window), Then(std::move(Then))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray &Type, void *Message, qintptr *) override
    {
        if (Type != "xcb_generic_event_t")
            return false;
        const auto *Event = static_cast<const xcb_generic_event_t *>(Message);
        if ((Event->response_type & ~0x80) != XCB_DESTROY_NOTIFY)
            return false;
        // Qt destroys a window of its own only once it has let go of it:
        // one it still holds was destroyed by someone else.
        const WId Held = Window->internalWinId();
        if (Held != 0 && static_cast<const xcb_destroy_notify_event_t *>(Message)->window == Held)
            QTimer::singleShot(0, this, Then);
        return false;
    }

private:
    QWidget *Window;
    std::function<void()> Then;
};

} // namespace

#endif

bool OthersCanDestroyWindows(QStringView Platform)
{
    return Platform == u"xcb";
}

bool WhenDestroyedFromOutside(QWidget *Window, std::function<void()> Then)
{
#ifdef _WIN32
    Q_UNUSED(Window);
    Q_UNUSED(Then);
    return false;
#else
    if (!OthersCanDestroyWindows(QGuiApplication::platformName()))
        return false;
    new TDestructionWatch(Window, std::move(Then));
    return true;
#endif
}
