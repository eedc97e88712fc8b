#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Licence.txt names every project whose code the Windows program holds,
# with its licence and its notices. What the program holds is read from
# its build, not from a list: the linker's map (every object file and
# every library member linked in), the files the game's resources embed,
# the Qt build's record of which source files made each of its objects
# (windows/qt-sources: Qt's own, each with its SPDX licence, and the code
# of other projects Qt carries, which Qt's qt_attribution.json files name
# and place), and the Debian package each toolchain library comes from.
#
#     licence_test.py MAP BUILD_FOLDER SOURCE_FOLDER QT_FOLDER LICENCE_TXT
import fnmatch
import functools
import json
import os
import re
import subprocess
import sys
from xml.etree import ElementTree

map_file, build, source, qt, licence_file = (os.path.realpath(p) for p in sys.argv[1:6])
problems = []


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def squeezed(text):
    return " ".join(text.replace("\ufeff", "").split())


licence = squeezed(read(licence_file))


def inside(path, folder):
    return path == folder or path.startswith(folder + os.sep)


# What the linker took: archive members, and object files loaded whole.
members, objects = set(), set()
text = read(map_file)
for line in text.splitlines():
    # The map's first part: a member, at the start of a line, and what
    # needed it.
    m = re.match(r"^(\S+\.a)\(([^)]+)\)", line)
    if m:
        members.add((os.path.normpath(os.path.join(build, m.group(1))), m.group(2)))
for line in text.splitlines():
    m = re.match(r"^LOAD (\S+\.(?:o|obj|res))$", line)
    if m:
        objects.add(os.path.normpath(os.path.join(build, m.group(1))))
if not members or not objects:
    sys.exit(f"{map_file}: no library member or object file in the link map")

# Qt's record of its objects' sources, and its list of other projects.
sources = {}
for line in read(os.path.join(qt, "colvane4-qt-sources.txt")).splitlines():
    member, path, spdx = line.split("\t")[:3]
    sources.setdefault(member, []).append((path, spdx))
attribution = []
top = os.path.join(qt, "attribution")
for folder, _, names in os.walk(top):
    if "qt_attribution.json" in names:
        data = json.loads(read(os.path.join(folder, "qt_attribution.json")), strict=False)
        for entry in data if isinstance(data, list) else [data]:
            attribution.append((os.path.relpath(folder, top), folder, entry))


@functools.cache
def projects_of(path):
    """The projects of Qt's list whose files a source file of Qt is: its folder's, or the files or path named."""
    found = []
    for relative, _, entry in attribution:
        if entry.get("Files"):
            names = entry["Files"].replace(",", " ").split()
            if any(path == os.path.normpath(os.path.join(relative, n)) for n in names):
                found.append(entry)
        elif entry.get("Path"):
            named = os.path.normpath(os.path.join(relative, entry["Path"]))
            if inside(path, named):
                found.append(entry)
        elif inside(path, relative) and relative.startswith("src/3rdparty/"):
            found.append(entry)
    return found


needed = {}  # what Licence.txt must hold: a name -> why


def need(text, why):
    needed.setdefault(text, why)


@functools.cache
def licence_file_named(path):
    return squeezed(read(path)) in licence


def need_licence_file(entry, folder):
    for name in (entry.get("LicenseFile") or "").replace(",", " ").split():
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            problems.append(f"{entry['Id']}: Qt's list names {name}, which the Qt build does not keep")
        elif not licence_file_named(path):
            problems.append(f"{entry['Id']} is in the program, and Licence.txt lacks its {name}")


def qt_member(key, why):
    if key not in sources:
        problems.append(f"{why}: Qt's record says nothing of what made it")
        return
    for path, spdx in sources[key]:
        for entry in projects_of(path):
            need(f"({entry['Id']})", f"{path}, in {why}")
            need(entry.get("LicenseId") or "", f"{entry['Id']}'s licence")
            folder = next(f for _, f, e in attribution if e is entry)
            need_licence_file(entry, folder)
        if spdx != "-":
            offered = re.sub(r"^LicenseRef-Qt-Commercial OR ", "", spdx)
            need(offered, f"the licence of {path}, in {why}")
            if offered != "LGPL-3.0-only OR GPL-2.0-only OR GPL-3.0-only":
                need(path, f"{path}, under {offered}, in {why}")


