// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/image.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

TImage::TImage(QWidget *Parent) : TMouseControl(Parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImage::SetPicture(const QImage &Picture)
{
    FPicture = Picture;
    resize(Picture.deviceIndependentSize().toSize());
    update();
}

QPoint TImage::PixelAt(const QSinglePointEvent &Event) const
{
    // The window hands the control a position rounded to its whole pixels;
    // the position in the window itself keeps the fraction of a pixel the
    // desktop reported. (An event sent to the control alone has only its
    // own position.)
    const QPointF Corner = mapTo(window(), QPointF(0, 0));
    QPointF InWindow = Event.scenePosition();
    if ((InWindow - Corner - Event.position()).manhattanLength() > 1.0)
        InWindow = Corner + Event.position();
    // The picture's first pixel sits on the device pixel nearest to the
    // control's corner; the pointer is over the device pixel that holds its
    // position (a device pixel's edge may come a hair to either side).
    const qreal Ratio = FPicture.isNull() ? 1.0 : FPicture.devicePixelRatio();
    const auto Device = [Ratio](qreal Logical) { return qFloor(Logical * Ratio + 1e-6); };
    return {Device(InWindow.x()) - qRound(Corner.x() * Ratio),
            Device(InWindow.y()) - qRound(Corner.y() * Ratio)};
}

QSize TImage::PixelExtent() const
{
    return FPicture.isNull() ? size() : FPicture.size();
}

void TImage::paintEvent(QPaintEvent *Event)
{
    // At its natural size: on a screen of its ratio, its own device pixels
    // one to one (a size that is a fraction of a pixel in the window's
    // pixels is not stretched to whole ones).
    QPainter P(this);
    P.setClipRect(Event->rect());
    const qreal Ratio = FPicture.devicePixelRatio();
    if (Ratio != 1 && Ratio == devicePixelRatioF()) {
        // In the device's own pixels, the picture's rows are copied;
        // through the window's scale they would be drawn pixel by pixel
        // (a window at ratio 3 shows two million of them).
        P.setWorldTransform(QTransform::fromScale(1 / Ratio, 1 / Ratio));
        P.drawImage(QRectF(QPointF(0, 0), QSizeF(FPicture.size())), FPicture, QRectF(FPicture.rect()));
        return;
    }
    P.drawImage(QPoint(0, 0), FPicture);
}
