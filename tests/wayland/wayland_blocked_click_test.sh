#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A click on the game's main window while the names dialog holds it, as a
# native Wayland client of a headless sway, which knows nothing of modal
# dialogs and gives the clicked window the keyboard: the game asks for the
# dialog to be activated again (xdg-activation). Set to grant that
# (focus_on_window_activation smart), sway gives the dialog the keyboard
# back, and Esc closes it; set as it is by default, sway marks the dialog
# urgent instead, and the keyboard stays with the window the player
# clicked, which takes no key: nothing more can a program do there.
#
# The compositor, its tools and the game run as lib/sway.sh says. Every
# wait has a bound; every process started here ends with the test,
# whatever happens.
set -u
GAME="$1"
INPUT="$2"
TITLE_BARS=compositor
HERE=$(cd "$(dirname "$0")/.." && pwd)
TITLE="Colvane 4 - Par « Vaskrin  »"
WORK=$(mktemp -d /tmp/colvane-wayland.XXXXXX)
TEST="wayland blocked click test"
GAME_LOG="$WORK/game.err"

. "$HERE/lib/realwindow.sh"
. "$HERE/lib/sway.sh"

# True once the window titled $1 has the keyboard; and once it is marked
# urgent.
focused() { window "$1" && [ "$FOCUSED" = true ]; }
urgent() {
    $AS swaymsg -t get_tree | jq -e --arg t "$1" '[.. | objects | select(.name? == $t) | .urgent] | any' >/dev/null
}
# The names dialog opened with Ctrl+O, with the keyboard.
open_dialog() {
    key ctrl+o
    within 100 shown "Paramètres" || fail "Ctrl+O did not open the names dialog"
    within 100 focused "Paramètres" || fail "the names dialog never got the keyboard"
}
# A click on the main window at (150, 30), above where sway puts the
# dialog (the centre of the screen, as the main window), then the
# pointer away.
click_main() {
    window "$TITLE" || fail "no main window"
    pointer move $((LEFT + 150)) $((TOP + 30))
    pointer click
    pointer move 1919 1079
}

start_game

# Granted: the dialog has the keyboard again, and Esc closes it.
$AS swaymsg focus_on_window_activation smart >/dev/null || fail "sway refused focus_on_window_activation"
open_dialog
click_main
within 100 focused "Paramètres" || fail "the dialog did not get the keyboard back after a click on the window"
key Escape
within 100 gone_window "Paramètres" || fail "Esc did not close the names dialog"

# Sway as it is by default: the dialog marked urgent.
$AS swaymsg focus_on_window_activation urgent >/dev/null || fail "sway refused focus_on_window_activation"
within 100 focused "$TITLE" || fail "the main window did not get the keyboard back"
open_dialog
click_main
within 100 urgent "Paramètres" || fail "the dialog was not marked urgent after a click on the window"
echo "wayland blocked click test passed"
