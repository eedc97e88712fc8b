#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the screen reader Orca says while someone plays the game with the
# keyboard: a transcript, key by key, of every utterance Orca sends to the
# speech server. Not part of the suite (Orca's words are its own and change
# with its versions); a record for whoever changes what the game tells.
#
#     dbus-run-session -- /usr/bin/python3 tests/orca/orca_transcript.py GAME PLAN [TRANSCRIPT]
#
# PLAN is a file of steps, one a line ("#" starts a comment):
#     key KEYS...     real key presses, as xdotool names them (Right, space,
#                     ctrl+n, KP_Enter...), each followed by what Orca says
#     type TEXT       text typed into the focused edit
#     click NAME      a real click on the game's button of that name (as
#                     Orca's own click is), the only pointer event
#     window TITLE    waits until a window of that title is active
#     gone TITLE      waits until no window has that title
#     end             waits until the game has ended
# The transcript (standard output without a third argument) lists each step
# and every utterance Orca sent after it, read from Orca's own debug log
# (kept beside it as TRANSCRIPT.orca-debug when a third argument is given),
# each with its time from the step's first: Orca interrupts what it is
# saying for most new utterances, so of a burst a few milliseconds apart a
# listener hears mostly the last.
#
# It starts its own X server (Xvfb) with a window manager (openbox), the
# accessibility bus, a speech server with a silent voice, Orca in French and
# the game, and ends them all. It needs orca, speech-dispatcher (with its
# audio plugins), xvfb, openbox, xdotool, at-spi2-core and the French
# locale's sources (locales); it makes the locale in its own folder.
# tests/orca/keyboard_game.plan is a whole game played with the keyboard.
import os
import re
import shutil
import signal
import subprocess
import sys
import threading
import tty
import tempfile
import time

# The helpers shared with the other tests, read without leaving compiled
# files in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../lib"))
from processes import start, stop_all  # noqa: E402

GAME, PLAN = sys.argv[1], sys.argv[2]
OUT = sys.argv[3] if len(sys.argv) > 3 else None
BOUND = 30.0
# Orca has said all it will about a key once it has been quiet this long.
QUIET = 1.5

work = tempfile.mkdtemp(prefix="colvane-orca.")



def within(condition, what, bound=BOUND):
    deadline = time.monotonic() + bound
    while not condition():
        if time.monotonic() > deadline:
            raise SystemExit("orca transcript: waited %.0f s for %s" % (bound, what))
        time.sleep(0.05)


def run(*argv):
    return subprocess.run(argv, capture_output=True, text=True).stdout.strip()


