#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the real game against the computer as a native Wayland client of a
# headless compositor (sway), as a person alone does:
#
#     wayland_computer_test.sh GAME VIRTUAL_INPUT clicks|keys
#
# The same games as the X11 test's (tests/computer_smoke_test.sh, through
# tests/lib/computer.sh): clicks, with a pointer and a keyboard, and keys,
# on a seat with a keyboard and no pointer at all. The game must end each
# time with status 0, having printed nothing on its error output.
#
# The compositor, its tools and the game run as lib/sway.sh says. Every
# step waits, with a bound, for what a person would wait for; every process
# started here ends with the test, whatever happens.
set -u
GAME="$1"
INPUT="$2"
PART="$3"
TITLE_BARS=compositor
[ "$PART" = keys ] && DEVICES_KIND=keyboard
HERE=$(cd "$(dirname "$0")/.." && pwd)
TITLE="Colvane 4 - Par « Vaskrin  »"
WORK=$(mktemp -d /tmp/colvane-wayland.XXXXXX)
TEST="wayland computer test ($PART)"
GAME_LOG="$WORK/game.err"

. "$HERE/lib/realwindow.sh"
. "$HERE/lib/sway.sh"
. "$HERE/lib/computer.sh"
fail() {
    echo "$TEST: $*" >&2
    [ -s "$GAME_LOG" ] && { echo "--- the game printed:" >&2; head -n 60 "$GAME_LOG" >&2; }
    keep_evidence "wayland-computer-$PART"
    exit 1
}

# As a hand moves, in steps, the last on the target, all eight pixels
# from it: a virtual pointer's jump is one motion where a mouse sends many,
# and Qt under Wayland takes the pointer for moved into a window, or over
# a menu, only after some. (Within a cell of the grid, and an item of a
# menu, all the way.)
point_screen() {
    for STEP in 8 7 6 5 4 3 2 1 0; do pointer move $(($1 - STEP)) "$2"; done
}
point() { point_screen $((MAIN_LEFT + $1)) $((MAIN_TOP + $2)); }
press() { pointer click; }
press_right() { pointer right-click; }
press_key() { key "$1"; }
press_and_key() {
    pointer click
    key "$1"
}
screen_shot() { $AS grim -t ppm - >"$WORK/screen.ppm" 2>/dev/null; }
box_up() { shown "$1"; }
box_down() { gone_window "$1"; }
focus_box() { make_focused "$1"; }
focus_game() { make_focused "$TITLE"; }

# Starts the game with the arguments given (lib/sway.sh), and forgets the
# pointed cell's labels learnt from the last window.
start() {
    start_game "$@"
    LAST_BOARD=
    for C in 1 2 3 4 5 6 7; do for R in 1 2 3 4 5 6; do unset "LABEL_${C}_$R"; done; done
}
# Quits through Ctrl+Q and "Oui", and expects status 0 and nothing on
# the error output.
quit() {
    focus_game || fail "the game window does not have the keyboard to quit"
    press_key ctrl+q
    within 100 box_up Confirmation || fail "Ctrl+Q did not ask"
    focus_box Confirmation || fail "the confirmation never got the focus"
    press_key Return
    within 300 gone || fail "the game did not end on Oui"
    wait "$PID"
    STATUS=$?
    PID=
    [ "$STATUS" -eq 0 ] || fail "the game ended with status $STATUS"
    [ -s "$WORK/game.err" ] && fail "the game printed on its error output"
    return 0
}

case $PART in
clicks) games_by_clicks ;;
keys) beginner_game keys ;;
*) fail "no part $PART" ;;
esac
echo "$TEST passed"
