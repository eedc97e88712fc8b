// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPoint>

#include <memory>

// Leaves in Output a copy of Board with Sprite drawn over it at
// DrawPosition, every Sprite pixel of the key colour (Sprite's pixel (1, 1))
// left out; what falls outside Output is cut off. Output is created when
// absent. Board is not changed.
void ComposeSprite(const QImage &Board, const QImage &Sprite, QPoint DrawPosition,
                   std::unique_ptr<QImage> &Output);
