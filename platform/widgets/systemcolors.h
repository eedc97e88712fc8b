// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The desktop's standard colours the game's design refers to by name.

#include <QColor>

namespace SystemColors {
inline const QColor BtnFace(240, 240, 240);
inline const QColor BtnHighlight(255, 255, 255);
inline const QColor BtnShadow(160, 160, 160);
inline const QColor WindowText(0, 0, 0);
} // namespace SystemColors
