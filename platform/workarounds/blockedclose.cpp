// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/workarounds/blockedclose.h"

#include <QGuiApplication>

// X's and Wayland's alone: on Windows a window a modal box blocks takes no
// close request at all, the system sends none.
#ifndef _WIN32

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

// Qt's interface to its platforms: where the window system's events pass
// before Qt handles them, and what Qt knows of a window's modal state.
#include <QtGui/private/qwindow_p.h>
#include <QtGui/qpa/qwindowsysteminterface_p.h>

namespace {

// Sees each event of the window system before Qt handles it.
class TBlockedCloseWatch : public QObject, public QWindowSystemEventHandler {
public:
    explicit TBlockedCloseWatch(QWidget *Window) : QObject(Window), Window(Window)
    {
        QWindowSystemInterfacePrivate::installWindowSystemEventHandler(this);
    }

    ~TBlockedCloseWatch() override { QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(this); }

    // Qt keeps one such watch at a time: false when another had the place.
    bool Installed() const { return QWindowSystemInterfacePrivate::eventHandler == this; }

    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent *Event) override
    {
        if (Event->type == QWindowSystemInterfacePrivate::Close) {
            QWindow *Target = static_cast<QWindowSystemInterfacePrivate::CloseEvent *>(Event)->window;
            // A request Qt goes on to drop: the window's, while a modal
            // box other than the window itself blocks it, and not sent by
            // the window's own close() (which Qt lets through, and which
            // passing it on calls: Qt 6.4 hands that one to itself
            // directly, from Qt 6.8 it comes this way too).
            if (Target && Target == Window->windowHandle()) {
                const QWindowPrivate *State = QWindowPrivate::get(Target);
                if (State->blockedByModalWindow && !State->inClose)
                    QTimer::singleShot(0, this, [this] { Window->close(); });
            }
        }
        return QWindowSystemEventHandler::sendEvent(Event);
    }

private:
    QWidget *Window;
};

} // namespace

#endif

bool BlockedCloseRequestsDropped(QStringView Platform)
{
    return Platform == u"xcb" || Platform.startsWith(u"wayland");
}

bool PassOnBlockedCloseRequests(QWidget *Window)
{
    return PassOnBlockedCloseRequests(Window, QGuiApplication::platformName());
}

bool PassOnBlockedCloseRequests(QWidget *Window, QStringView Platform)
{
#ifdef _WIN32
    static_cast<void>(Window);
    static_cast<void>(Platform);
    return false;
#else
    if (!BlockedCloseRequestsDropped(Platform))
        return false;
    auto *Watch = new TBlockedCloseWatch(Window);
    if (Watch->Installed())
        return true;
    delete Watch;
    return false;
#endif
}
