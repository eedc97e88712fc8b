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
# sway refuses to run as root: run by root, the compositor, its tools and the
# game run as an unprivileged user, from a copy of the programs in a folder
# of this test's own (the build tree may sit in a folder only its owner can
# enter). Every step waits, with a bound, for what a player would wait for;
# every process started here ends with the test, whatever happens.
set -u
GAME="$1"
INPUT="$2"
TITLE_BARS="${3:-compositor}"
HERE=$(cd "$(dirname "$0")/.." && pwd)
APP_ID=fr.colvane.colvane4
TITLE="Colvane 4 - Par « Vaskrin  »"
WORK=$(mktemp -d /tmp/colvane-wayland.XXXXXX)
TEST="wayland smoke test"
GAME_LOG="$WORK/game.err"

if [ "$(id -u)" -eq 0 ]; then
    AS="setpriv --reuid=65534 --regid=65534 --clear-groups --pdeathsig KILL"
else
    AS="setpriv --pdeathsig KILL"
fi

. "$HERE/lib/realwindow.sh"
SWAY= DEVICES=

# What the unprivileged user runs and reads, in a folder it may enter.
chmod 755 "$WORK"
mkdir -m 755 "$WORK/bin"
cp "$GAME" "$INPUT" "$WORK/bin/" || fail "cannot copy the programs"
GAME="$WORK/bin/$(basename "$GAME")"
INPUT="$WORK/bin/$(basename "$INPUT")"
mkdir -m 700 "$WORK/run" "$WORK/home"
[ "$(id -u)" -eq 0 ] && chown 65534:65534 "$WORK/run" "$WORK/home"
$AS test -x "$GAME" || fail "the compositor's user cannot run $GAME"

# A sanitized game's leak suppressions, in a file the game's user can read.
SUPPRESSIONS=$(printf '%s\n' "$LSAN_OPTIONS" | tr ':' '\n' | sed -n 's/^suppressions=//p' | tail -n 1)
if [ -n "$SUPPRESSIONS" ]; then
    cp "$SUPPRESSIONS" "$WORK/lsan.supp" && chmod 644 "$WORK/lsan.supp" || fail "cannot copy $SUPPRESSIONS"
    LSAN_OPTIONS=$(printf '%s\n' "$LSAN_OPTIONS" | sed -E "s#(^|:)suppressions=[^:]*#\1suppressions=$WORK/lsan.supp#g")
fi

# A session of its own: nothing of a desktop the test may run in.
unset DISPLAY WAYLAND_SOCKET DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR="$WORK/run" HOME="$WORK/home" SWAYSOCK="$WORK/run/sway-ipc.sock"
export WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman

# Floating windows, as on a desktop; a click, not the pointer passing over
# a window, gives it the focus.
cat >"$WORK/sway.conf" <<EOF
output HEADLESS-1 mode 1920x1080 scale 1
xwayland disable
focus_follows_mouse no
for_window [app_id=".*"] floating enable
EOF
[ "$TITLE_BARS" = qt-title-bars ] && echo 'for_window [app_id=".*"] border csd' >>"$WORK/sway.conf"
chmod 644 "$WORK/sway.conf"
# The compositor logs every request its clients make: the parents the
# game gives its windows are read from there.
WAYLAND_DEBUG=server $AS sway -c "$WORK/sway.conf" >"$WORK/sway.log" 2>&1 &
SWAY=$!
HELPERS=$SWAY
within 100 $AS swaymsg -t get_version || fail "sway did not start"
SOCKET=$(ls "$WORK/run" 2>/dev/null | grep '^wayland-[0-9]*$' | head -n 1)
[ -n "$SOCKET" ] || fail "sway opened no Wayland socket"
export WAYLAND_DISPLAY="$SOCKET"

# A pointer and a keyboard of the test's own, driven through a pipe (held
# open both ways, so that opening it never waits). Each command waits until
# the compositor has handled it.
mkfifo "$WORK/input.fifo"
exec 3<>"$WORK/input.fifo"
$AS "$INPUT" 1920 1080 <"$WORK/input.fifo" >"$WORK/input.log" 2>&1 &
DEVICES=$!
HELPERS="$DEVICES $SWAY"
within 100 grep -qx ready "$WORK/input.log" || fail "no pointer or keyboard: $(cat "$WORK/input.log")"
COMMANDS=0
device() {
    echo "$*" >&3
    COMMANDS=$((COMMANDS + 1))
    within 100 grep -qx "ok $COMMANDS" "$WORK/input.log" || fail "could not $*"
}
pointer() { device "$@"; }
key() { device key "$1"; }

