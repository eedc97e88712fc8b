#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on an X server of its own, 1280 x 1024 (or the size
# UNDER_X_SCREEN gives, WIDTHxHEIGHT), and ends the server with it:
# sh under_x.sh COMMAND [ARGUMENTS...]. Its status is the command's. The
# server keeps its state between clients (start_x_server), so a pointer
# moved by xdotool before the game connects stays where it was put.
set -u
TEST=$(basename -- "${2:-$1}")
HERE=$(cd "$(dirname "$0")/.." && pwd)
. "$HERE/lib/realwindow.sh"
start_x_server "${UNDER_X_SCREEN:-1280x1024}"
"$@"
exit $?
