#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the real game in a GNOME session on Wayland as Debian installs it,
# headless: GNOME's compositor (mutter) with XWayland for X11 programs,
# GNOME's settings for it (modal dialogs kept over their window), the
# desktop portal's answers, a session bus and PipeWire of the test's own.
# Plays with mutter's own virtual pointer and keyboard (its remote desktop)
# and reads mutter's pictures of the screen (its screen cast), as a player
# would see them: the game at its size, a click and a double-click play, a
# game to a win with its box over the game, the winning line pulsing;
# "Quitter" asks and "Non" keeps the game; mutter's close (Alt+F4) and the
# title bar's close button ask and Esc keeps the game; a double-click on
# the title bar leaves the window as it was; the names dialog opens over
# the game; "Quitter" and "Oui" end the program with status 0, having
# printed nothing on its error output.
#
#     gnome_smoke_test.sh GAME QT_VERSION [qt-title-bars]
#
# With a Qt older than 6.8 the game reaches GNOME through XWayland, and
# mutter frames its windows: the test also reads what mutter tells X11
# programs of each window (its frame, the actions it allows). From Qt 6.8
# it is a Wayland client with the title bars Qt draws for GNOME. With
# "qt-title-bars", the game is asked for Qt's Wayland platform and no
# portal answers: Qt draws its own title bars, whose maximise button the
# test presses too.
#
# Every step waits, with a bound, for what a player would wait for; every
# process started here ends with the test, whatever happens.
set -u
GAME="$1"
QT_VERSION="$2"
VARIANT="${3:-desktop}"
HERE=$(cd "$(dirname "$0")/.." && pwd)
TITLE="Colvane 4 - Par « Vaskrin  »"
SCREEN_W=1280 SCREEN_H=1024
WORK=$(mktemp -d /tmp/colvane-gnome.XXXXXX)
TEST="gnome smoke test"
GAME_LOG="$WORK/game.err"
. "$HERE/lib/realwindow.sh"
BUS= PIPEWIRE= WIREPLUMBER= MUTTER= PORTAL= DEVICES=

