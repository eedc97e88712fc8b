#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the real game as a native Wayland client of a headless compositor
# (sway), plays a game to a win with a real pointer, closes the result box,
# asks to quit through "Quitter" and answers "Non", has the compositor ask
# the window to close and answers Esc, opens the names dialog, has the
# compositor ask the window to close while it is open (the game asks over
# it) and answers Esc, cancels the dialog, then quits through "Quitter" and
# "Oui" and expects the program to end with status 0, having printed
# nothing on its error output. Every box and the
# dialog must be a child window of the game's main window. With
# "qt-title-bars" after the programs, sway leaves the title bars to the game,
# and Qt draws them.
#
# The compositor, its tools and the game run as lib/sway.sh says. Every
# step waits, with a bound, for what a player would wait for; every process
# started here ends with the test, whatever happens.
set -u
GAME="$1"
INPUT="$2"
TITLE_BARS="${3:-compositor}"
HERE=$(cd "$(dirname "$0")/.." && pwd)
TITLE="Colvane 4 - Par « Vaskrin  »"
WORK=$(mktemp -d /tmp/colvane-wayland.XXXXXX)
TEST="wayland smoke test"
GAME_LOG="$WORK/game.err"

. "$HERE/lib/realwindow.sh"
. "$HERE/lib/sway.sh"

# Clicks at ($1, $2) of the game's main window, then takes the pointer off
# the window: the compositor paints the pointer into its screenshots.
click() {
    pointer move $((MAIN_LEFT + $1)) $((MAIN_TOP + $2))
    pointer click
    pointer move 1919 1079
}

start_game

# Player 1's finished cross and player 2's finished disc, one pixel inside
# a cell of the bottom row and of the rows above.
CROSS="41,33,107"
DISC="255,8,16"
WHITE="255,255,255"

# Column 4 with a real click: player 1.
click 165 347
within 100 shows 162 335 "$CROSS" || fail "cell (4, 1) shows $LAST, not player 1's piece"
# A real double-click on column 6 places one piece: player 2's. A click on
# column 1 follows; events come in order, so once its piece shows, the
# double-click has been handled entirely. Had it placed two pieces, the
# second would be player 1's in (6, 2) and column 1 would get player 2's.
pointer move $((MAIN_LEFT + 244)) $((MAIN_TOP + 347))
pointer double-click
pointer move 1919 1079
within 100 shows 245 345 "$DISC" || fail "cell (6, 1) shows $LAST, not player 2's piece"
click 41 347
within 100 shows 39 335 "$CROSS" || fail "cell (1, 1) shows $LAST, not player 1's piece: the double-click played twice?"
shows 245 304 "$WHITE" || fail "the double-click placed a second piece: cell (6, 2) shows $LAST"

# Player 2 stacks up column 6, player 1 fills the bottom row: (1, 1) to
# (4, 1) is a win for player 1, shown in a box over the game.
click 244 347
within 100 shows 245 304 "$DISC" || fail "cell (6, 2) shows $LAST, not player 2's piece"
click 82 347
within 100 shows 80 335 "$CROSS" || fail "cell (2, 1) shows $LAST, not player 1's piece"
click 244 347
within 100 shows 245 263 "$DISC" || fail "cell (6, 3) shows $LAST, not player 2's piece"
click 123 347
within 100 shown Colvane4 || fail "no box after player 1's four in a row"
make_focused Colvane4 || fail "the result box never got the focus"
key Return
within 100 gone_window Colvane4 || fail "Enter did not close the result box"
# The four in a row, and the winning line pulsing; (5, 1) stays empty.
for X in 39 80 121 162; do
    within 100 shows "$X" 335 "$CROSS" || fail "a cell of the winning line at x $X shows $LAST"
done
within 100 changes 145 327 || fail "cell (4, 1) of the winning line does not pulse"
shows 203 335 "$WHITE" || fail "cell (5, 1) shows $LAST"

# "Quitter" asks; "Non" (its access key) keeps the game.
make_focused "$TITLE" || fail "the game window did not get the focus back"
click 280 404
within 100 shown Confirmation || fail "Quitter did not ask"
make_focused Confirmation || fail "the confirmation never got the focus"
key n
within 100 gone_window Confirmation || fail "Non did not close the confirmation"
gone && fail "the game ended on Non"

