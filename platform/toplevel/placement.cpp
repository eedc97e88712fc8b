// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/toplevel/placement.h"

#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

QPoint FittedPosition(const QRect &Frame, const QRect &Area)
{
    int X = Frame.x(), Y = Frame.y();
    if (Frame.right() > Area.right())
        X -= Frame.right() - Area.right();
    if (Frame.bottom() > Area.bottom())
        Y -= Frame.bottom() - Area.bottom();
    return {std::max(X, Area.left()), std::max(Y, Area.top())};
}

namespace {

class TScreenKeeper : public QObject {
public:
    explicit TScreenKeeper(QWidget *Window) : QObject(Window), Window(Window)
    {
        // While the window manager frames a window, the window passes
        // through places that are not its own: fit once it has settled.
        Settle.setSingleShot(true);
        Settle.setInterval(150);
        connect(&Settle, &QTimer::timeout, this, [this] {
            if (Placed || !this->Window->isVisible())
                return;
            Fit();
            // Framed and fitted: from now on the player places it.
            if (this->Window->frameGeometry().size() != this->Window->size())
                Placed = true;
        });
    }

    void Fit()
    {
        const QScreen *Screen = Window->screen();
        if (!Screen || Window->isMaximized() || Window->isFullScreen())
            return;
        // Until the window system has framed it, the frame's size is not
        // known: count on a title bar as high as the style draws one. The
        // frame stands where the window is placed: as it first shows, the
        // frame reported may not be there yet.
        QRect Frame(Window->pos(), Window->frameGeometry().size());
        if (Frame.size() == Window->size())
            Frame.adjust(0, 0, 0, Window->style()->pixelMetric(QStyle::PM_TitleBarHeight));
        const QPoint To = FittedPosition(Frame, Screen->availableGeometry());
        if (To == Frame.topLeft())
            return;
        Window->move(Window->pos() + (To - Frame.topLeft()));
    }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Watched != Window || Placed)
            return false;
        switch (Event->type()) {
        case QEvent::Show:
            if (QWindow *Handle = Window->windowHandle(); Handle && !Connected) {
                Connected = true;
                connect(Handle, &QWindow::screenChanged, this, [this] {
                    Placed = false; // on a new screen, fitted again once it settles there
                    Settle.start();
                });
            }
            Fit();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (Window->isVisible())
                Settle.start();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget *Window;
    QTimer Settle;
    bool Placed = false;
    bool Connected = false;
};

// The window's frame around its client area, as the window system reports
// it; none until it has framed the window.
QMargins FrameMargins(const QWidget *Window)
{
    const QWindow *Handle = Window->windowHandle();
    const QMargins Frame = Handle ? Handle->frameMargins() : QMargins();
    // Between two states, a frame may come inside out.
    if (Frame.left() < 0 || Frame.top() < 0 || Frame.right() < 0 || Frame.bottom() < 0)
        return {};
    return Frame;
}

// The frame a window has, or the one it is about to have.
QMargins ExpectedFrame(const QWidget *Window)
{
    if (const QMargins Frame = FrameMargins(Window); !Frame.isNull())
        return Frame;
    if (const QWidget *Owner = Window->parentWidget() ? Window->parentWidget()->window() : nullptr)
        if (const QMargins Frame = FrameMargins(Owner); Owner->isVisible() && !Frame.isNull())
            return Frame;
    return {0, Window->style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0};
}

// Where the frame's top-left corner goes for the frame to stand centred.
QPoint CentredFrame(const QWidget *Window, const QMargins &Frame)
{
    const QRect Area = Window->screen()->availableGeometry();
    const QSize Outer = Window->size().grownBy(Frame);
    return FittedPosition(QRect(Area.left() + (Area.width() - Outer.width()) / 2,
                                Area.top() + (Area.height() - Outer.height()) / 2, Outer.width(),
                                Outer.height()),
                          Area);
}

// Where the client area goes for the frame around it to stand centred.
QPoint CentredClientArea(const QWidget *Window, const QMargins &Frame)
{
    return CentredFrame(Window, Frame) + QPoint(Frame.left(), Frame.top());
}

void Centre(QWidget *Window)
{
    if (!Window->screen())
        return;
    // Placed by its client area: the window system keeps a client area
    // where it is asked to be, and puts the frame around it.
    Window->setGeometry(QRect(CentredClientArea(Window, ExpectedFrame(Window)), Window->size()));
}

class TCentreKeeper : public QObject {
public:
    explicit TCentreKeeper(QWidget *Window) : QObject(Window), Window(Window)
    {
        // While the window manager frames a window, the window passes
        // through places and sizes that are not its own: look at its frame
        // once it has settled.
        Settle.setSingleShot(true);
        Settle.setInterval(150);
        connect(&Settle, &QTimer::timeout, this, [this] {
            const QMargins Frame = FrameMargins(this->Window);
            if (Framed || !this->Window->isVisible() || Frame.isNull())
                return;
            Framed = true; // from now on the player places it
            if (this->Window->geometry().topLeft() != CentredClientArea(this->Window, Frame))
                Centre(this->Window);
        });
    }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Watched != Window)
            return false;
        switch (Event->type()) {
        case QEvent::Show:
            Framed = false;
            Centre(Window);
            Settle.start();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (!Framed && Window->isVisible())
                Settle.start();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget *Window;
    QTimer Settle;
    bool Framed = false;
};

} // namespace

void KeepCentred(QWidget *Window)
{
    Window->installEventFilter(new TCentreKeeper(Window));
}

void KeepOnScreen(QWidget *Window)
{
    auto *Keeper = new TScreenKeeper(Window);
    Window->installEventFilter(Keeper);
    if (Window->isVisible())
        Keeper->Fit();
}
