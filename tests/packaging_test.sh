#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks of what the game installs, one check a call:
#
#     packaging_test.sh CHECK BUILD_DIR WORK_DIR
#     packaging_test.sh CHECK --installed WORK_DIR
#
# install    installs into WORK_DIR/root (DESTDIR, prefix /usr) and compares
#            the installed files with packaging/installed-files.txt; with
#            --installed, finds each of them installed on the system
# validate   the menu entry and the AppStream metadata pass Debian's
#            validators without an error or a warning, but AppStream
#            1.0's for the homepage the game does not have
# french     the menu entry's keys are English with French translations,
#            and their French texts follow French typography
# icons      each installed icon has the size its folder names
# manual     the manual pages, in English and in French, render without a
#            warning and document the command line: the game's options,
#            Qt's, and the three exit statuses
# launch     the menu entry's Exec line, run from the install tree, opens
#            the game's window (the smoke test)
# actions    each of the menu entry's actions (against the computer) has
#            its name in English and in French, and its Exec line is a
#            command line the game takes
# The checks after install read WORK_DIR/root; with --installed, the
# system's own files, as the game's package installed them (its
# autopkgtest, debian/tests).
set -u
CHECK=$1
BUILD=$2
WORK=$3
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$WORK/root
[ "$BUILD" = --installed ] && ROOT=
APP_ID=fr.colvane.colvane4
fail() { echo "packaging: $CHECK: $*" >&2; exit 1; }
files_below() { (cd "$1" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort); }
# The value of KEY ($2) in the menu entry's group $1 ("Desktop Entry", or
# "Desktop Action NAME").
entry() {
    awk -v group="[$1]" -v key="$2" '/^\[/ { in_group = $0 == group; next }
        in_group && index($0, key "=") == 1 { print substr($0, length(key) + 2) }' \
        "$ROOT/usr/share/applications/$APP_ID.desktop"
}

case $CHECK in
install)
    if [ "$BUILD" = --installed ]; then
        while read -r F; do
            [ -e "/usr/$F" ] || fail "/usr/$F is not installed"
        done <"$HERE/packaging/installed-files.txt"
        exit 0
    fi
    rm -rf "$ROOT"
    DESTDIR=$ROOT cmake --install "$BUILD" --prefix /usr >"$WORK/install.log" 2>&1 ||
        { cat "$WORK/install.log"; fail "cmake --install failed"; }
    [ -z "$(ls -A "$ROOT" | grep -vx usr)" ] || fail "files outside the prefix: $(ls -A "$ROOT")"
    files_below "$ROOT/usr" >"$WORK/installed.txt"
    LC_ALL=C sort "$HERE/packaging/installed-files.txt" >"$WORK/expected.txt"
    diff -u "$WORK/expected.txt" "$WORK/installed.txt" || fail "the installed files differ from the list"
    ;;
validate)
    OUT=$(desktop-file-validate "$ROOT/usr/share/applications/$APP_ID.desktop" 2>&1)
    [ $? -eq 0 ] && [ -z "$OUT" ] || fail "desktop-file-validate: $OUT"
    OUT=$(appstreamcli validate --no-net --pedantic --no-color "$ROOT/usr/share/metainfo/$APP_ID.metainfo.xml" 2>&1)
    echo "$OUT"
    # Errors and warnings fail, as the release's own appstreamcli judges
    # them. Its infos and pedantic hints are shown but accepted: for the
    # same file they differ from release to release. The developer is named
    # in the current form, <developer id><name>: AppStream 1.0 (Debian 13)
    # calls the older <developer_name> deprecated, while 0.16 (Debian 12),
    # older than the new form, calls <developer> an unknown tag, as an info.
    # One warning is expected, from AppStream 1.0 (Debian 13) on, and from
    # it only: the game has no homepage, so the metadata names none.
    EXPECTED=
    APPSTREAM=$(appstreamcli --version | sed -n 's/^AppStream version: //p')
    if dpkg --compare-versions "$APPSTREAM" ge 1.0; then
        EXPECTED="W: $APP_ID:~: url-homepage-missing"
    fi
    ISSUES=$(echo "$OUT" | grep -E '^(E|W):')
    [ "$ISSUES" = "$EXPECTED" ] ||
        fail "appstreamcli $APPSTREAM reports: ${ISSUES:-nothing}; expected: ${EXPECTED:-nothing}"
    ;;
