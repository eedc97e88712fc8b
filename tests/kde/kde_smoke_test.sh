#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the real game in a KDE Plasma session on Wayland as Debian installs
# it, headless: KDE's compositor (kwin_wayland) with its Breeze title bars,
# on an X server of its own (Xvfb) that stands for the screen, with a
# session bus of the test's own. Plays with the X server's pointer and
# keyboard, which kwin takes as its seat's, reads the screen's pictures
# from the X server, and what kwin knows of each window (its frame, its
# buttons) from kwin itself, through a KWin script: the game at its size
# with close and minimise and no maximise; a click and a double-click
# play; a game to a win with its box centred over the game; "Quitter" asks
# over the game and "Non" keeps it; kwin's close and the title bar's close
# button ask and Esc keeps the game; a double-click on the title bar
# leaves the window as it was; the names dialog opens centred over the
# game; "Quitter" and "Oui" end the program with status 0, having printed
# nothing on its error output.
#
#     kde_smoke_test.sh GAME
#
# Every box and the dialog has a close button and no maximise button; kwin
# gives each a minimise button too, which no request of a program can take
# away (the README says what kwin reads): that is not checked.
#
# Every step waits, with a bound, for what a player would wait for; every
# process started here ends with the test, whatever happens.
set -u
GAME="$1"
HERE=$(cd "$(dirname "$0")/.." && pwd)
TITLE="Colvane 4 - Par « Vaskrin  »"
SCREEN_W=1280 SCREEN_H=1024
WORK=$(mktemp -d /tmp/colvane-kde.XXXXXX)
TEST="kde smoke test"
GAME_LOG="$WORK/game.err"
. "$HERE/lib/realwindow.sh"
KWIN=

fail() {
    echo "$TEST: $*" >&2
    [ -s "$GAME_LOG" ] && { echo "--- the game printed:" >&2; head -n 60 "$GAME_LOG" >&2; }
    [ -s "$WORK/kwin.log" ] && { echo "--- kwin's last lines:" >&2; grep -v '^js: ' "$WORK/kwin.log" | tail -n 15 >&2; }
    keep_evidence kde
    exit 1
}

# A session of its own, as Plasma's session gives it to programs.
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET XAUTHORITY QT_QPA_PLATFORM
mkdir -m 700 "$WORK/run" "$WORK/home" "$WORK/bin"
export XDG_RUNTIME_DIR="$WORK/run" HOME="$WORK/home"
export XDG_CURRENT_DESKTOP=KDE XDG_SESSION_TYPE=wayland
start_session_bus
HELPERS=$BUS

# The screen: kwin opens one window on it, the size of its output, at its
# top-left corner, and takes the server's pointer and keyboard within it.
start_x_server "${SCREEN_W}x${SCREEN_H}"
# Debian's kwin_wayland carries a file capability (to raise its
# priority), which an unprivileged process in a container may not gain:
# the program would not start. A copy carries none.
cp "$(command -v kwin_wayland)" "$WORK/bin/" || fail "no kwin_wayland"
"$WORK/bin/kwin_wayland" --x11-display "$DISPLAY" --width "$SCREEN_W" --height "$SCREEN_H" \
    --socket colvane-kde --no-lockscreen >"$WORK/kwin.log" 2>&1 &
KWIN=$!
HELPERS="$KWIN $BUS"
within 150 test -S "$WORK/run/colvane-kde" || fail "kwin opened no Wayland socket"

