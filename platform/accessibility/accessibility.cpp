// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/accessibility/accessibility.h"

#include "platform/accessibility/accessibleparts.h"
#include "platform/application/application.h"
#include "platform/widgets/label.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

QString AccessibleText(const QString &Text)
{
    QString Plain = Text;
    Plain.removeIf([](QChar C) { return C.unicode() >= 0x2066 && C.unicode() <= 0x2069; });
    return Plain;
}

void SetAccessibleName(QWidget *Control, const QString &Name)
{
    // Qt tells the tools of every call, changed or not.
    const QString Plain = AccessibleText(Name);
    if (Control->accessibleName() != Plain)
        Control->setAccessibleName(Plain);
}

void SetAccessibleDescription(QWidget *Control, const QString &Description)
{
    const QString Plain = AccessibleText(Description);
    if (Control->accessibleDescription() != Plain)
        Control->setAccessibleDescription(Plain);
}

namespace {

// Whether a click could reach the control now: shown, enabled, and in a
// window that no modal box stands in front of.
bool TakesClicks(const QWidget *Control)
{
    if (!Control->isVisible() || !Control->isEnabled())
        return false;
    const QWidget *Modal = QApplication::activeModalWidget();
    return !Modal || Modal == Control->window() || Modal->isAncestorOf(Control);
}

// A press as the click it stands for, at a point of the control or
// anywhere on it. Queued: the tool's request is answered first, and the
// click then runs as the mouse's would, a box it opens with its own loop.
// Made, a click the tool made itself (Repeated says, once the events that
// came before the press have been handled) is not made again.
void Press(TMouseControl *Control, std::optional<QPoint> At, std::function<bool()> Repeated = {})
{
    QTimer::singleShot(0, Control, [Control, At, Repeated = std::move(Repeated)] {
        if (Repeated && Repeated())
            return;
        if (!TakesClicks(Control))
            return;
        if (At) { // the pointer moves there as the mouse would bring it
            QMouseEvent Move(QEvent::MouseMove, QPointF(*At), Control->mapTo(Control->window(), QPointF(*At)),
                             Control->mapToGlobal(QPointF(*At)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(Control, &Move);
        }
        if (TakesClicks(Control))
            Guarded([&] { emit Control->clicked(Control); });
    });
}

// A label; a button label can be pressed.
class TAccessibleLabel : public QAccessibleWidget {
public:
    explicit TAccessibleLabel(TLabel *Label) : QAccessibleWidget(Label, Label->AccessibleRole()) {}

    QStringList actionNames() const override
    {
        return role() == QAccessible::Button ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString &Action) override
    {
        if (role() == QAccessible::Button && Action == pressAction())
            Press(static_cast<TLabel *>(widget()), std::nullopt);
    }
};

// One part of a picture: no object of its own, its place and name read
// from the parts the picture declares.
class TAccessiblePart : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TAccessiblePart(TAccessibleParts *Parts, qsizetype Index) : Parts(Parts), Index(Index) {}

    bool isValid() const override { return Parts && Parts->Control(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return isValid() ? Control()->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return isValid() ? QAccessible::queryAccessibleInterface(Control()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text Kind) const override
    {
        return Kind == QAccessible::Name && isValid() ? Parts->Name(Index) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect Place = Parts->Place(Index);
        return {Control()->mapToGlobal(Place.topLeft()), Place.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State State;
        if (!isValid() || !Control()->isVisible())
            State.invisible = true;
        if (isValid() && !Control()->isEnabled())
            State.disabled = true;
        // The control's focus is on one of its parts, the current one.
        if (isValid() && (Control()->focusPolicy() & Qt::TabFocus)) {
            State.focusable = true;
            State.focused = Control()->hasFocus() && Parts->Current() == Index;
        }
        return State;
    }
    void *interface_cast(QAccessible::InterfaceType Type) override
    {
        return Type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &Action) override
    {
        if (isValid() && Action == pressAction())
            Press(Control(), Parts->Place(Index).center(),
                  [Parts = Parts, Index = Index, Requested = TAccessibleParts::TClock::now()] {
                      return Parts && Parts->RepeatsTheLastClick(Index, Requested);
                  });
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    TMouseControl *Control() const { return Parts->Control(); }

    QPointer<TAccessibleParts> Parts;
    qsizetype Index;
};

// A picture, with the parts it declares as its children.
class TAccessiblePicture : public QAccessibleWidget {
public:
    explicit TAccessiblePicture(QWidget *Picture) : QAccessibleWidget(Picture, QAccessible::Graphic) {}

    QString text(QAccessible::Text Kind) const override
    {
        const TAccessibleParts *Parts = TAccessibleParts::Of(widget());
        if (Parts && Kind == QAccessible::Description)
            return Parts->Description();
        return QAccessibleWidget::text(Kind);
    }
    ~TAccessiblePicture() override
    {
        for (const QAccessible::Id Id : std::as_const(PartIds))
            QAccessible::deleteAccessibleInterface(Id);
    }

    int childCount() const override
    {
        const TAccessibleParts *Parts = TAccessibleParts::Of(widget());
        return Parts ? static_cast<int>(Parts->Count()) : QAccessibleWidget::childCount();
    }
    QAccessibleInterface *child(int Index) const override
    {
        TAccessibleParts *Parts = TAccessibleParts::Of(widget());
        if (!Parts)
            return QAccessibleWidget::child(Index);
        if (Index < 0 || Index >= Parts->Count())
            return nullptr;
        if (const auto Known = PartIds.constFind(Index); Known != PartIds.cend())
            return QAccessible::accessibleInterface(*Known);
        auto *Part = new TAccessiblePart(Parts, Index);
        PartIds.insert(Index, QAccessible::registerAccessibleInterface(Part));
        return Part;
    }
    int indexOfChild(const QAccessibleInterface *Child) const override
    {
        if (!TAccessibleParts::Of(widget()))
            return QAccessibleWidget::indexOfChild(Child);
        for (auto Part = PartIds.cbegin(); Part != PartIds.cend(); ++Part)
            if (QAccessible::accessibleInterface(Part.value()) == Child)
                return Part.key();
        return -1;
    }
    QAccessibleInterface *focusChild() const override
    {
        const TAccessibleParts *Parts = TAccessibleParts::Of(widget());
        if (!Parts)
            return QAccessibleWidget::focusChild();
        return widget()->hasFocus() ? child(static_cast<int>(Parts->Current())) : nullptr;
    }
    QAccessibleInterface *childAt(int X, int Y) const override
    {
        const TAccessibleParts *Parts = TAccessibleParts::Of(widget());
        if (!Parts)
            return QAccessibleWidget::childAt(X, Y);
        const QPoint At = widget()->mapFromGlobal(QPoint(X, Y));
        for (int Index = 0; Index < Parts->Count(); ++Index)
            if (Parts->Place(Index).contains(At))
                return child(Index);
        return nullptr;
    }

private:
    mutable QHash<int, QAccessible::Id> PartIds;
};

// A top-level window as a frame. Its controls lie over one another (all
// over the background picture): the one at a point is the last drawn.
// Tools that take the first child holding a point find it too, for a
// control that others lie on (the background) comes after them.
class TAccessibleWindow : public QAccessibleWidget {
public:
    explicit TAccessibleWindow(QWidget *Window) : QAccessibleWidget(Window, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(Controls().size()); }
    QAccessibleInterface *child(int Index) const override
    {
        const QList<QWidget *> All = Controls();
        return Index >= 0 && Index < All.size() ? QAccessible::queryAccessibleInterface(All[Index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *Child) const override
    {
        return Child ? static_cast<int>(Controls().indexOf(qobject_cast<QWidget *>(Child->object()))) : -1;
    }
    QAccessibleInterface *childAt(int X, int Y) const override
    {
        const QPoint At = widget()->mapFromGlobal(QPoint(X, Y));
        const QList<QWidget *> Drawn = Drawing();
        for (auto Control = Drawn.crbegin(); Control != Drawn.crend(); ++Control)
            if ((*Control)->isVisible() && (*Control)->geometry().contains(At))
                return QAccessible::queryAccessibleInterface(*Control);
        return nullptr;
    }

private:
    // The controls in drawing order: each over those before it.
    QList<QWidget *> Drawing() const
    {
        QList<QWidget *> Drawn;
        for (QObject *Child : widget()->children())
            if (auto *Control = qobject_cast<QWidget *>(Child); Control && !Control->isWindow())
                Drawn << Control;
        return Drawn;
    }
    // In drawing order, but those that others lie on last.
    QList<QWidget *> Controls() const
    {
        const QList<QWidget *> Drawn = Drawing();
        QList<QWidget *> Over, Under;
        for (qsizetype Index = 0; Index < Drawn.size(); ++Index) {
            const bool Beneath =
                std::any_of(Drawn.begin() + Index + 1, Drawn.end(), [&](const QWidget *Later) {
                    return Drawn[Index]->geometry().contains(Later->geometry());
                });
            (Beneath ? Under : Over) << Drawn[Index];
        }
        return Over + Under;
    }
};

// The application, with its shown windows only: a dialog kept hidden
// between openings is not there for anyone.
class TAccessibleApplication : public QAccessibleApplication {
public:
    int childCount() const override { return static_cast<int>(Shown().size()); }
    QAccessibleInterface *child(int Index) const override { return Shown().value(Index); }
    int indexOfChild(const QAccessibleInterface *Child) const override
    {
        return static_cast<int>(Shown().indexOf(const_cast<QAccessibleInterface *>(Child)));
    }

private:
    QList<QAccessibleInterface *> Shown() const
    {
        QList<QAccessibleInterface *> Windows;
        for (int Index = 0; Index < QAccessibleApplication::childCount(); ++Index) {
            QAccessibleInterface *Window = QAccessibleApplication::child(Index);
            if (Window && !Window->state().invisible)
                Windows << Window;
        }
        return Windows;
    }
};

QAccessibleInterface *AccessibleObject(const QString &ClassName, QObject *Object)
{
    if (Object == QCoreApplication::instance())
        return ClassName == QLatin1String(Object->metaObject()->className()) ? new TAccessibleApplication
                                                                             : nullptr;
    if (ClassName == QLatin1String("TLabel"))
        return new TAccessibleLabel(static_cast<TLabel *>(Object));
    if (ClassName == QLatin1String("TImage"))
        return new TAccessiblePicture(static_cast<QWidget *>(Object));
    if (ClassName == QLatin1String("TShape"))
        return new QAccessibleWidget(static_cast<QWidget *>(Object), QAccessible::Graphic);
    if (ClassName == QLatin1String("TInformationBox"))
        return new QAccessibleWidget(static_cast<QWidget *>(Object), QAccessible::AlertMessage);
    if (ClassName == QLatin1String("QWidget") && static_cast<QWidget *>(Object)->isWindow())
        return new TAccessibleWindow(static_cast<QWidget *>(Object));
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    static bool Installed = false;
    if (!std::exchange(Installed, true))
        QAccessible::installFactory(AccessibleObject);
}
