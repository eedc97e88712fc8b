#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Opens the names dialog, the confirmation and an information box of the
# real game under a window manager (Xvfb, openbox) and checks what the
# window manager is told of each: a dialog of the game's window that offers
# a close button only (the game's window: minimise and close), and where
# each stands: the confirmation and the information box with their frames
# centred on the screen, the names dialog's frame at its designed place;
# and that a request to close the game's window while one of them holds
# it (the window manager's close, as wmctrl -c asks it) brings that box
# back to the front, active, and asks nothing; and that a click on the
# game's window while one holds it leaves that box the keyboard.
#
# Every wait has a bound; the game, the window manager and the server are
# ended by their process ids whatever happens.
set -u
GAME="$1"
TEST="boxes test"
HERE=$(cd "$(dirname "$0")" && pwd)
SCREEN_W=1280 SCREEN_H=1024
. "$HERE/lib/realwindow.sh"
shown() { [ -n "$(visible "$1")" ]; }
vanished() { [ -z "$(visible "$1")" ]; }

# True once the frame of window $1 is centred on the screen within a
# pixel; LAST holds the frame seen.
centred() {
    LAST=$(frame "$1") || return 1
    set -- $LAST
    DX=$((2 * $1 + $3 - SCREEN_W)) DY=$((2 * $2 + $4 - SCREEN_H))
    [ "${DX#-}" -le 2 ] && [ "${DY#-}" -le 2 ]
}
# True once the frame of window $1 has its top-left corner at ($2, $3).
placed_at() {
    LAST=$(frame "$1") || return 1
    [ "$(echo "$LAST" | cut -d' ' -f1-2)" = "$2 $3" ]
}

# What window $1 tells the window manager: a dialog (the first type it
# names), transient for the game's window, its Motif functions and
# decorations allowing close and neither minimise nor maximise, and the
# actions the window manager allows: close, no maximising, no resizing.
expect_dialog() {
    DIALOG=$1 WHAT=$2
    TYPE=$(xprop -id "$DIALOG" _NET_WM_WINDOW_TYPE | sed -n 's/.*= *//p' | cut -d, -f1)
    [ "$TYPE" = "_NET_WM_WINDOW_TYPE_DIALOG" ] || fail "$WHAT is of type $TYPE, not a dialog"
    FOR=$(xprop -id "$DIALOG" WM_TRANSIENT_FOR | sed -n 's/.*# *//p')
    [ -n "$FOR" ] && [ "$(printf '%d' "$FOR")" = "$GAME_WINDOW" ] || fail "$WHAT is not transient for the game's window: $FOR"
    # _MOTIF_WM_HINTS: flags, functions, decorations. Functions: 0x8
    # minimise, 0x10 maximise, 0x20 close; decorations: 0x20 minimise
    # button, 0x40 maximise button.
    set -- $(xprop -id "$DIALOG" _MOTIF_WM_HINTS | sed -n 's/.*= *//p' | tr -d ',')
    [ $# -ge 3 ] || fail "$WHAT has no Motif hints"
    [ $(($2 & 0x20)) -ne 0 ] || fail "$WHAT cannot be closed: functions $2"
    [ $(($2 & 0x18)) -eq 0 ] || fail "$WHAT can be minimised or maximised: functions $2"
    [ $(($3 & 0x60)) -eq 0 ] || fail "$WHAT asks for minimise or maximise buttons: decorations $3"
    ACTIONS=$(xprop -id "$DIALOG" _NET_WM_ALLOWED_ACTIONS)
    case "$ACTIONS" in *_NET_WM_ACTION_CLOSE*) ;; *) fail "$WHAT may not be closed: $ACTIONS" ;; esac
    case "$ACTIONS" in *MAXIMIZE* | *_NET_WM_ACTION_RESIZE*) fail "$WHAT may be maximised or resized: $ACTIONS" ;; esac
}

# With box $1 ($2 names it) open and active, another program's window
# takes the focus; a close request to the game's window then gives it
# back to the box, and the game goes on, asking nothing.
close_while_held() {
    xev -name 'Autre programme' >/dev/null 2>&1 &
    OTHER=$!
    HELPERS=$OTHER
    within 100 shown '^Autre programme$' || fail "the other program's window did not show"
    make_active "$(visible '^Autre programme$')" || fail "the other program's window never became active"
    wmctrl -i -c "$GAME_WINDOW"
    within 100 active "$1" || fail "a close request while $2 was open did not bring it back to the front"
    kill "$OTHER"
    wait "$OTHER" 2>/dev/null
    OTHER= HELPERS=
    kill -0 "$PID" 2>/dev/null || fail "a close request while $2 was open ended the game"
    [ "$(xdotool search --onlyvisible --name '^Confirmation$' | wc -l)" -le 1 ] ||
        fail "a close request while $2 was open asked"
}

