#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the real game in a real X window (Xvfb, with a window manager so
# close requests arrive as on a desktop), plays with a real pointer, checks
# the screen, asks to close with Alt+F4 and refuses, asks through
# "Quitter" and sends another close request while its box is open, refuses
# again, is minimised and shown again, moved partly off the screen, and
# plays on, then quits through "Quitter" and expects the program to end
# with status 0; started again, it ends with status 0 when another program
# destroys its window.
#
# Every step waits, with a bound, for what a player would wait for: the
# window on screen and active before the first click, the piece drawn
# before its pixels are judged, the box active before a key goes to it, the
# program gone before its status is read. No fixed pause decides a result.
set -u
GAME="$1"
TEST="smoke test"
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/lib/realwindow.sh"
confirmation_shown() { [ -n "$(visible '^Confirmation$')" ]; }
confirmation_gone() { [ -z "$(visible '^Confirmation$')" ]; }

start_x_desktop 1280x1024

"$GAME" >"$WORK/game.log" 2>&1 &
PID=$!
within 150 sh -c "xdotool search --onlyvisible --name 'Colvane 4' | grep -q ." || fail "no game window"
WIN=$(visible 'Colvane 4')
make_active "$WIN" || fail "the game window never became active"
# The window carries its icon at every size, so a task bar picks a sharp
# one (up to 128: Qt gives X no larger icon).
ICONS=$(xprop -id "$WIN" _NET_WM_ICON 2>/dev/null | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
for SIZE in 16 22 24 32 48 64 128; do
    case "$ICONS" in *"Icon ($SIZE x $SIZE)"*) ;; *) fail "the window has no $SIZE-pixel icon: $ICONS" ;; esac
done

# Player 1's finished cross, at one pixel inside a cell of the bottom row.
CROSS="41,33,107"
WHITE="255,255,255"

# Column 4 with a real click.
xdotool mousemove --window "$WIN" 165 347 click 1
within 100 shows 162 335 "$CROSS" || fail "cell (4, 1) shows $LAST, not player 1's piece"

# A real double-click on column 6 places one piece: player 2's. A click on
# column 1 follows; events come in order, so once its piece shows, the
# double-click has been handled entirely. Had it placed two pieces, the
# second would be player 1's in (6, 2) and column 1 would get player 2's.
xdotool mousemove --window "$WIN" 244 347 click --repeat 2 --delay 60 1
within 100 shows 245 345 ! "$WHITE" || fail "no piece in cell (6, 1)"
xdotool mousemove --window "$WIN" 41 347 click 1
within 100 shows 39 335 "$CROSS" || fail "cell (1, 1) shows $LAST, not player 1's piece: the double-click played twice?"
shows 245 304 "$WHITE" || fail "the double-click placed a second piece: cell (6, 2) shows $LAST"

# A key marks the column it chooses (column 2, next to the one played),
# and a click anywhere takes the mark away: on screen, not only in the
# window's own picture.
GREEN="0,255,0"
shows 63 141 "$WHITE" || fail "column 2 is marked before any key: $LAST"
xdotool key Right
within 100 shows 63 141 "$GREEN" || fail "Right did not mark column 2: $LAST"
xdotool mousemove --window "$WIN" 5 5 click 1
within 100 shows 63 141 "$WHITE" || fail "a click did not take the mark away: $LAST"

# Alt+F4 asks; Esc keeps the game. Keys go to whichever window is active,
# so each waits until the intended one is.
make_active "$WIN" || fail "the game window lost the focus"
xdotool key alt+F4
within 100 confirmation_shown || fail "Alt+F4 did not ask"
make_active "$(visible '^Confirmation$')" || fail "the confirmation never became active"
xdotool key Escape
within 100 confirmation_gone || fail "Esc did not close the confirmation"
gone && fail "the game ended on Esc"

# "Quitter", then a request to close the window from another program
# while the box is open, as a task bar sends it: the box stays the only
# question, and Esc keeps the game. The window manager handles requests in
# order, so once it has answered the next one it has passed the close on;
# the game reads it before the Esc that follows.
make_active "$WIN" || fail "the game window did not get the focus back"
xdotool mousemove --window "$WIN" 280 404 click 1
within 100 confirmation_shown || fail "Quitter did not ask"
make_active "$(visible '^Confirmation$')" || fail "the confirmation never became active"
wmctrl -i -c "$WIN"
xdotool set_num_desktops 3
within 100 sh -c 'xprop -root _NET_NUMBER_OF_DESKTOPS | grep -q "= 3$"' || fail "the window manager did not answer"
xdotool key Escape
within 100 confirmation_gone || fail "Esc did not close the confirmation"
gone && fail "the close request from outside ended the game unasked"
# The game plays on (a modal box left open would take the click): column 2
# gets player 2's piece. On the way, the pointer over cell (3, 1): how the
# pointed cell's label reads it is kept, for the end of the next step.
make_active "$WIN" || fail "the game window did not get the focus back after Esc"
shoot || fail "no picture of the game window"
POINTED_BEFORE=$(pointed_label)
xdotool mousemove --window "$WIN" 122 347
label_changed() { shoot && [ "$(pointed_label)" != "$POINTED_BEFORE" ]; }
within 100 label_changed || fail "the pointed cell's label did not follow the pointer to cell (3, 1)"
POINTED_3_1=$(pointed_label)
xdotool mousemove --window "$WIN" 80 347 click 1
within 100 shows 80 345 ! "$WHITE" || fail "after Esc, no piece in cell (2, 1): the game did not go on"
confirmation_gone || fail "the close request from outside asked a second time"

