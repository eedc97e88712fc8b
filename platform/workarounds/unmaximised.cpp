// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/workarounds/unmaximised.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// Filters the events of the whole application for a top-level window that has just become
// maximised although its minimum and maximum sizes are equal, and queues the removal of that
// state. The event itself goes on to the window, since the filter returns false.
class TMaximiseRefusal : public QObject {
public:
    explicit TMaximiseRefusal(QObject *Parent) : QObject(Parent) {}

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Event->type() != QEvent::WindowStateChange || !Watched->isWidgetType())
            return false;
        auto *Window = static_cast<QWidget *>(Watched);
        if (!Window->isWindow() || !Window->isMaximized() || Window->minimumSize() != Window->maximumSize())
            return false;
        // From the message loop: the window system is still telling the
        // window of its new state.
        QTimer::singleShot(0, this, [Window = QPointer<QWidget>(Window)] {
            // The window may have been deleted or restored before the timer fires, hence both
            // tests. Clearing one flag keeps the others, and the state change this causes finds
            // the window unmaximised, so it queues nothing more.
            if (Window && Window->isMaximized())
                Window->setWindowState(Window->windowState() & ~Qt::WindowMaximized);
        });
        return false;
    }
};

} // namespace

void RefuseMaximisingFixedSizeWindows(QApplication &Application)
{
    Application.installEventFilter(new TMaximiseRefusal(&Application));
}

bool KeepFixedSizeWindowsUnmaximised(QApplication &Application)
{
    if (!QApplication::platformName().startsWith(u"wayland"))
        return false;
    RefuseMaximisingFixedSizeWindows(Application);
    return true;
}
