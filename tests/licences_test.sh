#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every file of the game says its copyright and licence the REUSE way
# (`reuse lint`): a file added without them fails here, and
# scripts/annotate-licences gives them. $1 is the source tree. Its files
# are git's, so outside a clone (an unpacked source package, even one
# unpacked inside a clone) there is nothing to stand on, and the check is
# skipped. So it is where reuse is not installed: it is a tool of the
# clone's (scripts/install-deps installs it), not one a package build
# needs, even a build from a clone.
set -u
cd "$1" || exit 1
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" != "$(pwd -P)" ]; then
    echo "not a git clone: the files' licences are not checked here"
    exit 77
fi
if ! command -v reuse >/dev/null 2>&1; then
    echo "no reuse: the files' licences are not checked here"
    exit 77
fi
OUT=$(reuse lint 2>&1)
STATUS=$?
echo "$OUT"
if [ "$STATUS" -ne 0 ]; then
    echo "licences: give the files above theirs with scripts/annotate-licences (after git add)" >&2
    exit 1
fi
