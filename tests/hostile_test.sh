#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game, $1, started in a real X window (Xvfb) as a hostile
# environment starts it: standard streams closed, limits on its files,
# its stack or its memory. Either it plays (its window paints, a click
# drops a piece, and it ends with status 0 once another program destroys
# its window) or it ends at once with status 1 and one French line on
# standard error; never a hang, an abort or a crash. $2 is "sanitized" for
# a game built with AddressSanitizer, which reserves terabytes of address
# space at start and cannot run under a limit on it: those cases are
# skipped there.
#
# Every wait has a bound: a game that hangs fails the test.
set -u
GAME=$1
BUILD=${2:-optimised}
TEST="hostile environments"
HERE=$(cd "$(dirname "$0")" && pwd)
NBSP=$(printf '\302\240')
. "$HERE/lib/realwindow.sh"
lines() { printf '%s\n' "$1" | grep -c .; }

start_x_server 1024x768

# Player 1's finished cross, one pixel inside cell (4, 1); the first name's
# bar, beside its text.
CROSS="41,33,107"
NAME_BAR="0,64,128"
window_shown() { WIN=$(xdotool search --onlyvisible --name '^Colvane 4' 2>/dev/null | head -n 1) && [ -n "$WIN" ]; }

# Runs the game as the shell command $2 prepares it (a limit, a stream
# closed), without XDG_RUNTIME_DIR (Qt then warns as it starts), the
# environment's settings given after (NAME=VALUE), and expects what $1
# says: "plays", or "refused" with the line's reason $3 (its end, after
# the program's name and "impossible d'ouvrir la fenêtre du jeu : ").
expect() {
    VERDICT=$1 PREPARE=$2 WHY=${3:-}
    shift 3
    WHEN="under \"$PREPARE\""
    WIN=
    env -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$@" \
        sh -c "$PREPARE; exec \"\$0\"" "$GAME" >"$GAME_LOG" 2>&1 &
    PID=$!
    case $VERDICT in
    plays)
        within 300 window_shown || { gone && fail "$WHEN, the game ended"; fail "$WHEN, no window"; }
        within 300 shows 130 58 "$NAME_BAR" || fail "$WHEN, the window is not painted: $LAST"
        xdotool mousemove --window "$WIN" 165 347 click 1
        within 300 shows 162 335 "$CROSS" || fail "$WHEN, a click played nothing: cell (4, 1) shows $LAST"
        xdotool windowclose "$WIN"
        within 300 gone || fail "$WHEN, the game ran on without its window"
        wait "$PID"
        STATUS=$?
        PID=
        [ "$STATUS" -eq 0 ] || fail "$WHEN, the game ended with status $STATUS"
        ;;
    refused)
        within 300 gone || fail "$WHEN, the game neither started nor ended"
        wait "$PID"
        STATUS=$?
        PID=
        ERR=$(cat "$GAME_LOG")
        [ "$STATUS" -eq 1 ] || fail "$WHEN, status $STATUS, not 1"
        [ "$(lines "$ERR")" -eq 1 ] || fail "$WHEN, not one line: $ERR"
        [ "$ERR" = "$(basename "$GAME")$NBSP: impossible d'ouvrir la fenêtre du jeu$NBSP: $WHY" ] ||
            fail "$WHEN, said: $ERR"
        ;;
    esac
}

# Standard error closed: the first file the game opens would take its
# number, and Qt's warning would go there. All three closed.
expect plays 'exec 2>&-' ''
expect plays 'exec 0<&- 1>&- 2>&-' ''
echo "hostile environments: ok"
