// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A picture control.

#include "platform/widgets/mousecontrol.h"

#include <QImage>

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
    QPoint PixelAt(const QSinglePointEvent &Event) const override;
    QSize PixelExtent() const override;
    void paintEvent(QPaintEvent *Event) override;

private:
    QImage FPicture;
};
