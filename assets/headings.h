// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The headings over the counters ("Joueurs", "Score"...), set in black on
// the header's stone.

#include <QImage>
#include <QString>

namespace Drawing {

// A heading fitted into the design's columns Left..Right, capitals 9
// pixels high, the last row of ink on y 34.
void DrawHeading(QImage &Image, const QString &Text, int Left, int Right, double Ratio);

} // namespace Drawing
