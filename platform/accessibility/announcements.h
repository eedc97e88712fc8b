// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// Says something to the player through the screen reader: from Qt 6.8 as
// an announcement, said once the reader has finished what it is saying;
// before, as a notification of the window, which the reader says as it
// appears.
void Announce(QWidget *Source, const QString &Message);
