# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the real-window tests share, sourced by each: a bounded wait on a
# condition, and an X desktop (Xvfb with a window manager) with the means
# to find its windows and give them the keyboard. A test that sources it
# sets WORK (its own temporary folder) and fail (report and exit) first.

# Polls a command until it succeeds, for at most $1 tenths of a second. A
# shell function polled so keeps what it sets.
within() {
    LIMIT=$1
    shift
    I=0
    while ! "$@" >/dev/null 2>&1; do
        I=$((I + 1))
        [ "$I" -ge "$LIMIT" ] && return 1
        sleep 0.1
    done
    return 0
}

# Starts Xvfb with a screen of $1 (WIDTHxHEIGHT) and openbox on it, and
# returns once openbox manages windows and has its key bindings; sets
# DISPLAY, and XVFB and WM to their process ids.
#
# The server takes a free display itself and names it once it listens:
# lock files in /tmp cannot say which displays are taken, since in a
# chroot or a container /tmp is not the host's while the host's servers
# still hold their (abstract) sockets.
start_x_desktop() {
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    XVFB=$!
    within 100 grep -qx '[0-9][0-9]*' "$WORK/display" || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
    DISPLAY=":$(cat "$WORK/display")"
    export DISPLAY
    within 100 xdpyinfo || fail "Xvfb does not answer on $DISPLAY"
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
# Waits until window $1 is active, asking the window manager again while
# it is not: a window that has just appeared may not have the focus yet.
make_active() {
    I=0
    while ! active "$1"; do
        I=$((I + 1))
        [ "$I" -ge 100 ] && return 1
        [ $((I % 10)) -eq 1 ] && xdotool windowactivate "$1" >/dev/null 2>&1
        sleep 0.1
    done
    return 0
}
