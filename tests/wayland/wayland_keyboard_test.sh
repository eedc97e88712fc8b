#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the real game as a native Wayland client of a headless compositor
# (sway) with the keyboard alone, as a player who cannot use a mouse: a
# game to a win, "Nouveau", the names dialog renamed and closed, a drawn
# game to its box, then Ctrl+Q, the question and Enter, and expects the
# program to end with status 0, having printed nothing on its error output.
# The seat has a keyboard and no pointer at all: no pointer event can
# reach the game, and the pointed cell's label stays empty to the end.
#
# The compositor, its tools and the game run as lib/sway.sh says. Every
# step waits, with a bound, for what a player would wait for; every process
# started here ends with the test, whatever happens.
set -u
GAME="$1"
INPUT="$2"
TITLE_BARS=compositor
DEVICES_KIND=keyboard
HERE=$(cd "$(dirname "$0")/.." && pwd)
TITLE="Colvane 4 - Par « Vaskrin  »"
WORK=$(mktemp -d /tmp/colvane-wayland.XXXXXX)
TEST="wayland keyboard test"
GAME_LOG="$WORK/game.err"

. "$HERE/lib/realwindow.sh"
. "$HERE/lib/sway.sh"

keys() { for K in "$@"; do key "$K"; done; }
# The signature of a box of the window's pixels, "X Y WIDTH HEIGHT".
crop() { convert "$WORK/shot.png" -crop "${3}x${4}+$1+$2" +repage -format '%#' info:; }

start_game

CROSS="41,33,107"
WHITE="255,255,255"
GREEN="0,255,0"
# Inside each column, the first pixel right of its left line, in the top
# row: where the mark's green begins.
band() { echo $((21 + 41 * ($1 - 1) + 1)); }
TOP_ROW=141

# Nothing marked before a key; the pointed cell's label empty.
within 100 shows "$(band 4)" "$TOP_ROW" "$WHITE" || fail "column 4 is marked before any key: $LAST"
shoot
LABEL=$(crop 184 88 73 13)
NAMES=$(crop 33 45 107 17)
DRAWS=$(crop 224 64 22 13)

# The first key marks the chosen column, and the mark reaches the screen.
key Right
within 100 shows "$(band 5)" "$TOP_ROW" "$GREEN" || fail "column 5 is not marked after Right: $LAST"
shows "$(band 4)" "$TOP_ROW" "$WHITE" || fail "column 4 is still marked: $LAST"

# Tamsel in column 5 four times, Brudo in column 4 between: a win.
keys space Left space Right space Left space Right space Left space Right space
within 100 shown Colvane4 || fail "no result box after the win"
make_focused Colvane4 || fail "the result box never got the keyboard"
key Return
within 100 gone_window Colvane4 || fail "Enter did not close the result box"
make_focused "$TITLE" || fail "the game window did not get the keyboard back"
within 100 shows 203 335 "$CROSS" || fail "cell (5, 1) shows $LAST, not Tamsel's piece"

# "Nouveau", from Tab and Space: the grid empty again.
keys Tab space
within 100 shows 203 335 "$WHITE" || fail "Nouveau did not empty the grid: cell (5, 1) shows $LAST"

# The names dialog, from Ctrl+O: Tamsel becomes Ana.
key ctrl+o
within 100 shown "Paramètres" || fail "Ctrl+O did not open the names dialog"
make_focused "Paramètres" || fail "the names dialog never got the keyboard"
keys Tab Tab
device type Ana
key Return
within 100 gone_window "Paramètres" || fail "Enter did not close the names dialog"
make_focused "$TITLE" || fail "the game window did not get the keyboard back after the dialog"
renamed() { shoot && [ "$(crop 33 45 107 17)" != "$NAMES" ]; }
within 100 renamed || fail "the name bars still show the names of before"

# A drawn game, a digit and Space a move, to its box.
for C in 1 2 1 2 2 1 2 1 1 2 1 2 3 4 3 4 4 3 4 3 3 4 3 4 5 6 5 6 6 5 6 5 5 6 5 6 7 7 7 7 7 7; do
    keys "$C" space
done
within 150 shown Colvane4 || fail "no box after the drawn game's last move"
make_focused Colvane4 || fail "the draw's box never got the keyboard"
key Return
within 100 gone_window Colvane4 || fail "Enter did not close the draw's box"
make_focused "$TITLE" || fail "the game window did not get the keyboard back after the draw"
# It was the draw's: the draws' counter has changed (a full column's box
# would have left it).
counted() { shoot && [ "$(crop 224 64 22 13)" != "$DRAWS" ]; }
within 100 counted || fail "the draws' counter still shows what it did: the box was not the draw's"
# No pointer: the pointed cell's label is as it was.
[ "$(crop 184 88 73 13)" = "$LABEL" ] || fail "the pointed cell's label changed"

# Ctrl+Q asks; Enter answers "Oui".
key ctrl+q
within 100 shown Confirmation || fail "Ctrl+Q did not ask"
make_focused Confirmation || fail "the confirmation never got the keyboard"
key Return
within 300 gone || fail "the game did not end on Oui: its windows are $(windows | cut -f 8 | tr '\n' ';')"
wait "$PID"
STATUS=$?
PID=
[ "$STATUS" -eq 0 ] || fail "the game ended with status $STATUS"
[ -s "$WORK/game.err" ] && fail "the game printed on its error output"
echo "wayland keyboard test passed"
