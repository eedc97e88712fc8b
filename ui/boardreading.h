// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The board told in words, for a player who cannot see it: a cell, the
// row through it and the two diagonals through it, each cell by the name
// of the player whose piece lies there or "vide". Rows and diagonals read
// from left to right; a diagonal says where it starts and ends. Names are
// taken as they are, whatever they hold.

#include "engine/gameengine.h"

#include <QCoreApplication>
#include <QString>

class TBoardReading {
    Q_DECLARE_TR_FUNCTIONS(TBoardReading)

public:
    explicit TBoardReading(const TGameEngine &Engine) : Engine(Engine) {}

    // "Colonne 3, ligne 2 : Tamsel"
    QString Cell(TPoint Cell) const;
    // "Ligne 2 : Tamsel, vide, Brudo, vide, vide, vide, vide"
    QString Row(std::int32_t Row) const;
    // "Diagonale montante de colonne 1, ligne 2 à colonne 5, ligne 6 : ..."
    // (from the bottom left to the top right), or descendante (from the top
    // left to the bottom right).
    QString Diagonal(TPoint Through, bool Rising) const;

    // Who holds a cell: a player's name, or "vide".
    QString Holder(TPoint Cell) const;

    // The lowest empty row of a column, where its next piece lands; the
    // top row when the column is full.
    std::int32_t LandingRow(std::int32_t Column) const;

private:
    const TGameEngine &Engine;
};
