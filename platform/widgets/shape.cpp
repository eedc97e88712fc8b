// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/shape.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>

TShape::TShape(QWidget *Parent, const QColor &Brush, const QColor &Pen)
    : QWidget(Parent), FBrush(Brush), FPen(Pen)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter P(this);
    const int Diameter = std::min(width(), height());
    const QPoint Corner((width() - Diameter) / 2, (height() - Diameter) / 2);
    const qreal Ratio = devicePixelRatioF();
    if (Ratio == 1) {
        // The design's crisp circle: a pen one pixel wide, in its own
        // colour, on whole pixels.
        P.setPen(QPen(FPen, 1));
        P.setBrush(FBrush);
        P.drawEllipse(QRect(Corner, QSize(Diameter - 1, Diameter - 1)));
        return;
    }
    // Smooth at the device's resolution, in the device's own pixels: a disc
    // in a square of whole device pixels, as large as the design's scaled
    // and centred where it falls, so that it is round whatever fraction of
    // a pixel its box starts at; the pen one design pixel wide inside it.
    const QTransform ToDevice = P.deviceTransform();
    const int Side = qFloor(Diameter * Ratio + 1e-6);
    const qreal Spare = (Diameter * Ratio - Side) / 2;
    const QPointF At = ToDevice.map(QPointF(Corner)) + QPointF(Spare, Spare);
    const QRectF Disc(qRound(At.x()), qRound(At.y()), Side, Side);
    P.setWorldTransform(ToDevice.inverted());
    P.setRenderHint(QPainter::Antialiasing);
    P.setPen(Qt::NoPen);
    P.setBrush(FPen);
    P.drawEllipse(Disc);
    P.setBrush(FBrush);
    P.drawEllipse(Disc.adjusted(Ratio, Ratio, -Ratio, -Ratio));
}
