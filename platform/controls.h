// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The small controls the windows are built from: a label that paints its
// caption as plain text, a picture control, and a circle. Clicks follow the
// desktop's rule: a press and release over the control is a click, and the
// second press of a double-click is a double-click only, never a click.

#include <QAccessible>
#include <QColor>
#include <QImage>
#include <QWidget>

class QMouseEvent;

// Mouse handling shared by the controls. Each signal carries the control
// that sent it, as the game's handlers expect. An error raised by a
// handler connected directly is shown by the application and ends that
// event only.
class TMouseControl : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

signals:
    void clicked(QWidget *Sender);
    void doubleClicked(QWidget *Sender);
    void mouseEntered(QWidget *Sender);
    void mouseLeft(QWidget *Sender);
    // Position in the control's own pixels (see PixelAt); reported also
    // outside it while a button pressed over it is held.
    void mouseMoved(QWidget *Sender, int X, int Y);

protected:
    // The pixel of the control under a mouse position: the window's pixel
    // that holds the position, whatever fraction of a pixel the desktop
    // reports.
    virtual QPoint PixelAt(const QMouseEvent &Event) const;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void enterEvent(QEnterEvent *Event) override;
    void leaveEvent(QEvent *Event) override;

private:
    bool FPressed = false;
    bool FInDoubleClick = false;
};

class TLabel : public TMouseControl {
    Q_OBJECT

public:
    explicit TLabel(QWidget *Parent);

    // The caption is shown exactly as it is: no markup, no access keys;
    // control characters show as visible symbols.
    void SetCaption(const QString &Caption);
    const QString &Caption() const { return FCaption; }

    void SetFontColor(const QColor &Color);
    const QColor &FontColor() const { return FFontColor; }
    // Opaque labels fill their box with a colour; transparent ones show
    // what lies beneath.
    void SetOpaque(const QColor &Background);
    void SetCentred(bool Centred);
    // An auto-sized label takes the size of its caption, from its top-left.
    void SetAutoSize(bool AutoSize);

    // How assistive tools present the label: static text unless told
    // otherwise (a command is a button).
    void SetAccessibleRole(QAccessible::Role Role) { FAccessibleRole = Role; }
    QAccessible::Role AccessibleRole() const { return FAccessibleRole; }

    // What the caption looks like on screen, for display and for tests.
    static QString Displayed(const QString &Caption);

protected:
    void paintEvent(QPaintEvent *Event) override;
    void changeEvent(QEvent *Event) override;

private:
    void AdjustSize();

    QString FCaption;
    QColor FFontColor{0, 0, 0};
    bool FOpaque = false;
    QColor FBackground;
    bool FCentred = false;
    bool FAutoSize = false;
    QAccessible::Role FAccessibleRole = QAccessible::StaticText;
};

class TImage : public TMouseControl {
    Q_OBJECT

public:
    explicit TImage(QWidget *Parent);
    // Shows a picture, taking its size in the window's pixels (its device
    // pixels divided by its device pixel ratio).
    void SetPicture(const QImage &Picture);
    const QImage &Picture() const { return FPicture; }

protected:
    // The pixel of the picture under the pointer: on a screen of the
    // picture's ratio, the device pixel the pointer is over.
    QPoint PixelAt(const QMouseEvent &Event) const override;
    void paintEvent(QPaintEvent *Event) override;

private:
    QImage FPicture;
};

// A circle as large as the box's smaller side, centred in the box: crisp
// on whole pixels at ratio 1, smooth at the device's resolution above.
class TShape : public QWidget {
    Q_OBJECT

public:
    TShape(QWidget *Parent, const QColor &Brush, const QColor &Pen);

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    QColor FBrush, FPen;
};