# What kwin knows of the game's windows, one a line: title, the frame's
# left, top, width and height (kwin 6 places frames at half pixels too:
# rounded), then whether the window can be minimised,
# maximised and closed, is a dialog of another, and is active. Read
# through a KWin script, which prints what it finds into kwin's output.
# Each look is numbered, the count kept in a file: windows often runs in a
# subshell.
echo 0 >"$WORK/looks"
windows() {
    LOOKS=$(($(cat "$WORK/looks") + 1))
    echo "$LOOKS" >"$WORK/looks"
    cat >"$WORK/windows.js" <<EOF
var all = typeof workspace.windowList === "function" ? workspace.windowList() : workspace.clientList();
for (var i = 0; i < all.length; i++) {
    var w = all[i], f = w.frameGeometry;
    print(["look $LOOKS", w.caption, Math.round(f.x), Math.round(f.y), Math.round(f.width), Math.round(f.height),
           w.minimizable, w.maximizable,
           w.closeable, w.transient, w.active].join("\t"));
}
print("look $LOOKS done");
EOF
    /usr/bin/python3 "$HERE/kde/kwin_script.py" "$WORK/windows.js" >/dev/null 2>&1 || return 1
    # kwin has run the script once the call returns; its output may take
    # a moment to reach the file.
    LOOK_UNTIL=$(($(now_ms) + 5000))
    until grep -qx "js: look $LOOKS done" "$WORK/kwin.log"; do
        [ "$(now_ms)" -ge "$LOOK_UNTIL" ] && return 1
        sleep 0.1
    done
    sed -n "s/^js: look $LOOKS	//p" "$WORK/kwin.log"
}
within 100 windows || fail "kwin does not run scripts"
# Sets LEFT, TOP, WIDTH, HEIGHT, MINIMISE, MAXIMISE, CLOSE, DIALOG and
# ACTIVE of the window titled $1 (kwin's title: spaces run together);
# false while there is none.
window() {
    WANTED=$(printf '%s\n' "$1" | tr -s ' ')
    LINE=$(windows | awk -F '\t' -v t="$WANTED" '$1 == t { print; exit }')
    [ -n "$LINE" ] || return 1
    IFS='	' read -r NAME LEFT TOP WIDTH HEIGHT MINIMISE MAXIMISE CLOSE DIALOG ACTIVE <<EOF
$LINE
EOF
}
shown() { window "$1"; }
hidden() { ! window "$1"; }
# Asks kwin to close the window titled $1, as its close button does.
close_request() {
    WANTED=$(printf '%s\n' "$1" | tr -s ' ')
    cat >"$WORK/close.js" <<EOF
var all = typeof workspace.windowList === "function" ? workspace.windowList() : workspace.clientList();
for (var i = 0; i < all.length; i++)
    if (all[i].caption == "$WANTED")
        all[i].closeWindow();
EOF
    /usr/bin/python3 "$HERE/kde/kwin_script.py" "$WORK/close.js" >/dev/null 2>&1
}

screen_shot() { import -window root "$1" 2>/dev/null; }
# Where the pointer rests, off the windows: over kwin's output, where the
# keyboard reaches kwin, and away from its corners and edges, which kwin
# gives actions of its own.
REST_X=$((SCREEN_W - 60)) REST_Y=$((SCREEN_H - 60))
SCREEN_SHOT=screen_shot
# Clicks at ($1, $2) of the screen, then takes the pointer to its rest.
click_at() {
    xdotool mousemove "$1" "$2" click 1
    xdotool mousemove $REST_X $REST_Y
}
# Clicks at ($1, $2) of the game's client area.
click() { click_at $((MAIN_LEFT + $1)) $((MAIN_TOP + $2)); }
key() { xdotool key "$1"; }
# Waits until the window titled $1 is active: kwin activates a window that
# has just appeared, and the game's window again once its box has closed.
# Only when it has not within two seconds does a person click its frame's
# top edge, where its title bar is, once.
is_active() { window "$1" && [ "$ACTIVE" = true ]; }
make_active() {
    within 20 is_active "$1" && return 0
    window "$1" || return 1
    click_at $((LEFT + 40)) $((TOP + 10))
    within 50 is_active "$1"
}

