#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's command line as a shell user meets it, $1 being the game:
# --help and --version print French texts and end with status 0, with no
# display at all; an option the game does not know is named on standard
# error, with status 2; with no display, or a platform Qt cannot load, one
# French line on standard error and status 1, not Qt's abort; and Qt's own
# options reach Qt: -display opens the window on the display it names when
# DISPLAY names none, and the lower-case command opens the same window.
set -u
GAME=$1
WORK=$(mktemp -d)
XVFB= PID=
NBSP=$(printf '\302\240')
cleanup() {
    for P in $PID $XVFB; do kill "$P" 2>/dev/null; done
    rm -rf "$WORK"
}
trap cleanup EXIT
fail() { echo "command line: $*" >&2; exit 1; }
. "$(cd "$(dirname "$0")" && pwd)/lib/realwindow.sh"
# Runs the game with no display and no platform asked for by the
# environment; sets STATUS, OUT and ERR.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$GAME" "$@" >"$WORK/out" 2>"$WORK/err"
    STATUS=$?
    OUT=$(cat "$WORK/out")
    ERR=$(cat "$WORK/err")
}
lines() { printf '%s\n' "$1" | grep -c .; }

for ARG in --help -h; do
    run "$ARG"
    [ "$STATUS" -eq 0 ] || fail "$ARG: status $STATUS, $ERR"
    [ -z "$ERR" ] || fail "$ARG wrote on standard error: $ERR"
    printf '%s\n' "$OUT" | head -n 1 | grep -qx "Utilisation$NBSP: $(basename "$GAME") \[OPTION\]\.\.\." ||
        fail "$ARG printed: $OUT"
    printf '%s\n' "$OUT" | grep -q -- "-v, --version" || fail "$ARG does not name --version: $OUT"
done

for ARG in --version -v; do
    run "$ARG"
    [ "$STATUS" -eq 0 ] || fail "$ARG: status $STATUS, $ERR"
    [ -z "$ERR" ] || fail "$ARG wrote on standard error: $ERR"
    printf '%s\n' "$OUT" | head -n 1 | grep -qx 'Colvane 4 [0-9]*\.[0-9]*\.[0-9]*' || fail "$ARG printed: $OUT"
    printf '%s\n' "$OUT" | grep -q "GNU GPL version 3 ou ultérieure" || fail "$ARG names no licence: $OUT"
done

for ARG in --foo -foo; do
    run "$ARG"
    [ "$STATUS" -eq 2 ] || fail "$ARG: status $STATUS, not 2"
    [ -z "$OUT" ] || fail "$ARG wrote on standard output: $OUT"
    printf '%s\n' "$ERR" | head -n 1 | grep -qx ".*$NBSP: option inconnue$NBSP: $ARG" || fail "$ARG said: $ERR"
done

run
[ "$STATUS" -eq 1 ] || fail "without a display: status $STATUS, not 1: $ERR"
[ "$(lines "$ERR")" -eq 1 ] || fail "without a display, more than one line: $ERR"
printf '%s\n' "$ERR" | grep -q "impossible d'ouvrir la fenêtre du jeu$NBSP: aucun affichage graphique n'est accessible\.$" ||
    fail "without a display: $ERR"

run -platform pas-de-plateforme
[ "$STATUS" -eq 1 ] || fail "with an unknown platform: status $STATUS, not 1: $ERR"
[ "$(lines "$ERR")" -eq 1 ] || fail "with an unknown platform, more than one line: $ERR"
printf '%s\n' "$ERR" | grep -q "avec la plateforme «${NBSP}pas-de-plateforme$NBSP»\.$" ||
    fail "with an unknown platform: $ERR"

# Qt's -display, DISPLAY naming none: the window shows on that display.
# Started as the lower-case command, a link to the game, its window keeps
# the class the menu entry names (StartupWMClass=Colvane4).
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB=$!
within 100 test -s "$WORK/display" || fail "Xvfb did not start"
SCREEN=:$(cat "$WORK/display")
ln -s "$GAME" "$WORK/colvane4"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$WORK/colvane4" -display "$SCREEN" -style Fusion \
    >"$WORK/game.log" 2>&1 &
PID=$!
shows_window() { DISPLAY=$SCREEN xdotool search --name '^Colvane 4' | grep -q .; }
within 150 shows_window || fail "no window on $SCREEN with -display: $(cat "$WORK/game.log")"
kill -0 "$PID" 2>/dev/null || fail "the game ended"
WIN=$(DISPLAY=$SCREEN xdotool search --name '^Colvane 4' | head -n 1)
CLASS=$(DISPLAY=$SCREEN xprop -id "$WIN" WM_CLASS)
[ "$CLASS" = 'WM_CLASS(STRING) = "colvane4", "Colvane4"' ] || fail "started as colvane4, the window's $CLASS"
echo "command line: ok"
