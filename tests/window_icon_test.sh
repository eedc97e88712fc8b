#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the real game in a real X window (Xvfb, with a window manager) at
# device pixel ratios 1.25, 2 and 3, and checks the icon the window gives
# X (_NET_WM_ICON): at every ratio, each size a task bar shows, from 16 to
# 128 pixels, as drawn, and no size the theme does not have (an icon
# scaled by the ratio would have them, and at 3 none at all: too long for
# one request to the X server).
set -u
GAME="$1"
TEST="window icon test"
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/lib/realwindow.sh"

start_x_desktop 1920x1200
for RATIO in 1.25 2 3; do
    QT_SCALE_FACTOR=$RATIO "$GAME" >"$WORK/game.log" 2>&1 &
    PID=$!
    within 150 sh -c "xdotool search --onlyvisible --name 'Colvane 4' | grep -q ." ||
        fail "no game window at ratio $RATIO"
    WIN=$(visible 'Colvane 4')
    # The sizes xprop lists (it shows the first ones of a long property).
    ICONS=$(xprop -id "$WIN" _NET_WM_ICON 2>/dev/null | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
    for SIZE in 16 22 24 32 48 64 128; do
        case "$ICONS" in *"Icon ($SIZE x $SIZE)"*) ;; *) fail "at ratio $RATIO, the window has no $SIZE-pixel icon: $ICONS" ;; esac
    done
    OTHERS=$(echo "$ICONS" | grep -o 'Icon ([0-9]* x' | grep -v -E '\((16|22|24|32|48|64|128|256) x' || true)
    [ -z "$OTHERS" ] || fail "at ratio $RATIO, the window has icons of sizes the theme does not have: $ICONS"
    kill "$PID"
    wait "$PID" 2>/dev/null
    PID=
done
echo "window icon test passed"
