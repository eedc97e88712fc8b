// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The outlines of the words the background's headings show, carried with
// the pictures so that no installed font changes them.

#include <QPainterPath>
#include <QString>

namespace Drawing {

// "Joueurs", "Score", "Partie", "Nuls" or "Tour" in the face the headings
// are set in, in its units, the baseline on y 0; an empty path for any
// other word.
QPainterPath HeadingOutline(const QString &Word);

// The height of a capital in that setting: the top of its "H".
double HeadingCapHeight();

} // namespace Drawing
