// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the program's command line asks for. The game takes options of its
// own: -h/--help and -v/--version, which print French texts; --analyse
// MOVES, which prints what each column is worth after the moves
// (ui/analysis.h); and --computer LEVEL (1 to 4) and --computer-first,
// which have the computer play player 2, or player 1, at that level
// (--computer-first alone: at level 2); and Qt's options (-platform,
// -display, -style, -reverse...), which it leaves to Qt. Anything else is
// refused with a French message. The line is read before the window
// system is reached, so that --help, --version and --analyse work without
// a display.

#include <QString>
#include <QStringList>

struct TCommandLine {
    enum TAction { Play, ShowHelp, ShowVersion, Analyse, Refuse };
    TAction Action = Play;
    // The help or the version to print on standard output, or why the line
    // is refused, for standard error; each line ends with a newline.
    QString Text;
    // The program's name as it was started, for its messages.
    QString Program;
    // The platform asked for with -platform, empty when none.
    QString Platform;
    // The moves to analyse, as typed.
    QString Moves;

    // The side the computer plays (1 or 2), 0 when two people play, and
    // its level, 1 (Débutant) to 4 (Parfait).
    int ComputerSide = 0;
    int ComputerLevel = 0;
};

// The computer's level when --computer-first comes alone.
inline constexpr int DefaultComputerLevel = 2;

// Reads the program's arguments, the program's name first.
TCommandLine ReadCommandLine(const QStringList &Arguments);

// The exit status of a refused command line.
inline constexpr int CommandLineRefused = 2;
