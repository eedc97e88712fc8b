// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Over thousands of random actions on the real window (moves anywhere on
// the grid, clicks and double-clicks, the commands, boxes answered every
// way), the grid shows exactly the board, and the counters move only as
// the rules say, judged by a model of the rules kept here.
#include "tests/engine_testing.h"
#include "tests/window_testing.h"
#include "ui/uparam.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

using namespace testing_window;

namespace {

struct Model {
    testing_engine::Board Cells{};
    int Current = 1, Rounds = 1, Nulls = 0, Score1 = 0, Score2 = 0;
    bool Over = false;
    int ExpectedBoxes = 0;
    int Wins = 0, Draws = 0, Overflows = 0; // over the whole run

    void Reset()
    {
        Cells = {};
        Current = 1;
        Rounds = 1;
        Nulls = Score1 = Score2 = 0;
        Over = false;
    }
    void NewGame()
    {
        Cells = {};
        ++Rounds;
        Over = false;
    }
    void Play(int Column)
    {
        if (Over)
            return;
        auto &Col = Cells[static_cast<std::size_t>(Column - 1)];
        int Row = 0;
        while (Row < 6 && Col[static_cast<std::size_t>(Row)] != 0)
            ++Row;
        if (Row == 6) {
            ++ExpectedBoxes; // "C'est saturé !!!"
            ++Overflows;
            return;
        }
        Col[static_cast<std::size_t>(Row)] = Current;
        bool Full = true;
        for (const auto &C : Cells)
            for (const int V : C)
                Full = Full && V != 0;
        if (testing_engine::InFourOrMore(Cells, {Column, Row + 1})) {
            (Current == 1 ? Score1 : Score2) += 1;
            Over = true;
            ++Wins;
            ++ExpectedBoxes;
        } else if (Full) {
            ++Nulls;
            Over = true;
            ++Draws;
            ++ExpectedBoxes;
        }
        Current = 3 - Current;
    }
};

class Soak : public ::testing::Test {
protected:
    void SetUp() override
    {
        Main.SetParamDialog(&Param);
        Main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main));
    }

    // Lets every animation reach a resting picture: growth finished, a
    // winning line back at its finished look.
    void Settle()
    {
        GrowPiece(Main);
        for (int Guard = 0; Inside(Main).WinAnimateTimer.Enabled() &&
                            Inside(Main).BoardAnimation().GetFrameIndex() != 0 && Guard < 10;
             ++Guard)
            Inside(Main).WinAnimateTimerTimer();
    }

    void ExpectAgreement(int Step)
    {
        const TGameEngine &E = Inside(Main).GameEngine1;
        ASSERT_EQ(testing_engine::ReadBoard(E), M.Cells) << "step " << Step;
        ASSERT_EQ(E.GetCurrentPlayerId(), M.Current) << "step " << Step;
        ASSERT_EQ(Inside(Main).lbRoundCount->Caption(), QString::number(M.Rounds)) << "step " << Step;
        ASSERT_EQ(Inside(Main).lbNuls->Caption(), QString::number(M.Nulls)) << "step " << Step;
        ASSERT_EQ(Inside(Main).lbScore1->Caption(), QString::number(M.Score1)) << "step " << Step;
        ASSERT_EQ(Inside(Main).lbScore2->Caption(), QString::number(M.Score2)) << "step " << Step;
        ASSERT_EQ(Inside(Main).Shape1->y(), M.Current == 1 ? 45 : 77) << "step " << Step;
        ASSERT_EQ(Inside(Main).cmdNew->isEnabled(), M.Over) << "step " << Step;
        ASSERT_EQ(static_cast<int>(Boxes.Seen.size()), M.ExpectedBoxes)
            << "step " << Step << ": " << Boxes.LastTexts().toStdString();

        // In device pixels at the window's ratio; at 1, the design's.
        QImage Picture = Inside(Main).BoardAnimation().Picture().convertToFormat(QImage::Format_RGB32);
        Picture.setDevicePixelRatio(1);
        const TGridGeometry Device(Ratio);
        for (int Column = 1; Column <= 7; ++Column)
            for (int Row = 1; Row <= 6; ++Row) {
                const QPoint P = Device.CellToPixel({Column, Row});
                const QImage Cell = Picture.copy(P.x(), P.y(), Device.FrameSize, Device.FrameSize);
                ASSERT_EQ(Cell, Looks[static_cast<std::size_t>(M.Cells[Column - 1][Row - 1])])
                    << "step " << Step << ", cell " << Column << ", " << Row;
            }
    }

    BoxAnswerer Boxes{true};
    TfrmMain Main;
    TfrmParam Param{Main};
    Model M;
    const double Ratio = Main.devicePixelRatioF();
    const std::array<QImage, 3> Looks{FinishedLook(0, Ratio), FinishedLook(1, Ratio), FinishedLook(2, Ratio)};
};

} // namespace