# The session ends in the order it started backwards, the game first:
# mutter ends its X server and removes its files as it ends, while the
# session bus is still there; should it not end, it is killed, and its X
# server's files (their lock names mutter's process) are removed.
end_session() {
    exec 3>&-
    [ -n "$PID" ] && kill "$PID" 2>/dev/null && wait "$PID" 2>/dev/null
    PID=
    for P in $DEVICES $PORTAL; do kill "$P" 2>/dev/null; done
    if [ -n "$MUTTER" ]; then
        kill "$MUTTER" 2>/dev/null
        if ! within 50 sh -c "! kill -0 $MUTTER"; then
            kill -KILL "$MUTTER" 2>/dev/null
            for LOCK in /tmp/.X*-lock; do
                [ "$(tr -d ' ' <"$LOCK" 2>/dev/null)" = "$MUTTER" ] || continue
                N=${LOCK#/tmp/.X}
                rm -f "$LOCK" "/tmp/.X11-unix/X${N%-lock}"
            done
        fi
    fi
    for P in $WIREPLUMBER $PIPEWIRE $BUS; do kill "$P" 2>/dev/null; done
}
trap 'end_session; cleanup' EXIT
# Says what failed, with the start of what the game printed and the end of
# what mutter did.
fail() {
    echo "$TEST: $*" >&2
    [ -s "$GAME_LOG" ] && { echo "--- the game printed:" >&2; head -n 60 "$GAME_LOG" >&2; }
    [ -s "$WORK/mutter.log" ] && { echo "--- mutter's last lines:" >&2; tail -n 15 "$WORK/mutter.log" >&2; }
    keep_evidence "gnome-$VARIANT"
    exit 1
}

# Through XWayland where Qt cannot say a box is a dialog: before 6.8.
KIND=wayland
if [ "$VARIANT" = desktop ] && [ "$(printf '%s\n' 6.8 "$QT_VERSION" | sort -V | head -n 1)" != 6.8 ]; then
    KIND=x11
fi

# A session of its own, as GNOME's session gives it to programs.
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET XAUTHORITY QT_QPA_PLATFORM QT_WAYLAND_DECORATION
mkdir -m 700 "$WORK/run" "$WORK/home" "$WORK/config"
export XDG_RUNTIME_DIR="$WORK/run" HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config"
export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland
start_session_bus
pipewire >"$WORK/pipewire.log" 2>&1 &
PIPEWIRE=$!
within 100 test -S "$WORK/run/pipewire-0" || fail "PipeWire did not start: $(cat "$WORK/pipewire.log")"
wireplumber >"$WORK/wireplumber.log" 2>&1 &
WIREPLUMBER=$!

# GNOME's own settings for its compositor, as gnome-shell's package gives
# them (which mutter's alone does not): modal dialogs kept over their window.
mkdir -p "$WORK/config/glib-2.0/settings"
cat >"$WORK/config/glib-2.0/settings/keyfile" <<EOF
[org/gnome/mutter]
attach-modal-dialogs=true
EOF
# XWayland's socket goes where every X server's does.
[ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix 2>/dev/null ||
    fail "/tmp/.X11-unix is missing and cannot be made: XWayland has nowhere to listen"
GSETTINGS_BACKEND=keyfile mutter --headless --wayland --wayland-display colvane-gnome \
    --virtual-monitor "${SCREEN_W}x${SCREEN_H}" >"$WORK/mutter.log" 2>&1 &
MUTTER=$!
within 150 grep -q 'Using public X11 display' "$WORK/mutter.log" || fail "mutter did not start"
within 100 test -S "$WORK/run/colvane-gnome" || fail "mutter opened no Wayland socket"
export WAYLAND_DISPLAY=colvane-gnome
DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$WORK/mutter.log" | head -n 1)
XAUTHORITY=$(ls "$WORK"/run/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1)
[ -n "$DISPLAY" ] && [ -n "$XAUTHORITY" ] || fail "mutter made no X server for X11 programs"
export DISPLAY XAUTHORITY

# The portal's settings, which Qt 6.8 reads for its GNOME title bars.
if [ "$VARIANT" = desktop ]; then
    /usr/bin/python3 "$HERE/gnome/desktop_portal.py" >"$WORK/portal.log" 2>&1 &
    PORTAL=$!
    within 100 grep -qx ready "$WORK/portal.log" || fail "no desktop portal: $(cat "$WORK/portal.log")"
fi

# mutter's pointer, keyboard and pictures, driven through a pipe (held open
# both ways, so that opening it never waits). Each command waits until
# mutter has taken it.
mkfifo "$WORK/input.fifo"
exec 3<>"$WORK/input.fifo"
/usr/bin/python3 "$HERE/gnome/remote_desktop.py" "$WORK/input.fifo" "$SCREEN_W" "$SCREEN_H" \
    >"$WORK/input.log" 2>&1 &
DEVICES=$!
within 150 grep -qx ready "$WORK/input.log" || fail "no remote desktop: $(cat "$WORK/input.log")"
COMMANDS=0
device() {
    echo "$*" >&3
    COMMANDS=$((COMMANDS + 1))
    within 300 grep -qx "ok $COMMANDS" "$WORK/input.log" || fail "could not $*: $(tail -n 3 "$WORK/input.log")"
}
# The seat has no pointer until a first motion, and mutter's keyboard loses
# the first key it is given.
device move 1 1
device key Shift
key() { device key "$1"; }
# mutter's picture of the screen, into the file $1; false when it failed.
# Its wait is its own: it runs inside the waits of within.
screen_shot() {
    echo "shot $1" >&3
    COMMANDS=$((COMMANDS + 1))
    SHOT_UNTIL=$(($(now_ms) + 35000))
    until grep -qx "[a-z]* $COMMANDS" "$WORK/input.log"; do
        [ "$(now_ms)" -ge "$SHOT_UNTIL" ] && return 1
        sleep 0.1
    done
    grep -qx "ok $COMMANDS" "$WORK/input.log"
}
SCREEN_SHOT=screen_shot
# The empty desktop, against which the windows' surroundings are read.
within 50 screen_shot "$WORK/desktop.ppm" || fail "no picture of the screen"

# The colour of pixel ($2, $3) of picture $1.
screen_pixel() { convert "$1" -format "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]" -crop "1x1+$2+$3" info:; }
# True when pixel ($1, $2) of the screen shows the empty desktop. mutter 48
# dithers its desktop's gradient anew as it redraws: a few steps of each
# colour are the same desktop.
desktop_at() {
    OLD_IFS=$IFS IFS=,
    set -- $(screen_pixel "$WORK/screen.ppm" "$1" "$2") $(screen_pixel "$WORK/desktop.ppm" "$1" "$2")
    IFS=$OLD_IFS
    for D in $(($1 - $4)) $(($2 - $5)) $(($3 - $6)); do [ "${D#-}" -le 6 ] || return 1; done
}
# True when the screen just outside the game's window, 40 pixels to the
# right of its client area and 40 below, shows the empty desktop: the
# window is no larger than its 332 x 450, frame and shadow included.
at_size() {
    screen_shot "$WORK/screen.ppm" &&
        desktop_at $((MAIN_LEFT + 332 + 40)) $((MAIN_TOP + 200)) &&
        desktop_at $((MAIN_LEFT + 160)) $((MAIN_TOP + 450 + 40))
}

# True when the screen shows something dark within four pixels of ($1,
# $2): a title bar button's glyph on its light bar.
drawn_at() {
    screen_shot "$WORK/screen.ppm" &&
        [ "$(convert "$WORK/screen.ppm" -crop "9x9+$(($1 - 4))+$(($2 - 4))" +repage -colorspace Gray \
            -format '%[fx:int(100*minima)]' info:)" -lt 40 ]
}

# Clicks at ($1, $2) of the game's client area. The pointer stays there
# until the next move: it leaves the window only once the click's effect
# has shown. Debian 12's XWayland (22.1.9) queues a button event
# (pointer_handle_button, QueuePointerEvents) but acts on wl_pointer.leave
# at once (pointer_handle_leave, CheckMotion(NULL, ...)): a press, its
# release and a leave read together send the press to the root window
# after the focus has gone. mutter's remote desktop answers a call once it
# has queued the event, not once a client has read it, so a move away right
# after the click could take the click with it. A person at a desktop
# meets this only if XWayland is not scheduled from the press until the
# pointer has left the window; nothing then reaches the game, which cannot
# mend it.
click() {
    device move $((MAIN_LEFT + $1)) $((MAIN_TOP + $2))
    device click
}

# What mutter tells X11 programs of their windows.
x_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
allowed() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS 2>/dev/null; }

# Where a box or the names dialog stands, "WIDTH HEIGHT LEFT TOP" of its
# client area: on X11 as the server has it; on Wayland from the pixels of
# its ground ($2: the dialog's, or the boxes' style's), over the game.
# $1 names it (the X11 window's title). False while it is not there.
BOX=
box_shown() {
    if [ "$KIND" = x11 ]; then
        W=$(x_window "$1")
        [ -n "$W" ] || return 1
        BOX=$(client_area "$W")
    else
        # Below the game's title bar, which Qt draws, inactive, in the
        # boxes' colour.
        screen_shot "$WORK/screen.ppm" || return 1
        BOX=$(screen_region "$2" 6 "$MAIN_TOP") || return 1
        set -- $BOX
        [ "$1" -ge 100 ] && [ "$2" -ge 50 ]
    fi
}
box_gone() {
    if [ "$KIND" = x11 ]; then [ -z "$(x_window "$1")" ]; else screen_shot "$WORK/screen.ppm" && ! screen_region "$2" 6 "$MAIN_TOP" >/dev/null; fi
}
# The box over the game, as GNOME keeps a modal dialog: centred across the
# game's window within two pixels, and from top to bottom inside it. Asked
# for Qt's Wayland platform, a Qt before 6.8 cannot tell mutter that a box
# is a dialog, and mutter opens it where it opens any new window (the
# README says so): where it stands is not checked then.
DIALOGS_KNOWN=yes
[ "$KIND" = wayland ] && [ "$(printf '%s\n' 6.8 "$QT_VERSION" | sort -V | head -n 1)" != 6.8 ] && DIALOGS_KNOWN=
over_the_game() {
    [ -n "$DIALOGS_KNOWN" ] || return 0
    set -- $BOX
    DX=$((2 * $3 + $1 - (2 * MAIN_LEFT + 332)))
    [ "${DX#-}" -le 4 ] && [ "$4" -gt "$MAIN_TOP" ] && [ $(($4 + $2)) -lt $((MAIN_TOP + 450)) ]
}
# Gives the box the keyboard as a player would, with a click on its left
# margin halfway down (off its buttons; what is found of a box on Wayland
# may take in the edges of the frame Qt draws, where a click would start
# mutter moving or resizing the window, which holds the keyboard meanwhile),
# then presses key $1.
answer() {
    set -- $BOX "$1"
    device move $(($3 + 8)) $(($4 + $2 / 2))
    device click
    key "$5"
}
# A dialog of the game's, as mutter lets it be handled on X11: closed, but
# neither minimised nor maximised nor resized.
expect_dialog_actions() {
    A=$(allowed "$(x_window "$1")")
    case "$A" in *_NET_WM_ACTION_CLOSE*) ;; *) fail "mutter does not let $1 be closed: $A" ;; esac
    case "$A" in *MINIMIZE* | *MAXIMIZE* | *_NET_WM_ACTION_RESIZE*) fail "mutter lets $1 be minimised, maximised or resized: $A" ;; esac
}

