#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's command line as a shell user meets it, $1 being the game:
# --help and --version print French texts and end with status 0, with no
# display at all, and with status 1 and a line on standard error when
# their text cannot be written; so does --analyse its line of seven
# fields, and moves that are no game in progress get one French line on
# standard error and status 1; an option the game does not know is named
# on standard error, with status 2; with no display, a platform Qt cannot
# load, a platform that finds no screen, or a scale no screen has (set in
# the environment, by the platform or by the X server's resources), one
# French line on standard error and status 1, not Qt's abort, a crash or
# a process left without a window; what Qt says on a start that goes on reaches standard error; and Qt's own
# options reach Qt: -display opens the window on the display it names when
# DISPLAY names none, and the lower-case command opens the same window.
set -u
GAME=$1
TEST="command line"
HERE=$(cd "$(dirname "$0")" && pwd)
NBSP=$(printf '\302\240')
. "$HERE/lib/realwindow.sh"
# Runs the game with no display, no platform and no scale asked for by
# the environment, the environment's settings given first (NAME=VALUE)
# then the game's arguments; sets STATUS, OUT and ERR.
run() {
    SETTINGS=
    while [ $# -gt 0 ] && case $1 in [A-Z]*=*) true ;; *) false ;; esac do
        SETTINGS="$SETTINGS$1
"
        shift
    done
    (
        IFS='
'
        # shellcheck disable=SC2086
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS \
            -u QT_FONT_DPI -u QT_WAYLAND_FORCE_DPI $SETTINGS timeout 60 "$GAME" "$@"
    ) >"$WORK/out" 2>"$WORK/err"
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

# A help or version that cannot be written whole is no success.
for CASE in "--help|/dev/full|l'aide|plus de place sur le périphérique" \
    "--version|/dev/full|la version|plus de place sur le périphérique" \
    "--help|-|l'aide|la sortie standard est fermée" "--version|-|la version|la sortie standard est fermée"; do
    IFS='|' read -r ARG TO WHAT WHY <<EOF
$CASE
EOF
    if [ "$TO" = - ]; then
        "$GAME" "$ARG" >&- 2>"$WORK/err"
    else
        "$GAME" "$ARG" >"$TO" 2>"$WORK/err"
    fi
    STATUS=$?
    ERR=$(cat "$WORK/err")
    [ "$STATUS" -eq 1 ] || fail "$ARG to $TO: status $STATUS, not 1: $ERR"
    [ "$ERR" = "$(basename "$GAME")$NBSP: impossible d'écrire $WHAT$NBSP: $WHY." ] ||
        fail "$ARG to $TO said: $ERR"
done

# The analysis, with no display at all.
#   moves|status|standard output|standard error
while IFS='|' read -r MOVES WANT OUTWANT ERRWANT; do
    run --analyse "$MOVES"
    [ "$STATUS" -eq "$WANT" ] || fail "--analyse \"$MOVES\": status $STATUS, not $WANT: $ERR"
    [ "$OUT" = "$OUTWANT" ] || fail "--analyse \"$MOVES\" printed: $OUT"
    [ "$ERR" = "$ERRWANT" ] || fail "--analyse \"$MOVES\" said: $ERR"
done <<EOF
44556|0|-1 -1 -1 -1 -1 -1 -1|
333431645276544553663466451251|0|0 0 x x x x 0|
4458|1||$(basename "$GAME")$NBSP: --analyse$NBSP: le coup 4, «${NBSP}8$NBSP», n'est pas une colonne de 1 à 7.
4444444|1||$(basename "$GAME")$NBSP: --analyse$NBSP: le coup 7 joue dans la colonne 4, déjà pleine.
EOF
run --analyse
[ "$STATUS" -eq 2 ] || fail "--analyse without moves: status $STATUS, not 2"
"$GAME" --analyse 44556 >/dev/full 2>"$WORK/err"
STATUS=$?
[ "$STATUS" -eq 1 ] || fail "--analyse to /dev/full: status $STATUS, not 1"
[ "$(cat "$WORK/err")" = "$(basename "$GAME")$NBSP: impossible d'écrire l'analyse$NBSP: plus de place sur le périphérique." ] ||
    fail "--analyse to /dev/full said: $(cat "$WORK/err")"

for ARG in --foo -foo; do
    run "$ARG"
    [ "$STATUS" -eq 2 ] || fail "$ARG: status $STATUS, not 2"
    [ -z "$OUT" ] || fail "$ARG wrote on standard output: $OUT"
    printf '%s\n' "$ERR" | head -n 1 | grep -qx ".*$NBSP: option inconnue$NBSP: $ARG" || fail "$ARG said: $ERR"
done

# A level the computer does not have is refused as an unknown option is,
# before any window is looked for.
for ARG in 0 5 fort; do
    run --computer "$ARG"
    [ "$STATUS" -eq 2 ] || fail "--computer $ARG: status $STATUS, not 2"
    [ -z "$OUT" ] || fail "--computer $ARG wrote on standard output: $OUT"
    printf '%s\n' "$ERR" | head -n 1 |
        grep -qx ".*$NBSP: niveau inconnu pour --computer$NBSP: «$NBSP$ARG$NBSP» (de 1 à 4)" ||
        fail "--computer $ARG said: $ERR"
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

# The scale settings, each refused before any window is made when no
# screen can have it, with one line naming it and status 1; the edges of
# those a screen can have, and an empty setting, let the start go on (to
# find no display here). A scale is a number from 0,5 to 8, dots per inch
# a whole number from 48 to 768 (96 make a scale of 1).
#   setting|value|verdict
while IFS='|' read -r SETTING VALUE VERDICT; do
    [ -n "$SETTING" ] || continue
    run "$SETTING=$VALUE"
    WHEN="with $SETTING=\"$VALUE\""
    [ "$STATUS" -eq 1 ] || fail "$WHEN: status $STATUS, not 1: $ERR"
    [ -z "$OUT" ] || fail "$WHEN, wrote on standard output: $OUT"
    [ "$(lines "$ERR")" -eq 1 ] || fail "$WHEN, not one line: $ERR"
    case $VERDICT in
    refused) WHY="$SETTING vaut «$NBSP$VALUE$NBSP», une " ;;
    accepted) WHY="aucun affichage graphique n'est accessible." ;;
    esac
    printf '%s\n' "$ERR" | grep -qF "$(basename "$GAME")$NBSP: impossible d'ouvrir la fenêtre du jeu$NBSP: $WHY" ||
        fail "$WHEN, not $VERDICT: $ERR"