copyrights_checked = set()


@functools.cache
def package_of(path):
    """The Debian package that holds a file, and its source package."""
    owner = subprocess.run(["dpkg", "-S", os.path.realpath(path)], capture_output=True, text=True).stdout
    package = owner.split(":")[0].strip()
    origin = subprocess.run(["dpkg-query", "-W", "-f", "${source:Package}", package],
                            capture_output=True, text=True).stdout.strip() if package else ""
    return package, origin


def toolchain_library(path, member):
    """What Licence.txt calls a library of the compiler or of MinGW-w64."""
    package, origin = package_of(path)
    name = os.path.basename(path)
    if origin == "gcc-mingw-w64":
        for pattern, called in (("libstdc++*.a", "libstdc++"), ("libgcc*.a", "libgcc"), ("crt*.o", "libgcc"),
                                ("libssp*.a", "libssp")):
            if fnmatch.fnmatch(name, pattern):
                need(called, f"{name}({member}), of {package}")
                need("GCC Runtime Library Exception", f"{name}, of {package}")
                return
    elif origin == "mingw-w64":
        called = "winpthreads" if name in ("libwinpthread.a", "libpthread.a") else "mingw-w64"
        need(called, f"{name}({member}), of {package}")
        copyright = f"/usr/share/doc/{package}/copyright"
        if copyright not in copyrights_checked:
            copyrights_checked.add(copyright)
            if squeezed(read(copyright)) not in licence:
                problems.append(f"{name} is in the program, and Licence.txt lacks {copyright}")
        return
    problems.append(f"{path}({member}): of {package or 'no package'} ({origin or '?'}), which Licence.txt "
                    "is not known to name")


def game_object(path):
    need("Colvane 4", path)
    need("GPL-3.0-or-later", path)
    # A resource's files: the game's own, or one of another project.
    m = re.match(r"^(.*)/CMakeFiles/[^/]+\.dir/(?:\./)?\.rcc/qrc_(.+)\.cpp\.obj$", path)
    if not m:
        return
    qrc = os.path.join(m.group(1), ".rcc", m.group(2) + ".qrc")
    for item in ElementTree.parse(qrc).iter("file"):
        embedded = os.path.realpath(os.path.join(os.path.dirname(qrc), item.text))
        if inside(embedded, qt) and os.path.basename(embedded) == "qtbase_fr.qm":
            need("qtbase_fr.qm", f"embedded by {qrc}")
            need("GPL-3.0-only", "qtbase_fr.qm's licence")
            need("qt6-translations", "qtbase_fr.qm's source package")
        elif not inside(embedded, source) or inside(embedded, qt):
            problems.append(f"{qrc} embeds {embedded}, which Licence.txt is not known to name")


for path in sorted(objects):
    if inside(path, qt):
        qt_member(os.path.relpath(path, qt), path)
    elif inside(path, build):
        game_object(path)
    else:
        toolchain_library(path, os.path.basename(path))
for archive, member in sorted(members):
    if inside(archive, qt):
        qt_member(f"{os.path.relpath(archive, qt)}({member})", f"{archive}({member})")
    elif inside(archive, build):
        game_object(os.path.join(archive, member))
    else:
        toolchain_library(archive, member)

for text, why in sorted(needed.items()):
    if text and squeezed(text) not in licence:
        problems.append(f"Licence.txt does not name {text!r} ({why})")
problems = list(dict.fromkeys(problems))
for problem in problems:
    print(problem)
print(f"{len(members)} library members and {len(objects)} object files, {len(needed)} names: {len(problems)} problems")
sys.exit(1 if problems else 0)