# The compositor asks the window to close: the game asks; Esc keeps it.
make_focused "$TITLE" || fail "the game window did not get the focus back"
$AS swaymsg "[con_id=$MAIN] kill" >/dev/null || fail "sway could not ask the window to close"
within 100 shown Confirmation || fail "the compositor's close request did not ask"
make_focused Confirmation || fail "the confirmation never got the focus"
key Escape
within 100 gone_window Confirmation || fail "Esc did not close the confirmation"
gone && fail "the game ended on Esc"

# "Options" opens the names dialog; Esc cancels it.
make_focused "$TITLE" || fail "the game window did not get the focus back"
click 211 404
within 100 shown "Paramètres" || fail "Options did not open the names dialog"
make_focused "Paramètres" || fail "the names dialog never got the focus"
# The compositor asks the game's window to close while the dialog holds
# it. No Wayland program may give the focus to a window of its own: the
# game asks at once, over the dialog; Esc keeps the game, and the dialog.
make_focused "$TITLE" || fail "the game window did not take the focus from the dialog"
$AS swaymsg "[con_id=$MAIN] kill" >/dev/null || fail "sway could not ask the window to close"
within 100 shown Confirmation || fail "a close request while the names dialog was open did not ask"
make_focused Confirmation || fail "the confirmation never got the focus"
key Escape
within 100 gone_window Confirmation || fail "Esc did not close the confirmation"
gone && fail "the game ended on Esc"
make_focused "Paramètres" || fail "the names dialog did not get the focus back"
key Escape
within 100 gone_window "Paramètres" || fail "Esc did not close the names dialog"

# "Quitter", then Enter: "Oui" is the default.
make_focused "$TITLE" || fail "the game window did not get the focus back"
click 280 404
within 100 shown Confirmation || fail "Quitter did not ask"
make_focused Confirmation || fail "the confirmation never got the focus"
key Return
within 100 gone_window Confirmation || fail "Enter did not answer the confirmation"
within 300 gone || fail "the game did not end on Oui: its windows are $(windows | cut -f 8 | tr '\n' ';')"
wait "$PID"
STATUS=$?
PID=
[ "$STATUS" -eq 0 ] || fail "the game ended with status $STATUS"
[ -s "$WORK/game.err" ] && fail "the game printed on its error output"

# Each box and the dialog was a child window of the main window, so that a
# compositor may keep it over the game: from the requests the compositor
# logged, the title of each window the game made and of its parent.
# libwayland writes an object as interface@id, or interface#id since 1.22.
PARENTS=$(sed -n 's/.*\(xdg_\(surface\|toplevel\)[@#][0-9]*\.[a-z_]*(.*)\).*/\1/p' "$WORK/sway.log" | awk '
    function object(text) { split(text, parts, "."); return parts[1] }
    /^xdg_surface.*\.get_toplevel\(/ {
        match($0, /xdg_toplevel[@#][0-9]+/); made = substr($0, RSTART, RLENGTH)
        title[made] = ""; parent[made] = ""; next
    }
    /\.set_title\(/ { t = $0; sub(/^[^"]*"/, "", t); sub(/"\)$/, "", t); title[object($0)] = t; next }
    /\.set_parent\(nil\)/ { parent[object($0)] = ""; next }
    /\.set_parent\(/ {
        match($0, /\(xdg_toplevel[@#][0-9]+/); parent[object($0)] = title[substr($0, RSTART + 1, RLENGTH - 1)]; next
    }
    /^xdg_toplevel.*\.destroy\(\)/ { t = object($0); if (t in title) { print title[t] " <- " parent[t]; delete title[t] } }')
printf '%s\n' "$PARENTS" >"$WORK/parents.txt"
for EXPECTED in "Colvane4 <- $TITLE" "Confirmation <- $TITLE" "Paramètres <- $TITLE"; do
    grep -qxF "$EXPECTED" "$WORK/parents.txt" || fail "no window \"${EXPECTED%% <- *}\" with the main window as parent: $(tr '\n' ';' <"$WORK/parents.txt")"
done
grep -v -xF "$TITLE <- " "$WORK/parents.txt" | grep -v -q " <- $TITLE\$" &&
    fail "a window of the game is not a child of the main window: $(tr '\n' ';' <"$WORK/parents.txt")"
echo "wayland smoke test passed"
