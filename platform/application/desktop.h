// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The desktop the game runs in, as its session names it.

#include <QStringView>

// True when XDG_CURRENT_DESKTOP's list (desktops separated by colons) names
// GNOME: "GNOME" itself, or a variant that names GNOME after its own name
// ("ubuntu:GNOME", "GNOME-Classic:GNOME"), in any case.
bool NamesGnome(QStringView CurrentDesktop);