# The game's frame, once placed: GAME_LEFT, GAME_TOP, GAME_WIDTH and
# GAME_HEIGHT.
main_window() {
    window "$TITLE" || return 1
    GAME_LEFT=$LEFT GAME_TOP=$TOP GAME_WIDTH=$WIDTH GAME_HEIGHT=$HEIGHT
}
# The window titled $1 centred over the game's frame, within two pixels
# each way, as kwin places a window's dialogs.
centred_over_the_game() {
    window "$1" || return 1
    DX=$((2 * LEFT + WIDTH - 2 * GAME_LEFT - GAME_WIDTH)) DY=$((2 * TOP + HEIGHT - 2 * GAME_TOP - GAME_HEIGHT))
    [ "${DX#-}" -le 4 ] && [ "${DY#-}" -le 4 ]
}
# A box or the dialog titled $1 ($2 names it): a dialog of the game's
# window, centred over it, with a close button and no maximise button.
expect_box() {
    within 100 shown "$1" || fail "no $2"
    window "$1"
    [ "$DIALOG" = true ] || fail "$2 is not a dialog of the game's window"
    [ "$CLOSE" = true ] || fail "$2 has no close button"
    [ "$MAXIMISE" = false ] || fail "$2 can be maximised"
    within 50 centred_over_the_game "$1" ||
        fail "$2's frame stands at $LEFT, $TOP ($WIDTH x $HEIGHT), not centred over the game's at $GAME_LEFT, $GAME_TOP ($GAME_WIDTH x $GAME_HEIGHT)"
    make_active "$1" || fail "$2 never became active"
}

# Started as the desktop starts it. Full stacks for the leak check (see the
# Wayland smoke test).
WAYLAND_DISPLAY=colvane-kde ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0" \
    "$GAME" >"$WORK/game.out" 2>"$GAME_LOG" &
PID=$!
within 150 found_game || fail "the game's picture never showed, or never settled"
within 100 main_window || fail "kwin does not know the game's window"
# The frame holds the 332 x 450 client area, the title bar above it and at
# most a border of a pixel or two.
[ "$MAIN_LEFT" -ge "$GAME_LEFT" ] && [ "$MAIN_TOP" -gt "$GAME_TOP" ] &&
    [ $((GAME_LEFT + GAME_WIDTH - MAIN_LEFT - 332)) -ge 0 ] && [ $((GAME_WIDTH - 332)) -le 4 ] &&
    [ $((GAME_TOP + GAME_HEIGHT - MAIN_TOP - 450)) -ge 0 ] && [ $((GAME_TOP + GAME_HEIGHT - MAIN_TOP - 450)) -le 2 ] ||
    fail "the game's frame is $GAME_WIDTH x $GAME_HEIGHT at $GAME_LEFT, $GAME_TOP, its client area at $MAIN_LEFT, $MAIN_TOP"
window "$TITLE"
[ "$CLOSE $MINIMISE $MAXIMISE" = "true true false" ] ||
    fail "the game's window can be closed: $CLOSE, minimised: $MINIMISE, maximised: $MAXIMISE"
make_active "$TITLE" || fail "the game window never became active"
NAME_BAR="0,64,128"
within 100 shows 135 58 "$NAME_BAR" || fail "the game window shows $LAST, not player 1's name bar"

# Player 1's finished cross and player 2's finished disc, one pixel inside
# a cell of the bottom row and of the rows above.
CROSS="41,33,107"
DISC="255,8,16"
WHITE="255,255,255"

click 165 347
within 100 shows 162 335 "$CROSS" || fail "cell (4, 1) shows $LAST, not player 1's piece"
# A real double-click on column 6 places one piece: player 2's; once a
# click on column 1 after it shows, the double-click has been handled
# entirely.
xdotool mousemove $((MAIN_LEFT + 244)) $((MAIN_TOP + 347)) click --repeat 2 --delay 60 1
xdotool mousemove $REST_X $REST_Y
within 100 shows 245 345 "$DISC" || fail "cell (6, 1) shows $LAST, not player 2's piece"
click 41 347
within 100 shows 39 335 "$CROSS" || fail "cell (1, 1) shows $LAST, not player 1's piece: the double-click played twice?"
shows 245 304 "$WHITE" || fail "the double-click placed a second piece: cell (6, 2) shows $LAST"
click 244 347
within 100 shows 245 304 "$DISC" || fail "cell (6, 2) shows $LAST, not player 2's piece"
click 82 347
within 100 shows 80 335 "$CROSS" || fail "cell (2, 1) shows $LAST, not player 1's piece"
click 244 347
within 100 shows 245 263 "$DISC" || fail "cell (6, 3) shows $LAST, not player 2's piece"
click 123 347
expect_box Colvane4 "the result box"
key Return
within 100 hidden Colvane4 || fail "Enter did not close the result box"
for X in 39 80 121 162; do
    within 100 shows "$X" 335 "$CROSS" || fail "a cell of the winning line at x $X shows $LAST"