done <<EOF
QT_SCALE_FACTOR|1000|refused
QT_SCALE_FACTOR|1e308|refused
QT_SCALE_FACTOR|inf|refused
QT_SCALE_FACTOR|-inf|refused
QT_SCALE_FACTOR|nan|refused
QT_SCALE_FACTOR|0|refused
QT_SCALE_FACTOR|0.0001|refused
QT_SCALE_FACTOR|-0.5|refused
QT_SCALE_FACTOR|-1|refused
QT_SCALE_FACTOR|0.49|refused
QT_SCALE_FACTOR|8.01|refused
QT_SCALE_FACTOR|deux|refused
QT_SCALE_FACTOR|0.5|accepted
QT_SCALE_FACTOR|8|accepted
QT_SCALE_FACTOR| 2 |accepted
QT_SCALE_FACTOR||accepted
QT_SCREEN_SCALE_FACTORS|laptop=1000|refused
QT_SCREEN_SCALE_FACTORS|1;inf|refused
QT_SCREEN_SCALE_FACTORS|eDP-1=2;HDMI-1=nan|refused
QT_SCREEN_SCALE_FACTORS|eDP-1=0.25|refused
QT_SCREEN_SCALE_FACTORS|eDP-1=|refused
QT_SCREEN_SCALE_FACTORS|eDP-1=2;HDMI-1=1;|accepted
QT_SCREEN_SCALE_FACTORS|1.5;8|accepted
QT_FONT_DPI|100000|refused
QT_FONT_DPI|769|refused
QT_FONT_DPI|47|refused
QT_FONT_DPI|0|refused
QT_FONT_DPI|-96|refused
QT_FONT_DPI|96.5|refused
QT_FONT_DPI|grand|refused
QT_FONT_DPI|48|accepted
QT_FONT_DPI|768|accepted
QT_FONT_DPI|0x60|accepted
QT_WAYLAND_FORCE_DPI|100000|refused
QT_WAYLAND_FORCE_DPI|10|refused
QT_WAYLAND_FORCE_DPI|192|accepted
QT_WAYLAND_FORCE_DPI|physical|accepted
EOF