# The ground of the names dialog (the desktop's button face) and of the
# boxes (Qt's style's window colour).
DIALOG_GROUND="#F0F0F0" BOX_GROUND="#EFEFEF"

# Started as the desktop starts it; or asked for Qt's Wayland platform.
# Full stacks for the leak check (see the Wayland smoke test).
if [ "$VARIANT" = desktop ]; then SET=; else SET=QT_QPA_PLATFORM=wayland; fi
env $SET ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0" "$GAME" >"$WORK/game.out" 2>"$WORK/game.err" &
PID=$!
within 150 found_game || fail "the game's picture never showed, or never settled"
at_size || fail "the game's window is larger than 332 x 450"
# The whole picture is there: player 1's name bar, at its right end.
NAME_BAR="0,64,128"
within 100 shows 135 58 "$NAME_BAR" || fail "the game window shows $LAST, not player 1's name bar"
MAIN_X=$(x_window "$TITLE")
if [ "$KIND" = x11 ]; then
    [ -n "$MAIN_X" ] || fail "the game did not open an X11 window through XWayland"
    # The picture is the X11 window's, at its designed place: mutter
    # leaves a window where the program puts it.
    set -- $(frame "$MAIN_X")
    [ "$1 $2" = "408 176" ] || fail "the game's frame stands at $1, $2, not 408, 176"
    [ "$(client_area "$MAIN_X")" = "332 450 $MAIN_LEFT $MAIN_TOP" ] ||
        fail "the game's X11 window is $(client_area "$MAIN_X"), its picture at $MAIN_LEFT, $MAIN_TOP"
    A=$(allowed "$MAIN_X")
    case "$A" in *_NET_WM_ACTION_CLOSE*) ;; *) fail "mutter does not let the game's window be closed: $A" ;; esac
    case "$A" in *_NET_WM_ACTION_MINIMIZE*) ;; *) fail "mutter does not let the game's window be minimised: $A" ;; esac
    case "$A" in *MAXIMIZE* | *_NET_WM_ACTION_RESIZE*) fail "mutter lets the game's window be maximised or resized: $A" ;; esac
