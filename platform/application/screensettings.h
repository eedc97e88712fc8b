// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt sizes a window's pixels from settings a user can give it: the scale
// of QT_SCALE_FACTOR, the screens' scales of QT_SCREEN_SCALE_FACTORS, the
// dots per inch of QT_FONT_DPI and QT_WAYLAND_FORCE_DPI (96 of them make a
// scale of 1), and what the window system says of its screens. At a scale
// no screen has, Qt makes windows it cannot draw: of no size and never
// shown, or too large for any memory. The game refuses such a scale before
// it makes a window, and says which setting asks for it.

#include <QString>

namespace ScreenSettings {
// The scales a screen can have.
inline constexpr double LeastScale = 0.5;
inline constexpr double GreatestScale = 8;

// Why a scale setting of the environment cannot be used, in French, without
// a final full stop: a setting that is no number, or a scale outside those
// a screen can have; empty when all can be. An empty setting is no setting,
// as Qt reads it. Read before the application object exists.
QString RefusedSetting();

// Why the screens Qt found cannot be drawn on, as RefusedSetting says it:
// none at all, or one whose device pixel ratio, whatever set it, is
// outside those a screen can have; empty when every screen can be. Once
// the application object exists.
QString RefusedScreen();
} // namespace ScreenSettings