TEST_F(Soak, ThousandsOfRandomActionsKeepThePictureAndCountersTrue)
{
    std::mt19937 Random(4242);
    const auto Pick = [&Random](int N) { return static_cast<int>(Random() % static_cast<unsigned>(N)); };
    const char *Answers[] = {"Return", "Esc", "Close", "OK"};
    const char *QuitAnswers[] = {"&Non", "Esc", "Close"};

    for (int Step = 0; Step < 3000; ++Step) {
        const int Roll = Pick(100);
        if (Roll < 70) {
            // A move anywhere on the grid, lines and edges included.
            const int X = 1 + Pick(287), Y = 1 + Pick(246);
            const int Column = std::min(X / Grid::Pitch + 1, Grid::Columns);
            Boxes.Queue(Answers[Pick(4)]);
            if (Pick(10) == 0) {
                QTest::mouseMove(Inside(Main).GrilleImage, QPoint(X, Y));
                DoubleClick(Inside(Main).GrilleImage, QPoint(X, Y));
            } else {
                ClickGrid(Main, X, Y);
            }
            M.Play(Column);
        } else if (Roll < 80) {
            QTest::mouseClick(Inside(Main).cmdNew, Qt::LeftButton);
            if (M.Over)
                M.NewGame();
        } else if (Roll < 84) {
            QTest::mouseClick(Inside(Main).cmdReset, Qt::LeftButton);
            M.Reset();
        } else if (Roll < 88) {
            Boxes.Queue(QuitAnswers[Pick(3)]);
            QTest::mouseClick(Inside(Main).cmdExit, Qt::LeftButton);
            ++M.ExpectedBoxes;
            ASSERT_TRUE(Boxes.AwaitSeen(static_cast<std::size_t>(M.ExpectedBoxes))) << "step " << Step;
        } else if (Roll < 92) {
            DoubleClick(Inside(Main).lbPlayer1, QPoint(10, 5));
        } else if (Roll < 96) {
            // Some real time, so that the timers tick on their own.
            QTest::qWait(Pick(40));
        } else {
            // The names dialog, closed with "OK" (names unchanged), Esc or
            // its close button: the game goes on untouched.
            const char *NamesAnswers[] = {"OK", "Esc", "Close"};
            Boxes.Queue(NamesAnswers[Pick(3)]);
            QTest::mouseClick(Inside(Main).cmdOptions, Qt::LeftButton);
            ++M.ExpectedBoxes;
        }
        // Drop the answer an action that showed no box did not use.
        while (Boxes.Pending() > 0)
            Boxes.DropOne();
        Settle();
        ExpectAgreement(Step);
        if (HasFatalFailure())
            return;
        if (Step % 250 == 0) {
            QImage Screen = Main.grab().toImage().convertToFormat(QImage::Format_RGB32);
            QImage Shown = Inside(Main).BoardAnimation().Picture().convertToFormat(QImage::Format_RGB32);
            Screen.setDevicePixelRatio(1);
            Shown.setDevicePixelRatio(1);
            // The grid picture's designed place: (21, 121) at ratio 1.
            const QPoint At(DevicePixels(21, Ratio), DevicePixels(121, Ratio));
            ASSERT_EQ(Screen.copy(QRect(At, Shown.size())), Shown) << "the screen shows the grid picture";
        }
    }
    EXPECT_TRUE(Main.isVisible());
    // The walk reached every outcome many times.
    EXPECT_GT(M.Wins, 30);
    EXPECT_GT(M.Overflows, 10);
    std::printf("soak: %d wins, %d draws, %d full columns, %zu boxes answered\n", M.Wins, M.Draws,
                M.Overflows, Boxes.Seen.size());
}
