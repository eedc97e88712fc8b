#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the real game in a real X window (Xvfb, with a window manager) with
# the keyboard alone, as a player who cannot use a mouse: a game to a win,
# "Nouveau", the names dialog renamed and closed, a drawn game to its box,
# then Ctrl+Q, the question and Enter, and expects the program to end with
# status 0. No pointer event is sent: the pointer stays in the screen's
# corner, away from the window, from before the game starts; the pointed
# cell's label stays empty to the end.
#
# Every step waits, with a bound, for what a player would wait for: the
# window active before the first key, each box active before a key goes
# to it, a piece drawn before its pixels are judged. Keys go to whichever
# window has the keyboard, as a keyboard's do.
set -u
GAME="$1"
TEST="keyboard smoke test"
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/lib/realwindow.sh"
box_active() { B=$(visible "$1") && [ -n "$B" ] && active "$B"; }
box_gone() { [ -z "$(visible "$1")" ]; }
# The result boxes' title: the program's name, its first letter kept and
# the others in lower case.
BOX_TITLE="^$(basename "$GAME" | cut -d. -f1 | sed 's/^\(.\)\(.*\)/\1\L\2/')\$"
# The signature of a box of the window's pixels, "X Y WIDTH HEIGHT".
crop() { convert "$WORK/shot.png" -crop "${3}x${4}+$1+$2" +repage -format '%#' info:; }

start_x_desktop 1280x1024
xdotool mousemove 0 0

"$GAME" >"$WORK/game.log" 2>&1 &
PID=$!
within 150 sh -c "xdotool search --onlyvisible --name 'Colvane 4' | grep -q ." || fail "no game window"
WIN=$(visible 'Colvane 4')
make_active "$WIN" || fail "the game window never became active"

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
xdotool key Right
within 100 shows "$(band 5)" "$TOP_ROW" "$GREEN" || fail "column 5 is not marked after Right: $LAST"
shows "$(band 4)" "$TOP_ROW" "$WHITE" || fail "column 4 is still marked: $LAST"
# The mark follows the chosen column on the screen too: away and back.
xdotool key Right
within 100 shows "$(band 6)" "$TOP_ROW" "$GREEN" || fail "column 6 is not marked after a second Right: $LAST"
shows "$(band 5)" "$TOP_ROW" "$WHITE" || fail "column 5 is still marked after a second Right: $LAST"
xdotool key Left
within 100 shows "$(band 5)" "$TOP_ROW" "$GREEN" || fail "column 5 is not marked after Left: $LAST"

# Tamsel in column 5 four times, Brudo in column 4 between: a win.
xdotool key space Left space Right space Left space Right space Left space Right space
within 100 box_active "$BOX_TITLE" || fail "no result box after the win"
xdotool key Return
within 100 box_gone "$BOX_TITLE" || fail "Return did not close the result box"
within 100 shows 203 335 "$CROSS" || fail "cell (5, 1) shows $LAST, not Tamsel's piece"

# "Nouveau", from Tab and Space: the grid empty again.
make_active "$WIN" || fail "the game window did not get the keyboard back"
xdotool key Tab space
within 100 shows 203 335 "$WHITE" || fail "Nouveau did not empty the grid: cell (5, 1) shows $LAST"

# The names dialog, from Ctrl+O: Tamsel becomes Ana.
xdotool key ctrl+o
within 100 box_active '^Paramètres$' || fail "Ctrl+O did not open the names dialog"
xdotool key Tab Tab
xdotool type --delay 50 Ana
xdotool key Return
within 100 box_gone '^Paramètres$' || fail "Enter did not close the names dialog"
make_active "$WIN" || fail "the game window did not get the keyboard back after the dialog"
renamed() { shoot && [ "$(crop 33 45 107 17)" != "$NAMES" ]; }
within 100 renamed || fail "the name bars still show the names of before"

# A drawn game, a digit and Space a move, to its box.
MOVES="1 2 1 2 2 1 2 1 1 2 1 2 3 4 3 4 4 3 4 3 3 4 3 4 5 6 5 6 6 5 6 5 5 6 5 6 7 7 7 7 7 7"
KEYS=
for C in $MOVES; do KEYS="$KEYS $C space"; done
# shellcheck disable=SC2086
xdotool key $KEYS
within 150 box_active "$BOX_TITLE" || fail "no box after the drawn game's last move"
xdotool key Return
within 100 box_gone "$BOX_TITLE" || fail "Return did not close the draw's box"
# It was the draw's: the draws' counter has changed (a full column's box
# would have left it).
counted() { shoot && [ "$(crop 224 64 22 13)" != "$DRAWS" ]; }
within 100 counted || fail "the draws' counter still shows what it did: the box was not the draw's"

# No pointer event: the pointed cell's label is as it was.
make_active "$WIN" || fail "the game window did not get the keyboard back after the draw"
shoot
[ "$(crop 184 88 73 13)" = "$LABEL" ] || fail "the pointed cell's label changed: a pointer event reached the game"

# Ctrl+Q asks; Enter answers "Oui".
xdotool key ctrl+q
within 100 box_active '^Confirmation$' || fail "Ctrl+Q did not ask"
xdotool key Return
within 300 gone || fail "the game did not end on Oui"
wait "$PID"
STATUS=$?
PID=
[ "$STATUS" -eq 0 ] || fail "the game ended with status $STATUS"
echo "keyboard smoke test passed"
