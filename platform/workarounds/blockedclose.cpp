// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/workarounds/blockedclose.h"

// X's alone: on Windows a window a modal box blocks takes no close request
// at all, the system sends none.
#ifndef _WIN32

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t Atom(xcb_connection_t *Connection, const char *Name)
{
    xcb_intern_atom_reply_t *Reply = xcb_intern_atom_reply(
        Connection, xcb_intern_atom(Connection, 0, static_cast<std::uint16_t>(std::strlen(Name)), Name),
        nullptr);
    const xcb_atom_t Result = Reply ? Reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(Reply);
    return Result;
}

// Looks at the X server's events before Qt does.
class TBlockedCloseWatch : public QObject, public QAbstractNativeEventFilter {
public:
    TBlockedCloseWatch(QWidget *Window, xcb_connection_t *Connection)
        : QObject(Window), Window(Window), Protocols(Atom(Connection, "WM_PROTOCOLS")),
          DeleteWindow(Atom(Connection, "WM_DELETE_WINDOW"))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray &Type, void *Message, qintptr *) override
    {
        if (Type != "xcb_generic_event_t")
            return false;
        const auto *Event = static_cast<const xcb_generic_event_t *>(Message);
        if ((Event->response_type & ~0x80) != XCB_CLIENT_MESSAGE)
            return false;
        const auto *Client = static_cast<const xcb_client_message_event_t *>(Message);
        const WId Held = Window->internalWinId();
        // A request Qt goes on to drop: the window's, while a modal box
        // other than the window itself is open.
        if (Held == 0 || Client->window != Held || Client->type != Protocols || Client->format != 32 ||
            Client->data.data32[0] != DeleteWindow)
            return false;
        const QWidget *Box = QApplication::activeModalWidget();
        if (Box && Box != Window)
            QTimer::singleShot(0, this, [this] { Window->close(); });
        return false;
    }

private:
    QWidget *Window;
    xcb_atom_t Protocols, DeleteWindow;
};

} // namespace

#endif

bool PassOnBlockedCloseRequests(QWidget *Window)
{
#ifdef _WIN32
    static_cast<void>(Window);
    return false;
#else
    const auto *X11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!X11 || !X11->connection())
        return false;
    new TBlockedCloseWatch(Window, X11->connection());
    return true;
#endif
}
