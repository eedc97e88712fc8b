// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/label.h"

#include "platform/widgets/systemcolors.h"

#include <QPainter>

// Paints a one-line caption and, when auto-sized, fits the widget to it. Setters store their value
// and ask for a repaint or a new size; paintEvent then draws from the stored fields. Measuring and
// painting both go through Displayed(), so the size matches the text shown, not the raw caption.
TLabel::TLabel(QWidget *Parent) : TMouseControl(Parent)
{
}

void TLabel::SetCaption(const QString &Caption)
{
    if (Caption == FCaption)
        return;
    FCaption = Caption;
    AdjustSize();
    update();
}

void TLabel::SetFontColor(const QColor &Color)
{
    if (Color == FFontColor)
        return;
    FFontColor = Color;
    update();
}

void TLabel::SetOpaque(const QColor &Background)
{
    FOpaque = true;
    FBackground = Background;
    // Qt no longer clears the background under this attribute, so paintEvent has to fill the whole
    // box.
    setAttribute(Qt::WA_OpaquePaintEvent);
    update();
}

void TLabel::SetCentred(bool Centred)
{
    FCentred = Centred;
    update();
}

void TLabel::SetAutoSize(bool AutoSize)
{
    FAutoSize = AutoSize;
    AdjustSize();
}

void TLabel::AdjustSize()
{
    // Callers need not check the mode: a label of fixed size keeps its size here.
    if (!FAutoSize)
        return;
    const QFontMetrics Metrics(font());
    resize(Metrics.horizontalAdvance(Displayed(FCaption)) + 1, Metrics.height());
}

void TLabel::changeEvent(QEvent *Event)
{
    if (Event->type() == QEvent::FontChange)
        AdjustSize();
    TMouseControl::changeEvent(Event);
}

QString TLabel::Displayed(const QString &Caption)
{
    QString Shown = Caption;
    // One character replaces one, so the length stays: a tab, 0x09, becomes U+2409. Delete lies
    // outside that run and needs its own case.
    for (QChar &C : Shown)
        if (C.unicode() < 0x20)
            C = QChar(0x2400 + C.unicode()); // the control's own picture
        else if (C.unicode() == 0x7f)
            C = QChar(0x2421);
    return Shown;
}

void TLabel::paintEvent(QPaintEvent *)
{
    QPainter P(this);
    if (FOpaque)
        P.fillRect(rect(), FBackground);
    P.setFont(font());
    const int Flags = Qt::TextSingleLine | Qt::AlignTop | (FCentred ? Qt::AlignHCenter : Qt::AlignLeft);
    const QString Text = Displayed(FCaption);
    if (isEnabled()) {
        P.setPen(FFontColor);
        P.drawText(rect(), Flags, Text);
    } else {
        // The desktop's greyed look, whatever the font colour: a highlight
        // one pixel right and down, the shadow in place.
        P.setPen(SystemColors::BtnHighlight);
        // Drawn first, so that the shadow text covers it where the two overlap.
        P.drawText(rect().translated(1, 1), Flags, Text);
        P.setPen(SystemColors::BtnShadow);
        P.drawText(rect(), Flags, Text);
    }
}
