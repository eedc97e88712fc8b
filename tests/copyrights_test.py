#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every file's copyright is said once and the same everywhere: what a
# file's own text holds, what its header declares (its SPDX lines, or its
# FILE.license), and what debian/copyright says of it. `reuse lint` reads
# the headers only, so a file taken from elsewhere that keeps its authors'
# notice and licence in its text, under a header naming other ones, passes
# there and fails here:
#
# - each copyright statement in a file's text (the word, a year, a name)
#   is one of its header's copyright lines, to the year;
# - a licence's grant in a file's text (the MIT licence's, the GPL's, the
#   Open Font License's) is of a licence its header names;
# - the paragraph of debian/copyright that covers the file (the last whose
#   Files match it) names the same copyright lines and the same licence.
#
#     copyrights_test.py SOURCE_TREE
#
# The files are git's, so outside a clone (an unpacked source package,
# even one unpacked inside a clone) there is nothing to stand on, and the
# check is skipped (status 77).
import fnmatch
import os
import re
import subprocess
import sys

os.chdir(sys.argv[1])
try:
    top = subprocess.run(["git", "rev-parse", "--show-toplevel"], capture_output=True, text=True).stdout.strip()
except FileNotFoundError:  # no git here
    top = ""
if not top or os.path.realpath(top) != os.path.realpath("."):
    print("not a git clone: the files' copyrights are not checked here")
    sys.exit(77)

# The tags written in two pieces, so that this file's own text holds none.
COPYRIGHT_TAG = "SPDX-" + "FileCopyrightText:"
LICENCE_TAG = "SPDX-" + "License-Identifier:"
HEADER_LINE = re.compile(r"^\W*(" + COPYRIGHT_TAG + "|" + LICENCE_TAG + r")\s*(.*?)\s*(-->)?$")
STATEMENT = re.compile(r"(?:Copyright\s*(?:©|\([Cc]\))?|©)\s*(\d{4}(?:\s*[-,]\s*\d{4})*\s+.*)")
# The grants of the licences the game's files may carry, each in words
# that only its own text uses (in pieces here too).
GRANTS = {
    "MIT": "Permission is hereby granted, free of charge, to any person obtaining a copy of this "
    + "software and associated documentation files",
    "GPL": "This program is free software: you can " + "redistribute it and/or modify",
    "OFL-1.1": "Permission is hereby granted, free of charge, to any person obtaining a copy of the "
    + "Font Software",
}
# SPDX's names of licences, and debian/copyright's.
DEBIAN_NAMES = {"GPL-3.0-or-later": "GPL-3+", "MIT": "Expat", "CC0-1.0": "CC0-1.0", "OFL-1.1": "OFL-1.1"}
# Files that hold licences rather than carry one.
NOT_CHECKED = re.compile(r"^(LICENSES/.*|COPYING|debian/copyright|\.reuse/dep5|.*\.license)$")

problems = []


def squeezed(text):
    return " ".join(text.split())


def read(path):
    with open(path, "rb") as f:
        data = f.read()
    if b"\0" in data:
        return None
    return data.decode("utf-8", errors="replace")


def header(path):
    """The copyright lines and the licence a file's header declares (or .reuse/dep5, for a file that has
    none)."""
    source = path + ".license" if os.path.exists(path + ".license") else path
    for patterns, lines, licence in DEP5:
        if source == path and any(fnmatch.fnmatchcase(path, pattern) for pattern in patterns):
            return lines, licence
    copyrights, licences = set(), []
    for line in (read(source) or "").splitlines():
        m = HEADER_LINE.match(line)
        if m and m.group(1) == COPYRIGHT_TAG:
            copyrights.add(squeezed(m.group(2)))
        elif m:
            licences.append(m.group(2))
    return copyrights, " AND ".join(licences)


def check_text(path, copyrights, licence):
    text = read(path)
    if text is None:
        return
    body = []
    for number, line in enumerate(text.splitlines(), 1):
        if HEADER_LINE.match(line):
            continue
        body.append(line)
        m = STATEMENT.search(line)
        if m:
            # The holder ends where a string or a markup ends.
            stated = squeezed(re.split(r'\\n|"|</', m.group(1))[0])
            if stated not in copyrights:
                problems.append(f"{path}:{number}: its text says \"{stated}\", its header {sorted(copyrights)}")
    body = squeezed(" ".join(body))
    for name, grant in GRANTS.items():
        if grant in body and name not in licence:
            problems.append(f"{path}: its text grants the {name} licence, its header says \"{licence}\"")


def files_paragraphs(path):
    """The Files paragraphs of a machine-readable copyright file (debian/copyright, .reuse/dep5): patterns,
    copyright lines, licence."""
    paragraphs = []
    for block in re.split(r"\n\s*\n", read(path) if os.path.exists(path) else ""):
        fields, name = {}, None
        for line in block.splitlines():
            if line[:1] in (" ", "\t") and name:
                fields[name] += "\n" + line.strip()
            elif ":" in line:
                name, value = line.split(":", 1)
                fields[name] = value.strip()
        if "Files" in fields:
            lines = {squeezed(l) for l in fields.get("Copyright", "").splitlines() if l.strip()}
            paragraphs.append((fields["Files"].split(), lines, (fields.get("License", "").splitlines() or [""])[0]))
    return paragraphs


paragraphs = files_paragraphs("debian/copyright")
# What REUSE reads for the files that can carry no header of their own.
DEP5 = files_paragraphs(".reuse/dep5")
files = [f for f in subprocess.run(["git", "ls-files", "-z"], capture_output=True, check=True).stdout.decode().split("\0")
         if f and os.path.isfile(f) and not NOT_CHECKED.match(f)]
for path in files:
    copyrights, licence = header(path)
    check_text(path, copyrights, licence)
    covering = [p for p in paragraphs if any(fnmatch.fnmatchcase(path, pattern) for pattern in p[0])]
    if not covering:
        problems.append(f"{path}: no paragraph of debian/copyright covers it")
        continue
    _, lines, debian_licence = covering[-1]
    if lines != copyrights:
        problems.append(f"{path}: debian/copyright says {sorted(lines)}, its header {sorted(copyrights)}")
    expected = DEBIAN_NAMES.get(licence, licence)
    if debian_licence != expected:
        problems.append(f"{path}: debian/copyright says {debian_licence}, its header {licence} ({expected})")

for problem in problems:
    print(problem)
print(f"{len(files)} files: {len(problems)} problems")
sys.exit(1 if problems else 0)
