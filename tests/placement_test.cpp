// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards where windows go: where they were designed when they fit, moved
// the least distance otherwise; and, on a 1920 x 1080 screen at ratio 2
// (960 x 540 in the windows' own pixels), every window of the game wholly
// visible, the main window from the moment it shows, framed at once or
// (run on a screen of that size whose windows get no frame) framed late.
#include "platform/toplevel/messageboxes.h"
#include "platform/toplevel/placement.h"
#include "tests/window_testing.h"
#include "ui/uparam.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>

using namespace testing_window;

namespace {

struct FitCase {
    const char *What;
    QRect Frame;
    QRect Area;
    QPoint Expected;
};

// Each case by its description in test names and failures, not by its
// bytes.
void PrintTo(const FitCase &C, std::ostream *Out)
{
    *Out << C.What;
}

class Fitting : public ::testing::TestWithParam<FitCase> {};

const QRect Screen(0, 0, 960, 540);

} // namespace

TEST_P(Fitting, MovesTheLeastThatMakesTheFrameFit)
{
    const FitCase &C = GetParam();
    EXPECT_EQ(FittedPosition(C.Frame, C.Area), C.Expected) << C.What;
}

INSTANTIATE_TEST_SUITE_P(
    Placement, Fitting,
    ::testing::Values(
        FitCase{"fits: stays", {408, 176, 336, 475}, {0, 0, 1920, 1080}, {408, 176}},
        FitCase{"fits exactly", {0, 0, 960, 540}, Screen, {0, 0}},
        FitCase{"off the bottom: up", {408, 176, 336, 475}, Screen, {408, 65}},
        FitCase{"off the right: left", {700, 10, 336, 475}, Screen, {624, 10}},
        FitCase{"off both", {900, 500, 336, 475}, Screen, {624, 65}},
        FitCase{"off the top-left: in", {-50, -20, 336, 475}, Screen, {0, 0}},
        FitCase{"too tall: top visible", {100, 100, 336, 700}, Screen, {100, 0}},
        FitCase{"too wide and tall", {100, 100, 1200, 700}, Screen, {0, 0}},
        FitCase{"an area not at the origin", {1900, 900, 336, 475}, {1920, 0, 1280, 1024}, {1920, 549}},
        FitCase{"below a panel", {408, 0, 336, 475}, {0, 32, 1920, 1048}, {408, 32}}));

namespace {

class OnASmallScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), Screen) << "run with its screen";
        Main.SetParamDialog(&Param);
        Main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main));
    }
    static void ExpectWhollyVisible(QWidget *Window, const char *What)
    {
        const QRect Frame = Window->frameGeometry();
        EXPECT_TRUE(Screen.contains(Frame)) << What << " at " << Frame.x() << ", " << Frame.y() << ", "
                                            << Frame.width() << " x " << Frame.height();
    }

    BoxAnswerer Boxes{true};
    TfrmMain Main;
    TfrmParam Param{Main};
};

} // namespace

TEST(FirstPlacement, TheFrameFitsTheMomentTheWindowShows)
{
    // Looked at as show() returns, before the window has had a moment to
    // settle: where a player first sees it.
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), Screen) << "run with its screen";
    TfrmMain Main;
    Main.show();
    const QRect Frame = Main.frameGeometry();
    EXPECT_TRUE(Screen.contains(Frame))
        << Frame.x() << ", " << Frame.y() << ", " << Frame.width() << " x " << Frame.height();
    EXPECT_EQ(Frame.x(), 408) << "moved up only";
    EXPECT_EQ(Frame.bottom(), Screen.bottom()) << "moved up no more than it must";
}

TEST(FramedLate, TheFirstPlacementLeavesRoomForTheTitleBarToCome)
{
    // A window system that frames the window only once it is on screen
    // (here, never): until then the window counts on a title bar as high
    // as the style draws one.
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), Screen) << "run with its screen";
    TfrmMain Main;
    Main.show();
    ASSERT_EQ(Main.frameGeometry(), Main.geometry()) << "run where windows get no frame";
    const int TitleBar = Main.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    ASSERT_GT(TitleBar, 0);
    EXPECT_EQ(Main.pos(), QPoint(408, 540 - TitleBar - 450));
}

TEST_F(OnASmallScreen, EveryWindowIsWhollyVisible)
{
    // Fitted as it shows, and again once framed and settled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Screen.contains(Main.frameGeometry()); }, 5000));
    ExpectWhollyVisible(&Main, "the main window");
    EXPECT_EQ(Main.frameGeometry().x(), 408) << "moved up only";
    EXPECT_LT(Main.frameGeometry().y(), 176);

    bool Checked = false;
    Boxes.Queue("Esc", [&] {
        ExpectWhollyVisible(&Param, "the names dialog");
        Checked = true;
    });
    QTest::mouseClick(Inside(Main).cmdOptions, Qt::LeftButton);
    EXPECT_TRUE(Checked);

    // A result box with a long name, which makes it tall.
    Inside(Main).GameEngine1.SetPlayer1Name(std::string(3000, 'W'));
    Main.RefreshDisplay();
    Checked = false;
    Boxes.Queue("OK", [&] {
        QWidget *Box = QApplication::activeModalWidget();
        ASSERT_NE(Box, nullptr);
        const QRect Frame = Box->frameGeometry();
        EXPECT_GE(Frame.left(), 0);
        EXPECT_GE(Frame.top(), 0) << "a box taller than the screen shows its top";
        if (Frame.height() <= Screen.height())
            ExpectWhollyVisible(Box, "the result box");
        Checked = true;
    });
    PlayGrown(Main, {1, 2, 1, 2, 1, 2});
    PlayColumn(Main, 1);
    EXPECT_TRUE(Checked);
}