# Minimised, the window is unmapped, not destroyed: the game stays, and
# once the window is shown again, back where it was (the window manager
# slides it there), it plays on (column 3: player 1's piece).
corner() { xwininfo -id "$WIN" 2>/dev/null | sed -n 's/.*Absolute upper-left [XY]: *//p' | tr '\n' ' '; }
WAS=$(corner)
xdotool windowminimize "$WIN"
iconic() { xprop -id "$WIN" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }
within 100 iconic || { gone && fail "minimising the window ended the game"; fail "the window was not minimised"; }
xdotool set_num_desktops 2
within 100 sh -c 'xprop -root _NET_NUMBER_OF_DESKTOPS | grep -q "= 2$"' || fail "the window manager did not answer"
gone && fail "minimising the window ended the game"
# As a person does, the pointer goes to the column once the window is
# back, and the click comes once the game shows it sees the pointer there:
# while openbox maps the window and slides it back, the window is not yet
# where it will stand, and a pointer placed from where it stood then
# misses the grid. The pointer is placed from where the window stands
# once back, on the screen; the game may see it arrive by a move, or by
# the window coming to rest under it.
xdotool windowactivate "$WIN" 2>/dev/null
within 100 active "$WIN" || fail "the minimised window did not come back"
back() { xwininfo -id "$WIN" 2>/dev/null | grep -q 'Map State: IsViewable' && [ "$(corner)" = "$WAS" ]; }
within 100 back || fail "the minimised window is not shown again where it was: at $(corner), not $WAS"
set -- $WAS
xdotool mousemove $(($1 + 122)) $(($2 + 347))
sees_3_1() { shoot && [ "$(pointed_label)" = "$POINTED_3_1" ]; }
within 100 sees_3_1 || fail "after the window came back, the game does not show the pointer over cell (3, 1)"
xdotool click 1
within 100 shows 121 335 "$CROSS" || fail "after the window came back, cell (3, 1) shows $LAST, not player 1's piece"

# Moved partly off the screen, after the window manager framed it, the
# window stays where it was put (judged ten times over a second), and
# plays on there (column 5: player 2's piece).
xdotool windowmove "$WIN" -100 300
moved() { C=$(corner); [ "${C%% *}" -lt 0 ]; }
within 100 moved || fail "the window did not move partly off the screen: at $(corner)"
PUT=$(corner)
I=0
while [ "$I" -lt 10 ]; do
    sleep 0.1
    [ "$(corner)" = "$PUT" ] || fail "the window moved back from where it was put: at $(corner), not $PUT"
    I=$((I + 1))
done
xdotool mousemove --window "$WIN" 205 347 click 1
# The X server gives no picture of a window partly off the screen: the
# cell is read from the screen's.
on_screen() {
    import -window root "$WORK/root.png" 2>/dev/null || return 1
    set -- $PUT
    LAST=$(convert "$WORK/root.png" -format "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]" \
        -crop "1x1+$(($1 + 203))+$(($2 + 345))" info:)
    [ "$LAST" != "$WHITE" ]
}
within 100 on_screen || fail "no piece in cell (5, 1) on the moved window: $LAST"

# "Quitter", then Enter: "Oui" is the default.
make_active "$WIN" || fail "the game window did not get the focus back"
xdotool mousemove --window "$WIN" 280 404 click 1
within 100 confirmation_shown || fail "Quitter did not ask"
make_active "$(visible '^Confirmation$')" || fail "the confirmation never became active"
xdotool key Return
within 300 gone || fail "the game did not end on Oui"
wait "$PID"
STATUS=$?
PID=
[ "$STATUS" -eq 0 ] || fail "the game ended with status $STATUS"

# Another program destroys the game's window outright: the game ends, with
# status 0, rather than running on without a window.
"$GAME" >"$WORK/game.log" 2>&1 &
PID=$!
within 150 sh -c "xdotool search --onlyvisible --name 'Colvane 4' | grep -q ." || fail "no game window the second time"
WIN=$(visible 'Colvane 4')
xdotool windowclose "$WIN"
within 300 gone || fail "the game ran on after its window was destroyed"
wait "$PID"
STATUS=$?
PID=
[ "$STATUS" -eq 0 ] || fail "the game whose window was destroyed ended with status $STATUS"
echo "smoke test passed"
