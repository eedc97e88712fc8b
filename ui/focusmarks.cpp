// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/focusmarks.h"

#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "presentation/gridgeometry.h"
#include "ui/windowdesign.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

TColumnMark::TColumnMark(TImage *Grid) : QWidget(Grid), FGrid(Grid)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(Grid->rect());
    hide();
}

void TColumnMark::Mark(int Column, int Row)
{
    if (Column == FColumn && Row == FRow)
        return;
    // Where the bands were and where they go, and nothing else of the
    // grid: at ratio 3 the whole grid is some 640,000 device pixels drawn
    // again, at every arrow key.
    update(Covered());
    FColumn = Column;
    FRow = Row;
    update(Covered());
}

qreal TColumnMark::Scale() const
{
    // Drawn in the grid picture's own pixels, as the grid control shows
    // them: each band on a line as drawn, whatever the ratio.
    const qreal Ratio = FGrid->Picture().devicePixelRatio();
    return Ratio != 1 && Ratio == devicePixelRatioF() ? 1 / Ratio : 1;
}

TColumnMark::TBands TColumnMark::Bands() const
{
    // Bands inside the column, along its side lines from the grid's top to
    // its bottom, and inside the chosen cell along its top and bottom
    // lines: the grid's line, then the turn circle's green three lines
    // wide, then its black pen one line wide, so the column and its cell
    // stand out framed in green and ringed in black.
    const qreal Ratio = FGrid->Picture().devicePixelRatio();
    const TGridGeometry Device(Ratio);
    const int Line = Device.LineWidth;
    const int Green = std::max(3 * Line, static_cast<int>(std::lround(3 * Ratio)));
    const auto Column = static_cast<std::size_t>(FColumn);
    const auto Above = static_cast<std::size_t>(Grid::Rows - FRow); // lines above the cell's top
    const int Left = Device.ColumnLines[Column - 1] + Line, Right = Device.ColumnLines[Column];
    const int Top = Device.RowLines[0] + Line, Bottom = Device.RowLines[Grid::Rows];
    const int CellTop = Device.RowLines[Above] + Line, CellBottom = Device.RowLines[Above + 1];
    return {{{
                {Left, Top, Green, Bottom - Top},
                {Right - Green, Top, Green, Bottom - Top},
                {Left, CellTop, Right - Left, Green},
                {Left, CellBottom - Green, Right - Left, Green},
            }},
            {{
                {Left + Green, Top, Line, Bottom - Top},
                {Right - Green - Line, Top, Line, Bottom - Top},
                {Left, CellTop + Green, Right - Left, Line},
                {Left, CellBottom - Green - Line, Right - Left, Line},
            }}};
}

QRect TColumnMark::Covered() const
{
    // The column with its lines on either side: the columns either side of
    // a line make one rectangle, drawn row by row at full speed (a region
    // of several is drawn through a mask).
    const TGridGeometry Device(FGrid->Picture().devicePixelRatio());
    const auto Column = static_cast<std::size_t>(FColumn);
    const QRectF Box(QPointF(Device.ColumnLines[Column - 1], Device.RowLines[0]),
                     QPointF(Device.ColumnLines[Column] + Device.LineWidth, Device.RowLines[Grid::Rows]));
    return QTransform::fromScale(Scale(), Scale()).mapRect(Box).toAlignedRect();
}

void TColumnMark::paintEvent(QPaintEvent *)
{
    QPainter P(this);
    if (Scale() != 1)
        P.setWorldTransform(QTransform::fromScale(Scale(), Scale()));
    const TBands B = Bands();
    for (const QRect &Pen : B.Pens)
        P.fillRect(Pen, MainDesign::CirclePen);
    for (const QRect &Band : B.Greens)
        P.fillRect(Band, MainDesign::CircleBrush);
}

void MarkCommand(TLabel *Command, bool Marked, bool Pointed)
{
    Command->SetFontColor(Marked || Pointed ? MainDesign::PointedCommandColor : MainDesign::CommandColor);
    QFont Font = Command->font();
    if (Font.underline() != Marked) {
        Font.setUnderline(Marked);
        Command->setFont(Font);
    }
}
