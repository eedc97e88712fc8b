#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the real game in a real X window (Xvfb, with a window manager so
# close requests arrive as on a desktop), plays with a real pointer, checks
# the screen, asks to close with Alt+F4 and refuses, asks through
# "Quitter" and sends another close request while its box is open, refuses
# again, then quits through "Quitter" and expects the program to end with
# status 0; started again, it ends with status 0 when another program
# destroys its window.
#
# Every step waits, with a bound, for what a player would wait for: the
# window on screen and active before the first click, the piece drawn
# before its pixels are judged, the box active before a key goes to it, the
# program gone before its status is read. No fixed pause decides a result.
set -u
GAME="$1"
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d)
XVFB= WM= PID=

# A sanitized game needs its leak suppressions however the test is started.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$HERE/lsan.supp:print_suppressions=0}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"

# The game ends first, and is waited for, while its display is still
# there: a game whose X server goes away exits through Qt's lost-connection
# path, and a sanitized one then reports the font caches it never got to
# free (fontconfig's) as leaks.
cleanup() {
    [ -n "$PID" ] && kill "$PID" 2>/dev/null && wait "$PID" 2>/dev/null
    for P in $WM $XVFB; do kill "$P" 2>/dev/null; done
    rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
    echo "smoke test: $*" >&2
    [ -s "$WORK/game.log" ] && { echo "--- the game printed:" >&2; head -n 60 "$WORK/game.log" >&2; }
    exit 1
}
# Polls a command until it succeeds, for at most $1 tenths of a second. A
# shell function polled so keeps what it sets (shows sets LAST).
within() {
    LIMIT=$1
    shift
    I=0
    while ! "$@" >/dev/null 2>&1; do
        I=$((I + 1))
        [ "$I" -ge "$LIMIT" ] && return 1
        sleep 0.1
    done
    return 0
}
visible() { xdotool search --onlyvisible --name "$1" | head -n 1; }
# True when window $1 (decimal id) is the one the window manager made active.
active() {
    A=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*# \(0x[0-9a-fA-F]*\).*/\1/p')
    [ -n "$A" ] && [ "$(printf '%d' "$A")" = "$1" ]
}
# Waits until window $1 is active, asking the window manager again while
# it is not: a window that has just appeared may not have the focus yet.
make_active() {
    I=0
    while ! active "$1"; do
        I=$((I + 1))
        [ "$I" -ge 100 ] && return 1
        [ $((I % 10)) -eq 1 ] && xdotool windowactivate "$1" >/dev/null 2>&1
        sleep 0.1
    done
    return 0
}
shoot() { import -window "$WIN" "$WORK/shot.png" 2>/dev/null; }
pixel() { convert "$WORK/shot.png" -format "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]" -crop "1x1+$1+$2" info:; }
# Waits until pixel ($1, $2) of the window shows colour $3 (or, with "!",
# any colour but $4); LAST holds the last colour seen.
shows() {
    shoot || return 1
    LAST=$(pixel "$1" "$2")
    if [ "$3" = "!" ]; then [ "$LAST" != "$4" ]; else [ "$LAST" = "$3" ]; fi
}
confirmation_shown() { [ -n "$(visible '^Confirmation$')" ]; }
confirmation_gone() { [ -z "$(visible '^Confirmation$')" ]; }
gone() { ! kill -0 "$PID" 2>/dev/null; }

# The server takes a free display itself and names it once it listens.
# Lock files in /tmp cannot say which displays are taken: in a chroot or a
# container /tmp is not the host's, while the host's servers still hold
# their (abstract) sockets.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
XVFB=$!
within 100 grep -qx '[0-9][0-9]*' "$WORK/display" || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
export DISPLAY=":$(cat "$WORK/display")"
within 100 xdpyinfo || fail "Xvfb does not answer on $DISPLAY"
# Openbox runs its start-up command once it manages windows, which is
# later than it announces itself on the root window.
openbox --startup "touch $WORK/wm-ready" >"$WORK/wm.log" 2>&1 &
WM=$!
within 100 test -e "$WORK/wm-ready" || fail "the window manager did not start"
# The first key sent through XTEST switches the server's keyboard device,
# and the server tells every client the keyboard map changed; openbox then
# drops its key bindings and takes them again, and an Alt+F4 arriving in
# between goes to the game instead of the window manager. So a harmless key
# goes first, then a request openbox answers by changing a property: it
# handles its events in order, so once the property shows the change, its
# key bindings are back.
xdotool key shift
xdotool set_num_desktops 2
within 100 sh -c 'xprop -root _NET_NUMBER_OF_DESKTOPS | grep -q "= 2$"' || fail "the window manager did not answer"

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
# gets player 2's piece.
make_active "$WIN" || fail "the game window did not get the focus back after Esc"
xdotool mousemove --window "$WIN" 80 347 click 1
within 100 shows 80 345 ! "$WHITE" || fail "after Esc, no piece in cell (2, 1): the game did not go on"
confirmation_gone || fail "the close request from outside asked a second time"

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
