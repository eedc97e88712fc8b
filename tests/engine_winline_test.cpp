// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards the alignment search: which four cells it reports, in which order,
// and that it credits exactly one win, for the lines through a new piece.
#include "tests/engine_testing.h"

#include <gtest/gtest.h>

using namespace testing_engine;

namespace {

// Each case draws a position as text and names a column; the test builds the position by legal
// moves, plays that column and checks the last position, win line, scores and logged events. Order
// counts in the win line: the new piece first, then outward on one side, then on the other. In
// FiveInARowCompletedInTheMiddle, a piece in column 3 gives columns 3, 4, 5, 2, and column 1 no
// longer fits. The setup must end unscored and its events be dropped, or the checks would count
// earlier moves.
struct WinCase {
    const char *Name;
    // Row 1 is the last string and column 1 the first character, so an X that opens Rows[2] lies
    // at {1, 4}.
    std::array<const char *, 6> Rows; // top row first; 'X' moves next
    std::int32_t Column;
    bool Wins;
    // Checked without a win too, so a filled cell here is no sign of one. In the last case the new
    // X at {2, 2} has an X at {3, 1} on its falling diagonal, yet only {2, 2} is expected, as an O
    // lies below it.
    TWinLine Line;
};

constexpr TPoint N = NullPoint;

// clang-format off
const WinCase Cases[] = {
    {"RowCompletedAtItsRightEnd",
     {".......", ".......", ".......", ".......", "OOO....", "XXX...."}, 4, true, {{{4, 1}, {3, 1}, {2, 1}, {1, 1}}}},
    {"RowCompletedAtItsLeftEnd",
     {".......", ".......", ".......", ".......", ".OOO...", ".XXX..."}, 1, true, {{{1, 1}, {2, 1}, {3, 1}, {4, 1}}}},
    {"FiveInARowCompletedInTheMiddle",
     {".......", ".......", ".......", ".......", "OO.OO..", "XX.XX.."}, 3, true, {{{3, 1}, {4, 1}, {5, 1}, {2, 1}}}},
    {"FiveInARowFromColumnTwo",
     {".......", ".......", ".......", ".......", ".OO.OO.", ".XX.XX."}, 4, true, {{{4, 1}, {5, 1}, {6, 1}, {3, 1}}}},
    {"SixInARow",
     {".......", ".......", ".......", ".......", "OOO.OO.", "XXX.XX."}, 4, true, {{{4, 1}, {5, 1}, {6, 1}, {3, 1}}}},
    {"SevenInARow",
     {".......", ".......", ".......", ".......", "OOO.OOO", "XXX.XXX"}, 4, true, {{{4, 1}, {5, 1}, {6, 1}, {7, 1}}}},
    {"ColumnOfFour",
     {".......", ".......", ".......", "X......", "XO.....", "XOO...."}, 1, true, {{{1, 4}, {1, 3}, {1, 2}, {1, 1}}}},
    {"RisingDiagonalCompletedAtItsTop",
     {".......", ".......", ".......", "..XO...", ".XOX...", "XOXOO.."}, 4, true, {{{4, 4}, {3, 3}, {2, 2}, {1, 1}}}},
    {"RisingDiagonalCompletedInside",
     {".......", ".......", "...X...", "...O...", ".XOX...", "XOXOO.."}, 3, true, {{{3, 3}, {4, 4}, {2, 2}, {1, 1}}}},
    {"RisingDiagonalOnTheRight",
     {".......", ".......", ".......", ".....XO", "....XOX", "O..XOXO"}, 7, true, {{{7, 4}, {6, 3}, {5, 2}, {4, 1}}}},
    {"FallingDiagonalCompletedAtItsTop",
     {".......", ".......", ".......", "...OX..", "...XOX.", "..OOXOX"}, 4, true, {{{4, 4}, {5, 3}, {6, 2}, {7, 1}}}},
    {"FallingDiagonalCompletedAtItsFoot",
     {".......", ".......", "X......", "OX.....", "OXX....", "XOO..O."}, 4, true, {{{4, 1}, {3, 2}, {2, 3}, {1, 4}}}},
    {"RowReportedBeforeColumn",
     {".......", ".......", "XXX....", "OOOX...", "XOXX...", "OXOXOOO"}, 4, true, {{{4, 4}, {3, 4}, {2, 4}, {1, 4}}}},
    {"RisingDiagonalReportedBeforeColumn",
     {".......", ".......", ".......", "..XX...", ".XOX...", "XOOXOOO"}, 4, true, {{{4, 4}, {3, 3}, {2, 2}, {1, 1}}}},
    {"RowReportedBeforeFallingDiagonal",
     {".......", ".......", "X......", "OX.....", "XOX.OO.", "OOO.XXX"}, 4, true, {{{4, 1}, {5, 1}, {6, 1}, {7, 1}}}},
    {"ThreeInAColumnIsNoWin",
     {".......", ".......", ".......", ".......", "XO.....", "XO....."}, 1, false, {{{1, 3}, {1, 2}, {1, 1}, N}}},
    {"WhatTheFallingDiagonalFoundIsEmptiedByTheColumn",
     {".......", ".......", ".......", ".......", ".......", ".OX...."}, 2, false, {{{2, 2}, N, N, N}}},
};
// clang-format on

void PrintTo(const WinCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

class WinLine : public ::testing::TestWithParam<WinCase> {};

} // namespace

TEST_P(WinLine, ReportsTheFourCellsInSearchOrder)
{
    const WinCase &Case = GetParam();
    TGameEngine Engine;
    Recorder Events(Engine);
    Engine.Initialise();
    const auto Mover = PlayPosition(Engine, Case.Rows);
    // Mover is dereferenced below, so a position that cannot be built has to end the test here.
    ASSERT_TRUE(Mover) << "the position cannot be reached by legal moves";
    ASSERT_EQ(Engine.GetScore(1) + Engine.GetScore(2), 0);
    Events.Clear();

    Engine.Play(Case.Column);

    EXPECT_EQ(Engine.GetLastPosition(), Case.Line[0]);
    EXPECT_EQ(Engine.GetWinLine(), Case.Line);
    EXPECT_EQ(Engine.GetScore(*Mover), Case.Wins ? 1 : 0);
    // Players are 1 and 2, so subtracting from 3 gives the opponent: 3 - 1 = 2, 3 - 2 = 1.
    EXPECT_EQ(Engine.GetScore(3 - *Mover), 0);
    // With the log cleared just before the move, index 1 is the second event of that move; the
    // size check keeps a shorter log from being read past its end.
    const bool Fired = !Events.Log.empty() && Events.Log.size() >= 2 && Events.Log[1].Event == "OnGameWiner";
    EXPECT_EQ(Fired, Case.Wins);
}

// GoogleTest needs these names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Lines, WinLine, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<WinCase> &Info) { return Info.param.Name; });
