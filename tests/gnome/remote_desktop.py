# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A pointer, a keyboard and a camera for a headless GNOME compositor.

    remote_desktop.py FIFO WIDTH HEIGHT

Opens a session of mutter's remote desktop (org.gnome.Mutter.RemoteDesktop,
on the session bus) with a screen cast of its monitor
(org.gnome.Mutter.ScreenCast): mutter's own virtual input devices, whose
events reach the windows as a mouse's and a keyboard's would, and the
monitor's pictures through PipeWire. WIDTH and HEIGHT are the monitor's
size in pixels. Commands come through FIFO (held open both ways, so that
the end of one writer does not end the program), one a line:

    move X Y        the pointer to (X, Y) of the monitor
    click           the left button pressed and released
    double-click    two clicks, sent together
    key NAMES       keys pressed in turn, then released in the other order:
                    Return, Escape, n, Alt, F4, joined by "+" ("Alt+F4")
    shot FILE       the monitor's picture, as a PPM file

It prints "ready" once the devices and the stream exist, and "ok N" once
mutter has taken the Nth command (a shot that failed prints "failed N").
"""

import os
import subprocess
import sys

from gi.repository import Gio, GLib

REMOTE = "org.gnome.Mutter.RemoteDesktop"
CAST = "org.gnome.Mutter.ScreenCast"
BUTTON_LEFT = 0x110  # BTN_LEFT of linux/input-event-codes.h
KEYSYMS = {"Return": 0xFF0D, "Escape": 0xFF1B, "n": 0x006E, "Alt": 0xFFE9, "F4": 0xFFC1, "Shift": 0xFFE1}

bus = Gio.bus_get_sync(Gio.BusType.SESSION)


def call(name, path, interface, method, arguments=None, reply=None):
    result = bus.call_sync(name, path, interface, method, arguments,
                           GLib.VariantType(reply) if reply else None, Gio.DBusCallFlags.NONE, 10000)
    return result.unpack() if reply else None


def main():
    fifo, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    session = call(REMOTE, "/org/gnome/Mutter/RemoteDesktop", REMOTE, "CreateSession", reply="(o)")[0]
    session_id = call(REMOTE, session, "org.freedesktop.DBus.Properties", "Get",
                      GLib.Variant("(ss)", (REMOTE + ".Session", "SessionId")), "(v)")[0]
    cast = call(CAST, "/org/gnome/Mutter/ScreenCast", CAST, "CreateSession",
                GLib.Variant("(a{sv})", ({"remote-desktop-session-id": GLib.Variant("s", session_id)},)),
                "(o)")[0]
    # The monitor the compositor calls primary, the only one here.
    stream = call(CAST, cast, CAST + ".Session", "RecordMonitor", GLib.Variant("(sa{sv})", ("", {})), "(o)")[0]
    nodes = []
    bus.signal_subscribe(None, CAST + ".Stream", "PipeWireStreamAdded", stream, None,
                         Gio.DBusSignalFlags.NONE, lambda *signal: nodes.append(signal[5].unpack()[0]))
    call(REMOTE, session, REMOTE + ".Session", "Start")
    context = GLib.MainContext.default()
    while not nodes:
        context.iteration(True)
    node = nodes[0]

    def notify(method, signature, *values):
        call(REMOTE, session, REMOTE + ".Session", method, GLib.Variant(signature, values))

    def press(state):
        notify("NotifyPointerButton", "(ib)", BUTTON_LEFT, state)

    def presses(states):
        """The button's states sent at once, the replies awaited after: mutter
        stamps each event as it comes, and a toolkit tells a double-click from
        two clicks by those stamps (Qt: 400 ms apart at most), which waiting
        for each reply in turn could stretch on a busy machine."""
        replies = []

        def replied(connection, result, _):
            try:
                connection.call_finish(result)
                replies.append(None)
            except GLib.Error as error:
                replies.append(error)

        for state in states:
            bus.call(REMOTE, session, REMOTE + ".Session", "NotifyPointerButton",
                     GLib.Variant("(ib)", (BUTTON_LEFT, state)), None, Gio.DBusCallFlags.NONE, 10000, None,
                     replied, None)
        while len(replies) < len(states):
            context.iteration(True)
        for error in replies:
            if error:
                raise error

    def shot(path):
        raw = path + ".rgb"
        try:
            subprocess.run(["gst-launch-1.0", "-q", "pipewiresrc", "path=%d" % node, "num-buffers=1", "!",
                            "videoconvert", "!", "video/x-raw,format=RGB", "!", "filesink", "location=" + raw],
                           check=True, timeout=30, stdout=subprocess.DEVNULL)
            with open(raw, "rb") as source:
                pixels = source.read()
        except (OSError, subprocess.SubprocessError):
            return False
        finally:
            if os.path.exists(raw):
                os.remove(raw)
        if len(pixels) != width * height * 3:
            return False
        with open(path, "wb") as picture:
            picture.write(b"P6\n%d %d\n255\n" % (width, height) + pixels)
        return True

    print("ready", flush=True)
    count = 0
    with open(os.open(fifo, os.O_RDWR), "r") as commands:
        for line in commands:
            words = line.split()
            if not words:
                continue
            count += 1
            done = True
            if words[0] == "move":
                notify("NotifyPointerMotionAbsolute", "(sdd)", stream, float(words[1]), float(words[2]))
            elif words[0] == "click":
                press(True)
                press(False)
            elif words[0] == "double-click":
                presses((True, False, True, False))
            elif words[0] == "key":
                keys = [KEYSYMS[name] for name in words[1].split("+")]
                for key in keys:
                    notify("NotifyKeyboardKeysym", "(ub)", key, True)
                for key in reversed(keys):
                    notify("NotifyKeyboardKeysym", "(ub)", key, False)
            elif words[0] == "shot":
                done = shot(words[1])
            # Whatever mutter said meanwhile (a stream's state) is taken in.
            while context.iteration(False):
                pass
            print(("ok %d" if done else "failed %d") % count, flush=True)


if __name__ == "__main__":
    main()
