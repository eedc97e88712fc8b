#include "placement.h"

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
        // known: count on a title bar as high as the style draws one.
        QRect Frame = Window->frameGeometry();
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

} // namespace

void KeepOnScreen(QWidget *Window)
{
    auto *Keeper = new TScreenKeeper(Window);
    Window->installEventFilter(Keeper);
    if (Window->isVisible())
        Keeper->Fit();
}
