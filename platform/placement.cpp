#include "placement.h"

#include <QEvent>
#include <QScreen>
#include <QStyle>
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
    explicit TScreenKeeper(QWidget *Window) : QObject(Window), Window(Window) {}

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
        if (To != Frame.topLeft())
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
                    if (!Placed)
                        Fit();
                });
            }
            Fit();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (Window->isVisible())
                Fit();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::NonClientAreaMouseButtonPress:
            Placed = true;
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget *Window;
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