# The game's windows, one a line: id, left, top, width, height of the
# window's own area in the layout, the height of the title bar sway draws,
# whether it has the focus, and title.
windows() {
    $AS swaymsg -t get_tree | jq -r --arg app "$APP_ID" '.. | objects | select(.app_id? == $app)
        | [.id, .rect.x + .window_rect.x, .rect.y + .window_rect.y, .window_rect.width,
           .window_rect.height, .deco_rect.height, .focused, .name] | @tsv'
}
# Sets ID, LEFT, TOP, WIDTH, HEIGHT, TITLE_BAR and FOCUSED of the window
# titled $1; false while there is none.
window() {
    LINE=$(windows | awk -F '\t' -v t="$1" '$8 == t { print; exit }')
    [ -n "$LINE" ] || return 1
    IFS='	' read -r ID LEFT TOP WIDTH HEIGHT TITLE_BAR FOCUSED REST <<EOF
$LINE
EOF
    [ "$WIDTH" -gt 0 ] && [ "$HEIGHT" -gt 0 ]
}
shown() { window "$1"; }
gone_window() { ! window "$1"; }
# True once the window titled $1 has its title bar and has kept its place
# and size since the last look: sway places a floating window, and frames
# it, a moment after it maps. A title bar Qt draws lies inside the window.
SETTLED=
settled() {
    window "$1" || return 1
    if [ "$TITLE_BARS" = qt-title-bars ]; then [ "$WIDTH" -gt 332 ]; else [ "$TITLE_BAR" -gt 0 ]; fi || return 1
    NOW="$LEFT $TOP $WIDTH $HEIGHT"
    [ "$NOW" = "$SETTLED" ] && return 0
    SETTLED=$NOW
    return 1
}
# Waits until the window titled $1 has the keyboard, asking the compositor
# again while it has not: a window that has just appeared may not have it.
make_focused() {
    I=0
    while ! { window "$1" && [ "$FOCUSED" = true ]; }; do
        I=$((I + 1))
        [ "$I" -ge 100 ] && return 1
        [ $((I % 10)) -eq 1 ] && [ -n "${ID:-}" ] && $AS swaymsg "[con_id=$ID] focus" >/dev/null 2>&1
        sleep 0.1
    done
    return 0
}

# Clicks at ($1, $2) of the game's main window, then takes the pointer off
# the window: the compositor paints the pointer into its screenshots.
click() {
    pointer move $((MAIN_LEFT + $1)) $((MAIN_TOP + $2))
    pointer click
    pointer move 1919 1079
}
# The 40 x 40 inside of the cell whose top-left pixel is ($1, $2), as a
# signature of its pixels.
cell() { convert "$WORK/shot.png" -crop "40x40+$1+$2" +repage -format '%#' info:; }
# True once the cell at ($1, $2) looks other than it did at the first look.
FIRST_LOOK=
changes() {
    shoot || return 1
    LOOK=$(cell "$1" "$2")
    [ -z "$FIRST_LOOK" ] && FIRST_LOOK=$LOOK
    [ "$LOOK" != "$FIRST_LOOK" ]
}

# Full stacks for the leak check, so that its suppressions can name the
# requests of Qt's Wayland client whose proxies it leaves behind.
$AS env QT_QPA_PLATFORM=wayland ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0" "$GAME" \
    >"$WORK/game.out" 2>"$WORK/game.err" &
PID=$!
within 150 shown "$TITLE" || fail "no game window"
within 50 settled "$TITLE" || fail "the game window never settled"
MAIN=$ID MAIN_LEFT=$LEFT MAIN_TOP=$TOP
if [ "$TITLE_BARS" = qt-title-bars ]; then
    # Qt's frame is as wide on the left, the right and the bottom; its title
    # bar is above the game's picture.
    FRAME=$(((WIDTH - 332) / 2))
    MAIN_LEFT=$((LEFT + FRAME)) MAIN_TOP=$((TOP + HEIGHT - 450 - FRAME))
    WIDTH=$((WIDTH - 2 * FRAME)) HEIGHT=$((HEIGHT - (MAIN_TOP - TOP) - FRAME))
fi
[ "$WIDTH x $HEIGHT" = "332 x 450" ] || fail "the game window is $WIDTH x $HEIGHT, not 332 x 450"
make_focused "$TITLE" || fail "the game window never got the focus"
# The whole picture is there: player 1's name bar, at its right end.
NAME_BAR="0,64,128"
within 100 shows 135 58 "$NAME_BAR" || fail "the game window shows $LAST, not player 1's name bar"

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
