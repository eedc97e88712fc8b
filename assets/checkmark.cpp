// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The check mark on the button that agrees.

#include "assets/drawing.h"
#include "platform/application/picturememory.h"

#include <QPainter>
#include <QPainterPath>

namespace Drawing {

QImage CheckMark(double Ratio)
{
    const int Side = qRound(16 * Ratio);
    QImage Mark = PictureMemory::NewPicture(Side, Side, QImage::Format_ARGB32_Premultiplied);
    Mark.fill(Qt::transparent);
    QPainter P(&Mark);
    P.setRenderHint(QPainter::Antialiasing);
    P.scale(Side / 16.0, Side / 16.0);
    QPainterPath Tick;
    Tick.moveTo(2.5, 8.5);
    Tick.lineTo(6.0, 12.0);
    Tick.lineTo(13.5, 3.5);
    // A darker edge under the green stroke keeps it clear on any face.
    P.setPen(QPen(QColor(0, 100, 0), 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    P.drawPath(Tick);
    P.setPen(QPen(QColor(0, 170, 0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    P.drawPath(Tick);
    return Mark;
}

} // namespace Drawing
