// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls.h"

#include "application.h"
#include "systemcolors.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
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

// ---------------------------------------------------------------- TLabel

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
        P.drawText(rect().translated(1, 1), Flags, Text);
        P.setPen(SystemColors::BtnShadow);
        P.drawText(rect(), Flags, Text);
    }
}

// ---------------------------------------------------------------- TImage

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

QPoint TImage::PixelAt(const QMouseEvent &Event) const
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

// ---------------------------------------------------------------- TShape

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
