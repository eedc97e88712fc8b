# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the real-window tests share, sourced by each: its end whatever
# happens, a bounded wait on a condition, an X server or an X desktop (Xvfb
# with a window manager) with the means to find its windows and give them
# the keyboard, and the pixels of the game's window.
#
# A test sets TEST (its name, for its messages) and HERE (the tests/
# folder) before sourcing this, and WORK (a temporary folder of its own)
# if it wants one of its own making; it may set PID (the game's process),
# HELPERS (the ids of other processes it starts), GAME_LOG (where the game
# writes, shown when the test fails) and, for shoot, WIN (the window, on
# X) or MAIN_LEFT and MAIN_TOP (its place on the screen, on Wayland, read
# with grim as the user AS, or cut from the screen's picture that the
# command SCREEN_SHOT takes).
WORK=${WORK:-$(mktemp -d)}
GAME_LOG=${GAME_LOG:-$WORK/game.log}
PID= HELPERS= XVFB= WM= LAST=

# A sanitized game needs its leak suppressions however the test is started.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$HERE/lsan.supp:print_suppressions=0}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"

# The game ends first, and is waited for, while its display is still
# there: a game whose X server goes away exits through Qt's lost-connection
# path, and a sanitized one then reports the font caches it never got to
# free (fontconfig's) as leaks. Then the test's other processes, the window
# manager and the server.
cleanup() {
    [ -n "$PID" ] && kill "$PID" 2>/dev/null && wait "$PID" 2>/dev/null
    for P in $HELPERS $WM $XVFB; do kill "$P" 2>/dev/null; done
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 1' HUP INT PIPE TERM

# Says what failed, with the start of what the game printed, and ends the
# test.
fail() {
    echo "$TEST: $*" >&2
    [ -s "$GAME_LOG" ] && { echo "--- the game printed:" >&2; head -n 60 "$GAME_LOG" >&2; }
    exit 1
}

# Keeps what the test last saw, for whoever reads the failure: with
# COLVANE_TEST_EVIDENCE naming a folder (ctest names the test's build
# folder), the last picture of the window and of the screen go there as
# $1-window.png and $1-screen.png, and the failure says where.
keep_evidence() {
    [ -n "${COLVANE_TEST_EVIDENCE:-}" ] && [ -d "$COLVANE_TEST_EVIDENCE" ] || return 0
    for KEPT in "$WORK/shot.png:window" "$WORK/screen.ppm:screen"; do
        [ -s "${KEPT%%:*}" ] || continue
        convert "${KEPT%%:*}" "$COLVANE_TEST_EVIDENCE/$1-${KEPT##*:}.png" 2>/dev/null &&
            echo "--- what the test saw last: $COLVANE_TEST_EVIDENCE/$1-${KEPT##*:}.png" >&2
    done
    return 0
}

# True once the game's process has ended.
gone() { ! kill -0 "$PID" 2>/dev/null; }

# The time in milliseconds, for bounds.
now_ms() { date +%s%3N; }

# Polls a command until it succeeds, for at most $1 tenths of a second of
# time, however long each try takes (a screen shot on a busy machine may
# take seconds), trying every tenth of a second. A shell function polled
# so keeps what it sets.
within() {
    # The bound is kept as the first of the function's own arguments, where
    # a wait inside the command polled cannot change it.
    WITHIN_TENTHS=$1
    shift
    set -- "$(($(now_ms) + WITHIN_TENTHS * 100))" "$@"
    until without_first "$@" >/dev/null 2>&1; do
        [ "$(now_ms)" -ge "$1" ] && return 1
        sleep 0.1
    done
    return 0
}
without_first() {
    shift
    "$@"
}

# Starts Xvfb with a screen of $1 (WIDTHxHEIGHT), with the server options
# that follow, and returns once it answers; sets DISPLAY, and XVFB to its
# process id.
#
# The server takes a free display itself and names it once it listens:
# lock files in /tmp cannot say which displays are taken, since in a
# chroot or a container /tmp is not the host's while the host's servers
# still hold their (abstract) sockets.
#
# It keeps running as it is when its last client leaves (-noreset), as a
# desktop's server does, whose session always holds clients. By default
# Xvfb starts again then: it drops a client that connects while it does
# (the game reads an end of file where the server's greeting should come,
# and says no display can be reached), and it puts the pointer back at
# the screen's centre and forgets its root window's properties. A test
# that starts the game again and again with no other client between would
# lose a start now and then.
start_x_server() {
    SIZE=$1
    shift
    Xvfb -displayfd 3 -screen 0 "${SIZE}x24" -nolisten tcp -noreset "$@" 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    XVFB=$!
    within 100 grep -qx '[0-9][0-9]*' "$WORK/display" || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
    DISPLAY=":$(cat "$WORK/display")"
    export DISPLAY
    within 100 xdpyinfo || fail "Xvfb does not answer on $DISPLAY"
}

# Starts a session bus of the test's own, at $WORK/run/bus, and sets
# DBUS_SESSION_BUS_ADDRESS and BUS (its process id). It starts no service
# on demand but those of $WORK/services (none unless the test puts some
# there): the desktop's own (its portals, gvfs) would depend on what the
# machine has installed, and could answer in the test's stead.
start_session_bus() {
    mkdir -p "$WORK/run" "$WORK/services"
    cat >"$WORK/session.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$WORK/run/bus</listen>
  <servicedir>$WORK/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
    dbus-daemon --config-file="$WORK/session.conf" --nofork --nopidfile >"$WORK/bus.log" 2>&1 &
    BUS=$!
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/run/bus"
    within 100 test -S "$WORK/run/bus" || fail "no session bus: $(cat "$WORK/bus.log")"
}

# Starts an X server with a screen of $1 and openbox on it, and returns
# once openbox manages windows and has its key bindings; sets DISPLAY, and
# XVFB and WM to their process ids.
start_x_desktop() {
    start_x_server "$1"
    # Openbox runs its start-up command once it manages windows, which is
    # later than it announces itself on the root window.
    openbox --startup "touch $WORK/wm-ready" >"$WORK/wm.log" 2>&1 &
    WM=$!
    within 100 test -e "$WORK/wm-ready" || fail "the window manager did not start"
    # The first key sent through XTEST switches the server's keyboard
    # device, and the server tells every client the keyboard map changed;
    # openbox then drops its key bindings and takes them again, and an
    # Alt+F4 arriving in between goes to the game instead of the window
    # manager. So a harmless key goes first, then a request openbox answers
    # by changing a property: it handles its events in order, so once the
    # property shows the change, its key bindings are back.
    xdotool key shift
    xdotool set_num_desktops 2
    within 100 sh -c 'xprop -root _NET_NUMBER_OF_DESKTOPS | grep -q "= 2$"' ||
        fail "the window manager did not answer"
}

# The first mapped window whose title matches $1, by its decimal id.
visible() { xdotool search --onlyvisible --name "$1" | head -n 1; }
# True when window $1 (decimal id) is the one the window manager made active.
active() {
    A=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*# \(0x[0-9a-fA-F]*\).*/\1/p')
    [ -n "$A" ] && [ "$(printf '%d' "$A")" = "$1" ]
}
# Waits until window $1 is active, as a person waits for a window to take
# the keyboard before typing: a window manager gives the focus by itself
# to a window that has just appeared, and back to a window whose box has
# closed. Only when it has not done so within two seconds is it asked,
# once, as a person clicks a window once; a second request while it is
# still busy with the first (mapping, sliding a window back) would have it
# give the focus and take it back.
make_active() {
    within 20 active "$1" && return 0
    xdotool windowactivate "$1" >/dev/null 2>&1
    within 100 active "$1"
}

# The game's window as the screen shows it, into $WORK/shot.png: on X the
# window WIN, on Wayland its 332 x 450 at (MAIN_LEFT, MAIN_TOP), as the
# compositor has it: from grim, or cut from the whole screen's picture that
# the command SCREEN_SHOT writes to the file it is given ($WORK/screen.ppm,
# where screen_region reads it).
shoot() {
    if [ -n "${WIN:-}" ]; then
        import -window "$WIN" "$WORK/shot.png" 2>/dev/null
    elif [ -n "${SCREEN_SHOT:-}" ]; then
        $SCREEN_SHOT "$WORK/screen.ppm" &&
            convert "$WORK/screen.ppm" -crop "332x450+$MAIN_LEFT+$MAIN_TOP" +repage "$WORK/shot.png" 2>/dev/null
    else
        ${AS:-} grim -g "$MAIN_LEFT,$MAIN_TOP 332x450" - >"$WORK/shot.png" 2>/dev/null
    fi
}
# The colour of pixel ($1, $2) of the last shot, as R,G,B.
pixel() { convert "$WORK/shot.png" -format "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]" -crop "1x1+$1+$2" info:; }
# True once pixel ($1, $2) of the window shows colour $3 (or, with "!",
# any colour but $4); LAST holds the last colour seen (within keeps it).
shows() {
    shoot || return 1
    LAST=$(pixel "$1" "$2")
    if [ "$3" = "!" ]; then [ "$LAST" != "$4" ]; else [ "$LAST" = "$3" ]; fi
}
# The pointed cell's label (73 x 13 at (184, 88)) on the last shot, as a
# signature of its pixels.
pointed_label() { convert "$WORK/shot.png" -crop 73x13+184+88 +repage -format '%#' info:; }
# The 40 x 40 inside of the cell whose top-left pixel is ($1, $2), as a
# signature of its pixels, on the last shot.
cell() { convert "$WORK/shot.png" -crop "40x40+$1+$2" +repage -format '%#' info:; }
# True once the cell at ($1, $2) looks other than it did at the first look.
FIRST_LOOK=
changes() {
    shoot || return 1
    LOOK=$(cell "$1" "$2")
    [ -z "$FIRST_LOOK" ] && FIRST_LOOK=$LOOK
    [ "$LOOK" != "$FIRST_LOOK" ]
}

# Where a compositor tells no program where its windows stand, the whole
# screen's picture does (SCREEN_SHOT, in $WORK/screen.ppm). The box
# "WIDTH HEIGHT LEFT TOP" around the pixels of colour $1 (as #RRGGBB) from
# row $3 of the screen down, once thinned by $2 pixels (gone are lines and
# dots thinner than twice that) and grown back by as much; false when
# there are none.
screen_region() {
    THIN=
    [ "$2" -gt 0 ] && THIN="-morphology Erode Square:$2"
    R=$(convert "$WORK/screen.ppm" -crop "0x0+0+$3" +repage \
        -fill black +opaque "$1" -fill white -opaque "$1" $THIN -format '%@' info: 2>/dev/null | tr 'x+' '  ')
    set -- $R $2 $3
    [ $# -eq 6 ] && [ "$1" -gt 0 ] || return 1
    echo $(($1 + 2 * $5)) $(($2 + 2 * $5)) $(($3 - $5)) $(($4 - $5 + $6))
}
# The game's client area on the screen, from its two name bars (107 x 17
# of colour 0, 64, 128 at (33, 45) and (33, 78)): sets MAIN_LEFT and
# MAIN_TOP, true once seen at the same place twice running (a compositor
# places a window a moment after it maps).
SEEN_BARS=
found_game() {
    $SCREEN_SHOT "$WORK/screen.ppm" || return 1
    BARS=$(screen_region "#004080" 0 0) || return 1
    set -- $BARS
    [ "$1 $2" = "107 50" ] || return 1
    MAIN_LEFT=$(($3 - 33)) MAIN_TOP=$(($4 - 45))
    [ "$BARS" = "$SEEN_BARS" ] && return 0
    SEEN_BARS=$BARS
    return 1
}

# The frame of X window $1, "X Y WIDTH HEIGHT" on the screen: its client
# area as the server has it, and the frame the window manager put around
# it (_NET_FRAME_EXTENTS).
frame() {
    EXTENTS=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
    [ -n "$EXTENTS" ] || return 1
    xwininfo -id "$1" 2>/dev/null | awk -v e="$EXTENTS" '
        BEGIN { split(e, m, " ") }
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
        END { print x - m[1], y - m[3], w + m[1] + m[2], h + m[3] + m[4] }'
}
# The client area of X window $1, "WIDTH HEIGHT LEFT TOP" on the screen.
client_area() {
    xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print w, h, x, y }'
}
