// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game as it would start were its pictures not embedded: the pictures
// are taken out of the program before it starts.
#include "ui/game.h"

#include <QtGlobal>

int main(int argc, char **argv)
{
    Q_CLEANUP_RESOURCE(rawpictures);
    return RunGame(argc, argv);
}