done
within 100 changes 145 327 || fail "cell (4, 1) of the winning line does not pulse"
shows 203 335 "$WHITE" || fail "cell (5, 1) shows $LAST"

# "Quitter" asks over the game; "Non" (its access key) keeps it.
make_active "$TITLE" || fail "the game window did not get the focus back"
click 280 404
expect_box Confirmation "the confirmation"
key n
within 100 hidden Confirmation || fail "Non did not close the confirmation"
gone && fail "the game ended on Non"

# kwin asks the window to close: the game asks; Esc keeps it.
make_active "$TITLE" || fail "the game window did not get the focus back"
close_request "$TITLE" || fail "kwin could not be asked to close the game's window"
expect_box Confirmation "the confirmation"
key Escape
within 100 hidden Confirmation || fail "Esc did not close the confirmation"
gone && fail "the game ended on Esc"

# The title bar shows its close button (Breeze's, at its right end), and
# it asks too.
make_active "$TITLE" || fail "the game window did not get the focus back"
CLOSE_X=$((GAME_LEFT + GAME_WIDTH - 18)) CLOSE_Y=$(((GAME_TOP + MAIN_TOP) / 2))
screen_shot "$WORK/screen.ppm" &&
    [ "$(convert "$WORK/screen.ppm" -crop "9x9+$((CLOSE_X - 4))+$((CLOSE_Y - 4))" +repage -colorspace Gray \
        -format '%[fx:int(100*minima)]' info:)" -lt 40 ] || fail "the title bar shows no close button"
click_at $CLOSE_X $CLOSE_Y
expect_box Confirmation "the confirmation"
key Escape
within 100 hidden Confirmation || fail "Esc did not close the confirmation"

# A double-click on the title bar leaves the window as it was: once the
# names dialog, opened after it, shows, kwin has handled it.
xdotool mousemove $((GAME_LEFT + 60)) $(((GAME_TOP + MAIN_TOP) / 2)) click --repeat 2 --delay 60 1
xdotool mousemove $REST_X $REST_Y
BEFORE="$GAME_LEFT $GAME_TOP $GAME_WIDTH $GAME_HEIGHT"

# "Options" opens the names dialog over the game; Esc cancels it.
make_active "$TITLE" || fail "the game window did not get the focus back"
click 211 404
expect_box "Paramètres" "the names dialog"
main_window || fail "kwin lost the game's window"
[ "$GAME_LEFT $GAME_TOP $GAME_WIDTH $GAME_HEIGHT" = "$BEFORE" ] ||
    fail "a double-click on the title bar made the game's frame $GAME_LEFT $GAME_TOP $GAME_WIDTH $GAME_HEIGHT, not $BEFORE"
key Escape
within 100 hidden "Paramètres" || fail "Esc did not close the names dialog"

# "Quitter", then Enter: "Oui" is the default.
make_active "$TITLE" || fail "the game window did not get the focus back"
click 280 404
expect_box Confirmation "the confirmation"
key Return
within 300 gone || fail "the game did not end on Oui"
wait "$PID"
STATUS=$?
PID=
[ "$STATUS" -eq 0 ] || fail "the game ended with status $STATUS"
[ -s "$GAME_LOG" ] && fail "the game printed on its error output"
echo "kde smoke test passed"
