// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/analysis.h"

#include "solver/solver.h"

#include <QStringList>

#include <atomic>
#include <vector>

namespace {

// Replays a string of column digits on a small grid of its own, refusing the first move that
// breaks the rules, then has the solver value the seven columns of the position reached.
// AnalyseMoves drops the pieces one by one, and MakesFour looks for a win after each. Refused
// words an error with status 1, while Field turns each value from the solver into one field of the
// answer.
constexpr int Columns = 7;
constexpr int Rows = 6;

TAnalysisAnswer Refused(const QString &Program, const QString &Why)
{
    return {1, Program + QStringLiteral("\u00a0: --analyse\u00a0: ") + Why + QLatin1Char('\n')};
}

// Whether the piece just dropped at (Column, Row) makes four with its
// owner's, Grid[column][row] holding 0 for an empty cell, else 1 or 2.
bool MakesFour(const int (&Grid)[Columns][Rows], int Column, int Row)
{
    const int Owner = Grid[Column][Row];
    const int Directions[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (const auto &Direction : Directions) {
        // The dropped piece counts once and both senses add to the same count, so a piece that
        // fills a gap is seen: dropped at column index 2 with its owner's at 0, 1 and 3, it counts
        // 1, then 2 going right, then 4 going left.
        int InLine = 1;
        for (const int Sense : {1, -1}) {
            int C = Column + Sense * Direction[0];
            int R = Row + Sense * Direction[1];
            for (; C >= 0 && C < Columns && R >= 0 && R < Rows && Grid[C][R] == Owner; ++InLine) {
                C += Sense * Direction[0];
                R += Sense * Direction[1];
            }
        }
        if (InLine >= 4)
            return true;
    }
    return false;
}

QString Field(const Solver::TColumnValue &Value)
{
    switch (Value.Kind) {
    case Solver::TColumnValue::Full:
        return QStringLiteral("x");
    case Solver::TColumnValue::Draw:
        return QStringLiteral("0");
    case Solver::TColumnValue::Win:
        return QStringLiteral("+%1").arg(Value.Pieces);
    case Solver::TColumnValue::Loss:
        return QStringLiteral("-%1").arg(Value.Pieces);
    }
    return {};
}

} // namespace

TAnalysisAnswer AnalyseMoves(const QString &Program, const QString &Moves)
{
    int Grid[Columns][Rows] = {};
    int Heights[Columns] = {};
    std::vector<int> Played;
    int WonAt = 0;
    // Read by characters, not by halves of one.
    for (const char32_t Move : Moves.toUcs4()) {
        const int Number = static_cast<int>(Played.size()) + 1;
        // 0 stands for anything that is not a column, as no valid digit gives it.
        const int Column = Move >= U'1' && Move <= U'7' ? static_cast<int>(Move - U'0') : 0;
        if (Column == 0)
            return Refused(Program,
                           QStringLiteral("le coup %1, «\u00a0%2\u00a0», n'est pas une colonne de 1 à 7.")
                               .arg(Number)
                               .arg(QString::fromUcs4(&Move, 1)));
        if (WonAt > 0)
            return Refused(Program, QStringLiteral("le coup %1 suit la fin de la partie, gagnée au coup %2.")
                                        .arg(Number)
                                        .arg(WonAt));
        if (Heights[Column - 1] == Rows)
            return Refused(
                Program,
                QStringLiteral("le coup %1 joue dans la colonne %2, déjà pleine.").arg(Number).arg(Column));
        // The height before the drop is the landing row, counted from 0: a third piece in a column
        // lands in row 2 and leaves the height at 3.
        const int Row = Heights[Column - 1]++;
        Grid[Column - 1][Row] = Number % 2 == 1 ? 1 : 2;
        if (MakesFour(Grid, Column - 1, Row))
            WonAt = Number;
        Played.push_back(Column);
    }
    if (WonAt > 0)
        return Refused(Program,
                       QStringLiteral("la partie est finie, gagnée au coup %1\u00a0: il n'y a plus de coup "
                                      "à analyser.")
                           .arg(WonAt));
    // The win is checked first, so a 42nd piece that makes four is refused rather than answered as
    // a full grid. Here no column is left to value, and the solver is not asked.
    if (Played.size() == Columns * Rows)
        return {0, QStringLiteral("x x x x x x x\n")};

    const std::atomic<bool> Never{false};
    Solver::TSolver Solver;
    const std::optional<Solver::TAnalysis> Analysis = Solver.Analyse(Played, Never);
    QStringList Fields;
    for (const Solver::TColumnValue &Value : *Analysis)
        Fields << Field(Value);
    return {0, Fields.join(QLatin1Char(' ')) + QLatin1Char('\n')};
}
