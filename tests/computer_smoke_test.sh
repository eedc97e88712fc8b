#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the real game against the computer in a real X window (Xvfb, with
# a window manager), as a person alone does:
#
#     computer_smoke_test.sh GAME clicks|keys
#
# clicks: with --computer 4 --computer-first, the person's clicks lose
# both games, the first begun by the computer, the second ("Nouveau") by
# the person; a game against level 1 to its result; the hint and the move
# taken back from the game's menu (a right-click) and from their keys; the
# quit's question and "Reinitialiser" while the computer thinks, no late
# move after either, and "Oui" ending the program as it thinks; the
# window's pictures as designed when nothing was asked, after the menu was
# opened and closed, and once two people play again.
# keys: a game against level 1 to its result by keys alone, the pointer
# away in the screen's corner.
#
# Every step waits, with a bound in time, for what a person would wait
# for; the pointer waits until the game shows it is where it should be
# before it clicks, once (lib/computer.sh).
set -u
GAME="$1"
PART="$2"
TEST="computer smoke test ($PART)"
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/lib/realwindow.sh"
. "$HERE/lib/computer.sh"
fail() {
    echo "$TEST: $*" >&2
    [ -s "$GAME_LOG" ] && { echo "--- the game printed:" >&2; head -n 60 "$GAME_LOG" >&2; }
    keep_evidence "computer-$PART"
    exit 1
}

point() { xdotool mousemove --window "$WIN" "$1" "$2"; }
point_screen() { xdotool mousemove "$1" "$2"; }
press() { xdotool click 1; }
press_right() { xdotool click 3; }
press_key() { xdotool key "$1"; }
press_and_key() { xdotool click 1 key "$1"; }
screen_shot() { import -window root "$WORK/screen.ppm" 2>/dev/null; }
box_up() { [ -n "$(visible "^$1\$")" ]; }
box_down() { [ -z "$(visible "^$1\$")" ]; }
focus_box() { make_active "$(visible "^$1\$")"; }
focus_game() { make_active "$WIN"; }

# Starts the game with the arguments given, and returns once its window
# is active; sets PID, WIN, MAIN_LEFT and MAIN_TOP.
start() {
    "$GAME" "$@" >"$WORK/game.log" 2>&1 &
    PID=$!
    within 150 sh -c "xdotool search --onlyvisible --name 'Colvane 4' | grep -q ." || fail "no game window"
    WIN=$(visible 'Colvane 4')
    make_active "$WIN" || fail "the game window never became active"
    set -- $(client_area "$WIN")
    MAIN_LEFT=$3 MAIN_TOP=$4
    LAST_BOARD=
    unset_labels
}
# Forgets the pointed cell's labels learnt: a new window shows none yet.
unset_labels() {
    for C in 1 2 3 4 5 6 7; do for R in 1 2 3 4 5 6; do unset "LABEL_${C}_$R"; done; done
}
# Quits through Ctrl+Q and "Oui", and expects status 0.
quit() {
    focus_game || fail "the game window is not active to quit"
    press_key ctrl+q
    within 100 box_up Confirmation || fail "Ctrl+Q did not ask"
    focus_box Confirmation || fail "the confirmation never became active"
    press_key Return
    within 300 gone || fail "the game did not end on Oui"
    wait "$PID"
    STATUS=$?
    PID=
    [ "$STATUS" -eq 0 ] || fail "the game ended with status $STATUS"
}

start_x_desktop 1280x1024
case $PART in
clicks) games_by_clicks ;;
keys)
    xdotool mousemove 0 0
    beginner_game keys
    ;;
*) fail "no part $PART" ;;
esac
echo "$TEST passed"
