// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/accessibility/announcements.h"

#include "platform/accessibility/accessibility.h"

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QWidget>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
namespace {

// A message as a notification of the window that says it: no object of its
// own, nowhere among the window's controls, its text its name.
class TAccessibleNotice : public QAccessibleInterface {
public:
    TAccessibleNotice(QWidget *Window, const QString &Text) : Window(Window), Text(Text) {}

    bool isValid() const override { return Window; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return Window ? Window->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return Window ? QAccessible::queryAccessibleInterface(Window.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text Kind) const override
    {
        return Kind == QAccessible::Name ? Text : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> Window;
    QString Text;
};

// The last notices a window gave, which a tool may still be reading; older
// ones go.
class TNotices : public QObject {
public:
    static constexpr const char *Name = "colvane-notices";
    explicit TNotices(QWidget *Window) : QObject(Window) { setObjectName(QLatin1String(Name)); }
    // The window's, made when it first says something.
    static TNotices &Of(QWidget *Window)
    {
        auto *Notices = dynamic_cast<TNotices *>(
            Window->findChild<QObject *>(QLatin1String(Name), Qt::FindDirectChildrenOnly));
        return Notices ? *Notices : *new TNotices(Window);
    }
    ~TNotices() override
    {
        for (const QAccessible::Id Id : Ids)
            QAccessible::deleteAccessibleInterface(Id);
    }
    QAccessibleInterface *Add(QWidget *Window, const QString &Text)
    {
        auto *Notice = new TAccessibleNotice(Window, Text);
        Ids.push_back(QAccessible::registerAccessibleInterface(Notice));
        if (Ids.size() > 4)
            QAccessible::deleteAccessibleInterface(Ids.takeFirst());
        return Notice;
    }

private:
    QList<QAccessible::Id> Ids;
};

} // namespace
#endif

void Announce(QWidget *Source, const QString &Message)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent Event(Source, AccessibleText(Message));
    Event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&Event);
#else
    // Before 6.8 Qt has no announcement, and tells the tools of a name or
    // description change without its text, which Orca then cannot say. A
    // notification a tool sees appear is said at once, whatever has the
    // focus: each message is one, shown once.
    QWidget *Window = Source->window();
    QAccessibleEvent Event(TNotices::Of(Window).Add(Window, AccessibleText(Message)),
                           QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&Event);
#endif
}
