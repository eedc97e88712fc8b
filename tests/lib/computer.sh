# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the real-window tests against the computer share, on X11 and on
# Wayland alike, sourced after realwindow.sh: reading the board, the turn
# and the pointed cell from the window's pixels, pointing as a person
# points (move, wait until the game shows it sees the pointer there, then
# click once), the game's menu, and whole games played by clicks or by
# keys.
#
# The test defines, for its window system:
#   point X Y          moves the pointer over pixel (X, Y) of the window
#   point_screen X Y   moves it over pixel (X, Y) of the screen
#   press, press_right the left, the right button pressed and released
#   press_key NAME     a key (xdotool's names: space, Return, ctrl+z...)
#   press_and_key NAME a click, then at once the key, one after the other
#   screen_shot        the whole screen into $WORK/screen.ppm
#   box_up TITLE, box_down TITLE, focus_box TITLE, focus_game
#   start ARGUMENTS... the game started with them, its window shown and
#                      active, MAIN_LEFT and MAIN_TOP its place on the
#                      screen
#   quit               Ctrl+Q, "Oui", and the program's end with status 0
# and runs the games below: games_by_clicks, or beginner_game keys.

CROSS="41,33,107"
DISC="255,8,16"
WHITE="255,255,255"
GREEN="0,255,0"
# Qt's highlight of the item under the pointer, in a menu.
HIGHLIGHT="#308CC6"
RESULT_BOX=Colvane4

# The left and top edges of the interiors of column $1 and of row $1.
cell_left() { echo $((21 + 41 * ($1 - 1) + 1)); }
cell_top() { echo $((121 + 41 * (6 - $1) + 1)); }

# The board of the last shot, 42 digits, column 1's rows 1 to 6 first: 1
# or 2 for a finished piece of that player, 0 for an empty cell, ? for a
# piece still growing. Two pixels of a cell tell: a finished cross is dark
# at (17, 8), a finished disc red at (18, 18), an empty cell white at both.
board() {
    FORMAT=
    C=1
    while [ "$C" -le 7 ]; do
        R=1
        while [ "$R" -le 6 ]; do
            L=$(cell_left "$C") T=$(cell_top "$R")
            for P in "$((L + 17)),$((T + 8))" "$((L + 18)),$((T + 18))"; do
                FORMAT="$FORMAT%[fx:int(255*p{$P}.r)],%[fx:int(255*p{$P}.g)],%[fx:int(255*p{$P}.b)] "
            done
            R=$((R + 1))
        done
        C=$((C + 1))
    done
    convert "$WORK/shot.png" -format "$FORMAT" info: | awk -v cross="$CROSS" -v disc="$DISC" -v white="$WHITE" '
        { for (i = 1; i < NF; i += 2) {
              if ($i == cross) printf "1"; else if ($(i + 1) == disc) printf "2";
              else if ($i == white && $(i + 1) == white) printf "0"; else printf "?" } }'
}
# Who holds cell ($1, $2) of a board ($3).
held() { echo "$3" | cut -c $((($1 - 1) * 6 + $2)); }
# How many pieces a board holds.
pieces() { echo "$1" | tr -cd 12 | wc -c; }

# True once the board shows no growing piece and has not changed since the
# last look: BOARD is then the board.
LAST_BOARD=
board_settled() {
    shoot || return 1
    BOARD=$(board)
    case $BOARD in *'?'*) LAST_BOARD= && return 1 ;; esac
    [ "$BOARD" = "$LAST_BOARD" ] && return 0
    LAST_BOARD=$BOARD
    return 1
}

# Whose turn the circle shows on the last shot: 1, 2, or nothing.
turn() {
    if [ "$(pixel 280 55)" = "$GREEN" ]; then echo 1; elif [ "$(pixel 280 87)" = "$GREEN" ]; then echo 2; fi
}
# The signature of a box of the window's pixels, "X Y WIDTH HEIGHT".
crop() { convert "$WORK/shot.png" -crop "${3}x${4}+$1+$2" +repage -format '%#' info:; }
pointed_label() { crop 184 88 73 13; }

