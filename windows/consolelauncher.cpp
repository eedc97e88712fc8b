// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Colvane4.com, the game from a console. Colvane4.exe is a program of
// Windows' window subsystem, which a console does not wait for: the prompt
// comes back before --help has written anything, and %ERRORLEVEL% never
// holds the game's status. This console program, beside it, starts it
// with the same arguments, waits for it and ends with its status. Typed
// without an extension, "Colvane4" names this one: Windows looks for a .com
// before an .exe. The game writes to the console itself (it attaches to
// this program's), and to the files and pipes this program was given,
// which it hands on.
#include <windows.h>

#include <string>

namespace {

// The command line after its first word, the program's name, as Windows
// reads it: up to the closing quote when it is quoted, else up to a space
// or a tab.
const wchar_t *Arguments(const wchar_t *Line)
{
    if (*Line == L'"') {
        ++Line;
        while (*Line && *Line != L'"')
            ++Line;
        if (*Line)
            ++Line;
    } else {
        while (*Line && *Line != L' ' && *Line != L'\t')
            ++Line;
    }
    while (*Line == L' ' || *Line == L'\t')
        ++Line;
    return Line;
}

// One of this program's standard handles, for the game: a file or a pipe
// as it is; none for a console, where the game could not write without
// attaching to it, which it then does.
HANDLE HandedOn(DWORD Which)
{
    const HANDLE Handle = GetStdHandle(Which);
    DWORD Mode = 0;
    if (Handle == nullptr || Handle == INVALID_HANDLE_VALUE || GetConsoleMode(Handle, &Mode))
        return nullptr;
    SetHandleInformation(Handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    return Handle;
}

// Writes a line on standard error: to a console in its own characters,
// elsewhere in UTF-8.
void SayOnError(const std::wstring &Text)
{
    const HANDLE Handle = GetStdHandle(STD_ERROR_HANDLE);
    if (Handle == nullptr || Handle == INVALID_HANDLE_VALUE)
        return;
    const std::wstring Line = Text + L"\n";
    DWORD Mode = 0, Written = 0;
    if (GetConsoleMode(Handle, &Mode)) {
        WriteConsoleW(Handle, Line.c_str(), static_cast<DWORD>(Line.size()), &Written, nullptr);
        return;
    }
    const int Size = WideCharToMultiByte(CP_UTF8, 0, Line.c_str(), static_cast<int>(Line.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string Bytes(static_cast<std::size_t>(Size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, Line.c_str(), static_cast<int>(Line.size()), Bytes.data(), Size, nullptr,
                        nullptr);
    WriteFile(Handle, Bytes.data(), static_cast<DWORD>(Bytes.size()), &Written, nullptr);
}

// What Windows says of an error, in the user's language, without its end
// of line.
std::wstring SystemMessage(DWORD Error)
{
    wchar_t *Text = nullptr;
    const DWORD Length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, Error, 0, reinterpret_cast<wchar_t *>(&Text), 0, nullptr);
    std::wstring Message = Length ? std::wstring(Text, Length) : L"erreur " + std::to_wstring(Error);
    LocalFree(Text);
    while (!Message.empty() && (Message.back() == L'\n' || Message.back() == L'\r' || Message.back() == L'.'))
        Message.pop_back();
    return Message;
}

} // namespace

int main()
{
    // The game: this program's own path, with .exe for .com.
    std::wstring Game(MAX_PATH, L'\0');
    for (;;) {
        const DWORD Length = GetModuleFileNameW(nullptr, Game.data(), static_cast<DWORD>(Game.size()));
        if (Length == 0) {
            SayOnError(L"Colvane4.com\u00a0: " + SystemMessage(GetLastError()) + L".");
            return 1;
        }
        if (Length < Game.size()) {
            Game.resize(Length);
            break;
        }
        Game.resize(Game.size() * 2);
    }
    const std::size_t Name = Game.find_last_of(L'\\') + 1, Dot = Game.find_last_of(L'.');
    Game = Game.substr(0, Dot != std::wstring::npos && Dot > Name ? Dot : Game.size()) + L".exe";

    std::wstring Line = L"\"" + Game + L"\"";
    if (const wchar_t *Rest = Arguments(GetCommandLineW()); *Rest)
        Line += L" " + std::wstring(Rest);
    STARTUPINFOW Startup{};
    Startup.cb = sizeof Startup;
    Startup.dwFlags = STARTF_USESTDHANDLES;
    Startup.hStdInput = HandedOn(STD_INPUT_HANDLE);
    Startup.hStdOutput = HandedOn(STD_OUTPUT_HANDLE);
    Startup.hStdError = HandedOn(STD_ERROR_HANDLE);
    PROCESS_INFORMATION Started{};
    if (!CreateProcessW(Game.c_str(), Line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &Startup,
                        &Started)) {
        SayOnError(L"Colvane4.com\u00a0: impossible de lancer \u00ab\u00a0" + Game + L"\u00a0\u00bb\u00a0: " +
                   SystemMessage(GetLastError()) + L".");
        return 1;
    }
    CloseHandle(Started.hThread);
    WaitForSingleObject(Started.hProcess, INFINITE);
    DWORD Status = 1;
    GetExitCodeProcess(Started.hProcess, &Status);
    CloseHandle(Started.hProcess);
    return static_cast<int>(Status);
}
