// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How GoogleTest shows a picture in a failed check: its size, format and
// device pixel ratio and, beside another picture it was compared with, how
// many pixels differ and the first that does, instead of the bytes of the
// object. Include it wherever pictures are compared (frame_testing.h does,
// and so window_testing.h).

#include <QImage>

#include <ostream>
#include <string>

// GoogleTest finds a type's printer beside the type: QImage is in the
// global namespace.
void PrintTo(const QImage &Image, std::ostream *Out);

// GoogleTest shows each side of a failed EXPECT_EQ or EXPECT_NE through
// this function, looked up by its arguments as PrintTo is; for two
// pictures it also says where they differ. (Were it ever not called, the
// printer above would still show each side alone.)
std::string FormatForComparisonFailureMessage(const QImage &Image, const QImage &Other);
