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
    if (Event->button() == Qt::LeftButton)
        FPressed = true;
}

void TMouseControl::mouseReleaseEvent(QMouseEvent *Event)
{
    if (Event->button() != Qt::LeftButton)
        return;
    const bool WasDoubleClick = FInDoubleClick;
    const bool Inside = rect().contains(Event->position().toPoint());
    FPressed = false;
    FInDoubleClick = false;
    if (!WasDoubleClick && Inside)
        Guarded([this] { emit clicked(this); });
}

void TMouseControl::mouseDoubleClickEvent(QMouseEvent *Event)
{
    if (Event->button() != Qt::LeftButton)
        return;
    FPressed = true;
    FInDoubleClick = true;
    Guarded([this] { emit doubleClicked(this); });
}

void TMouseControl::mouseMoveEvent(QMouseEvent *Event)
{
    const QPoint P = PixelAt(*Event);
    Guarded([&] { emit mouseMoved(this, P.x(), P.y()); });
}

QPoint TMouseControl::PixelAt(const QMouseEvent &Event) const
{
    return {qFloor(Event.position().x()), qFloor(Event.position().y())};
}

void TMouseControl::enterEvent(QEnterEvent *)
{
    Guarded([this] { emit mouseEntered(this); });
}

void TMouseControl::leaveEvent(QEvent *)
{
    Guarded([this] { emit mouseLeft(this); });
}