# Points at cell ($1, $2) as a person does: moves there, then waits until
# the pointed cell's label names it. The label of each cell is learnt the
# first time the pointer comes to it (it changes from what it showed); it
# shows the cell's again when the pointer comes back. The pointer stands
# in the cell's lower right, away from the pixels board reads (a
# compositor draws it into the window's picture).
point_at_cell() {
    shoot || fail "no picture of the window"
    LABEL_WAS=$(pointed_label)
    point $(($(cell_left "$1") + 30)) $(($(cell_top "$2") + 30))
    eval "KNOWN=\${LABEL_$1_$2:-}"
    if [ -n "$KNOWN" ]; then
        label_shows() { shoot && [ "$(pointed_label)" = "$KNOWN" ]; }
    else
        label_shows() { shoot && NOW=$(pointed_label) && [ "$NOW" != "$LABEL_WAS" ]; }
    fi
    within 100 label_shows || fail "the pointed cell's label does not name ($1, $2)"
    [ -n "$KNOWN" ] || eval "LABEL_$1_$2=\$NOW"
}
# Away from the window, to its left: nowhere the game looks, and out of
# its picture where the compositor draws the pointer into it.
point_away() { point_screen $((MAIN_LEFT - 40)) $((MAIN_TOP + 440)); }

# The person's turn has come, or a result box: PERSON is the person's side.
person_to_play() { box_up "$RESULT_BOX" || { shoot && [ "$(turn)" = "$PERSON" ]; }; }
# The person's move has been taken: the turn has gone, or a box has come.
move_taken() { box_up "$RESULT_BOX" || { shoot && [ "$(turn)" != "$PERSON" ]; }; }

# The first column from the left whose top cell is empty, on a board.
leftmost_free() {
    C=1
    while [ "$C" -le 7 ]; do
        [ "$(held "$C" 6 "$1")" = 0 ] && { echo "$C"; return; }
        C=$((C + 1))
    done
}

# Plays the person's side (PERSON) to the end of a game, each move in the
# first free column from the left, by clicks ($1 clicks) or by keys ($1
# keys): waits for the person's turn, plays, waits until the move is
# taken. Returns once the result box is up; MOVES counts the person's.
play_to_result() {
    MOVE=$1
    MOVES=0
    while :; do
        # The computer's reply: its thinking, its pause and its piece.
        within 300 person_to_play || fail "the computer did not answer after the person's move $MOVES"
        box_up "$RESULT_BOX" && return 0
        within 50 board_settled || fail "the board never settled: $BOARD"
        COLUMN=$(leftmost_free "$BOARD")
        [ -n "$COLUMN" ] || fail "no free column on the person's turn: $BOARD"
        if [ "$MOVE" = clicks ]; then
            point_at_cell "$COLUMN" 6
            press
        else
            press_key "$COLUMN"
            press_key space
        fi
        within 100 move_taken || fail "the person's move in column $COLUMN was not taken"
        [ "$MOVE" = clicks ] && point_away
        MOVES=$((MOVES + 1))
        [ "$MOVES" -le 21 ] || fail "more moves than the grid holds"
    done
}

# Closes the result box with Enter, the game's window active again after.
close_result() {
    within 100 box_up "$RESULT_BOX" || fail "no result box"
    focus_box "$RESULT_BOX" || fail "the result box never got the keyboard"
    press_key Return
    within 100 box_down "$RESULT_BOX" || fail "Enter did not close the result box"
    focus_game || fail "the game did not get the keyboard back"
}

# The counters' pictures: player 1's score, player 2's, the draws.
counters() { shoot && echo "$(crop 154 48 22 13) $(crop 154 81 22 13) $(crop 224 64 22 13)"; }

# Clicks item $1 (0 first) of the game's menu, the menu open with its top
# left at the pointer, its first items all of one height and enabled down
# to the one clicked (Indice, Annuler le coup): points at the first item,
# takes its height from the highlight Qt gives the item under the pointer,
# then points at the one wanted and waits until it is the highlighted one.
MENU_X= MENU_Y=
# Opens the menu with a right-click at ($1, $2) of the window, near its
# bottom, and waits until it shows: its white ground below the window.
menu_open_at() {
    point "$1" "$2"
    MENU_X=$((MAIN_LEFT + $1)) MENU_Y=$((MAIN_TOP + $2))
    press_right
    within 100 menu_shown || fail "a right-click did not open the menu"
}
menu_shown() { screen_shot && screen_region "#FFFFFF" 2 $((MAIN_TOP + 460)) >/dev/null; }
# True once the item highlighted holds row MENU_Y + WANT of the screen;
# sets ITEM_TOP and ITEM_HEIGHT.
highlighted() {
    screen_shot || return 1
    ITEM=$(screen_region "$HIGHLIGHT" 0 "$MENU_Y") || return 1
    set -- $ITEM
    ITEM_HEIGHT=$2 ITEM_TOP=$4
    [ "$ITEM_TOP" -le "$((MENU_Y + WANT))" ] && [ "$((ITEM_TOP + ITEM_HEIGHT))" -gt "$((MENU_Y + WANT))" ]
}
menu_point_at() {
    WANT=4
    point_screen $((MENU_X + 40)) $((MENU_Y + WANT))
    within 100 highlighted || fail "the menu's first item is not highlighted under the pointer"
    WANT=$((ITEM_TOP - MENU_Y + $1 * ITEM_HEIGHT + ITEM_HEIGHT / 2))
    point_screen $((MENU_X + 40)) $((MENU_Y + WANT))
    within 100 highlighted || fail "the menu's item $1 is not highlighted under the pointer"
}
menu_item() {
    menu_point_at "$1"
    press
}
# True once no item of a menu is highlighted below MENU_Y: it has closed.
menu_gone() { screen_shot && ! screen_region "$HIGHLIGHT" 0 "$MENU_Y" >/dev/null; }

