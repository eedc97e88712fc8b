// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/workarounds/blockedactivation.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class TBlockedActivation : public QObject {
public:
    explicit TBlockedActivation(QObject *Parent) : QObject(Parent) {}

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Event->type() != QEvent::WindowActivate || !Watched->isWidgetType())
            return false;
        auto *Window = static_cast<QWidget *>(Watched);
        QWidget *Box = QApplication::activeModalWidget();
        if (!Window->isWindow() || !Box || Box == Window || Box->isAncestorOf(Window))
            return false;
        // From the message loop: the window system is still telling the
        // window it is active.
        QTimer::singleShot(0, this, [Box = QPointer<QWidget>(Box)] {
            if (Box && Box->isVisible() && Box == QApplication::activeModalWidget() &&
                !Box->isActiveWindow()) {
                Box->raise();
                Box->activateWindow();
            }
        });
        return false;
    }
};

} // namespace

void BringBoxesOverBlockedWindows(QApplication &Application)
{
    Application.installEventFilter(new TBlockedActivation(&Application));
}

bool ActivateBoxesOverBlockedWindows(QApplication &Application)
{
#ifdef _WIN32
    // Windows keeps a modal box in front of the window it blocks itself.
    static_cast<void>(Application);
    return false;
#else
    if (!QApplication::platformName().startsWith(u"wayland"))
        return false;
    BringBoxesOverBlockedWindows(Application);
    return true;
#endif
}
