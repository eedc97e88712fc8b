#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game, $1, started in a real X window (Xvfb) as a hostile
# environment starts it: standard streams closed, limits on its files,
# its stack, its processes or its memory. Either it plays (its window
# paints, a click drops a piece, and it ends with status 0 once another
# program destroys its window) or it ends at once with status 1 and one
# French line on standard error; never a hang, an abort or a crash. $2 is "sanitized" for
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

start_x_server 1200x1400

# Player 1's finished cross, one pixel inside cell (4, 1); the first name's
# bar, beside its text. At the window's scale R, a whole number: the
# pixels the screen shows.
CROSS="41,33,107"
NAME_BAR="0,64,128"
R=1
window_shown() { WIN=$(xdotool search --onlyvisible --name '^Colvane 4' 2>/dev/null | head -n 1) && [ -n "$WIN" ]; }

# Runs the game as the shell command $2 prepares it (a limit, a stream
# closed), without XDG_RUNTIME_DIR (Qt then warns as it starts), the
# environment's settings given after (NAME=VALUE), and expects what $1
# says: "plays", "refused" with the line's reason $3 (its end, after the
# program's name and "impossible d'ouvrir la fenêtre du jeu : ", a
# pattern of the shell's), or "either" of them.
expect() {
    VERDICT=$1 PREPARE=$2 WHY=${3:-}
    shift 3
    WHEN="under \"$PREPARE\"${*:+ with $*}"
    WIN=
    env -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$@" \
        sh -c "$PREPARE; exec \"\$0\"" "$GAME" >"$GAME_LOG" 2>&1 &
    PID=$!
    if [ "$VERDICT" = either ]; then
        within 300 sh -c "! kill -0 $PID 2>/dev/null || xdotool search --onlyvisible --name '^Colvane 4' | grep -q ." ||
            fail "$WHEN, the game neither showed its window nor ended"
        if gone; then VERDICT=refused; else VERDICT=plays; fi
    fi
    case $VERDICT in
    plays)
        within 300 window_shown || { gone && fail "$WHEN, the game ended"; fail "$WHEN, no window"; }
        within 300 shows $((130 * R)) $((58 * R)) "$NAME_BAR" || fail "$WHEN, the window is not painted: $LAST"
        xdotool mousemove --window "$WIN" $((165 * R)) $((347 * R)) click 1
        within 300 shows $((162 * R)) $((335 * R)) "$CROSS" ||
            fail "$WHEN, a click played nothing: cell (4, 1) shows $LAST"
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
        # shellcheck disable=SC2254
        case $ERR in
        "$(basename "$GAME")$NBSP: impossible d'ouvrir la fenêtre du jeu$NBSP: "$WHY) ;;
        *) fail "$WHEN, said: $ERR" ;;
        esac
        ;;
    esac
}

# Standard error closed: the first file the game opens would take its
# number, and Qt's warning would go there. All three closed.
expect plays 'exec 2>&-' ''
expect plays 'exec 0<&- 1>&- 2>&-' ''

# A small stack: the least the game needs (fontconfig's parser recurses
# as deep as the font settings' files include one another), and less.
expect plays 'ulimit -s 256' ''
expect refused 'ulimit -s 64' "la pile du jeu est limitée à 64 Kio (ulimit -s), il lui en faut au moins 256 Kio."
expect refused 'ulimit -s 255' "la pile du jeu est limitée à 255 Kio (ulimit -s), il lui en faut au moins 256 Kio."

# Few open files: a low limit that the game may raise, up to the usual
# 1024, and one it cannot, below what it needs (32 beyond those open as it
# starts: its standard streams, and what the test inherited), or above.
expect plays 'ulimit -S -n 12' ''
expect plays 'ulimit -n 48' ''
expect refused 'ulimit -n 12' \
    "le jeu ne peut ouvrir que [0-9] fichiers de plus (ulimit -n), il lui en faut au moins 32."

# Threads the system refuses: a limit on the processes of a user of the
# game's own (no other process of that user counts) refuses the game its
# second thread, or a later one: Qt's X connection has one, the D-Bus
# connection of Qt's bridge to assistive tools another, Qt 6.4's drawing
# one more; where none that the start needs is refused, the game plays,
# Qt drawing on no thread made later, as it otherwise would.
# Only root can start the game as another user; that user runs a copy of
# the game, in a folder it may enter (the build tree may sit in one only
# its owner can), with a sanitized game's leak suppressions it may read.
if [ "$(id -u)" -ne 0 ]; then
    echo "hostile environments: the limits on processes are tried as root only"
