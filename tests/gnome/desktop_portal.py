# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The desktop portal's settings, as a GNOME desktop gives them to programs.

    desktop_portal.py

Owns org.freedesktop.portal.Desktop on the session bus and answers its
Settings interface (ReadAll, ReadOne, Read) with GNOME's defaults as Debian
installs them: the title bars' buttons "appmenu:close" and their bold
font, a light colour scheme. In a real session xdg-desktop-portal reads
them from GNOME's settings through xdg-desktop-portal-gnome, which needs
gnome-shell. Prints "ready" once the name is owned; runs until killed.
"""

from gi.repository import Gio, GLib

SETTINGS = {
    "org.gnome.desktop.wm.preferences": {
        "button-layout": GLib.Variant("s", "appmenu:close"),
        "titlebar-font": GLib.Variant("s", "Cantarell Bold 11"),
    },
    "org.freedesktop.appearance": {
        "color-scheme": GLib.Variant("u", 0),
    },
}

INTERFACE = """
<node>
  <interface name="org.freedesktop.portal.Settings">
    <method name="ReadAll">
      <arg type="as" name="namespaces" direction="in"/>
      <arg type="a{sa{sv}}" name="value" direction="out"/>
    </method>
    <method name="Read">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
    <method name="ReadOne">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
    <signal name="SettingChanged">
      <arg type="s" name="namespace"/>
      <arg type="s" name="key"/>
      <arg type="v" name="value"/>
    </signal>
    <property name="version" type="u" access="read"/>
  </interface>
</node>
"""


def matches(namespace, patterns):
    return not patterns or any(
        namespace == p or (p.endswith("*") and namespace.startswith(p[:-1])) for p in patterns)


def answer(connection, sender, path, interface, method, parameters, invocation):
    if method == "ReadAll":
        wanted = parameters.unpack()[0]
        values = {ns: keys for ns, keys in SETTINGS.items() if matches(ns, wanted)}
        invocation.return_value(GLib.Variant("(a{sa{sv}})", (values,)))
        return
    namespace, key = parameters.unpack()
    value = SETTINGS.get(namespace, {}).get(key)
    if value is None:
        invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound", "no such setting")
    elif method == "Read":  # the older form wraps the value twice
        invocation.return_value(GLib.Variant("(v)", (GLib.Variant("v", value),)))
    else:
        invocation.return_value(GLib.Variant("(v)", (value,)))


def main():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    info = Gio.DBusNodeInfo.new_for_xml(INTERFACE).interfaces[0]
    bus.register_object("/org/freedesktop/portal/desktop", info, answer,
                        lambda *_: GLib.Variant("u", 2), None)
    loop = GLib.MainLoop()
    Gio.bus_own_name_on_connection(bus, "org.freedesktop.portal.Desktop", Gio.BusNameOwnerFlags.NONE,
                                   lambda *_: print("ready", flush=True), lambda *_: loop.quit())
    loop.run()


if __name__ == "__main__":
    main()