def setup():
    home = os.path.join(work, "home")
    runtime = os.path.join(work, "run")
    os.makedirs(home)
    os.makedirs(runtime, mode=0o700)
    locales = os.path.join(work, "locale")
    os.makedirs(locales)
    subprocess.run(["localedef", "-i", "fr_FR", "-f", "UTF-8", os.path.join(locales, "fr_FR.UTF-8")],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.environ.update(HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                      XDG_DATA_HOME=os.path.join(home, ".local/share"), LOCPATH=locales,
                      LANG="fr_FR.UTF-8", LANGUAGE="fr", LC_ALL="fr_FR.UTF-8", NO_AT_BRIDGE="0")
    os.environ.pop("QT_QPA_PLATFORM", None)
    # The speech server's one voice, which says nothing: what Orca sends it
    # is read from Orca's own log.
    conf = os.path.join(home, ".config/speech-dispatcher")
    os.makedirs(os.path.join(conf, "modules"))
    with open(os.path.join(conf, "speechd.conf"), "w") as f:
        # No sound card: libao's null driver takes the (unused) audio.
        f.write('AddModule "file" "sd_generic" "file.conf"\nDefaultModule file\nDefaultLanguage "fr"\n'
                'AudioOutputMethod "libao"\nLogLevel 1\n')
    with open(os.path.join(home, ".libao"), "w") as f:
        f.write("default_driver=null\n")
    with open(os.path.join(conf, "modules/file.conf"), "w") as f:
        f.write('GenericExecuteSynth "true"\n')
        f.write('AddVoice "fr" "male1" "fr"\nGenericLanguage "fr" "fr" "utf-8"\n')


def start_x():
    read, write = os.pipe()
    start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
          pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            break
        number += chunk
    os.close(read)
    os.environ["DISPLAY"] = ":" + number.decode().strip()
    ready = os.path.join(work, "wm-ready")
    start(["openbox", "--startup", "touch " + ready], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    within(lambda: os.path.exists(ready), "the window manager")
    # The first key through XTEST makes the server announce a new keyboard
    # map; openbox takes its bindings again after it.
    subprocess.run(["xdotool", "key", "shift"])
    subprocess.run(["xdotool", "mousemove", "0", "0"])


def button_middle(name):
    """The middle, on the screen, of the game's shown push button named so."""
    import pyatspi

    def search(obj):
        if obj is None:
            return None
        if obj.getRole() == pyatspi.ROLE_PUSH_BUTTON and obj.name == name and \
                obj.getState().contains(pyatspi.STATE_SHOWING):
            return obj
        for child in obj:
            found = search(child)
            if found is not None:
                return found
        return None

    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Colvane4":
            found = search(app)
            if found is not None:
                e = found.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                return e.x + e.width // 2, e.y + e.height // 2
    raise SystemExit("orca transcript: no button %r" % name)


def active_title():
    return run("xdotool", "getactivewindow", "getwindowname")


def main():
    setup()
    start_x()
    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    debug = (OUT + ".orca-debug") if OUT else os.path.join(work, "orca-debug.txt")
    start(["speech-dispatcher", "--run-single", "--timeout", "0"],
          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # Orca's log goes to a terminal, which Python writes line by line (a
    # file it would buffer); a thread copies it to the log file as it comes.
    master, slave = os.openpty()
    tty.setraw(slave)
    last_write = [time.monotonic()]

    def copy():
        with open(debug, "wb") as f:
            while True:
                try:
                    chunk = os.read(master, 65536)
                except OSError:
                    return
                if not chunk:
                    return
                f.write(chunk)
                f.flush()
                last_write[0] = time.monotonic()

    threading.Thread(target=copy, daemon=True).start()
    start(["orca", "--replace", "--debug-file", os.ttyname(slave)],
          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # Orca greets once it is up.
    within(lambda: os.path.exists(debug) and "SPEECH OUTPUT" in open(debug, errors="replace").read(),
           "Orca's greeting", 60)
    lines = []
    logged = [0]

    def heard():
        # What Orca sent to the speech server since the last look, from its
        # own log: "HH:MM:SS.ffffff - SPEECH OUTPUT: 'text'", with the time
        # of each from the first.
        with open(debug, encoding="utf-8", errors="replace") as f:
            f.seek(logged[0])
            text = f.read()
            logged[0] = f.tell()
        said, first = [], None
        for match in re.finditer(r"^(\d+):(\d+):(\d+\.\d+) - SPEECH OUTPUT: '(.*?)' ?[\[{]", text, re.M | re.S):
            h, m, sec, words = match.groups()
            at = int(h) * 3600 + int(m) * 60 + float(sec)
            first = at if first is None else first
            said.append("%+6d ms  %s" % (round((at - first) * 1000), " ".join(words.split())))
        return said

    def settle():
        # Until Orca has been quiet for a while, with a bound.
        deadline = time.monotonic() + 15
        time.sleep(0.1)
        while time.monotonic() < deadline and time.monotonic() - last_write[0] < QUIET:
            time.sleep(0.05)
        return heard()

    settle()
    log = open(os.path.join(work, "game.log"), "w")
    game = start([GAME], stdout=log, stderr=subprocess.STDOUT)
    within(lambda: active_title().startswith("Colvane 4"), "the game's window to be active")
    lines.append("[the game starts]")
    lines += ["    " + s for s in settle()]
    presses = 0
    for raw in open(PLAN, encoding="utf-8"):
        step = raw.split("#", 1)[0].strip()
        if not step:
            continue
        verb, _, rest = step.partition(" ")
        if verb == "key":
            for key in rest.split():
                subprocess.run(["xdotool", "key", key])
                presses += 1
                lines.append("[%s]" % key)
                lines += ["    " + s for s in settle()]
        elif verb == "type":
            subprocess.run(["xdotool", "type", "--delay", "80", rest])
            presses += len(rest)
            lines.append("[types %s]" % rest)
            lines += ["    " + s for s in settle()]
        elif verb == "window":
            within(lambda: active_title() == rest, "the window %r" % rest)
        elif verb == "gone":
            within(lambda: not run("xdotool", "search", "--onlyvisible", "--name", "^%s$" % rest), "%r to go" % rest)
        elif verb == "click":
            # A real click, as Orca's own is, at the middle of the game's
            # button of that name.
            x, y = button_middle(rest)
            subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"])
            lines.append("[clicks %s]" % rest)
            lines += ["    " + s for s in settle()]
        elif verb == "end":
            within(lambda: game.poll() is not None, "the game to end")
            lines.append("[the game ended with status %d]" % game.returncode)
        else:
            raise SystemExit("orca transcript: unknown step %r" % step)
    lines.append("[%d key presses in all]" % presses)
    text = "\n".join(lines) + "\n"
    if OUT:
        with open(OUT, "w", encoding="utf-8") as f:
            f.write(text)
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    try:
        main()
    finally:
        stop_all()
        shutil.rmtree(work, ignore_errors=True)
