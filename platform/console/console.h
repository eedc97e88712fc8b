// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The console the program was started from: the command line typed there,
// and the texts the program answers it with.

#include <QString>
#include <QStringList>

#include <cstdio>

// The program's arguments as typed, the program's name first.
QStringList ProgramArguments(int argc, char **argv);

// Writes Text whole to Stream, standard output or standard error, as the
// console it goes to shows it; to a file or a pipe, in UTF-8. False when
// it could not, errno then saying why.
bool WriteText(std::FILE *Stream, const QString &Text);
