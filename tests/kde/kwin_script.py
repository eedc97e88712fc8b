# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs a KWin script in the KWin of the session bus, as KDE's tools do.

    kwin_script.py FILE

Loads FILE through KWin's scripting interface (org.kde.KWin, /Scripting),
runs it and unloads it again. What the script prints goes to KWin's own
output, each line after "js: ". The script object's path changed between
KWin 5 (/ID) and KWin 6 (/Scripting/ScriptID): both are tried.
"""

import sys

from gi.repository import Gio, GLib

bus = Gio.bus_get_sync(Gio.BusType.SESSION)


def call(path, interface, method, arguments=None, reply=None):
    result = bus.call_sync("org.kde.KWin", path, interface, method, arguments,
                           GLib.VariantType(reply) if reply else None, Gio.DBusCallFlags.NONE, 10000)
    return result.unpack() if reply else None


def main():
    name = "colvane-test"
    # A script of the same name left by an earlier run would be kept.
    call("/Scripting", "org.kde.kwin.Scripting", "unloadScript", GLib.Variant("(s)", (name,)), "(b)")
    number = call("/Scripting", "org.kde.kwin.Scripting", "loadScript",
                  GLib.Variant("(ss)", (sys.argv[1], name)), "(i)")[0]
    if number < 0:
        sys.exit("KWin did not load " + sys.argv[1])
    for path in ("/Scripting/Script%d" % number, "/%d" % number):
        try:
            call(path, "org.kde.kwin.Script", "run")
            break
        except GLib.Error:
            continue
    else:
        sys.exit("KWin has no script %d to run" % number)
    call("/Scripting", "org.kde.kwin.Scripting", "unloadScript", GLib.Variant("(s)", (name,)), "(b)")


if __name__ == "__main__":
    main()
