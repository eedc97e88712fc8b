// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/accessibility/accessibleparts.h"

#include "platform/accessibility/accessibility.h"
#include "platform/widgets/mousecontrol.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

TAccessibleParts::TAccessibleParts(TMouseControl *Control, const QList<QRect> &Places)
    : QObject(Control), FPlaces(Places), FNames(Places.size()), FUntold(Places.size(), false)
{
    // What the pointer and the keyboard do, wherever they do it.
    qApp->installEventFilter(this);
}

qsizetype TAccessibleParts::PartAt(QPointF At) const
{
    // QRectF counts its edges as inside, so the earlier part wins where two touch: with 0..10 and
    // 10..20, x = 10 gives part 0.
    for (qsizetype Index = 0; Index < FPlaces.size(); ++Index)
        if (QRectF(FPlaces[Index]).contains(At))
            return Index;
    return -1;
}

bool TAccessibleParts::eventFilter(QObject *Watched, QEvent *Event)
{
    switch (Event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // A click, or the second one of a double-click, on the control.
        if (Watched == Control() && static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton) {
            FClicked = PartAt(static_cast<QMouseEvent *>(Event)->position());
            FClickedAt = TClock::now();
        }
        break;
    case QEvent::MouseMove:
        if (Watched == Control() && FClicked >= 0 &&
            PartAt(static_cast<QMouseEvent *>(Event)->position()) != FClicked)
            FClicked = -1;
        break;
    case QEvent::Leave:
        if (Watched == Control())
            FClicked = -1;
        break;
    case QEvent::KeyPress:
        FClicked = -1;
        break;
    case QEvent::FocusOut:
        if (Watched == Control())
            TellLater();
        break;
    default:
        break;
    }
    return false;
}

namespace {

// A tool's click and the press it follows it with come this close: the
// press plays as another's move once this long has gone by.
constexpr std::chrono::milliseconds SameRequest{500};

} // namespace

bool TAccessibleParts::RepeatsTheLastClick(qsizetype Index, TClock::time_point Requested)
{
    // A click handled after the press was asked for is of the same request
    // too: the tool's click and its press reach the game by two roads.
    return std::exchange(FClicked, -1) == Index && Requested - FClickedAt < SameRequest;
}

TMouseControl *TAccessibleParts::Control() const
{
    // The cast relies on the parent staying the control given to the constructor.
    return static_cast<TMouseControl *>(parent());
}

TAccessibleParts *TAccessibleParts::Of(const QWidget *Control)
{
    return Control->findChild<TAccessibleParts *>(QString(), Qt::FindDirectChildrenOnly);
}

void TAccessibleParts::SetCurrent(qsizetype Index)
{
    if (Index < 0 || Index >= FPlaces.size())
        return;
    FCurrent = Index;
    TellLater();
    if (!Control()->hasFocus())
        return;
    QAccessibleInterface *Picture = QAccessible::queryAccessibleInterface(Control());
    if (QAccessibleInterface *Part = Picture ? Picture->child(int(Index)) : nullptr) {
        QAccessibleEvent Event(Part, QAccessible::Focus);
        QAccessible::updateAccessibility(&Event);
    }
}

void TAccessibleParts::SetName(qsizetype Index, const QString &Name)
{
    const QString Plain = AccessibleText(Name);
    if (Index < 0 || Index >= FNames.size() || FNames[Index] == Plain)
        return;
    FNames[Index] = Plain;
    // Tools see no control that is not shown: they read it whole once it is.
    if (!Control()->isVisible())
        return;
    FUntold[Index] = true;
    TellLater();
}

void TAccessibleParts::SetDescription(const QString &Description)
{
    const QString Plain = AccessibleText(Description);
    if (FDescription == Plain)
        return;
    FDescription = Plain;
    if (!Control()->isVisible())
        return;
    FDescriptionUntold = true;
    TellLater();
}

bool TAccessibleParts::HoldsFocus() const
{
    return Control()->window()->focusWidget() == Control();
}

void TAccessibleParts::TellLater()
{
    if (!std::exchange(FTelling, true))
        QTimer::singleShot(0, this, &TAccessibleParts::Tell);
}

void TAccessibleParts::Tell()
{
    FTelling = false;
    const bool Held = HoldsFocus();
    QAccessibleInterface *Picture = QAccessible::queryAccessibleInterface(Control());
    if (!Picture)
        return;
    if (FDescriptionUntold && !Held) {
        FDescriptionUntold = false;
        QAccessibleEvent Event(Picture, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&Event);
    }
    for (qsizetype Index = 0; Index < FUntold.size(); ++Index) {
        if (!FUntold[Index] || (Held && Index == FCurrent))
            continue;
        FUntold[Index] = false;
        if (QAccessibleInterface *Part = Picture->child(int(Index))) {
            QAccessibleEvent Event(Part, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&Event);
        }
    }
}
