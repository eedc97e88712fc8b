// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/workarounds/exposure.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

class TExposureWatch : public QObject {
public:
    explicit TExposureWatch(QWidget *Window) : QObject(Window), Window(Window) {}

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Watched == Window && Event->type() == QEvent::Show) {
            // The native window exists from the first showing on.
            if (QWindow *Handle = Window->windowHandle(); Handle && Handle != Watching) {
                if (Watching)
                    Watching->removeEventFilter(this);
                Watching = Handle;
                Watching->installEventFilter(this);
            }
        } else if (Watched == Watching && Event->type() == QEvent::Expose &&
                   QtDrawsTitleBar(QGuiApplication::platformName(), Watching->frameMargins())) {
            // Each control on its own: a control that paints itself
            // opaquely is not repainted with the window around it.
            Window->update();
            for (QWidget *Control : Window->findChildren<QWidget *>())
                Control->update();
        }
        return false;
    }

private:
    QWidget *Window;
    QPointer<QWindow> Watching;
};

} // namespace

bool QtDrawsTitleBar(QStringView Platform, const QMargins &FrameMargins)
{
    return Platform.startsWith(u"wayland") && !FrameMargins.isNull();
}

bool RepaintWhenExposed(QWidget *Window)
{
    if (!QGuiApplication::platformName().startsWith(u"wayland"))
        return false;
    Window->installEventFilter(new TExposureWatch(Window));
    return true;
}
