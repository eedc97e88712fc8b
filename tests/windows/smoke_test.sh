#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program in a real window: under Wine, in a Wine prefix of its
# own, on Xvfb with a window manager. $1 is Colvane4.exe.
#
# At Windows' 100 %: the window at its designed size; a click plays; four
# in a column win, the box says so in the application's title and Enter
# closes it; "Quitter" asks and "Non" (Esc) keeps the game; the end of the
# session (wineboot --end-session, which sends what Windows sends when the
# user logs off or shuts down) asks the same question, and "Non" refuses
# it: the session does not end and the game plays on; "Quitter" and "Oui"
# (Enter) end the program with status 0. At 150 %: the window at one and
# a half times its size, the grid drawn at that scale, and "Oui" ends it.
#
# Every step waits, with a bound, for what a player would wait for. With
# COLVANE_SCREENSHOTS naming a folder, the window's pictures go there.
set -u
GAME=$1
TEST="Windows smoke test"
HERE=$(cd "$(dirname "$0")/.." && pwd)
WORK=$(mktemp -d)
export WINEPREFIX="$WORK/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
. "$HERE/lib/realwindow.sh"
# Wine's server for the test's own prefix ends what runs there, the game
# among them; then the rest goes as the library has it.
cleanup() {
    [ -d "$WINEPREFIX" ] && wineserver -k 2>/dev/null
    [ -n "$PID" ] && wait "$PID" 2>/dev/null
    for P in $HELPERS $WM $XVFB; do kill "$P" 2>/dev/null; done
    rm -rf "$WORK"
}
keep() { [ -n "${COLVANE_SCREENSHOTS:-}" ] && cp "$WORK/shot.png" "$COLVANE_SCREENSHOTS/$1.png"; return 0; }
size_is() { xwininfo -id "$WIN" | grep -q "Width: $1\$" && xwininfo -id "$WIN" | grep -q "Height: $2\$"; }
TITLE='^Colvane 4 - Par « Vaskrin  »$'
# The boxes' caption is the application's title: the program's name
# without its extension.
BOX='^Colvane4$'

# Starts the game and waits for its window, active; sets PID and WIN.
start_game() {
    wine "$GAME" >"$WORK/game.log" 2>&1 &
    PID=$!
    within 600 sh -c "xdotool search --onlyvisible --name '$TITLE' | grep -q ." || fail "no game window"
    WIN=$(visible "$TITLE")
    make_active "$WIN" || fail "the game window never became active"
}
# Answers the box titled $1 with key $2, once it is active.
answer() {
    within 100 sh -c "[ -n \"\$(xdotool search --onlyvisible --name '$1')\" ]" || fail "no box $1"
    make_active "$(visible "$1")" || fail "the box $1 never became active"
    xdotool key "$2"
    within 100 sh -c "[ -z \"\$(xdotool search --onlyvisible --name '$1')\" ]" || fail "$2 did not close the box $1"
}
# Waits for the game to end, and for its status to be 0.
ends_with_success() {
    within 300 gone || fail "the game did not end on Oui"
    wait "$PID"
    STATUS=$?
    PID=
    [ "$STATUS" -eq 0 ] || fail "the game ended with status $STATUS"
}

start_x_desktop 1280x1024
wineboot -i >/dev/null 2>&1 || fail "Wine could not make its prefix"

# Player 1's finished cross at one pixel inside a cell of the bottom row;
# the turn circle's lime at the centre of its place on each player's row.
CROSS="41,33,107"
LIME="0,255,0"
PLAYER1_TURN="280 55"
PLAYER2_TURN="280 87"

start_game
size_is 332 450 || fail "the window is not 332 x 450: $(xwininfo -id "$WIN" | grep -E 'Width|Height' | tr -s ' \n' ' ')"
shoot && keep windows-100-start

# Column 1, then column 2, three times: each move ends with the turn circle
# on the other player's row. Then column 1 again: player 1's four in a
# column win.
for MOVE in 1 2 3; do
    xdotool mousemove --window "$WIN" 41 347 click 1
    # shellcheck disable=SC2086
    within 100 shows $PLAYER2_TURN "$LIME" || fail "player 1's move $MOVE did not pass the turn"
    [ "$MOVE" -eq 1 ] && { within 100 shows 39 335 "$CROSS" || fail "cell (1, 1) shows $LAST, not player 1's piece"; }
    xdotool mousemove --window "$WIN" 80 347 click 1
    # shellcheck disable=SC2086
    within 100 shows $PLAYER1_TURN "$LIME" || fail "player 2's move $MOVE did not pass the turn"
done
xdotool mousemove --window "$WIN" 41 347 click 1
answer "$BOX" Return
shoot && keep windows-100-win

# "Quitter", and "Non" (Esc): the game goes on.
make_active "$WIN" || fail "the game window did not get the focus back"
xdotool mousemove --window "$WIN" 280 404 click 1
answer '^Confirmation$' Escape
gone && fail "the game ended on Non"

# The end of the session asks too; "Non" refuses it.
wineboot --end-session >"$WORK/ending.log" 2>&1 &
ENDING=$!
HELPERS=$ENDING
answer '^Confirmation$' Escape
within 300 sh -c "! kill -0 $ENDING 2>/dev/null" || fail "the end of the session was not answered"
wait "$ENDING"
REFUSED=$?
HELPERS=
[ "$REFUSED" -ne 0 ] || fail "the session ended although the game answered Non"
gone && fail "the game ended with a session it refused to end"

# "Quitter", and "Oui" (Enter): the program ends with status 0. Windows
# takes a second press within half a second and a few pixels of the one
# before, on the same window, for a double-click, which is never a click,
# whatever came in between (here, keys): this one goes to another spot of
# the command than the first.
make_active "$WIN" || fail "the game window did not get the focus back"
xdotool mousemove --window "$WIN" 289 404 click 1
answer '^Confirmation$' Return
ends_with_success

# At Windows' 150 % (144 dots per inch): one and a half times the size,
# the grid's lines and the empty cells drawn at that scale.
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1 ||
    fail "could not set Windows' scale"
wineserver -w
start_game
size_is 498 675 || fail "at 150 %, the window is not 498 x 675: $(xwininfo -id "$WIN" | grep -E 'Width|Height' | tr -s ' \n' ' ')"
shoot && keep windows-150-start
# The grid's left line from x 21 * 1.5 and the line after the first
# column, from 62.5 * 1.5, with the white of cell (1, 1) between them.
shows 32 520 "0,0,0" || fail "at 150 %, no grid line at (32, 520): $LAST"
shows 33 520 "255,255,255" || fail "at 150 %, cell (1, 1) is not white at (33, 520): $LAST"
shows 94 520 "0,0,0" || fail "at 150 %, no grid line at (94, 520): $LAST"
xdotool mousemove --window "$WIN" 420 606 click 1
answer '^Confirmation$' Return
ends_with_success
echo "Windows smoke test passed"