else
    [ -z "$MAIN_X" ] || fail "the game opened an X11 window, not a Wayland one"
fi

# The title bar's buttons and the place to double-click it, from the
# client area's top-right corner: mutter's (X11), Qt's GNOME title bars
# (adwaita, a round close 24 pixels across 12 from the window's edge), Qt's
# own (bradient: close, maximise and minimise, 18 pixels across).
case "$KIND.$VARIANT" in
x11.*) CLOSE_DX=-19 CLOSE_DY=-20 ;;
wayland.desktop) CLOSE_DX=-23 CLOSE_DY=-19 ;;
*) CLOSE_DX=-15 CLOSE_DY=-16 MAXIMISE_DX=-37 ;;
esac
TITLE_BAR_Y=$((MAIN_TOP + CLOSE_DY))

# Player 1's finished cross and player 2's finished disc, one pixel inside
# a cell of the bottom row and of the rows above.
CROSS="41,33,107"
DISC="255,8,16"
WHITE="255,255,255"

# Column 4 with a real click: player 1.
click 165 347
within 100 shows 162 335 "$CROSS" || fail "cell (4, 1) shows $LAST, not player 1's piece"
# A real double-click on column 6 places one piece: player 2's; once a
# click on column 1 after it shows, the double-click has been handled
# entirely.
device move $((MAIN_LEFT + 244)) $((MAIN_TOP + 347))
device double-click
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
within 100 box_shown Colvane4 "$BOX_GROUND" || fail "no box after player 1's four in a row"
over_the_game || fail "the result box stands at $BOX (client area), not over the game at $MAIN_LEFT, $MAIN_TOP"
[ "$KIND" = x11 ] && expect_dialog_actions Colvane4
answer Return
within 100 box_gone Colvane4 "$BOX_GROUND" || fail "Enter did not close the result box"
# The four in a row, and the winning line pulsing; (5, 1) stays empty.
for X in 39 80 121 162; do
    within 100 shows "$X" 335 "$CROSS" || fail "a cell of the winning line at x $X shows $LAST"
