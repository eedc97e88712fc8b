// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/workarounds/gnometitlebars.h"

#include "platform/application/desktop.h"

#include <QGuiApplication>
#include <QVersionNumber>
#include <QtGlobal>

// Wayland's alone: Windows has neither Qt's Wayland client nor D-Bus.
#ifndef _WIN32
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>
#endif

namespace GnomeTitleBars {

namespace {

// Where Qt draws GNOME's kind of title bars, those it takes the buttons of
// from the portal.
bool Drawn(const QString &QtVersion, const QString &Platform, const QString &CurrentDesktop,
           const QString &DecorationAsked)
{
    const QVersionNumber Version = QVersionNumber::fromString(QtVersion);
    return !Version.isNull() && Version >= QVersionNumber(6, 8) && Platform.startsWith(u"wayland") &&
           NamesGnome(CurrentDesktop) && DecorationAsked.isEmpty();
}

#ifndef _WIN32
// The buttons GNOME's settings put in title bars, as Qt asks the portal
// for them; empty when it does not answer.
QString LayoutFromPortal()
{
    QDBusMessage Ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("ReadAll"));
    Ask << QStringList{QStringLiteral("org.gnome.desktop.wm.preferences")};
    // A portal started on demand answers well within this.
    const QDBusMessage Reply = QDBusConnection::sessionBus().call(Ask, QDBus::Block, 3000);
    if (Reply.type() != QDBusMessage::ReplyMessage || Reply.arguments().isEmpty())
        return {};
    const auto Settings = Reply.arguments().constFirst().value<QDBusArgument>();
    if (Settings.currentSignature() != QLatin1String("a{sa{sv}}"))
        return {};
    QString Layout;
    Settings.beginMap();
    while (!Settings.atEnd()) {
        QString Namespace;
        QVariantMap Values;
        Settings.beginMapEntry();
        Settings >> Namespace >> Values;
        Settings.endMapEntry();
        if (Namespace == QLatin1String("org.gnome.desktop.wm.preferences"))
            Layout = Values.value(QStringLiteral("button-layout")).toString();
    }
    Settings.endMap();
    return Layout;
}
#endif

} // namespace

bool LackClose(const QString &QtVersion, const QString &Platform, const QString &CurrentDesktop,
               const QString &DecorationAsked, const QString &LayoutFromPortal)
{
    return Drawn(QtVersion, Platform, CurrentDesktop, DecorationAsked) && LayoutFromPortal.isEmpty();
}

bool KeepACloseButton()
{
#ifdef _WIN32
    return false;
#else
    const QString QtVersion = QString::fromLatin1(qVersion());
    const QString Platform = QGuiApplication::platformName();
    const QString Desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    const QString Asked = qEnvironmentVariable("QT_WAYLAND_DECORATION");
    // The portal is asked only where its answer matters.
    if (!Drawn(QtVersion, Platform, Desktop, Asked) ||
        !LackClose(QtVersion, Platform, Desktop, Asked, LayoutFromPortal()))
        return false;
    qputenv("QT_WAYLAND_DECORATION", "bradient");
    return true;
#endif
}

} // namespace GnomeTitleBars
