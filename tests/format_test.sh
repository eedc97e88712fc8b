#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every C and C++ file of the game is laid out as the committed
# .clang-format says: a file that is not fails here, and `clang-format -i`
# on it mends it. $1 is the source tree. The tree is laid out so that
# Debian 12's clang-format (14) and Debian 13's (19) give the same; another
# version may lay some lines out otherwise, so it is not judged by, and
# without clang-format the check is skipped.
set -u
cd "$1" || exit 1
if ! command -v clang-format >/dev/null 2>&1; then
    echo "no clang-format: the layout is not checked here"
    exit 77
fi
VERSION=$(clang-format --version | sed -n 's/.*clang-format version \([0-9]*\)\..*/\1/p')
case "$VERSION" in
14 | 19) ;;
*)
    echo "clang-format $VERSION: the layout is checked with Debian's 14 and 19, which agree on it, not with this one"
    exit 77
    ;;
esac
FILES=$(find engine solver presentation platform assets ui tests bench \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) |
    LC_ALL=C sort)
[ -n "$FILES" ] || { echo "no source files under $1" >&2; exit 1; }
# shellcheck disable=SC2086
if ! clang-format --dry-run --Werror $FILES; then
    echo "layout: run clang-format -i on the files above" >&2
    exit 1
fi
echo "layout: $(echo "$FILES" | wc -l) files as .clang-format says"
