#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows installer under Wine, in a Wine prefix of its own, as a user
# without an administrator's rights runs it: $1 is the installer, $2 the
# program it must install and $3 its console launcher.
#
# The installer asks for no rights beyond the user's; silently (/S) it
# puts the very program, its console launcher and its licence in the
# user's own programs folder, an entry in the user's Start menu, and the
# uninstaller in the user's list of programs, with the size the
# installation takes; the installed program starts from there (its window
# shows, on Xvfb). While it runs, neither the
# installer nor the uninstaller can replace or remove it: silently, both
# fail with status 2 and change nothing. Once it has ended, the silent
# uninstaller takes all of it away: the prefix holds no file (temporary
# ones included) and no registry entry more than before the installation.
set -u
SETUP=$1
PROGRAM=$2
LAUNCHER=$3
TEST="Windows installer"
HERE=$(cd "$(dirname "$0")/.." && pwd)
WORK=$(mktemp -d)
export WINEPREFIX="$WORK/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
. "$HERE/lib/realwindow.sh"
# Wine's server for the test's own prefix ends what runs there; then the
# rest goes as the library has it.
cleanup() {
    [ -d "$WINEPREFIX" ] && wineserver -k 2>/dev/null
    [ -n "$PID" ] && wait "$PID" 2>/dev/null
    for P in $HELPERS $WM $XVFB; do kill "$P" 2>/dev/null; done
    rm -rf "$WORK"
}

# Every file of the prefix, and every registry key and value that names
# the game.
snapshot() {
    { (cd "$WINEPREFIX/drive_c" && find .); grep -i -h -e colvane "$WINEPREFIX"/*.reg; } | LC_ALL=C sort
}
# What the installation left in place: every file of the folder, the Start
# menu's entry, and the entry in the list of programs.
installation() {
    (cd "$FOLDER" && find . -type f -exec sha256sum {} + | LC_ALL=C sort)
    [ -f "$SHORTCUT" ] && echo "Start menu entry"
    wine reg query "$KEY" 2>&1
}

# Only the user's rights: the installer's manifest asks for no more.
grep -a -q 'requestedExecutionLevel level="asInvoker"' "$SETUP" || fail "the installer asks for more than the user's rights"

start_x_desktop 1024x768
wineboot -i >/dev/null 2>&1 || fail "Wine could not make its prefix"
wineserver -w
USER_DIR=$(cd "$WINEPREFIX/drive_c/users" && ls | grep -v -x -e Public | head -n 1)
[ -n "$USER_DIR" ] || fail "the prefix has no user"
PROFILE=$WINEPREFIX/drive_c/users/$USER_DIR
FOLDER="$PROFILE/AppData/Local/Programs/Colvane 4"
SHORTCUT="$PROFILE/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Colvane 4.lnk"
KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\fr.colvane.colvane4'
snapshot >"$WORK/before"

wine "$SETUP" /S || fail "the silent installation failed with status $?"
wineserver -w
cmp -s "$FOLDER/Colvane4.exe" "$PROGRAM" || fail "the installed program is not the one built: $(ls "$FOLDER" 2>&1)"
cmp -s "$FOLDER/Colvane4.com" "$LAUNCHER" || fail "the installed console launcher is not the one built: $(ls "$FOLDER" 2>&1)"
grep -q 'GNU GENERAL PUBLIC LICENSE' "$FOLDER/Licence.txt" || fail "no licence beside the program"
[ -f "$FOLDER/Uninstall.exe" ] || fail "no uninstaller"
[ -f "$SHORTCUT" ] || fail "no entry in the Start menu"
wine reg query "$KEY" >"$WORK/key" 2>&1 || fail "the list of programs does not name the game"
grep -q 'DisplayName.*Colvane 4' "$WORK/key" || fail "the list of programs names it: $(cat "$WORK/key")"
grep -q 'UninstallString.*Uninstall\.exe' "$WORK/key" || fail "the list of programs has no uninstaller: $(cat "$WORK/key")"
# The size, in KiB, of what was installed, which the program's own size
# bounds from below.
SIZE=$(sed -n 's/.*EstimatedSize *REG_DWORD *0x\([0-9a-fA-F]*\).*/\1/p' "$WORK/key")
[ -n "$SIZE" ] || fail "the list of programs gives no size: $(cat "$WORK/key")"
SIZE=$(printf '%d' "0x$SIZE")
FILES=$(du -s -k --apparent-size "$FOLDER" | cut -f1)
[ "$SIZE" -ge $(($(stat -c %s "$PROGRAM") / 1024)) ] && [ "$SIZE" -le "$FILES" ] ||
    fail "the list of programs gives $SIZE KiB for files of $FILES KiB"
# Only the user's: nothing under the machine's keys or outside the profile.
grep -i -q colvane "$WINEPREFIX/system.reg" && fail "the installation wrote in the machine's registry"
NEW=$(snapshot | LC_ALL=C comm -13 "$WORK/before" - | grep -v -e "^\./users/$USER_DIR/" -e '^\[' -e '^"')
[ -z "$NEW" ] || fail "the installation wrote outside the user's profile: $NEW"

# The program starts from where it was installed.
wine "$FOLDER/Colvane4.exe" >"$WORK/game.log" 2>&1 &
PID=$!
within 600 sh -c "xdotool search --onlyvisible --name '^Colvane 4 - Par' | grep -q ." ||
    fail "the installed program shows no window: $(cat "$WORK/game.log")"

# While it runs, a silent installation over it and a silent uninstallation
# fail, and leave the installation as it was.
installation >"$WORK/installed"
wine "$SETUP" /S
STATUS=$?
[ "$STATUS" -eq 2 ] || fail "installing over the running game ended with status $STATUS, not 2"
wine "$FOLDER/Uninstall.exe" /S
STATUS=$?
[ "$STATUS" -eq 2 ] || fail "uninstalling the running game ended with status $STATUS, not 2"
installation | diff -u "$WORK/installed" - >"$WORK/changed" || fail "the running game's installation changed: $(cat "$WORK/changed")"
wineserver -k
wait "$PID" 2>/dev/null
PID=

# The uninstaller returns once the game is removed; its own file and the
# folder go once it has ended.
wine "$FOLDER/Uninstall.exe" /S || fail "the silent uninstallation failed with status $?"
[ -e "$FOLDER/Colvane4.exe" ] && fail "the uninstallation succeeded and left the program"
within 300 sh -c "[ ! -e \"$FOLDER\" ]" || fail "the folder is still there: $(ls "$FOLDER" 2>&1)"
wineserver -w
wine reg query "$KEY" >/dev/null 2>&1 && fail "the list of programs still names the game"
snapshot >"$WORK/after"
diff -u "$WORK/before" "$WORK/after" >"$WORK/left" || fail "the uninstallation left: $(cat "$WORK/left")"
echo "Windows installer passed"
