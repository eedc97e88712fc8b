// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/boardreading.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr std::int32_t Columns = TGameEngine::ColumnCount;
constexpr std::int32_t Rows = TGameEngine::RowCount;

} // namespace

QString TBoardReading::Holder(TPoint Cell) const
{
    switch (Engine.GetCell(Cell)) {
    case 1:
        return QString::fromStdString(Engine.Player1Name());
    case 2:
        return QString::fromStdString(Engine.Player2Name());
    default:
        return tr("vide");
    }
}

QString TBoardReading::Cell(TPoint Cell) const
{
    // One pass over the pattern: a name is put in as it is, never read as
    // a place for the next argument.
    return tr("Colonne %1, ligne %2 : %3")
        .arg(QString::number(Cell.X), QString::number(Cell.Y), Holder(Cell));
}

QString TBoardReading::Row(std::int32_t Row) const
{
    QStringList Holders;
    for (std::int32_t Column = 1; Column <= Columns; ++Column)
        Holders << Holder({Column, Row});
    return tr("Ligne %1 : %2").arg(QString::number(Row), Holders.join(tr(", ")));
}

QString TBoardReading::Diagonal(TPoint Through, bool Rising) const
{
    // Rising: a row up for each column to the right; falling: a row down.
    const std::int32_t Step = Rising ? 1 : -1;
    const std::int32_t Back = std::min(Through.X - 1, Rising ? Through.Y - 1 : Rows - Through.Y);
    const std::int32_t Ahead = std::min(Columns - Through.X, Rising ? Rows - Through.Y : Through.Y - 1);
    const TPoint From{Through.X - Back, Through.Y - Step * Back};
    const TPoint To{Through.X + Ahead, Through.Y + Step * Ahead};
    QStringList Holders;
    for (std::int32_t K = -Back; K <= Ahead; ++K)
        Holders << Holder({Through.X + K, Through.Y + Step * K});
    const QString Pattern =
        Rising ? tr("Diagonale montante de colonne %1, ligne %2 à colonne %3, ligne %4 : %5")
               : tr("Diagonale descendante de colonne %1, ligne %2 à colonne %3, ligne %4 : %5");
    return Pattern.arg(QString::number(From.X), QString::number(From.Y), QString::number(To.X),
                       QString::number(To.Y), Holders.join(tr(", ")));
}

std::int32_t TBoardReading::LandingRow(std::int32_t Column) const
{
    std::int32_t Row = 1;
    while (Row < Rows && Engine.GetCell({Column, Row}) != 0)
        ++Row;
    return Row;
}
