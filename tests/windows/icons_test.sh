#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The icon each Windows program carries, as the explorer, the task bar and
# the list of programs read it: the game's 32-pixel icon in its 16
# colours, then the icon in 32-bit colour at every size Windows shows it,
# from 16 to 256 pixels; the very icon of assets/icon.ico. The arguments
# are the programs (the game, its installer, its uninstaller), then
# assets/icon.ico.
set -u
fail() { echo "Windows icons: $*" >&2; exit 1; }
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
EXPECTED="32 4
16 32
24 32
32 32
48 32
64 32
256 32"
for ICO; do :; done
while [ $# -gt 1 ]; do
    PROGRAM=$1
    shift
    # wrestool gives the program's icon group back as an icon file, with
    # some zeros after it.
    wrestool -x -t 14 "$PROGRAM" >"$WORK/icon.ico" 2>"$WORK/err" && [ -s "$WORK/icon.ico" ] ||
        fail "$PROGRAM carries no icon: $(cat "$WORK/err")"
    SIZES=$(icotool -l "$WORK/icon.ico" | sed 's/.*--width=\([0-9]*\) .*--bit-depth=\([0-9]*\).*/\1 \2/')
    [ "$SIZES" = "$EXPECTED" ] || fail "$PROGRAM's icon holds, as size and bits a pixel: $SIZES"
    cmp -s -n "$(stat -c %s "$ICO")" "$WORK/icon.ico" "$ICO" || fail "$PROGRAM's icon is not $ICO"
done
echo "Windows icons passed"
