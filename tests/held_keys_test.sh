#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Holds keys down on the real game in a real X window (Xvfb, with a window
# manager), as a player's finger does, and checks what the screen shows:
# a held arrow goes on moving the mark; a held Space, however long, drops
# one piece; a held Return on a full column opens one box, which waits for
# a new press; and the mark, moved by a key, leaves the column and the cell
# it was on (a repaint of only what changed, seen where it reaches the
# screen).
#
# The X server repeats a held key after 660 ms, 25 times a second; each
# key is held for 1.5 s. Every wait has a bound; a key's effect is judged
# once a later key's shows, since the game handles keys in order.
set -u
GAME="$1"
TEST="held keys test"
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/lib/realwindow.sh"
# The result boxes' title: the program's name, its first letter kept and
# the others in lower case.
BOX_TITLE="^$(basename "$GAME" | cut -d. -f1 | sed 's/^\(.\)\(.*\)/\1\L\2/')\$"
boxes() { xdotool search --onlyvisible --name "$BOX_TITLE" | wc -l; }
box_active() { B=$(visible "$BOX_TITLE") && [ -n "$B" ] && active "$B"; }
no_box() { [ "$(boxes)" -eq 0 ]; }
hold() {
    xdotool keydown "$1"
    sleep 1.5
    xdotool keyup "$1"
}

start_x_desktop 1280x1024
xdotool mousemove 0 0

"$GAME" >"$WORK/game.log" 2>&1 &
PID=$!
within 150 sh -c "xdotool search --onlyvisible --name 'Colvane 4' | grep -q ." || fail "no game window"
WIN=$(visible 'Colvane 4')
make_active "$WIN" || fail "the game window never became active"

WHITE="255,255,255"
GREEN="0,255,0"
# Inside each column, the first pixel right of its left line, in the top
# row: where the mark's green begins.
band() { echo $((21 + 41 * ($1 - 1) + 1)); }
TOP_ROW=141
# A pixel that either player's piece in column $1, or row $1, covers; and,
# in an empty column, the middle of the band along the top of cell ($1,
# $2).
piece_x() { echo $((21 + 41 * ($1 - 1) + 21)); }
piece_y() { echo $((121 + 41 * (6 - $1) + 11)); }
cell_top_x() { echo $((21 + 41 * ($1 - 1) + 20)); }
cell_top_y() { echo $((121 + 41 * (6 - $1) + 2)); }
marked() { shows "$(band "$1")" "$TOP_ROW" "$GREEN"; }
unmarked() { shows "$(band "$1")" "$TOP_ROW" "$WHITE"; }

# A held arrow moves the mark from column 4 to the last one: the server
# repeats it, and each repeat moves it on.
hold Right
within 100 marked 7 || fail "a held Right did not bring the mark to column 7: $LAST"

# The mark moves on screen: the column it leaves is as it was.
xdotool key Home
within 100 marked 1 || fail "Home did not mark column 1: $LAST"
unmarked 7 || fail "column 7 is still marked after Home: $LAST"

# A held Space drops one piece, in column 1.
hold space
xdotool key Right
within 100 marked 2 || fail "Right did not mark column 2 after the held Space: $LAST"
unmarked 1 || fail "column 1 is still marked after Right: $LAST"
shows "$(piece_x 1)" "$(piece_y 1)" ! "$WHITE" || fail "no piece in cell (1, 1) after the held Space: $LAST"
shows "$(piece_x 1)" "$(piece_y 2)" "$WHITE" ||
    fail "the held Space dropped more than one piece: cell (1, 2) shows $LAST"
no_box || fail "the held Space opened a box"

# Up and Down move the chosen cell of an empty column: the band along the
# top of the cell it leaves goes.
xdotool key Right
within 100 marked 3 || fail "Right did not mark column 3: $LAST"
within 100 shows "$(cell_top_x 3)" "$(cell_top_y 1)" "$GREEN" || fail "cell (3, 1) is not marked: $LAST"
xdotool key Up
within 100 shows "$(cell_top_x 3)" "$(cell_top_y 2)" "$GREEN" || fail "Up did not mark cell (3, 2): $LAST"
shows "$(cell_top_x 3)" "$(cell_top_y 1)" "$WHITE" || fail "cell (3, 1) is still marked after Up: $LAST"

# A full column: six pieces in column 6, then Return held on it opens one
# box, which stays until Return is pressed again.
xdotool key 6 space space space space space space
within 100 shows "$(piece_x 6)" "$(piece_y 6)" ! "$WHITE" || fail "column 6 is not full"
hold Return
within 100 box_active || fail "Return held on a full column opened no box"
[ "$(boxes)" -eq 1 ] || fail "Return held on a full column opened $(boxes) boxes"
xdotool key Return
within 100 no_box || fail "Return did not close the full column's box"
make_active "$WIN" || fail "the game window did not get the keyboard back"
xdotool key Left
within 100 marked 5 || fail "Left did not mark column 5 after the box: $LAST"
no_box || fail "a box opened again after the full column's box was closed"
echo "held keys test passed"
