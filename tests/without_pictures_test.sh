#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A game without its pictures must not start with blank boxes: it says
# which pictures are missing on standard error and exits with a failure,
# in every build type. The arguments run the game built without its
# pictures (through Wine, for the Windows build).
set -u
ERR=$(mktemp)
trap 'rm -f "$ERR"' EXIT
QT_QPA_PLATFORM=offscreen timeout 60 "$@" 2>"$ERR" >/dev/null
STATUS=$?
if [ "$STATUS" -eq 0 ] || [ "$STATUS" -eq 124 ]; then
    echo "FAIL: the game started (status $STATUS)"; cat "$ERR"; exit 1
fi
for Name in background.raw backdrop@2x.raw grid.raw player1.raw player2@2x.raw icon.raw icon-256.raw; do
    grep -q "image intégrée manquante ou illisible : .*$Name" "$ERR" || {
        echo "FAIL: $Name is not named on standard error:"; cat "$ERR"; exit 1
    }
done
echo "ok: status $STATUS, $(cat "$ERR")"
