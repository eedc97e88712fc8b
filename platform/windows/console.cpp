// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The console on Windows. The game is a program of the window subsystem,
// so Windows gives it no console: started from one, it writes there only
// once it attaches to it. A console shows UTF-16 text whatever its code
// page; the arguments come from the UTF-16 command line too, where argv
// holds them in the ANSI code page only.
#include "platform/console/console.h"

#include <windows.h>

#include <shellapi.h>

#include <cerrno>

namespace {

// The handle Stream writes to: the one Windows gave the program (a file, a
// pipe, a console), else the console of the program that started it, if
// it was started from one; null when there is none.
HANDLE Destination(std::FILE *Stream)
{
    const DWORD Which = Stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
    if (const HANDLE Given = GetStdHandle(Which); Given != nullptr && Given != INVALID_HANDLE_VALUE)
        return Given;
    static const HANDLE Console = [] {
        if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
            return HANDLE(nullptr);
        const HANDLE Opened =
            CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                        OPEN_EXISTING, 0, nullptr);
        return Opened == INVALID_HANDLE_VALUE ? HANDLE(nullptr) : Opened;
    }();
    return Console;
}

// The C library's name for why Windows refused a write.
int ErrorNumber(DWORD Error)
{
    switch (Error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
        return EPIPE;
    case ERROR_INVALID_HANDLE:
        return EBADF;
    default:
        return EIO;
    }
}

} // namespace

QStringList ProgramArguments(int, char **)
{
    QStringList Arguments;
    int Count = 0;
    if (LPWSTR *Words = CommandLineToArgvW(GetCommandLineW(), &Count)) {
        for (int I = 0; I < Count; ++I)
            Arguments << QString::fromWCharArray(Words[I]);
        LocalFree(Words);
    }
    return Arguments;
}

bool WriteText(std::FILE *Stream, const QString &Text)
{
    const HANDLE Handle = Destination(Stream);
    if (!Handle) {
        errno = EBADF;
        return false;
    }
    DWORD Mode = 0, Written = 0;
    bool Whole;
    if (GetFileType(Handle) == FILE_TYPE_CHAR && GetConsoleMode(Handle, &Mode)) {
        const auto Length = static_cast<DWORD>(Text.size());
        Whole = WriteConsoleW(Handle, Text.utf16(), Length, &Written, nullptr) && Written == Length;
    } else {
        const QByteArray Bytes = Text.toUtf8();
        const auto Length = static_cast<DWORD>(Bytes.size());
        Whole = WriteFile(Handle, Bytes.constData(), Length, &Written, nullptr) && Written == Length;
    }
    if (!Whole)
        errno = ErrorNumber(GetLastError());
    return Whole;
}
