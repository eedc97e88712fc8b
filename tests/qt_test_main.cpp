// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs GoogleTest suites inside the game's application object on the
// offscreen platform.
#include "platform/application/application.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef COLVANE_TEST_FONTS
    // Where the offscreen platform has no fontconfig (on Windows), it reads
    // the fonts of one folder: the faces the game's texts are set in.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", COLVANE_TEST_FONTS);
#endif
    TApplication App(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
