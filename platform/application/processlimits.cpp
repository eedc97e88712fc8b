// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/application/processlimits.h"

#ifndef _WIN32
#include <QThread>

#include <fcntl.h>
#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#endif

namespace ProcessLimits {

#ifndef _WIN32

namespace {

// The soft limit on Resource, none when unlimited.
bool Limit(int Resource, rlim_t &Soft)
{
    rlimit Limits{};
    if (getrlimit(Resource, &Limits) != 0 || Limits.rlim_cur == RLIM_INFINITY)
        return false;
    Soft = Limits.rlim_cur;
    return true;
}

QString Kibibytes(rlim_t Bytes)
{
    return QString::number(static_cast<qulonglong>(Bytes / 1024));
}

// The files the game may still open: those its limit allows, less those
// open already, where the limit is lower than usual; more than it needs
// otherwise.
long long FreeFiles()
{
    rlim_t Soft = 0;
    if (!Limit(RLIMIT_NOFILE, Soft) || Soft >= static_cast<rlim_t>(UsualFiles))
        return UsualFiles;
    long long Free = 0;
    for (int Number = 0; Number < static_cast<int>(Soft); ++Number)
        if (fcntl(Number, F_GETFD) == -1 && errno == EBADF)
            ++Free;
    return Free;
}

} // namespace

void RaiseOpenFiles()
{
    rlimit Limits{};
    if (getrlimit(RLIMIT_NOFILE, &Limits) != 0 || Limits.rlim_cur >= static_cast<rlim_t>(UsualFiles))
        return;
    Limits.rlim_cur = std::min(Limits.rlim_max, static_cast<rlim_t>(UsualFiles));
    setrlimit(RLIMIT_NOFILE, &Limits);
}

QString Refused()
{
    const struct {
        int Resource;
        const char *What;
    } Memories[] = {{RLIMIT_AS, "la mémoire virtuelle du jeu est limitée à %1 Kio (ulimit -v)"},
                    {RLIMIT_DATA, "les données du jeu sont limitées à %1 Kio (ulimit -d)"}};
    for (const auto &Memory : Memories)
        if (rlim_t Soft = 0; Limit(Memory.Resource, Soft) && Soft < static_cast<rlim_t>(LeastMemory) * 1024)
            return QString::fromUtf8(Memory.What).arg(Kibibytes(Soft)) +
                   QStringLiteral(", il lui en faut au moins %1 Kio").arg(LeastMemory);
    if (rlim_t Soft = 0; Limit(RLIMIT_STACK, Soft) && Soft < static_cast<rlim_t>(LeastStack) * 1024)
        return QStringLiteral(
                   "la pile du jeu est limitée à %1 Kio (ulimit -s), il lui en faut au moins %2 Kio")
            .arg(Kibibytes(Soft))
            .arg(LeastStack);
    if (const long long Free = FreeFiles(); Free < LeastFiles)
        return QStringLiteral(
                   "le jeu ne peut ouvrir que %1 fichiers de plus (ulimit -n), il lui en faut au moins %2")
            .arg(Free)
            .arg(LeastFiles);
    return {};
}

bool MemoryLimited()
{
    rlim_t Soft = 0;
    return Limit(RLIMIT_AS, Soft) || Limit(RLIMIT_DATA, Soft);
}

bool ThreadsUncertain()
{
    if (MemoryLimited() || FreeFiles() < UsualFiles)
        return true;
    rlim_t Processes = 0;
    if (!Limit(RLIMIT_NPROC, Processes))
        return false;
    // The user's processes and threads are among all those the system
    // runs, which its load average counts ("0.52 0.58 0.59 2/1234 5678").
    // Qt's drawing makes as many threads as the machine has cores, and a
    // few more of its own.
    unsigned long Running = 0, Tasks = 0;
    std::FILE *Load = std::fopen("/proc/loadavg", "r");
    const bool Read = Load && std::fscanf(Load, "%*s %*s %*s %lu/%lu", &Running, &Tasks) == 2;
    if (Load)
        std::fclose(Load);
    return !Read || Processes < Tasks + static_cast<rlim_t>(QThread::idealThreadCount()) + 8;
}

#else

// Windows sets no such limits on a program.
void RaiseOpenFiles()
{
}

QString Refused()
{
    return {};
}

bool MemoryLimited()
{
    return false;
}

bool ThreadsUncertain()
{
    return false;
}

#endif

} // namespace ProcessLimits
