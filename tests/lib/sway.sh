# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the Wayland tests share, sourced by each after realwindow.sh: a
# headless sway of the test's own, with the devices it plays with, the
# means to find the game's windows and give them the keyboard, and the game
# started in it. A test sets GAME and INPUT (the game and virtual_input),
# TITLE_BARS (compositor, or qt-title-bars for the title bars Qt draws) and
# TITLE (the main window's) before sourcing this; DEVICES_KIND=keyboard
# gives it a keyboard and no pointer.
#
# sway refuses to run as root: run by root, the compositor, its tools and the
# game run as an unprivileged user, from a copy of the programs in a folder
# of the test's own (the build tree may sit in a folder only its owner can
# enter).
APP_ID=fr.colvane.colvane4

if [ "$(id -u)" -eq 0 ]; then
    AS="setpriv --reuid=65534 --regid=65534 --clear-groups --pdeathsig KILL"
else
    AS="setpriv --pdeathsig KILL"
fi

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

# A pointer and a keyboard of the test's own (a keyboard only, with
# DEVICES_KIND=keyboard), driven through a pipe (held open both ways, so
# that opening it never waits). Each command waits until the compositor has
# handled it.
mkfifo "$WORK/input.fifo"
exec 3<>"$WORK/input.fifo"
$AS "$INPUT" 1920 1080 ${DEVICES_KIND:-} <"$WORK/input.fifo" >"$WORK/input.log" 2>&1 &
DEVICES=$!
HELPERS="$DEVICES $SWAY"
within 100 grep -qx ready "$WORK/input.log" || fail "no input devices: $(cat "$WORK/input.log")"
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
# Waits until the window titled $1 has the keyboard: sway gives it to a
# window that has just appeared. Only when it has not within two seconds
# is sway asked to, once.
is_focused() { window "$1" && [ "$FOCUSED" = true ]; }
make_focused() {
    within 20 is_focused "$1" && return 0
    window "$1" || return 1
    $AS swaymsg "[con_id=$ID] focus" >/dev/null 2>&1
    within 80 is_focused "$1"
}

# Starts the game, with the arguments given, and returns once its window
# has settled, with the keyboard and its whole picture; sets MAIN (its id
# in sway's tree) and MAIN_LEFT and MAIN_TOP (its picture's place on the
# screen).
start_game() {
    # Full stacks for the leak check, so that its suppressions can name the
    # requests of Qt's Wayland client whose proxies it leaves behind.
    $AS env QT_QPA_PLATFORM=wayland ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0" "$GAME" "$@" \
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
}
