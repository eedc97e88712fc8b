#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program's command line, under Wine, with no display: --help
# and --version print their French texts and end with status 0, to a pipe
# in UTF-8 and to a console (started from cmd in a terminal) as the
# console shows them; an option the game does not know is named on
# standard error, with status 2. The arguments run the program (the
# emulator, then Colvane4.exe).
set -u
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "Windows command line: $*" >&2; exit 1; }
NBSP=$(printf '\302\240')
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY timeout 120 "$@" >"$WORK/out" 2>"$WORK/err"
    STATUS=$?
    OUT=$(cat "$WORK/out")
    ERR=$(cat "$WORK/err")
}

run "$@" --version
[ "$STATUS" -eq 0 ] || fail "--version: status $STATUS, $ERR"
printf '%s\n' "$OUT" | head -n 1 | grep -qx 'Colvane 4 [0-9]*\.[0-9]*\.[0-9]*' || fail "--version printed: $OUT"
printf '%s\n' "$OUT" | grep -q "GNU GPL version 3 ou ultérieure" || fail "--version names no licence: $OUT"

run "$@" --help
[ "$STATUS" -eq 0 ] || fail "--help: status $STATUS, $ERR"
printf '%s\n' "$OUT" | head -n 1 | grep -qx "Utilisation$NBSP: Colvane4.exe \[OPTION\]\.\.\." || fail "--help printed: $OUT"
# Windows has no manual pages to send the player to.
printf '%s\n' "$OUT" | grep -q "man " && fail "--help names a manual page: $OUT"

run "$@" --foo
[ "$STATUS" -eq 2 ] || fail "--foo: status $STATUS, not 2"
[ -z "$OUT" ] || fail "--foo wrote on standard output: $OUT"
printf '%s\n' "$ERR" | head -n 1 | grep -qx ".*$NBSP: option inconnue$NBSP: --foo" || fail "--foo said: $ERR"

# A console: cmd in a terminal of its own (script), the program started
# from it. The accents arrive whole, whatever the console's code page.
# Wine's drive Z: is the Linux root.
PROGRAM=Z:$(printf '%s' "$2" | tr / '\\')
COMMAND="$1 cmd /c \"$PROGRAM\" --version"
timeout 120 script -qec "$COMMAND" "$WORK/typescript" </dev/null >/dev/null 2>&1
STATUS=$?
[ "$STATUS" -eq 0 ] || fail "--version in a console: status $STATUS: $(cat "$WORK/typescript")"
grep -q "GNU GPL version 3 ou ultérieure" "$WORK/typescript" || fail "--version in a console printed: $(cat "$WORK/typescript")"
echo "Windows command line passed"
