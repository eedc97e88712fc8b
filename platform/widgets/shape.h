// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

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