# The window's pixels as one signature, on the last shot.
whole() { convert "$WORK/shot.png" -format '%#' info:; }
empty_board() { board_settled && [ "$(pieces "$BOARD")" -eq 0 ]; }
# Inside each column, the first pixel right of its left line, in the top
# row: where the keyboard's mark (and a hint's) begins.
band() { echo $((21 + 41 * ($1 - 1) + 1)); }
hint_on() { shows "$(band "$1")" 141 "$GREEN"; }
# A command label under the pointer, as the game shows it: red letters.
red_in() { shoot && [ "$(convert "$WORK/shot.png" -crop "${3}x${4}+$1+$2" +repage -fill black +opaque red \
    -format '%[fx:maxima.r]' info:)" = 1 ]; }
# Clicks a command: over its caption, once it is red.
click_command() {
    point $(($1 + $3 / 2)) $(($2 + $4 / 2))
    within 100 red_in "$@" || fail "the command at ($1, $2) did not show the pointer over it"
    press
}
NOUVEAU="32 397 43 14"
# The person's turn, the board settled, or the result: the computer's
# reply has come.
await_reply() {
    within 300 person_to_play || fail "the computer did not answer"
    box_up "$RESULT_BOX" && return 0
    within 50 board_settled || fail "the board never settled: $BOARD"
}

# ---------------------------------------------------------------- the games

# The perfect level begins and wins; after "Nouveau" the person begins,
# and loses again.
perfect_wins() {
    start --computer 4 --computer-first
    PERSON=2
    BEFORE=$(counters)
    play_to_result clicks
    close_result
    AFTER=$(counters)
    set -- $BEFORE
    S1=$1 S2=$2 DRAWS=$3
    set -- $AFTER
    [ "$1" != "$S1" ] && [ "$2" = "$S2" ] && [ "$3" = "$DRAWS" ] || fail "the computer did not win game 1"
    S1=$1
    click_command $NOUVEAU
    within 100 empty_board || fail "Nouveau did not empty the grid: $BOARD"
    shoot
    [ "$(turn)" = 2 ] || fail "the person, who lost, does not begin game 2"
    point_away
    play_to_result clicks
    close_result
    set -- $(counters)
    [ "$1" != "$S1" ] && [ "$2" = "$S2" ] && [ "$3" = "$DRAWS" ] || fail "the computer did not win game 2"
    quit
}

# A game against level 1 to its result, by clicks or by keys ($1); then
# "Nouveau" (by its key, for keys), and the next game begins with the
# loser: the computer's first piece comes when it lost.
beginner_game() {
    start --computer 1
    PERSON=1
    BEFORE=$(counters)
    play_to_result "$1"
    close_result
    [ "$(counters)" != "$BEFORE" ] || fail "no counter changed after the game's result"
    if [ "$1" = clicks ]; then click_command $NOUVEAU; else press_key ctrl+n; fi
    # Whoever lost begins: the computer plays its piece, or the person is
    # to play; a draw's next game begins with the one who began it.
    within 300 person_to_play || fail "no turn of the person in game 2"
    within 50 board_settled || fail "the board never settled: $BOARD"
    [ "$(pieces "$BOARD")" -le 1 ] || fail "game 2 begins with $(pieces "$BOARD") pieces"
    quit
}