done
within 100 changes 145 327 || fail "cell (4, 1) of the winning line does not pulse"
shows 203 335 "$WHITE" || fail "cell (5, 1) shows $LAST"

# "Quitter" asks, in a box over the game; "Non" (its access key) keeps it.
click 280 404
within 100 box_shown Confirmation "$BOX_GROUND" || fail "Quitter did not ask"
over_the_game || fail "the confirmation stands at $BOX (client area), not over the game at $MAIN_LEFT, $MAIN_TOP"
[ "$KIND" = x11 ] && expect_dialog_actions Confirmation
answer n
within 100 box_gone Confirmation "$BOX_GROUND" || fail "Non did not close the confirmation"
gone && fail "the game ended on Non"

# mutter's close (Alt+F4, with the game's window active) asks; Esc keeps it.
click 300 20
key Alt+F4
within 100 box_shown Confirmation "$BOX_GROUND" || fail "Alt+F4 did not ask"
answer Escape
within 100 box_gone Confirmation "$BOX_GROUND" || fail "Esc did not close the confirmation"
gone && fail "the game ended on Esc"

# The title bar shows its close button, and it asks too.
within 50 drawn_at $((MAIN_LEFT + 332 + CLOSE_DX)) $TITLE_BAR_Y || fail "the title bar shows no close button"
device move $((MAIN_LEFT + 332 + CLOSE_DX)) $TITLE_BAR_Y
device click
within 100 box_shown Confirmation "$BOX_GROUND" || fail "the title bar's close button did not ask"
answer Escape
within 100 box_gone Confirmation "$BOX_GROUND" || fail "Esc did not close the confirmation"

# A double-click on the title bar, and Qt's maximise button where it draws
# one, leave the window at its size and place.
device move $((MAIN_LEFT + 100)) $TITLE_BAR_Y
device double-click
if [ -n "${MAXIMISE_DX:-}" ]; then
    device move $((MAIN_LEFT + 332 + MAXIMISE_DX)) $TITLE_BAR_Y
    device click
fi
BEFORE="$MAIN_LEFT $MAIN_TOP"
SEEN_BARS=
within 100 found_game || fail "the game's picture is gone after a double-click on its title bar"
[ "$MAIN_LEFT $MAIN_TOP" = "$BEFORE" ] || fail "the game's window moved from $BEFORE to $MAIN_LEFT $MAIN_TOP: maximised?"
at_size || fail "the game's window was maximised"

# "Options" opens the names dialog over the game; Esc cancels it.
click 211 404
within 100 box_shown "^Paramètres$" "$DIALOG_GROUND" || fail "Options did not open the names dialog"
set -- $BOX
[ "$1 $2" = "305 169" ] || fail "the names dialog's client area is $1 x $2, not 305 x 169"
over_the_game || fail "the names dialog stands at $BOX (client area), not over the game at $MAIN_LEFT, $MAIN_TOP"
[ "$KIND" = x11 ] && expect_dialog_actions "^Paramètres$"
answer Escape
within 100 box_gone "^Paramètres$" "$DIALOG_GROUND" || fail "Esc did not close the names dialog"

# "Quitter", then Enter: "Oui" is the default.
click 280 404
within 100 box_shown Confirmation "$BOX_GROUND" || fail "Quitter did not ask"
answer Return
within 300 gone || fail "the game did not end on Oui"
wait "$PID"
STATUS=$?
PID=
[ "$STATUS" -eq 0 ] || fail "the game ended with status $STATUS"
[ -s "$WORK/game.err" ] && fail "the game printed on its error output"
echo "gnome smoke test passed ($KIND, $VARIANT)"
