// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

// The face asked for when the system has it, otherwise the nearest free
// face the install step provides; at a height in pixels.
QFont DesignFont(const QString &Family, int PixelHeight, bool Bold = false);

// The family DesignFont would use for a face.
QString ResolvedFamily(const QString &Family);
