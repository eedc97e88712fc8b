// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The opening knowledge as the build embeds it: solver/openingbook.bin,
// byte for byte (embedbook writes the definitions).

#include <cstddef>
#include <cstdint>

namespace Solver {

extern const std::uint8_t OpeningBookData[];
extern const std::size_t OpeningBookSize;

} // namespace Solver