else
    chmod 755 "$WORK"
    mkdir -m 755 "$WORK/bin"
    cp "$GAME" "$WORK/bin/" || fail "cannot copy the game"
    cp "$HERE/lsan.supp" "$WORK/lsan.supp" && chmod 644 "$WORK/lsan.supp" || fail "cannot copy the suppressions"
    AS_OTHER="setpriv --reuid=$(($$ % 10000 + 50000)) --regid=$(($$ % 10000 + 50000)) --clear-groups"
    OTHERS_GAME="$WORK/bin/$(basename "$GAME")"
    OTHERS_LSAN="LSAN_OPTIONS=suppressions=$WORK/lsan.supp:print_suppressions=0"
    THREADS="le système refuse de démarrer un fil d'exécution du jeu (mémoire ou nombre de processus limités)."
    for CASE in "1|refused" "2|either" "3|either" "4|either" "5|plays" "8|plays"; do
        expect "${CASE#*|}" "exec $AS_OTHER prlimit --nproc=${CASE%%|*} $OTHERS_GAME" "$THREADS" "$OTHERS_LSAN"
    done
    # At a ratio of 3 the game's pictures are drawn at start, on a thread
    # of their own, or on the GUI thread when the system refuses one.
    R=3
    for PROCESSES in 3 4 5; do
        expect either "exec $AS_OTHER prlimit --nproc=$PROCESSES $OTHERS_GAME" "$THREADS" "$OTHERS_LSAN" \
            QT_SCALE_FACTOR=3
    done
    R=1

    # Against the computer: at 4 processes the game may start, and leave no
    # thread for the computer's search. Once the person has played, either
    # the computer plays (the circle comes back to player 1), or a box says
    # it cannot and two people play on (Brudo's piece lands where a click
    # drops it); never a hang or a crash.
    WHEN="under prlimit --nproc=4, against the computer"
    env -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$OTHERS_LSAN" \
        sh -c "exec $AS_OTHER prlimit --nproc=4 $OTHERS_GAME --computer 1" >"$GAME_LOG" 2>&1 &
    PID=$!
    within 300 sh -c "! kill -0 $PID 2>/dev/null || xdotool search --onlyvisible --name '^Colvane 4' | grep -q ." ||
        fail "$WHEN, the game neither showed its window nor ended"
    if gone; then
        wait "$PID"
        STATUS=$?
        PID=
        [ "$STATUS" -eq 1 ] || fail "$WHEN, the game ended with status $STATUS"
    else
        within 300 window_shown || fail "$WHEN, no window"
        within 300 shows 130 58 "$NAME_BAR" || fail "$WHEN, the window is not painted: $LAST"
        xdotool mousemove --window "$WIN" 165 347 click 1
        within 300 shows 162 335 "$CROSS" || fail "$WHEN, a click played nothing: cell (4, 1) shows $LAST"
        box_up() { [ -n "$(xdotool search --onlyvisible --name '^Colvane4$' 2>/dev/null)" ]; }
        answered() { box_up || shows 280 55 "0,255,0"; }
        within 300 answered || fail "$WHEN, the computer neither played nor said it could not"
        if box_up; then
            xdotool windowfocus --sync "$(xdotool search --onlyvisible --name "^Colvane4\$" | head -n 1)" key Return
            within 300 sh -c "! xdotool search --onlyvisible --name '^Colvane4\$' | grep -q ." ||
                fail "$WHEN, Return did not close the box"
            # The pointer left where it clicked: a move away and back,
            # a second click there is no double-click.
            xdotool mousemove --window "$WIN" 180 347 sleep 0.5 mousemove --window "$WIN" 165 347 click 1
            within 300 shows 163 302 "255,8,16" || fail "$WHEN, Brudo's click played nothing: $LAST"
        fi
        xdotool windowclose "$WIN"
        within 300 gone || fail "$WHEN, the game ran on without its window"
        wait "$PID"
        STATUS=$?
        PID=
        [ "$STATUS" -eq 0 ] || fail "$WHEN, the game ended with status $STATUS"
    fi
fi

# A limited memory: the game plays in one as small as its start allows,
# with Qt drawing on threads made at the start; in a smaller one it says
# it needs more. AddressSanitizer reserves terabytes of address space
# and does not start under such limits.
if [ "$BUILD" = sanitized ]; then
    echo "hostile environments: the limits on memory are not tried under AddressSanitizer"
else
    LEAST=262144
    expect plays 'ulimit -v 300000' ''
    expect plays "ulimit -v $LEAST" ''
    expect plays "ulimit -d $LEAST" ''
    # At a ratio of 3 the game needs the most, nearly all of it.
    R=3
    expect plays "ulimit -v $LEAST" '' QT_SCALE_FACTOR=3
    R=1
    for LIMIT in $((LEAST - 1)) 150000 100000; do
        expect refused "ulimit -v $LIMIT" \
            "la mémoire virtuelle du jeu est limitée à $LIMIT Kio (ulimit -v), il lui en faut au moins $LEAST Kio."
    done
    expect refused 'ulimit -d 60000' \
        "les données du jeu sont limitées à 60000 Kio (ulimit -d), il lui en faut au moins $LEAST Kio."
fi
echo "hostile environments: ok"
