// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The tests' one way to the board animation's timers, which the animation
// keeps to itself: to stop or start one as no player can, or to bind a
// tick of their own to it.

#include "presentation/boardanimation.h"

namespace testing_frames {

class BoardProbe {
public:
    static TTimer &Timer1(TBoardAnimation &Board) { return Board.Timer1; }
    static TTimer &WinAnimateTimer(TBoardAnimation &Board) { return Board.WinAnimateTimer; }
};

} // namespace testing_frames