# With box $1 ($2 names it) open and active, a click on the game's window
# (at 150, 30, where no box stands): the box keeps the keyboard, active.
click_while_held() {
    xdotool mousemove --window "$GAME_WINDOW" 150 30 click 1
    # The window manager answers in order: once it has answered the next
    # request, it has handled the click.
    xdotool set_num_desktops 3
    within 100 sh -c 'xprop -root _NET_NUMBER_OF_DESKTOPS | grep -q "= 3$"' || fail "the window manager did not answer"
    xdotool set_num_desktops 2
    within 100 active "$1" || fail "a click on the game's window while $2 was open left it without the keyboard"
}

start_x_desktop "${SCREEN_W}x${SCREEN_H}"

"$GAME" >"$WORK/game.log" 2>&1 &
PID=$!
within 150 shown 'Colvane 4' || fail "no game window"
GAME_WINDOW=$(visible 'Colvane 4')
make_active "$GAME_WINDOW" || fail "the game window never became active"
# The game's window: minimise and close, no maximise (functions 0x2e:
# move, resize, minimise, close).
set -- $(xprop -id "$GAME_WINDOW" _MOTIF_WM_HINTS | sed -n 's/.*= *//p' | tr -d ',')
[ "${2:-}" = "0x2e" ] || fail "the game's window has Motif functions ${2:-none}, not 0x2e"
within 100 placed_at "$GAME_WINDOW" 408 176 || fail "the game's window stands at $LAST, not 408, 176"

# The names dialog: at its designed place, left 443, top 295.
xdotool mousemove --window "$GAME_WINDOW" 210 404 click 1
within 100 shown '^Paramètres$' || fail "Options did not open the names dialog"
ID=$(visible '^Paramètres$')
within 100 placed_at "$ID" 443 295 || fail "the names dialog stands at $LAST, not 443, 295"
expect_dialog "$ID" "the names dialog"
make_active "$ID" || fail "the names dialog never became active"
close_while_held "$ID" "the names dialog"
vanished '^Confirmation$' || fail "a close request while the names dialog was open asked"
click_while_held "$ID" "the names dialog"
xdotool key Escape
within 100 vanished '^Paramètres$' || fail "Esc did not close the names dialog"

# The confirmation, centred.
make_active "$GAME_WINDOW" || fail "the game window did not get the focus back"
xdotool mousemove --window "$GAME_WINDOW" 280 404 click 1
within 100 shown '^Confirmation$' || fail "Quitter did not ask"
ID=$(visible '^Confirmation$')
within 50 centred "$ID" || fail "the confirmation's frame stands at $LAST, not centred on the ${SCREEN_W} x ${SCREEN_H} screen"
expect_dialog "$ID" "the confirmation"
make_active "$ID" || fail "the confirmation never became active"
close_while_held "$ID" "the confirmation"
click_while_held "$ID" "the confirmation"
xdotool key Escape
within 100 vanished '^Confirmation$' || fail "Esc did not close the confirmation"

# An information box, centred: a seventh piece in column 4. Each click
# lands 20 pixels below the last, so none is taken for a double-click.
make_active "$GAME_WINDOW" || fail "the game window did not get the focus back"
for Y in 140 160 180 200 220 240 260; do
    xdotool mousemove --window "$GAME_WINDOW" 165 "$Y" click 1
done
TITLE="^$(basename "$GAME" | cut -d. -f1 | sed 's/^\(.\)\(.*\)/\1\L\2/')\$"
within 100 shown "$TITLE" || fail "a full column showed no box"
ID=$(visible "$TITLE")
within 50 centred "$ID" || fail "the information box's frame stands at $LAST, not centred on the ${SCREEN_W} x ${SCREEN_H} screen"
expect_dialog "$ID" "the information box"
make_active "$ID" || fail "the information box never became active"
close_while_held "$ID" "the information box"
vanished '^Confirmation$' || fail "a close request while the information box was open asked"
xdotool key Return
within 100 vanished "$TITLE" || fail "Return did not close the information box"

# And out: "Quitter", then "Oui".
make_active "$GAME_WINDOW" || fail "the game window did not get the focus back"
xdotool mousemove --window "$GAME_WINDOW" 280 404 click 1
within 100 shown '^Confirmation$' || fail "Quitter did not ask"
make_active "$(visible '^Confirmation$')" || fail "the confirmation never became active"
xdotool key Return
within 300 gone || fail "the game did not end on Oui"
wait "$PID"
STATUS=$?
PID=
[ "$STATUS" -eq 0 ] || fail "the game ended with status $STATUS"
echo "boxes test passed"
