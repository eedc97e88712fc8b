// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A label that paints its caption as plain text.

#include "platform/widgets/mousecontrol.h"

#include <QAccessible>
#include <QColor>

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
