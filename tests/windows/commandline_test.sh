#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program's command line, under Wine, with no display: --help
# and --version print their French texts and end with status 0, to a pipe
# in UTF-8 and to a console (started from cmd in a terminal) as the
# console shows them; an option the game does not know is named on
# standard error, with status 2. So they do through the console launcher,
# Colvane4.com, which a console's prompt waits for: there its texts come
# before the next prompt, and %ERRORLEVEL% holds the game's status. The
# arguments are the emulator, Colvane4.exe and Colvane4.com.
set -u
EMULATOR=$1 GAME=$2 LAUNCHER=$3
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

for PROGRAM in "$GAME" "$LAUNCHER"; do
    run "$EMULATOR" "$PROGRAM" --version
    [ "$STATUS" -eq 0 ] || fail "$PROGRAM --version: status $STATUS, $ERR"
    printf '%s\n' "$OUT" | head -n 1 | grep -qx 'Colvane 4 [0-9]*\.[0-9]*\.[0-9]*' || fail "$PROGRAM --version printed: $OUT"
    # The program holds Qt's French catalogue, under the GPL version 3 only.
    printf '%s\n' "$OUT" | grep -qx "Licence GPLv3$NBSP: GNU GPL version 3 <https://gnu.org/licenses/gpl.html>\." ||
        fail "$PROGRAM --version names not the GPL version 3 alone: $OUT"

    run "$EMULATOR" "$PROGRAM" --help
    [ "$STATUS" -eq 0 ] || fail "$PROGRAM --help: status $STATUS, $ERR"
    printf '%s\n' "$OUT" | head -n 1 | grep -qx "Utilisation$NBSP: Colvane4.exe \[OPTION\]\.\.\." ||
        fail "$PROGRAM --help printed: $OUT"
    # Windows has no manual pages to send the player to.
    printf '%s\n' "$OUT" | grep -q "man " && fail "$PROGRAM --help names a manual page: $OUT"

    run "$EMULATOR" "$PROGRAM" --foo
    [ "$STATUS" -eq 2 ] || fail "$PROGRAM --foo: status $STATUS, not 2"
    [ -z "$OUT" ] || fail "$PROGRAM --foo wrote on standard output: $OUT"
    printf '%s\n' "$ERR" | head -n 1 | grep -qx ".*$NBSP: option inconnue$NBSP: --foo" || fail "$PROGRAM --foo said: $ERR"
done

# A console: cmd in a terminal of its own (script), the program started
# from it. The accents arrive whole, whatever the console's code page.
# Wine's drive Z: is the Linux root.
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }
PROGRAM=$(windows_path "$GAME")
COMMAND="$EMULATOR cmd /c \"$PROGRAM\" --version"
timeout 120 script -qec "$COMMAND" "$WORK/typescript" </dev/null >/dev/null 2>&1
STATUS=$?
[ "$STATUS" -eq 0 ] || fail "--version in a console: status $STATUS: $(cat "$WORK/typescript")"
grep -q "GNU GPL version 3 <https://gnu.org/licenses/gpl.html>" "$WORK/typescript" ||
    fail "--version in a console printed: $(cat "$WORK/typescript")"

# At a console's prompt, cmd reading the lines typed (here from a file):
# the launcher by its path, then by the name alone in its folder, where
# Windows takes Colvane4.com before Colvane4.exe. Each text comes before
# the next prompt's status line, which holds the game's status.
FOLDER=$(windows_path "$(dirname "$LAUNCHER")")
printf '%s\r\n' "\"$(windows_path "$LAUNCHER")\" --help" 'echo status=%ERRORLEVEL%' "cd /d \"$FOLDER\"" \
    'Colvane4 --foo' 'echo status=%ERRORLEVEL%' exit >"$WORK/typed"
timeout 120 script -qec "$EMULATOR cmd <\"$WORK/typed\"" "$WORK/typescript" </dev/null >/dev/null 2>&1
STATUS=$?
[ "$STATUS" -eq 0 ] || fail "the console's prompt ended with status $STATUS: $(cat "$WORK/typescript")"
SEEN=$(tr -d '\r' <"$WORK/typescript" | grep -o -e "Utilisation$NBSP: Colvane4.exe" -e "option inconnue$NBSP: --foo" -e 'status=[0-9]*' | tr '\n' ' ')
[ "$SEEN" = "Utilisation$NBSP: Colvane4.exe status=0 option inconnue$NBSP: --foo status=2 " ] ||
    fail "at the console's prompt, the launcher's texts and statuses came as: $SEEN"
echo "Windows command line passed"
