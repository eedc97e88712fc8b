// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The question mark of the box that asks: a white speech balloon with its
// shadow, and a blue "?" drawn from strokes, never from a font.

#include "assets/drawing.h"
#include "platform/application/picturememory.h"

#include <QPainter>
#include <QPainterPath>

namespace Drawing {

QImage QuestionMark(double Ratio)
{
    const int Side = qRound(32 * Ratio);
    QImage Mark = PictureMemory::NewPicture(Side, Side, QImage::Format_ARGB32_Premultiplied);
    Mark.fill(Qt::transparent);
    QPainter P(&Mark);
    // On whole pixels at ratio 1, as the desktop's own icons are drawn;
    // smooth at the device's resolution above.
    P.setRenderHint(QPainter::Antialiasing, Ratio != 1);
    P.scale(Side / 32.0, Side / 32.0);

    // The balloon, its tail pointing down to the right of its middle.
    QPainterPath Balloon;
    Balloon.addEllipse(QRectF(0.5, 0.5, 28.5, 22.5));
    QPainterPath Tail;
    Tail.moveTo(13.0, 20.0);
    Tail.lineTo(18.5, 29.5);
    Tail.lineTo(18.5, 20.0);
    Tail.closeSubpath();
    Balloon = Balloon.united(Tail);
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(153, 153, 153));
    P.drawPath(Balloon.translated(2.0, 2.0));
    P.setBrush(QColor(255, 255, 255));
    P.drawPath(Balloon);
    // Its edge lit from the top left: grey there, black below and right.
    const QPointF Middle = Balloon.boundingRect().center();
    QPainterPath Lit;
    Lit.moveTo(Middle + QPointF(-40, 40));
    Lit.lineTo(Middle + QPointF(40, -40));
    Lit.lineTo(Middle + QPointF(-40, -40));
    Lit.closeSubpath();
    P.setBrush(Qt::NoBrush);
    P.setClipPath(Lit);
    P.setPen(QPen(QColor(153, 153, 153), 1.0));
    P.drawPath(Balloon);
    QPainterPath Shaded;
    Shaded.addRect(QRectF(-8, -8, 48, 48));
    P.setClipPath(Shaded.subtracted(Lit));
    P.setPen(QPen(QColor(0, 0, 0), 1.0));
    P.drawPath(Balloon);
    P.setClipping(false);

    // The "?": a hook over the top coming down into its stem, and a dot.
    QPainterPath Hook;
    Hook.moveTo(11.5, 8.8);
    Hook.cubicTo(11.5, 4.4, 19.5, 4.4, 19.5, 8.6);
    Hook.cubicTo(19.5, 11.0, 15.5, 11.2, 15.5, 13.8);
    const QColor Blue(0, 0, 255);
    P.setPen(QPen(Blue, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    P.setBrush(Qt::NoBrush);
    P.drawPath(Hook);
    P.setPen(Qt::NoPen);
    P.setBrush(Blue);
    P.drawEllipse(QPointF(15.5, 18.3), 1.8, 1.8);
    return Mark;
}

} // namespace Drawing
