// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's entry point.
#include "ui/game.h"

int main(int argc, char **argv)
{
    return RunGame(argc, argv);
}
