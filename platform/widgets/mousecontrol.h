// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The mouse as the game's controls take it. Clicks follow the desktop's
// rule: a press and release over the control is a click, and the second
// press of a double-click is a double-click only, never a click. The
// pointer's place is reported whenever the control learns it: as the
// pointer moves, and also as it enters without moving (a window shown
// again, moved or uncovered under a still pointer) and as a button is
// pressed, so that a click always acts where the pointer stands.

#include <QWidget>

class QSinglePointEvent;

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
    // outside it while a button pressed over it is held, and before each
    // press and on each entry.
    void mouseMoved(QWidget *Sender, int X, int Y);

protected:
    // The pixel of the control under a mouse position: the window's pixel
    // that holds the position, whatever fraction of a pixel the desktop
    // reports.
    virtual QPoint PixelAt(const QSinglePointEvent &Event) const;
    // How many of those pixels the control holds across and down.
    virtual QSize PixelExtent() const { return size(); }
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void enterEvent(QEnterEvent *Event) override;
    void leaveEvent(QEvent *Event) override;

private:
    void ReportPosition(const QSinglePointEvent &Event);

    bool FInDoubleClick = false;
};
