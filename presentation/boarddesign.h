// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The board's design figures, in one place: the grid's cells and lines,
// the pieces' frames, and the pace of both animations. The window, the
// drawing program, the tests and the benchmarks all take them from here.

#include "engine/gameengine.h"

#include <cstdint>

namespace Grid {
inline constexpr std::int32_t Columns = TGameEngine::ColumnCount;
inline constexpr std::int32_t Rows = TGameEngine::RowCount;
inline constexpr std::int32_t CellSize = 40; // a cell's interior, and a piece's frame
inline constexpr std::int32_t Pitch = CellSize + 1;
inline constexpr std::int32_t PictureWidth = Columns * Pitch + 1; // 288
// The grid picture's height, from whose bottom rows count: the design's
// GridHeight, 247.
inline constexpr std::int32_t PictureHeight = Rows * Pitch + 1;
// Where the main window shows the grid picture, in its pixels.
inline constexpr std::int32_t WindowLeft = 21;
inline constexpr std::int32_t WindowTop = 121;
} // namespace Grid

namespace Pieces {
// A piece's frames: square, side by side in each player's strip.
inline constexpr int FrameSize = Grid::CellSize;
inline constexpr int FrameCount = 4;
// Milliseconds. The placement timer waits its first interval before the
// first frame after start-up and PlacementInterval between frames from
// then on; the winning line moves one frame per WinningLineInterval.
inline constexpr int FirstPlacementInterval = 60;
inline constexpr int PlacementInterval = 25;
inline constexpr int WinningLineInterval = 150;
} // namespace Pieces
