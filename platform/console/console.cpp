// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The console where the program's own arguments and streams are the
// console's (on Windows: platform/windows/console.cpp).
#include "platform/console/console.h"

QStringList ProgramArguments(int argc, char **argv)
{
    QStringList Arguments;
    for (int I = 0; I < argc; ++I)
        Arguments << QString::fromLocal8Bit(argv[I]);
    return Arguments;
}

bool WriteText(std::FILE *Stream, const QString &Text)
{
    const QByteArray Bytes = Text.toUtf8();
    return std::fwrite(Bytes.constData(), 1, static_cast<std::size_t>(Bytes.size()), Stream) ==
               static_cast<std::size_t>(Bytes.size()) &&
           std::fflush(Stream) == 0;
}
