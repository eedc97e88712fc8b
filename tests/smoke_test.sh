#!/bin/sh
# Starts the real game in a real X window (Xvfb, with a window manager so
# close requests arrive as on a desktop), plays with a real pointer, checks
# the screen, asks to close with Alt+F4 and refuses, then quits through
# "Quitter" and expects the program to end with status 0.
set -u
GAME="$1"
WORK=$(mktemp -d)
XVFB= WM= PID=

cleanup() {
    for P in $PID $WM $XVFB; do kill "$P" 2>/dev/null; done
    rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
    echo "smoke test: $*" >&2
    [ -s "$WORK/game.log" ] && { echo "--- the game printed:" >&2; head -n 60 "$WORK/game.log" >&2; }
    exit 1
}
# Polls a command until it succeeds, for at most $1 tenths of a second.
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
pixel() { convert "$WORK/shot.png" -format "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]" -crop "1x1+$1+$2" info:; }
shoot() { import -window "$WIN" "$WORK/shot.png"; }

for N in $(seq 101 160); do
    [ -e "/tmp/.X$N-lock" ] || [ -e "/tmp/.X11-unix/X$N" ] || { DISPLAY_NUMBER=$N; break; }
done
export DISPLAY=":$DISPLAY_NUMBER"
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB=$!
within 100 xdpyinfo || fail "Xvfb did not start"
openbox >"$WORK/wm.log" 2>&1 &
WM=$!
within 50 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window' || fail "the window manager did not start"

"$GAME" >"$WORK/game.log" 2>&1 &
PID=$!
within 100 xdotool search --name 'Colvane 4' || fail "no game window"
WIN=$(xdotool search --name 'Colvane 4' | head -n 1)
sleep 0.3

# Column 4 with a real click; the piece has grown after 135 ms.
xdotool mousemove --window "$WIN" 165 347 click 1
sleep 0.6
shoot
# A pixel on player 1's finished cross in cell (4, 1).
P=$(pixel 162 335)
[ "$P" = "41,33,107" ] || fail "cell (4, 1) shows $P, not player 1's piece"

# A real double-click on column 6 places one piece: player 2's.
xdotool mousemove --window "$WIN" 244 347 click --repeat 2 --delay 60 1
sleep 0.6
shoot
[ "$(pixel 245 345)" != "255,255,255" ] || fail "no piece in cell (6, 1)"
[ "$(pixel 245 304)" = "255,255,255" ] || fail "the double-click placed a second piece"

# Alt+F4 asks; Esc keeps the game.
xdotool windowactivate --sync "$WIN" 2>/dev/null
xdotool key --window "$WIN" alt+F4
within 50 xdotool search --name '^Confirmation$' || fail "Alt+F4 did not ask"
xdotool key Escape
within 50 sh -c '! xdotool search --name "^Confirmation\$"' || fail "Esc did not close the confirmation"
kill -0 "$PID" 2>/dev/null || fail "the game ended on Esc"

# "Quitter", then Enter: "Oui" is the default.
xdotool mousemove --window "$WIN" 280 404 click 1
within 50 xdotool search --name '^Confirmation$' || fail "Quitter did not ask"
xdotool key Return
within 100 sh -c "! kill -0 $PID" || fail "the game did not end on Oui"
wait "$PID"
STATUS=$?
PID=
[ "$STATUS" -eq 0 ] || fail "the game ended with status $STATUS"
echo "smoke test passed"
