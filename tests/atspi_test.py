#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game as a screen reader's user meets it, through the desktop's real
# accessibility bus: each control found at its place, a whole game won
# through the columns' press actions alone, the result read from an alert,
# names changed only when their text does, and, played with keys, each
# drop told once, what it changes where the focus is told once the focus
# has left it; then, against the computer, the game's menu reached from
# the keyboard with its items named, and the computer's moves, a hint and
# a move taken back said.
#
# Run under a private session bus, on an X server of its own (the game's
# coordinates are the screen's there):
#     dbus-run-session -- sh tests/lib/under_x.sh atspi_test.py GAME
# It starts the accessibility bus and the game, and ends both whatever
# happens. Every wait is bounded and waits on what it expects.
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

# The helpers shared with the other tests, read without leaving compiled
# files in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from processes import start, stop_all  # noqa: E402

GAME = sys.argv[1]
# A slow machine gets longer bounds, never a different verdict.
BOUND = 20.0

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAILED:", what, flush=True)
    return ok



def fatal(what):
    check(False, what)
    raise SystemExit(1)


# ------------------------------------------------------------ the session

def main():
    # A request to stop (the suite's, say) ends everything this started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    if not os.environ.get("DISPLAY"):
        fatal("no X server: run under tests/lib/under_x.sh")
    # The pointer away from where the window will be, so that nothing is
    # pointed at before the test moves it.
    subprocess.run(["xdotool", "mousemove", "0", "0"], check=True)
    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import GLib
    import pyatspi

    context = GLib.MainContext.default()

    def pump():
        while context.iteration(False):
            pass

    def within(condition, what, bound=BOUND):
        deadline = time.monotonic() + bound
        while True:
            pump()
            try:
                value = condition()
            except Exception:  # an object going away while it is read
                value = None
            if value:
                return value
            if time.monotonic() > deadline:
                fatal("waited %.0f s for %s" % (bound, what))
            time.sleep(0.02)

    # Name and description changes from the game, listened to before it
    # starts so that it sends them from its first moment.
    changes = []
    # And all that the game tells, in order: ("focus", name), ("said",
    # text), ("name", name), ("description", description).
    sequence = []

    def changed(event):
        try:
            app = event.source.get_application()
            if app and app.name == "Colvane4":
                # The text as it is once the event arrives (Qt sends the
                # object, not the text, with the event).
                text = event.source.name if "name" in event.type else event.source.description
                changes.append((event.type, text))
                sequence.append(("name" if "name" in event.type else "description", text))
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(changed, "object:property-change:accessible-name",
                                           "object:property-change:accessible-description")

    # What a screen reader says unasked: where the focus goes (by the name
    # of what gets it), and what the game announces, from Qt 6.8 through
    # the announcement, before through a notification shown.
    told = []
    focused = []  # what got the focus, as the tools reach it

    def heard(event):
        try:
            app = event.source.get_application()
            if not app or app.name != "Colvane4":
                return
            if event.type.startswith("object:state-changed:focused"):
                if event.detail1:
                    told.append(("focus", event.source.name))
                    focused.append(event.source)
            elif event.type.startswith("object:state-changed:showing"):
                if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                    told.append(("said", event.source.name))
            elif event.type.startswith("object:announcement"):
                told.append(("said", event.any_data))
            else:
                return
            sequence.append(told[-1])
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(heard, "object:state-changed:focused", "object:state-changed:showing",
                                           "object:announcement")

    log = tempfile.TemporaryFile()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    game = start([GAME], env=env, stdout=log, stderr=subprocess.STDOUT)

    def application():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Colvane4":
                return app
        return None

    def fresh(obj):
        obj.clear_cache()
        return obj

    def windows():
        app = application()
        if app is None:
            return []
        fresh(app)
        return [w for w in app if w is not None]

    def frame():
        return next((w for w in windows() if w.getRole() == pyatspi.ROLE_FRAME), None)

    def children(obj):
        fresh(obj)
        return [c for c in obj if c is not None]

    def named(parent, name):
        return next((c for c in children(parent) if fresh(c).name == name), None)

    def find(parent, role, name=None):
        for c in children(parent):
            if c.getRole() == role and (name is None or fresh(c).name == name):
                return c
            found = find(c, role, name)
            if found is not None:
                return found
        return None

    def texts(obj):
        found = [fresh(obj).name]
        for c in children(obj):
            found += texts(c)
        return found

    def press(obj):
        # An assistive tool's request: answered at once, even when the
        # press opens a box that waits for its player.
        began = time.monotonic()
        try:
            obj.queryAction().doAction(0)
        except GLib.Error as error:
            fatal("the press of %r was not answered: %s" % (obj.name, error.message))
        return time.monotonic() - began

    try:
        main_window = within(frame, "the game's window as a frame")
        check(len(windows()) == 1, "one window in the tree at start-up, not %s" %
              [(w.getRoleName(), w.name) for w in windows()])
        extents = main_window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        left, top = extents.x, extents.y
        check((extents.width, extents.height) == (332, 450), "the window is 332 x 450: %s" % extents)

        # The controls of the window at their designed places: the object at
        # each one's centre is that control; on the grid, the column there.
        grid_column = lambda c: ("Colonne %d : vide" % c, pyatspi.ROLE_PUSH_BUTTON,
                                 21 + 41 * (c - 1), 121, 41, 247)
        places = [
            ("Plateau de jeu", pyatspi.ROLE_IMAGE, 0, 0, 10, 10),
            ("Joueur 1 : Tamsel", pyatspi.ROLE_LABEL, 33, 45, 107, 17),
            ("Joueur 2 : Brudo", pyatspi.ROLE_LABEL, 33, 78, 107, 17),
            ("Score de Tamsel : 0", pyatspi.ROLE_LABEL, 154, 48, 22, 13),
            ("Score de Brudo : 0", pyatspi.ROLE_LABEL, 154, 81, 22, 13),
            ("Parties : 1", pyatspi.ROLE_LABEL, 189, 64, 22, 13),
            ("Matchs nuls : 0", pyatspi.ROLE_LABEL, 224, 64, 22, 13),
            ("Nouveau", pyatspi.ROLE_PUSH_BUTTON, 32, 397, 43, 14),
            ("Reinitialiser", pyatspi.ROLE_PUSH_BUTTON, 107, 397, 54, 14),
            ("Options", pyatspi.ROLE_PUSH_BUTTON, 193, 397, 37, 14),
            ("Quitter", pyatspi.ROLE_PUSH_BUTTON, 265, 397, 32, 14),
            ("Case pointée : aucune", pyatspi.ROLE_LABEL, 184, 88, 73, 13),
            ("Au tour de Tamsel", pyatspi.ROLE_IMAGE, 264, 45, 33, 21),
        ] + [grid_column(c) for c in range(1, 8)]
        # Asked of the window, or walked to through the first child that
        # holds the point, as a screen reader's mouse review does.
        def holds(obj, x, y):
            return obj.queryComponent().contains(x, y, pyatspi.DESKTOP_COORDS)

        def walked(obj, x, y):
            child = next((c for c in children(obj) if holds(c, x, y)), None)
            return obj if child is None else walked(child, x, y)

        component = main_window.queryComponent()
        for name, role, x, y, w, h in places:
            cx, cy = left + x + w // 2, top + y + h // 2
            at = component.getAccessibleAtPoint(cx, cy, pyatspi.DESKTOP_COORDS)
            got = (fresh(at).name, at.getRole()) if at is not None else None
            check(got == (name, role), "at the centre of %r: %s" % (name, got))
            at = walked(main_window, cx, cy)
            got = (fresh(at).name, at.getRole())
            check(got == (name, role), "walked to the centre of %r: %s" % (name, got))
        grid = named(main_window, "Grille")
        check(grid is not None and [c.name for c in children(grid)] ==
              ["Colonne %d : vide" % c for c in range(1, 8)], "the grid's seven columns, in order")
        columns = children(grid)

        # A sweep of the mouse across the middle row, 30 steps from the
        # grid's left edge to its right: the pointed cell's name changes once
        # for each of the 7 cells entered, and on nothing else. Each step
        # waits until the game shows the cell under the mouse, so none is
        # merged with the next.
        pointed = lambda: fresh(named(main_window, "Case pointée : aucune") or
                                next(c for c in children(main_window) if c.name.startswith("Case pointée")))
        del changes[:]
        for step in range(30):
            x = 21 + round(step * 287 / 29)
            subprocess.run(["xdotool", "mousemove", str(left + x), str(top + 121 + 123)], check=True)
            expected = "Case pointée : X = %d , Y = 3" % min(7, (x - 21) // 41 + 1)
            within(lambda: pointed().name == expected, "the pointed cell to read %r" % expected)
        # A last move, to a cell the sweep never entered, marks the end of
        # what the sweep sent.
        subprocess.run(["xdotool", "mousemove", str(left + 21 + 20), str(top + 121 + 20)], check=True)
        marker = ("object:property-change:accessible-name", "Case pointée : X = 1 , Y = 6")
        within(lambda: marker in changes, "the change of the marking move")
        sweep = changes[:changes.index(marker)]
        check(len(sweep) == 7, "a 30-step sweep over one row sends 7 changes, not %d: %s" % (len(sweep), sweep))

        # "Nouveau" refuses while a game is under way; a press behind it,
        # on a column, shows once the refusal has been handled.
        del changes[:]
        new = named(main_window, "Nouveau")
        check(new.queryAction().nActions == 1, "Nouveau can be pressed")
        press(new)
        # One move through a column's press: the column, the grid's last
        # move and the turn change; the pointed cell was already (1, 6)
        # before and the press, at the column's centre, points at (1, 3).
        # The grid has the window's focus, on the column played, so the
        # tools hear of the column and the last move once it leaves them.
        press(columns[0])
        within(lambda: fresh(columns[0]).name == "Colonne 1 : Tamsel", "column 1 to hold Tamsel's piece")
        subprocess.run(["xdotool", "mousemove", str(left + 21 + 41 + 20), str(top + 121 + 20)], check=True)
        marker = ("object:property-change:accessible-name", "Case pointée : X = 2 , Y = 6")
        within(lambda: marker in changes, "the change of the marking move")
        move = changes[:changes.index(marker)]
        check(sorted(move) == sorted([
            ("object:property-change:accessible-name", "Case pointée : X = 1 , Y = 3"),
            ("object:property-change:accessible-name", "Au tour de Brudo"),
        ]), "one move sends 2 changes, one per text changed where the focus is not: %s" % move)
        check(fresh(grid).description == "Dernier coup : Tamsel en colonne 1, ligne 1",
              "the grid reads the last move: %r" % grid.description)
        check(named(main_window, "Parties : 1") is not None, "a disabled Nouveau started no game")

        # The rest of a game through the columns alone: Tamsel fills
        # column 1 and wins with the fourth piece.
        for n, c in enumerate([2, 1, 2, 1, 2]):
            before = fresh(columns[c - 1]).name
            press(columns[c - 1])
            within(lambda: fresh(columns[c - 1]).name != before, "move %d to land in column %d" % (n + 2, c))
        took = press(columns[0])
        check(took < 5, "the winning press answered at once, not after %.1f s" % took)
        alert = within(lambda: next((w for w in windows() if w.getRole() == pyatspi.ROLE_ALERT), None),
                       "the result box")
        check(fresh(alert).name == "Colvane4", "the result box's title: %r" % alert.name)
        check("Bravo : Tamsel ! " in texts(alert), "the result box reads 'Bravo : Tamsel ! ': %s" % texts(alert))
        check(not any("\u2068" in t or "\u2069" in t for t in texts(alert)), "no isolates in the box's texts")
        check(fresh(columns[0]).name == "Colonne 1 : Tamsel, Tamsel, Tamsel, Tamsel",
              "the winning piece lies in column 1 while the box is open: %r" % columns[0].name)
        press(find(alert, pyatspi.ROLE_PUSH_BUTTON, "OK"))
        within(lambda: len(windows()) == 1, "the result box to close")
        within(lambda: named(main_window, "Score de Tamsel : 1"), "Tamsel's score to read 1")
        # A press after the end of the game does nothing, as a click would.
        press(columns[3])
        press(new)
        within(lambda: named(main_window, "Parties : 2"), "Nouveau to start game 2")
        check(fresh(columns[3]).name == "Colonne 4 : vide", "a press after a win played nothing")

        # One request of a screen reader plays one move. Orca clicks the
        # column with the pointer (real clicks, through the X server), and
        # when it believes its click missed, clicks again a pixel away, then
        # presses the column: Brudo's one piece lands in column 5.
        cx, cy = left + 21 + 41 * 4 + 20, top + 121 + 123
        subprocess.run(["xdotool", "mousemove", str(cx), str(cy), "click", "1",
                        "mousemove", str(cx + 1), str(cy), "click", "1"], check=True)
        press(columns[4])
        # Events come in order: once a later move has been seen, all of the
        # request has been handled.
        subprocess.run(["xdotool", "mousemove", str(left + 21 + 20), str(top + 121 + 20)], check=True)
        within(lambda: fresh(pointed()).name == "Case pointée : X = 1 , Y = 6", "the move after the request")
        check(fresh(columns[4]).name == "Colonne 5 : Brudo",
              "one request, one move: %r" % fresh(columns[4]).name)

        # The mouse's player clicks column 7; a second and a half later the
        # other player presses it through the screen reader: a move of its
        # own. The pointer moves, the game shows it sees it, then it clicks.
        cx = left + 21 + 41 * 6 + 20
        subprocess.run(["xdotool", "mousemove", str(cx), str(cy)], check=True)
        within(lambda: fresh(pointed()).name == "Case pointée : X = 7 , Y = 3", "the pointer over column 7")
        subprocess.run(["xdotool", "click", "1"], check=True)
        within(lambda: fresh(columns[6]).name == "Colonne 7 : Tamsel", "the click to play column 7")
        clicked = time.monotonic()
        while time.monotonic() - clicked < 1.5:
            pump()
            time.sleep(0.05)
        press(columns[6])
        within(lambda: fresh(columns[6]).name == "Colonne 7 : Tamsel, Brudo",
               "the other player's press after the click to play")

        # The names dialog opens and, closed, leaves the tree.
        press(named(main_window, "Options"))
        dialog = within(lambda: next((w for w in windows() if w.name == "Paramètres"), None), "the names dialog")
        press(find(dialog, pyatspi.ROLE_PUSH_BUTTON, "Annuler"))
        within(lambda: len(windows()) == 1, "the names dialog to leave the tree")

        # The game played with keys alone, as a screen reader's user plays
        # it: the window gets the keyboard, as a desktop gives it.
        window_id = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Colvane 4"],
                                   capture_output=True, text=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)

        def key(*keys):
            # Each key once the last has been heard of: what it made the
            # game tell arrives before the next is sent.
            for k in keys:
                subprocess.run(["xdotool", "key", k], check=True)

        def told_since(start, what):
            return [t for t in told[start:] if t[0] == what]

        # On the column chosen last, the one played: 5.
        within(lambda: ("focus", "Colonne 5 : Brudo") in told, "the focus on column 5")
        mark = len(told)
        key("Home")
        within(lambda: ("focus", "Colonne 1 : vide") in told[mark:], "Home to focus column 1")
        key("Right")
        within(lambda: ("focus", "Colonne 2 : vide") in told[mark:], "Right to focus column 2")
        # Tamsel in column 2 four times, Brudo in column 6 between: each
        # drop is said once, where the piece landed and who plays next.
        moves = [("2", "Tamsel en colonne 2, ligne 1, au tour de Brudo"),
                 ("6", "Brudo en colonne 6, ligne 1, au tour de Tamsel"),
                 ("2", "Tamsel en colonne 2, ligne 2, au tour de Brudo"),
                 ("6", "Brudo en colonne 6, ligne 2, au tour de Tamsel"),
                 ("2", "Tamsel en colonne 2, ligne 3, au tour de Brudo"),
                 ("6", "Brudo en colonne 6, ligne 3, au tour de Tamsel")]
        played = None
        for column, said in moves:
            # The column chosen: its focus told, or, chosen already, its
            # name said again; then the change of the column played last,
            # which had the focus.
            mark, since = len(told), len(sequence)
            key(column)
            within(lambda: len(told) > mark, "column %s to be told" % column)
            if played:
                within(lambda: ("name", played) in sequence[since:], "the change of %r to be told" % played)
                moved = sequence[since:]
                check(moved.index(("name", played)) > moved.index(told[mark]),
                      "%r told once the focus has left it: %s" % (played, moved))
            mark, since = len(told), len(sequence)
            key("space")
            within(lambda: told_since(mark, "said"), "the drop in column %s to be said" % column)
            # C reads the column: once it is said, all the drop said is in.
            key("c")
            within(lambda: len(told_since(mark, "said")) >= 2, "C to read column %s" % column)
            drop = told_since(mark, "said")[:-1]
            check(drop == [("said", said)], "one announcement for the drop in column %s: %s" % (column, drop))
            # Nothing else of the grid is told while the focus is on it.
            grid_told = [t for t in sequence[since:] if t[0] in ("name", "description", "focus") and
                         ("Colonne" in t[1] or "coup" in t[1])]
            check(grid_told == [], "the drop in column %s tells nothing of the grid: %s" % (column, grid_told))
            played = fresh(columns[int(column) - 1]).name
        mark = len(told)
        # The winning drop: the box, as an alert, says it.
        key("2", "space")
        alert = within(lambda: next((w for w in windows() if w.getRole() == pyatspi.ROLE_ALERT), None),
                       "the result box after the keys' win")
        check("Bravo : Tamsel ! " in texts(alert), "the keys' win read from its alert: %s" % texts(alert))
        check(not told_since(mark, "said"), "the winning drop is told by its box alone: %s" % told_since(mark, "said"))
        within(lambda: any(t == ("focus", "OK") for t in told[mark:]), "the focus on the box's OK")
        key("Return")
        within(lambda: len(windows()) == 1, "Return to close the result box")
        within(lambda: told[-1:] == [("focus", "Colonne 2 : Tamsel, Tamsel, Tamsel, Tamsel")],
               "the focus back on column 2, and told")
        mark = len(told)
        key("ctrl+n")
        within(lambda: ("said", "Nouvelle partie, au tour de Brudo") in told[mark:], "Ctrl+N to start game 3")
        within(lambda: named(main_window, "Parties : 3"), "the games counter to read 3")

        # No isolates anywhere in the window's texts.
        check(not any("\u2068" in t or "\u2069" in t for t in texts(main_window)), "no isolates in the window")

        # "Quitter" asks in an alert with a named question image; "Non"
        # keeps the game, "Oui" ends it.
        quit_command = named(main_window, "Quitter")
        for answer in ["Non", "Oui"]:
            press(quit_command)
            box = within(lambda: next((w for w in windows() if w.name == "Confirmation"), None),
                         "the confirmation")
            check(box.getRole() == pyatspi.ROLE_ALERT, "the confirmation is an alert: %s" % box.getRoleName())
            check(find(box, pyatspi.ROLE_IMAGE, "Question") is not None, "the question image is named")
            check("Voulez-vous quitter le jeux ?" in texts(box), "the confirmation's question: %s" % texts(box))
            press(find(box, pyatspi.ROLE_PUSH_BUTTON, answer))
            if answer == "Non":
                within(lambda: len(windows()) == 1, "the confirmation to close on Non")
        try:
            status = game.wait(BOUND)
        except subprocess.TimeoutExpired:
            fatal("the game did not end on Oui")
        check(status == 0, "the game ended with status %d" % status)

        # Against the computer, from the command line.
        del told[:]
        game = start([GAME, "--computer", "1"], env=env, stdout=log, stderr=subprocess.STDOUT)
        main_window = within(frame, "the game's window against the computer")
        check(named(main_window, "Joueur 2 : Ordi (Débutant)") is not None, "player 2 is the computer: %s" %
              [c.name for c in children(main_window)])
        window_id = within(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Colvane 4"],
                                                  capture_output=True, text=True).stdout.split(),
                           "the window against the computer")[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)
        within(lambda: any(t[0] == "focus" and t[1].startswith("Colonne 4") for t in told),
               "the focus on column 4")

        # The game's menu from the keyboard: the first arrow puts the focus
        # on its first item, in a popup menu named as it reads, its items
        # named as they read; Escape closes it, the focus back on the grid.
        mark = len(told)
        key("shift+F10")
        key("Down")
        within(lambda: ("focus", "Indice") in told[mark:], "the focus on the menu's first item")
        item = focused[-1]
        menu = item.parent
        check(menu is not None and menu.getRole() == pyatspi.ROLE_POPUP_MENU and fresh(menu).name == "Menu du jeu",
              "the item's menu: %s" % ((menu.getRoleName(), menu.name) if menu else None,))
        items = [fresh(c).name for c in children(menu) if c.getRole() != pyatspi.ROLE_SEPARATOR]
        check(items == ["Indice", "Annuler le coup", "Jouer contre l'ordinateur", "Jouer à deux"],
              "the menu's items: %s" % items)
        check(item.getRole() == pyatspi.ROLE_MENU_ITEM, "the item is a menu item: %s" % item.getRoleName())
        mark = len(told)
        key("Escape")
        within(lambda: any(t[0] == "focus" and t[1].startswith("Colonne 4") for t in told[mark:]),
               "the focus back on column 4 once Escape closed the menu")

        # A move, and the computer's reply, said as any other.
        mark = len(told)
        key("space")
        said = lambda: [t[1] for t in told[mark:] if t[0] == "said"]
        within(lambda: len(said()) >= 2, "the move and the computer's reply to be said")
        check(said()[0] == "Tamsel en colonne 4, ligne 1, au tour de Ordi (Débutant)",
              "the person's move said: %s" % said())
        check(re.fullmatch(r"Ordi \(Débutant\) en colonne [1-7], ligne [12], au tour de Tamsel", said()[1])
              is not None, "the computer's move said: %s" % said())
        # The hint, said; then both moves taken back, said once.
        mark = len(told)
        key("h")
        within(lambda: said(), "the hint to be said")
        check(re.fullmatch(r"Indice : colonne [1-7]", said()[0]) is not None, "the hint said: %s" % said())
        mark = len(told)
        key("ctrl+z")
        within(lambda: said(), "the moves taken back to be said")
        check(said() == ["2 coups annulés, au tour de Tamsel"], "the moves taken back said: %s" % said())
        columns = children(named(main_window, "Grille"))
        check([fresh(c).name for c in columns] == ["Colonne %d : vide" % c for c in range(1, 8)],
              "the columns empty again: %s" % [c.name for c in columns])
        key("ctrl+q")
        box = within(lambda: next((w for w in windows() if w.name == "Confirmation"), None), "the confirmation")
        press(find(box, pyatspi.ROLE_PUSH_BUTTON, "Oui"))
        try:
            status = game.wait(BOUND)
        except subprocess.TimeoutExpired:
            fatal("the game against the computer did not end on Oui")
        check(status == 0, "the game against the computer ended with status %d" % status)
    finally:
        if failures or game.poll() not in (None, 0):
            log.seek(0)
            print("--- the game printed:\n" + log.read().decode(errors="replace")[-6000:])


if __name__ == "__main__":
    try:
        main()
    except SystemExit:
        failures = failures or ["stopped"]
    finally:
        stop_all()
    if failures:
        print("%d check(s) failed" % len(failures))
        sys.exit(1)
    print("atspi test passed")