french)
    # French typography in the menu entry's and the metadata's French
    # texts: a no-break space (or a narrow one) before ":", ";", "!" and
    # "?", and inside guillemets; never a plain space.
    FRENCH=$(grep '\[fr\]=' "$ROOT/usr/share/applications/$APP_ID.desktop"
        awk '/xml:lang="fr"/ {on = 1} on {print} on && /<\// {on = 0}' "$ROOT/usr/share/metainfo/$APP_ID.metainfo.xml")
    [ -n "$FRENCH" ] || fail "no French text"
    WRONG=$(echo "$FRENCH" | grep -E ' [:;!?]|« | »')
    [ -z "$WRONG" ] || fail "a plain space where French takes a no-break one: $WRONG"
    echo "$FRENCH" | grep -q "$(printf '\302\240'):" || fail "no no-break space before a colon"
    # The menu's keys in English, each with its French translation.
    for KEY in Name GenericName Comment Keywords; do
        DEFAULT=$(entry "Desktop Entry" "$KEY")
        TRANSLATED=$(entry "Desktop Entry" "$KEY[fr]")
        [ -n "$DEFAULT" ] && [ -n "$TRANSLATED" ] || fail "$KEY lacks its default or its French text"
        [ "$KEY" = Name ] || [ "$DEFAULT" != "$TRANSLATED" ] || fail "$KEY is French by default: $DEFAULT"
    done
    ;;
icons)
    COUNT=0
    for ICON in "$ROOT"/usr/share/icons/hicolor/*x*/apps/$APP_ID.png; do
        SIZE=$(basename "$(dirname "$(dirname "$ICON")")")
        GOT=$(identify -format '%wx%h' "$ICON") || fail "cannot read the $SIZE icon"
        [ "$GOT" = "$SIZE" ] || fail "the icon in $SIZE is $GOT"
        COUNT=$((COUNT + 1))
    done
    [ "$COUNT" -gt 0 ] || fail "no icon installed"
    ;;
manual)
    for PAGE in "$ROOT/usr/share/man/man6/Colvane4.6.gz" "$ROOT/usr/share/man/fr/man6/Colvane4.6.gz"; do
        [ -f "$PAGE" ] || fail "no $PAGE"
        WARNINGS=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$PAGE" 2>&1 >/dev/null)
        [ -z "$WARNINGS" ] || fail "$PAGE: $WARNINGS"
        gzip -dc "$PAGE" >"$WORK/page.6"
        for OPTION in -h --help -v --version --computer --computer-first -platform -display -style -reverse \
            -platformtheme -session; do
            grep -qF -- "$(echo "$OPTION" | sed 's/-/\\-/g')" "$WORK/page.6" || fail "$PAGE does not name $OPTION"
        done
        for STATUS in 0 1 2; do
            grep -qx ".B $STATUS" "$WORK/page.6" || fail "$PAGE does not give the exit status $STATUS"
        done
    done
    ;;
launch)
    EXEC=$(entry "Desktop Entry" Exec)
    [ -n "$EXEC" ] || fail "no Exec line"
    # As the menu starts it: a command looked up in the PATH, which on
    # Debian holds /usr/games.
    PATH="$ROOT/usr/games:$PATH" exec sh "$HERE/smoke_test.sh" "$EXEC"
    ;;
actions)
    ACTIONS=$(entry "Desktop Entry" Actions | tr ';' ' ')
    [ -n "$ACTIONS" ] || fail "no actions"
    for ACTION in $ACTIONS; do
        NAME=$(entry "Desktop Action $ACTION" Name)
        FRENCH=$(entry "Desktop Action $ACTION" "Name[fr]")
        [ -n "$NAME" ] && [ -n "$FRENCH" ] && [ "$NAME" != "$FRENCH" ] ||
            fail "the action $ACTION lacks its English or its French name: $NAME, $FRENCH"
        EXEC=$(entry "Desktop Action $ACTION" Exec)
        case $EXEC in colvane4\ *) ;; *) fail "the action $ACTION does not start the game: $EXEC" ;; esac
        # The game takes the line: with --version after it, it prints the
        # version rather than refusing it, without a display.
        # shellcheck disable=SC2086
        env -u DISPLAY -u WAYLAND_DISPLAY PATH="$ROOT/usr/games:$PATH" $EXEC --version >/dev/null 2>"$WORK/action.err" ||
            fail "the game refuses the action $ACTION's line $EXEC: $(cat "$WORK/action.err")"
    done
    FIRST=$(entry "Desktop Entry" Actions | cut -d';' -f1)
    [ "$(entry "Desktop Action $FIRST" "Name[fr]")" = "Jouer contre l'ordinateur" ] ||
        fail "the first action is not \"Jouer contre l'ordinateur\""
    ;;
*)
    fail "unknown check"
    ;;
esac