# The hint and taking back, each from the menu and from its key.
hint_and_take_back() {
    start --computer 1
    PERSON=1
    # "Indice" marks column 4, the perfect first move, as the keyboard's
    # mark; nothing is played.
    menu_open_at 5 440
    menu_item 0
    within 100 hint_on 4 || fail "the menu's hint did not mark column 4: $LAST"
    within 50 board_settled || fail "the board never settled"
    [ "$(pieces "$BOARD")" -eq 0 ] || fail "the hint played"
    # Space drops there; the computer replies; "Annuler le coup" takes
    # both back.
    focus_game || fail "the game window is not active"
    press_key space
    within 100 move_taken || fail "Space did not drop the piece"
    await_reply
    [ "$(held 4 1 "$BOARD")" = 1 ] && [ "$(pieces "$BOARD")" -eq 2 ] || fail "not one move each: $BOARD"
    menu_open_at 5 440
    menu_item 1
    within 100 empty_board || fail "the menu's take back left $BOARD"
    shoot
    [ "$(turn)" = 1 ] || fail "not the person's turn after taking back"
    # H and Ctrl+Z do as much.
    focus_game || fail "the game window is not active"
    press_key h
    within 100 hint_on 4 || fail "H did not mark column 4: $LAST"
    press_key space
    within 100 move_taken || fail "Space did not drop the piece"
    await_reply
    [ "$(pieces "$BOARD")" -eq 2 ] || fail "not one move each: $BOARD"
    press_key ctrl+z
    within 100 empty_board || fail "Ctrl+Z left $BOARD"
    quit
}

# While the computer thinks: the quit's question holds its move, which
# comes once "Non" has answered; "Reinitialiser" starts a game that gets
# no move of the old one; "Oui" ends the program at once.
while_it_thinks() {
    start --computer 1
    PERSON=1
    point_at_cell 1 6
    press_and_key ctrl+q
    within 100 box_up Confirmation || fail "Ctrl+Q did not ask while the computer thought"
    # It came on the computer's turn (the box, over the grid's middle,
    # leaves the circles to be seen). That the move then waits for the box
    # to close is the offscreen tests' to show, where the pause is stepped.
    shoot
    [ "$(turn)" = 2 ] || fail "the question came after the computer's move, not during its turn"
    focus_box Confirmation || fail "the confirmation never became active"
    press_key Escape
    within 100 box_down Confirmation || fail "Esc did not close the confirmation"
    focus_game || fail "the game window did not get the keyboard back"
    point_away
    await_reply
    [ "$(pieces "$BOARD")" -eq 2 ] || fail "the computer did not play once the question had gone: $BOARD"

    point_at_cell 2 6
    press_and_key ctrl+r
    within 100 empty_board || fail "Reinitialiser did not empty the grid: $BOARD"
    point_at_cell 7 6
    press
    within 100 move_taken || fail "the person's move in the new game was not taken"
    point_away
    await_reply
    [ "$(pieces "$BOARD")" -eq 2 ] && [ "$(held 7 1 "$BOARD")" = 1 ] ||
        fail "the new game holds more than its two moves: $BOARD"

    point_at_cell 3 6
    press_and_key ctrl+q
    within 100 box_up Confirmation || fail "Ctrl+Q did not ask while the computer thought"
    focus_box Confirmation || fail "the confirmation never became active"
    press_key Return
    within 300 gone || fail "the game did not end on Oui while the computer thought"
    wait "$PID"
    STATUS=$?
    PID=
    [ "$STATUS" -eq 0 ] || fail "the game ended with status $STATUS"
}

# A player who asks for nothing sees the design: the menu opened and
# closed leaves no trace, and against the computer, two people again
# look as two people from the start.
pictures_as_designed() {
    # The pointer away from where the window opens, both times.
    point_screen 20 20
    start
    within 50 board_settled || fail "the board never settled"
    DESIGN=$(whole)
    menu_open_at 5 440
    menu_point_at 0
    press_key Escape
    within 100 menu_gone || fail "Escape did not close the menu"
    point_away
    as_designed() { shoot && [ "$(whole)" = "$DESIGN" ]; }
    within 100 as_designed || fail "the window is not as it was before the menu opened"
    quit
    point_screen 20 20
    start --computer 2
    within 50 board_settled || fail "the board never settled"
    [ "$(whole)" != "$DESIGN" ] || fail "the computer's name bar is not shown"
    # "Jouer à deux", by its letter in the menu.
    menu_open_at 5 440
    menu_point_at 0
    press_key d
    within 100 menu_gone || fail "the menu's letter d did not choose Jouer à deux"
    point_away
    within 100 as_designed || fail "two people again do not look as two people from the start"
    quit
}

games_by_clicks() {
    pictures_as_designed
    perfect_wins
    beginner_game clicks
    hint_and_take_back
    while_it_thinks
}
