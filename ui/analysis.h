// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What --analyse MOVES answers: MOVES are the columns played from the empty
// grid, as digits from 1 to 7 (nothing for the empty grid). The answer is
// one line of seven fields, column 1 first, each what a piece dropped in
// that column leads to with best play from both sides: "x" for a full
// column, "0" for a draw, "+k" when the player to move wins and his winning
// piece is his k-th from now (the one dropped there counts as 1), "-k" when
// he loses and the opponent's winning piece is the opponent's k-th from
// now. A full grid leaves seven full columns. A move that is no column
// from 1 to 7, a move into a full column, a move after four aligned, and
// four aligned by the last move, which leaves no move to analyse, are
// refused with one French line naming the move, and status 1.

#include <QString>

struct TAnalysisAnswer {
    // 0 when analysed, 1 when refused.
    int Status = 0;
    // The line for standard output when analysed, for standard error when
    // refused; it ends with a newline.
    QString Text;
};

TAnalysisAnswer AnalyseMoves(const QString &Program, const QString &Moves);