# A screen the platform gives a scale no screen has is refused the same
# way, naming the screen: a screen of Qt's offscreen platform, its dots
# per inch or its own ratio set as a desktop sets them.
for SCREEN in '"logicalDpi": 100000' '"dpr": 0.25' '"dpr": 9'; do
    printf '{"screens": [{"name": "grand", "x": 0, "y": 0, "width": 1920, "height": 1080, %s}]}\n' \
        "$SCREEN" >"$WORK/screen.json"
    run -platform "offscreen:configfile=$WORK/screen.json"
    [ "$STATUS" -eq 1 ] || fail "on a screen with $SCREEN: status $STATUS, not 1: $ERR"
    [ "$(lines "$ERR")" -eq 1 ] || fail "on a screen with $SCREEN, not one line: $ERR"
    printf '%s\n' "$ERR" |
        grep -qF "impossible d'ouvrir la fenêtre du jeu$NBSP: l'écran «${NBSP}grand$NBSP» donnerait aux fenêtres l'échelle " ||
        fail "on a screen with $SCREEN: $ERR"
done

# A platform that finds no screen (a framebuffer without its device, an
# offscreen configuration of none) is refused the same way, naming the
# platform, whether -platform or QT_QPA_PLATFORM asks for it: Qt would
# abort as it makes the window. (Qt's framebuffer platform makes input
# handlers it never frees, which a sanitized game would report; they have
# no part in finding a screen, and are left out.)
echo '{"screens": []}' >"$WORK/none.json"
NO_INPUT=QT_QPA_FB_DISABLE_INPUT=1
for ASKED in "-platform linuxfb:fb=$WORK/no-framebuffer" "QT_QPA_PLATFORM=linuxfb:fb=$WORK/no-framebuffer" \
    "-platform offscreen:configfile=$WORK/none.json"; do
    # shellcheck disable=SC2086
    run $NO_INPUT $ASKED
    [ "$STATUS" -eq 1 ] || fail "with $ASKED: status $STATUS, not 1: $ERR"
    [ "$(lines "$ERR")" -eq 1 ] || fail "with $ASKED, not one line: $ERR"
    PLATFORM=$(printf '%s\n' "$ASKED" | sed 's/.*[ =]\([a-z]*\):.*/\1/')
    [ "$ERR" = "$(basename "$GAME")$NBSP: impossible d'ouvrir la fenêtre du jeu$NBSP: la plateforme «$NBSP$PLATFORM$NBSP» ne trouve aucun écran." ] ||
        fail "with $ASKED: $ERR"
done

# What Qt says while the game starts is held until the start is over, then
# passed on: here that it ignores a style it does not have.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$GAME" -platform offscreen -style pas-de-style \
    >"$WORK/held.log" 2>&1 &
PID=$!
within 300 grep -q "pas-de-style" "$WORK/held.log" || fail "Qt's warning did not come: $(cat "$WORK/held.log")"
kill -0 "$PID" 2>/dev/null || fail "the game ended with an unknown style: $(cat "$WORK/held.log")"
kill "$PID"
wait "$PID" 2>/dev/null
PID=

# Qt's -display, DISPLAY naming none: the window shows on that display.
# Started as the lower-case command, a link to the game, its window keeps
# the class the menu entry names (StartupWMClass=Colvane4).
# (It keeps its root window's properties when its last client leaves.)
start_x_server 1024x768
SCREEN=$DISPLAY
# An X server whose resources give 100000 dots per inch, as Xft.dpi does:
# a scale no screen has.
DISPLAY=$SCREEN xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t100000')"
run -display "$SCREEN"
[ "$STATUS" -eq 1 ] || fail "with Xft.dpi at 100000: status $STATUS, not 1: $ERR"
[ "$(lines "$ERR")" -eq 1 ] || fail "with Xft.dpi at 100000, not one line: $ERR"
printf '%s\n' "$ERR" | grep -qF "impossible d'ouvrir la fenêtre du jeu$NBSP: l'écran «" ||
    fail "with Xft.dpi at 100000: $ERR"
DISPLAY=$SCREEN xprop -root -remove RESOURCE_MANAGER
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
