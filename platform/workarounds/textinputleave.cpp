// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/workarounds/textinputleave.h"

#include <QGuiApplication>
#include <QString>
#include <QtMessageHandler>

#include <cstring>

namespace {

// Qt's message handler is a plain function: it finds the one it replaced
// here.
QtMessageHandler Previous = nullptr;

void Handle(QtMsgType Type, const QMessageLogContext &Context, const QString &Text)
{
    if (Type == QtWarningMsg && Context.category &&
        std::strcmp(Context.category, "qt.qpa.wayland.textinput") == 0 &&
        Text.contains(QLatin1String("Got leave event for surface 0x0 ")))
        return;
    Previous(Type, Context, Text);
}

} // namespace

void DropTextInputLeavesOfClosedWindows()
{
    if (!Previous)
        Previous = qInstallMessageHandler(Handle);
}

bool QuietTextInputLeavingClosedWindows()
{
    if (!QGuiApplication::platformName().startsWith(u"wayland"))
        return false;
    DropTextInputLeavesOfClosedWindows();
    return true;
}
