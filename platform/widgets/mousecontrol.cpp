// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/mousecontrol.h"

#include "platform/application/application.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QtMath>

void TMouseControl::mousePressEvent(QMouseEvent *Event)
{
    // Taken, not passed to the window: the release that ends it comes here.
    // X tells no move when a window comes to rest under a still pointer,
    // or the pointer's last move may have gone to a window that was in
    // the way: the press says where the pointer is.
    ReportPosition(*Event);
}

void TMouseControl::mouseReleaseEvent(QMouseEvent *Event)
{
    if (Event->button() != Qt::LeftButton)
        return;
    const bool WasDoubleClick = FInDoubleClick;
    // Over the control by the pixel a move there reports, whatever
    // fraction of a pixel the desktop gives.
    const bool Inside = QRect(QPoint(0, 0), PixelExtent()).contains(PixelAt(*Event));
    FInDoubleClick = false;
    if (!WasDoubleClick && Inside)
        Guarded([this] { emit clicked(this); });
}

void TMouseControl::mouseDoubleClickEvent(QMouseEvent *Event)
{
    if (Event->button() != Qt::LeftButton)
        return;
    FInDoubleClick = true;
    Guarded([this] { emit doubleClicked(this); });
}

void TMouseControl::mouseMoveEvent(QMouseEvent *Event)
{
    ReportPosition(*Event);
}

void TMouseControl::ReportPosition(const QSinglePointEvent &Event)
{
    const QPoint P = PixelAt(Event);
    Guarded([&] { emit mouseMoved(this, P.x(), P.y()); });
}

QPoint TMouseControl::PixelAt(const QSinglePointEvent &Event) const
{
    return {qFloor(Event.position().x()), qFloor(Event.position().y())};
}

void TMouseControl::enterEvent(QEnterEvent *Event)
{
    Guarded([this] { emit mouseEntered(this); });
    // Entered without a move when the control came to the pointer.
    ReportPosition(*Event);
}

void TMouseControl::leaveEvent(QEvent *)
{
    Guarded([this] { emit mouseLeft(this); });
}
