// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards the main window as the players use it: what it shows at start-up,
// after a move, a win, a draw and a full column; its commands; the quit
// confirmation; and that names are always shown as plain text.
#include "platform/text/bidi.h"
#include "platform/toplevel/messageboxes.h"
#include "platform/widgets/systemcolors.h"
#include "tests/engine_testing.h"
#include "tests/window_testing.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTextLayout>
#include <QWindow>
#include <gtest/gtest.h>

using namespace testing_window;
using testing_engine::DrawnGame;

namespace {

class Window : public ::testing::Test {
protected:
    void SetUp() override
    {
        Main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main));
    }
    void Play(std::initializer_list<int> Columns)
    {
        for (const int C : Columns) {
            PlayColumn(Main, C);
            GrowPiece(Main);
        }
    }
    QString Text(TLabel *Label) const { return Label->Caption(); }

    BoxAnswerer Boxes;
    TfrmMain Main;
};

} // namespace

TEST_F(Window, StartsWithGameOneUnderWayAndNouveauGreyed)
{
    EXPECT_EQ(Main.windowTitle(), QString("Colvane 4 - Par « Vaskrin  »"));
    EXPECT_EQ(Main.size(), QSize(332, 450));
    EXPECT_EQ(Main.pos(), QPoint(408, 176));
    EXPECT_EQ(Main.minimumSize(), Main.maximumSize()) << "the window cannot be resized";
    EXPECT_FALSE(Main.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(Main.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(Main.windowIcon().isNull());

    EXPECT_EQ(Text(Inside(Main).lbPlayer1), "Tamsel");
    EXPECT_EQ(Text(Inside(Main).lbPlayer2), "Brudo");
    EXPECT_EQ(Text(Inside(Main).lbScore1), "0");
    EXPECT_EQ(Text(Inside(Main).lbScore2), "0");
    EXPECT_EQ(Text(Inside(Main).lbRoundCount), "1");
    EXPECT_EQ(Text(Inside(Main).lbNuls), "0");
    EXPECT_EQ(Inside(Main).Shape1->y(), 45);
    EXPECT_EQ(Text(Inside(Main).lbCurrentPosition), "");
    EXPECT_FALSE(Inside(Main).cmdNew->isEnabled());
    EXPECT_TRUE(Boxes.Seen.empty());
    EXPECT_EQ(Inside(Main).GrilleImage->geometry(), QRect(21, 121, 288, 247)) << "the grid picture's place";

    const QImage Shot = Main.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int Y = 0; Y < 450; ++Y)
        for (const int X : {330, 331})
            ASSERT_EQ(Shot.pixel(X, Y), SystemColors::BtnFace.rgb()) << "the strip beside the picture";
    // "Nouveau" is greyed: its text has the shadow colour and its highlight,
    // and no black.
    bool Shadow = false, Highlight = false, Black = false;
    const QRect R = Inside(Main).cmdNew->geometry();
    for (int Y = R.top(); Y <= R.bottom() + 1; ++Y)
        for (int X = R.left(); X <= R.right() + 1; ++X) {
            const QRgb P = Shot.pixel(X, Y);
            Shadow |= P == SystemColors::BtnShadow.rgb();
            Highlight |= P == SystemColors::BtnHighlight.rgb();
            Black |= qRed(P) + qGreen(P) + qBlue(P) < 60;
        }
    EXPECT_TRUE(Shadow && Highlight);
    EXPECT_FALSE(Black);
    for (int Row = 1; Row <= 6; ++Row)
        for (int Column = 1; Column <= 7; ++Column)
            ASSERT_EQ(CellOnScreen(Main, {Column, Row}), FinishedLook(0));
}

TEST(Label, ADisabledLabelLaysItsShadowOverItsHighlight)
{
    // A solid block for caption: drawn in the highlight colour one pixel
    // right and down, then in the shadow colour in place, over it. So the
    // shadow shows whole, and the highlight only past its right and bottom
    // edges.
    TLabel Label(nullptr);
    QFont Font("DejaVu Sans");
    Font.setPixelSize(40);
    Label.setFont(Font);
    Label.SetCaption(QString(QChar(0x2588)));
    Label.resize(60, 60);
    Label.setEnabled(false);
    const QImage Shot = Label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb Background = Shot.pixel(59, 59);
    QRect Ink, Shadow, Highlight; // boxes around what is drawn, and each colour
    for (int Y = 0; Y < Shot.height(); ++Y)
        for (int X = 0; X < Shot.width(); ++X) {
            const QRgb P = Shot.pixel(X, Y);
            const QRect Pixel(X, Y, 1, 1);
            if (P != Background)
                Ink |= Pixel;
            if (P == SystemColors::BtnShadow.rgb())
                Shadow |= Pixel;
            else if (P == SystemColors::BtnHighlight.rgb())
                Highlight |= Pixel;
        }
    ASSERT_GT(Ink.width(), 10);
    ASSERT_GT(Ink.height(), 10);
    EXPECT_EQ(Shot.pixel(Ink.center()), SystemColors::BtnShadow.rgb()) << "where both copies lie";
    ASSERT_FALSE(Highlight.isEmpty());
    EXPECT_GT(Highlight.bottom(), Shadow.bottom()) << "the highlight shows below the shadow";
}

TEST_F(Window, TheCommandsHaveTheirDesignedBoxes)
{
    const std::pair<TLabel *, QRect> Commands[] = {{Inside(Main).cmdNew, {32, 397, 43, 14}},
                                                   {Inside(Main).cmdReset, {107, 397, 54, 14}},
                                                   {Inside(Main).cmdOptions, {193, 397, 37, 14}},
                                                   {Inside(Main).cmdExit, {265, 397, 32, 14}}};
    for (const auto &[Command, Box] : Commands) {
        EXPECT_EQ(Command->geometry(), Box) << Command->Caption().toStdString();
        EXPECT_LE(QFontMetricsF(Command->font()).horizontalAdvance(Command->Caption()), Box.width())
            << "the caption fits: " << Command->Caption().toStdString();
    }
}

TEST_F(Window, TheTurnCircleHasACrispBlackOutline)
{
    // Every pixel of its box is the circle's green, its black pen, or the
    // background beneath: no blend of them.
    const QImage Shot = Main.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage Background = Inside(Main).SkinImage->Picture();
    const QRect Box = Inside(Main).Shape1->geometry();
    int Black = 0;
    for (int Y = Box.top(); Y <= Box.bottom(); ++Y)
        for (int X = Box.left(); X <= Box.right(); ++X) {
            const QRgb P = Shot.pixel(X, Y);
            Black += P == qRgb(0, 0, 0);
            ASSERT_TRUE(P == qRgb(0, 0, 0) || P == qRgb(0, 255, 0) || P == Background.pixel(X, Y))
                << X << ", " << Y << ": " << qRed(P) << "," << qGreen(P) << "," << qBlue(P);
        }
    EXPECT_GT(Black, 40) << "the whole outline";
    // One pixel wide: along the middle row, the 21-pixel circle centred in
    // its 33-pixel box is black at its edges and green just inside them.
    const int Middle = Box.top() + Box.height() / 2, Left = Box.left() + 6, Right = Left + 20;
    EXPECT_EQ(Shot.pixel(Left, Middle), qRgb(0, 0, 0));
    EXPECT_EQ(Shot.pixel(Left + 1, Middle), qRgb(0, 255, 0));
    EXPECT_EQ(Shot.pixel(Right, Middle), qRgb(0, 0, 0));
    EXPECT_EQ(Shot.pixel(Right - 1, Middle), qRgb(0, 255, 0));
}

TEST(TurnCircle, AtRatioOneIsTheDesignsCrispCircle)
{
    // On a white page, in its 33 x 21 box: a lime disc 21 pixels across,
    // centred, ringed by a black pen one pixel wide on whole pixels.
    // clang-format off
    static const char *const Design[] = {
        ".............#######.............",
        "...........##ooooooo##...........",
        "..........#ooooooooooo#..........",
        ".........#ooooooooooooo#.........",
        "........#ooooooooooooooo#........",
        ".......#ooooooooooooooooo#.......",
        ".......#ooooooooooooooooo#.......",
        "......#ooooooooooooooooooo#......",
        "......#ooooooooooooooooooo#......",
        "......#ooooooooooooooooooo#......",
        "......#ooooooooooooooooooo#......",
        "......#ooooooooooooooooooo#......",
        "......#ooooooooooooooooooo#......",
        "......#ooooooooooooooooooo#......",
        ".......#ooooooooooooooooo#.......",
        ".......#ooooooooooooooooo#.......",
        "........#ooooooooooooooo#........",
        ".........#ooooooooooooo#.........",
        "..........#ooooooooooo#..........",
        "...........##ooooooo##...........",
        ".............#######.............",
    };
    // clang-format on
    QWidget Page;
    Page.resize(332, 450);
    QPalette White = Page.palette();
    White.setColor(QPalette::Window, Qt::white);
    Page.setPalette(White);
    Page.setAutoFillBackground(true);
    (new TShape(&Page, QColor(0, 255, 0), QColor(0, 0, 0)))->setGeometry(264, 45, 33, 21);
    Page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Page));
    const QImage Shot = Page.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int Y = 0; Y < 21; ++Y)
        for (int X = 0; X < 33; ++X) {
            const char Expected = Design[Y][X];
            const QRgb Colour = Expected == '#'   ? qRgb(0, 0, 0)
                                : Expected == 'o' ? qRgb(0, 255, 0)
                                                  : qRgb(255, 255, 255);
            ASSERT_EQ(Shot.pixel(264 + X, 45 + Y), Colour) << X << ", " << Y;
        }
}

TEST_F(Window, AMoveGrowsThePieceInItsCellAndPassesTheTurn)
{
    ClickGrid(Main, 41 * 3 - 5, 230); // right-hand pixels of column 3, bottom row
    EXPECT_EQ(Text(Inside(Main).lbCurrentPosition), "X = 3 , Y = 1");
    EXPECT_EQ(Inside(Main).Shape1->y(), 77);
    EXPECT_TRUE(Inside(Main).Timer1.Enabled());
    GrowPiece(Main);
    EXPECT_EQ(CellOnScreen(Main, {3, 1}), FinishedLook(1));
    EXPECT_EQ(CellOnScreen(Main, {4, 1}), FinishedLook(0));
    Play({3});
    EXPECT_EQ(CellOnScreen(Main, {3, 2}), FinishedLook(2));
    EXPECT_EQ(Inside(Main).Shape1->y(), 45);
    EXPECT_TRUE(Boxes.Seen.empty());
}

TEST_F(Window, AWinCongratulatesThenCountsThenPulses)
{
    Play({1, 2, 1, 2, 1, 2});
    bool CheckedWhileOpen = false;
    Boxes.Queue("Esc", [&] {
        EXPECT_EQ(Text(Inside(Main).lbScore1), "0") << "the score changes once the box is closed";
        EXPECT_EQ(Inside(Main).Shape1->y(), 45) << "the circle stays on the winner";
        // Behind the box the timers tick: the winning piece finishes growing.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Inside(Main).Timer1.Enabled(); }, 10000));
        EXPECT_EQ(CellOnScreen(Main, {1, 4}), FinishedLook(1));
        CheckedWhileOpen = true;
    });
    PlayColumn(Main, 1);
    ASSERT_EQ(Boxes.Seen.size(), 1u);
    EXPECT_TRUE(CheckedWhileOpen);
    const SeenBox &Box = Boxes.Seen[0];
    EXPECT_TRUE(Box.Information);
    EXPECT_EQ(Box.Title, ApplicationTitle());
    EXPECT_EQ(Box.Text, "Bravo : \u2068Tamsel\u2069 ! ");
    EXPECT_EQ(Box.Buttons, QStringList{"OK"});
    EXPECT_EQ(Box.DefaultButton, "OK");

    EXPECT_EQ(Text(Inside(Main).lbScore1), "1");
    EXPECT_EQ(Inside(Main).Shape1->y(), 77);
    EXPECT_TRUE(Inside(Main).cmdNew->isEnabled());
    EXPECT_TRUE(Inside(Main).WinAnimateTimer.Enabled());
    EXPECT_EQ(Inside(Main).WinAnimateTimer.Interval(), 150) << "the line moves one frame every 150 ms";

    // The line pulses: a frame over the finished pieces, back to finished.
    // The box closed while the winning piece was growing, so both timers
    // share the frame until the piece is done; a winning tick then starts
    // the cycle again from frame 0.
    GrowPiece(Main);
    while (Inside(Main).BoardAnimation().GetFrameIndex() != 0)
        Inside(Main).WinAnimateTimerTimer();
    Inside(Main).WinAnimateTimerTimer();
    EXPECT_NE(CellOnScreen(Main, {1, 2}), FinishedLook(1));
    for (int Tick = 0; Tick < 3; ++Tick)
        Inside(Main).WinAnimateTimerTimer();
    for (int Row = 1; Row <= 4; ++Row)
        EXPECT_EQ(CellOnScreen(Main, {1, Row}), FinishedLook(1)) << Row;

    // Clicks on the grid change nothing now.
    Play({3, 4, 5});
    EXPECT_EQ(Boxes.Seen.size(), 1u);
    EXPECT_EQ(CellOnScreen(Main, {3, 1}), FinishedLook(0));
    EXPECT_EQ(Inside(Main).GameEngine1.GetCell({3, 1}), 0);

    // "Nouveau": the loser begins, the grid is empty, the line stops.
    QTest::mouseClick(Inside(Main).cmdNew, Qt::LeftButton);
    EXPECT_EQ(Text(Inside(Main).lbRoundCount), "2");
    EXPECT_EQ(Inside(Main).Shape1->y(), 77);
    EXPECT_FALSE(Inside(Main).WinAnimateTimer.Enabled());
    EXPECT_FALSE(Inside(Main).cmdNew->isEnabled());
    EXPECT_EQ(CellOnScreen(Main, {1, 1}), FinishedLook(0));
}

TEST_F(Window, ADrawIsAnnouncedAndCountedOnceTheBoxCloses)
{
    for (std::size_t I = 0; I + 1 < DrawnGame.size(); ++I)
        Play({DrawnGame[I]});
    Boxes.Queue("OK", [&] { EXPECT_EQ(Text(Inside(Main).lbNuls), "0"); });
    Play({DrawnGame.back()});
    ASSERT_EQ(Boxes.Seen.size(), 1u);
    EXPECT_EQ(Boxes.Seen[0].Text, "Match nul ! ");
    EXPECT_EQ(Text(Inside(Main).lbNuls), "1");
    EXPECT_TRUE(Inside(Main).cmdNew->isEnabled());
    // Player 1 began the drawn game and begins the next.
    QTest::mouseClick(Inside(Main).cmdNew, Qt::LeftButton);
    EXPECT_EQ(Inside(Main).Shape1->y(), 45);
    EXPECT_EQ(Text(Inside(Main).lbRoundCount), "2");
    EXPECT_EQ(Text(Inside(Main).lbNuls), "1");
    // "Reinitialiser" counts from zero again, the draws too.
    QTest::mouseClick(Inside(Main).cmdReset, Qt::LeftButton);
    EXPECT_EQ(Text(Inside(Main).lbNuls), "0");
    EXPECT_EQ(Text(Inside(Main).lbRoundCount), "1");
}

TEST_F(Window, AFullColumnSaysSoAndChangesNothingElse)
{
    Play({4, 4, 4, 4, 4, 4});
    const int Top = Inside(Main).Shape1->y();
    Play({4});
    ASSERT_EQ(Boxes.Seen.size(), 1u);
    EXPECT_EQ(Boxes.Seen[0].Text, QString("C'est saturé !!!"));
    EXPECT_EQ(Inside(Main).Shape1->y(), Top);
    EXPECT_EQ(Text(Inside(Main).lbRoundCount), "1");
    EXPECT_FALSE(Inside(Main).Timer1.Enabled());
}

TEST_F(Window, ReinitialiserMidGameAsksNothingAndGivesTheMoveToPlayerOne)
{
    Play({1, 2, 1, 2, 1, 2, 1}); // player 1 wins, box answered
    QTest::mouseClick(Inside(Main).cmdNew, Qt::LeftButton);
    Play({5}); // player 2 began; now player 1
    Play({5}); // now player 2 to move
    ASSERT_EQ(Inside(Main).Shape1->y(), 77);
    const std::size_t BoxesBefore = Boxes.Seen.size();
    QTest::mouseClick(Inside(Main).cmdReset, Qt::LeftButton);
    EXPECT_EQ(Boxes.Seen.size(), BoxesBefore);
    EXPECT_EQ(Inside(Main).Shape1->y(), 45);
    EXPECT_EQ(Text(Inside(Main).lbRoundCount), "1");
    EXPECT_EQ(Text(Inside(Main).lbScore1), "0");
    EXPECT_EQ(Text(Inside(Main).lbNuls), "0");
    EXPECT_EQ(CellOnScreen(Main, {5, 1}), FinishedLook(0));
}

TEST_F(Window, QuittingAsksAndOnlyYesCloses)
{
    Play({2, 3});
    // "Quitter", answered "Non"; the close button, answered with Esc; the
    // box's own close button: each leaves everything as it was.
    Boxes.Queue("&Non");
    QTest::mouseClick(Inside(Main).cmdExit, Qt::LeftButton);
    ASSERT_TRUE(Boxes.AwaitSeen(1));
    Boxes.Queue("Esc");
    Main.close();
    ASSERT_TRUE(Boxes.AwaitSeen(2));
    Boxes.Queue("Close");
    Main.close();
    ASSERT_TRUE(Boxes.AwaitSeen(3));
    for (const SeenBox &Box : Boxes.Seen) {
        EXPECT_FALSE(Box.Information);
        EXPECT_EQ(Box.Title, "Confirmation");
        EXPECT_EQ(Box.Text, "Voulez-vous quitter le jeux ?");
        EXPECT_EQ(Box.Icon, QMessageBox::Question);
        EXPECT_EQ(Box.Buttons, (QStringList{"&Oui", "&Non"}));
        EXPECT_EQ(Box.DefaultButton, "&Oui");
        EXPECT_EQ(Box.EscapeButton, "&Non");
    }
    EXPECT_TRUE(Main.isVisible());
    EXPECT_EQ(Inside(Main).GameEngine1.GetCell({2, 1}), 1);
    EXPECT_EQ(Inside(Main).GameEngine1.GetCell({3, 1}), 2);
    EXPECT_EQ(Text(Inside(Main).lbRoundCount), "1");

    // The session ending asks the same way; "Non" refuses it.
    Boxes.Queue("&Non");
    EXPECT_FALSE(Main.SessionEndQuery());
    EXPECT_TRUE(Main.isVisible());

    Boxes.Queue("Return"); // "Oui" is the default
    QTest::mouseClick(Inside(Main).cmdExit, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Main.isVisible(); }, 10000));
    EXPECT_EQ(Boxes.Seen.size(), 5u);
}

TEST_F(Window, WhileTheConfirmationIsOpenEveryOtherCloseRequestIsIgnored)
{
    Play({2});
    // Every request, even one that gets past the box's hold on the window:
    // the window system's, as it reaches the window when nothing holds it
    // back; "Quitter" again; a close of the window and of its native
    // window; the session asking.
    const auto RequestAgain = [&] {
        QCloseEvent FromTheWindowSystem;
        QCoreApplication::sendEvent(Main.windowHandle(), &FromTheWindowSystem);
        QTest::mouseClick(Inside(Main).cmdExit, Qt::LeftButton);
        Main.close();
        Main.windowHandle()->close();
        EXPECT_FALSE(Main.SessionEndQuery()) << "the open confirmation answers; the session hears no";
        EXPECT_TRUE(Main.isVisible()) << "a request while the confirmation is open closed the window";
    };
    const std::pair<const char *, std::function<void()>> Openers[] = {
        {"Quitter", [&] { QTest::mouseClick(Inside(Main).cmdExit, Qt::LeftButton); }},
        {"the close button", [&] { Main.close(); }},
    };
    for (const auto &[What, Open] : Openers) {
        const std::size_t Before = Boxes.Seen.size();
        Boxes.Queue("&Non", RequestAgain);
        Open();
        ASSERT_TRUE(Boxes.AwaitSeen(Before + 1)) << What;
        ASSERT_TRUE(RunWhatIsDue());
        EXPECT_EQ(Boxes.Seen.size(), Before + 1) << What << ": asked more than once";
        ASSERT_TRUE(Main.isVisible()) << What;
        EXPECT_EQ(Inside(Main).GameEngine1.GetCell({2, 1}), 1) << What << ": \"Non\" lost the game";
    }

    // "Oui" closes it, once.
    Boxes.Queue("&Oui", RequestAgain);
    Main.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Main.isVisible(); }, 10000));
    ASSERT_TRUE(RunWhatIsDue());
    EXPECT_EQ(Boxes.Seen.size(), 3u);
}

TEST_F(Window, ANewCaptionOrColourReachesTheScreen)
{
    // grab() paints the window afresh, so it shows a new caption whether or
    // not the label asked to be painted again; the window's backing store,
    // which this platform's screen grab reads, holds what was painted for
    // the screen.
    const auto Store = [&](TLabel *Label) {
        return Main.screen()
            ->grabWindow(Main.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32)
            .copy(Label->geometry());
    };
    const auto Fresh = [&](TLabel *Label) {
        return Main.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(Label->geometry());
    };
    const auto Shown = [&](TLabel *Label) {
        return QTest::qWaitFor([&] { return Store(Label) == Fresh(Label); }, 5000);
    };
    struct Case {
        const char *What;
        TLabel *Label;
        std::function<void()> Change;
    };
    const auto PointAtACell = [&] { QTest::mouseMove(Inside(Main).GrilleImage, {100, 30}); };
    const auto PointAtACommand = [&] { QTest::mouseMove(Inside(Main).cmdReset, {5, 5}); };
    const auto PointAway = [&] { QTest::mouseMove(Inside(Main).GrilleImage, {5, 5}); };
    const Case Cases[] = {
        {"the pointed cell", Inside(Main).lbCurrentPosition, PointAtACell},
        {"a name", Inside(Main).lbPlayer1,
         [&] {
             Inside(Main).GameEngine1.SetPlayer1Name("Ana");
             Main.RefreshDisplay();
         }},
        {"the games", Inside(Main).lbRoundCount,
         [&] {
             Play({1, 2, 1, 2, 1, 2, 1});
             QTest::mouseClick(Inside(Main).cmdNew, Qt::LeftButton);
         }},
        // A command's colour, red under the mouse and black away.
        {"a command under the mouse", Inside(Main).cmdReset, PointAtACommand},
        {"a command the mouse left", Inside(Main).cmdReset, PointAway},
    };
    for (const Case &C : Cases) {
        ASSERT_TRUE(Shown(C.Label)) << C.What << ": the screen differs before the change";
        const QImage Before = Store(C.Label);
        C.Change();
        EXPECT_TRUE(Shown(C.Label)) << C.What << ": the change never reached the screen";
        EXPECT_NE(Store(C.Label), Before) << C.What;
    }
}

TEST_F(Window, CommandsTurnRedUnderTheMouseAndBlackAway)
{
    for (TLabel *Command :
         {Inside(Main).cmdReset, Inside(Main).cmdOptions, Inside(Main).cmdExit, Inside(Main).cmdNew}) {
        Inside(Main).EnterColor(Command);
        EXPECT_EQ(Command->FontColor(), QColor(255, 0, 0));
        Inside(Main).LeavColor(Command);
        EXPECT_EQ(Command->FontColor(), QColor(0, 0, 0));
    }
    // Through real mouse movements over the label and away.
    QTest::mouseMove(Inside(Main).cmdReset, QPoint(5, 5));
    QTest::mouseMove(Inside(Main).GrilleImage, QPoint(5, 5));
    QTest::mouseMove(Inside(Main).cmdReset, QPoint(6, 6));
    EXPECT_EQ(Inside(Main).cmdReset->FontColor(), QColor(255, 0, 0));
    QTest::mouseMove(Inside(Main).GrilleImage, QPoint(6, 6));
    EXPECT_EQ(Inside(Main).cmdReset->FontColor(), QColor(0, 0, 0));
    // A disabled "Nouveau" changes colour too; it shows once enabled.
    ASSERT_FALSE(Inside(Main).cmdNew->isEnabled());
    QTest::mouseMove(Inside(Main).cmdNew, QPoint(6, 6));
    EXPECT_EQ(Inside(Main).cmdNew->FontColor(), QColor(255, 0, 0));
    QTest::mouseMove(Inside(Main).GrilleImage, QPoint(7, 7));
    EXPECT_EQ(Inside(Main).cmdNew->FontColor(), QColor(0, 0, 0));
    EXPECT_EQ(Inside(Main).cmdReset->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Inside(Main).GrilleImage->cursor().shape(), Qt::PointingHandCursor);
}

namespace {

// A press on a control, the pointer moved off it with the button held (the
// control still hears of it, as the desktop reports it), the release there.
void PressMoveOffAndRelease(QWidget *Control, QPoint Press, QPoint Off)
{
    QTest::mouseMove(Control, Press);
    QTest::mousePress(Control, Qt::LeftButton, Qt::NoModifier, Press);
    QMouseEvent Move(QEvent::MouseMove, QPointF(Off), Control->mapToGlobal(QPointF(Off)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Control, &Move);
    QTest::mouseRelease(Control, Qt::LeftButton, Qt::NoModifier, Off);
}

} // namespace

TEST_F(Window, APressMovedOffItsControlBeforeTheReleaseDoesNothing)
{
    Play({3}); // player 2 to move
    struct Case {
        const char *What;
        QWidget *Control;
        QPoint Press, Off;
    };
    const Case Cases[] = {
        // Below the grid, still above column 3.
        {"the grid", Inside(Main).GrilleImage, {100, 200}, {100, 260}},
        {"Reinitialiser", Inside(Main).cmdReset, {20, 7}, {20, -30}},
        {"Quitter", Inside(Main).cmdExit, {15, 7}, {-40, 7}},
    };
    for (const Case &C : Cases) {
        PressMoveOffAndRelease(C.Control, C.Press, C.Off);
        ASSERT_TRUE(RunWhatIsDue());
        EXPECT_TRUE(Boxes.Seen.empty()) << C.What;
        ASSERT_TRUE(Main.isVisible()) << C.What;
        EXPECT_EQ(Inside(Main).GameEngine1.GetCell({3, 1}), 1) << C.What;
        EXPECT_EQ(Inside(Main).GameEngine1.GetCell({3, 2}), 0) << C.What;
        EXPECT_EQ(Inside(Main).Shape1->y(), 77) << C.What;
    }

    // "Nouveau", once a game is won.
    Play({4, 3, 4, 3, 4, 3}); // player 1 wins in column 3
    ASSERT_EQ(Boxes.Seen.size(), 1u);
    ASSERT_TRUE(Inside(Main).cmdNew->isEnabled());
    PressMoveOffAndRelease(Inside(Main).cmdNew, {20, 7}, {20, 40});
    EXPECT_EQ(Text(Inside(Main).lbRoundCount), "1");
    EXPECT_EQ(Inside(Main).GameEngine1.GetCell({3, 1}), 1);
}

TEST_F(Window, ADisabledNouveauTakesNoClick)
{
    Play({1});
    QTest::mouseClick(Inside(Main).cmdNew, Qt::LeftButton);
    EXPECT_EQ(Text(Inside(Main).lbRoundCount), "1");
    EXPECT_EQ(Inside(Main).GameEngine1.GetCell({1, 1}), 1);
}

TEST_F(Window, ADoubleClickOnTheGridPlacesOnePiece)
{
    QTest::mouseMove(Inside(Main).GrilleImage, QPoint(100, 100));
    DoubleClick(Inside(Main).GrilleImage, QPoint(100, 100));
    GrowPiece(Main);
    EXPECT_EQ(Inside(Main).GameEngine1.GetCell({3, 1}), 1);
    EXPECT_EQ(Inside(Main).GameEngine1.GetCell({3, 2}), 0);
    EXPECT_EQ(Inside(Main).Shape1->y(), 77);
}

TEST_F(Window, OnlyTheLeftButtonClicks)
{
    QTest::mouseMove(Inside(Main).GrilleImage, QPoint(100, 100));
    for (const Qt::MouseButton Button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(Inside(Main).GrilleImage, Button, Qt::NoModifier, QPoint(100, 100));
        QTest::mouseClick(Inside(Main).cmdExit, Button);
    }
    EXPECT_EQ(Inside(Main).GameEngine1.GetCell({3, 1}), 0) << "the grid played";
    EXPECT_FALSE(Inside(Main).Timer1.Enabled());
    EXPECT_TRUE(Boxes.Seen.empty()) << "Quitter asked: " << Boxes.LastTexts().toStdString();
    EXPECT_TRUE(Main.isVisible());
}

TEST_F(Window, TheClickBeforeAnyMouseMovementPlaysNothing)
{
    EXPECT_EQ(Inside(Main).GetCurrentCell(), (TPoint{40, 40}));
    Inside(Main).GrilleImageClick(Inside(Main).GrilleImage);
    EXPECT_TRUE(Boxes.Seen.empty());
    EXPECT_FALSE(Inside(Main).Timer1.Enabled());
    EXPECT_EQ(Inside(Main).Shape1->y(), 45);
}

TEST_F(Window, ThePositionLabelNamesThePointedCell)
{
    Inside(Main).GrilleImageMouseMove(Inside(Main).GrilleImage, 0, 0); // QTest takes (0, 0) for the middle
    EXPECT_EQ(Text(Inside(Main).lbCurrentPosition), "X = 1 , Y = 6");
    const std::pair<QPoint, const char *> Cases[] = {
        {{1, 1}, "X = 1 , Y = 6"},     {{40, 40}, "X = 1 , Y = 6"},   {{41, 41}, "X = 2 , Y = 5"},
        {{286, 245}, "X = 7 , Y = 1"}, {{284, 243}, "X = 7 , Y = 1"}, {{150, 120}, "X = 4 , Y = 4"},
    };
    for (const auto &[At, Expected] : Cases) {
        QTest::mouseMove(Inside(Main).GrilleImage, At);
        EXPECT_EQ(Text(Inside(Main).lbCurrentPosition), Expected) << At.x() << ", " << At.y();
    }
    QTest::mouseMove(Inside(Main).cmdReset, QPoint(3, 3));
    EXPECT_EQ(Text(Inside(Main).lbCurrentPosition), "X = 4 , Y = 4") << "kept when the mouse leaves";
}

TEST_F(Window, AClickPlaysTheColumnUnderThePointerWhereverTheLastMoveWas)
{
    // The window comes to rest under a still pointer (shown again, moved,
    // a box gone from over it): the grid hears the pointer enter, or only
    // its press, and no move there.
    TImage *Grid = Inside(Main).GrilleImage;
    const auto Send = [&](QEvent::Type Type, QPoint At, Qt::MouseButtons Held) {
        QMouseEvent Event(Type, QPointF(At), Grid->mapTo(&Main, QPointF(At)), Grid->mapToGlobal(QPointF(At)),
                          Qt::LeftButton, Held, Qt::NoModifier);
        QApplication::sendEvent(Grid, &Event);
    };
    QTest::mouseMove(Grid, QPoint(60, 230));
    ASSERT_EQ(Text(Inside(Main).lbCurrentPosition), "X = 2 , Y = 1");

    const QPoint OverColumn6(225, 230);
    QEnterEvent Entered(QPointF(OverColumn6), Grid->mapTo(&Main, QPointF(OverColumn6)),
                        Grid->mapToGlobal(QPointF(OverColumn6)));
    QApplication::sendEvent(Grid, &Entered);
    EXPECT_EQ(Text(Inside(Main).lbCurrentPosition), "X = 6 , Y = 1")
        << "the entry is where the pointer stands";
    EXPECT_EQ(Inside(Main).GetCurrentCell(), (TPoint{6, 1}));

    // A click over column 4, where no move was heard.
    Send(QEvent::MouseButtonPress, QPoint(150, 230), Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, QPoint(150, 230), Qt::NoButton);
    EXPECT_EQ(Inside(Main).GameEngine1.GetCell({4, 1}), 1) << "the click plays where it was made";
    EXPECT_EQ(Inside(Main).GameEngine1.GetCell({2, 1}), 0);
    EXPECT_EQ(Inside(Main).GameEngine1.GetCell({6, 1}), 0);
    EXPECT_EQ(Text(Inside(Main).lbCurrentPosition), "X = 4 , Y = 1");
}

TEST_F(Window, TheDoubleClickOnPlayerOnesNamePausesAGrowingPiece)
{
    PlayColumn(Main, 2);
    Inside(Main).Timer1Timer();
    DoubleClick(Inside(Main).lbPlayer1, QPoint(10, 5));
    EXPECT_FALSE(Inside(Main).Timer1.Enabled());
    DoubleClick(Inside(Main).lbPlayer1, QPoint(10, 5));
    EXPECT_TRUE(Inside(Main).Timer1.Enabled());
    GrowPiece(Main);
    EXPECT_EQ(CellOnScreen(Main, {2, 1}), FinishedLook(1));
}

TEST_F(Window, NamesAreShownAsPlainText)
{
    const std::string Markup = "<img src=\"/etc/passwd\"><b>A&B</b>";
    const std::string Link = "<a href=\"x\">&&lien</a>";
    Inside(Main).GameEngine1.SetPlayer1Name(Markup);
    Inside(Main).GameEngine1.SetPlayer2Name(Link);
    Main.RefreshDisplay();
    EXPECT_EQ(Text(Inside(Main).lbPlayer1), QString::fromStdString(Markup));
    EXPECT_EQ(TLabel::Displayed(Text(Inside(Main).lbPlayer1)), QString::fromStdString(Markup));
    EXPECT_EQ(Text(Inside(Main).lbPlayer2), QString::fromStdString(Link));

    QString Shown;
    Boxes.Queue("Return", [&] {
        auto *Box = dynamic_cast<TInformationBox *>(QApplication::activeModalWidget());
        ASSERT_NE(Box, nullptr);
        Shown = Box->ShownText();
        auto *Label = Box->findChild<QLabel *>("text");
        ASSERT_NE(Label, nullptr);
        EXPECT_EQ(Label->textFormat(), Qt::PlainText);
    });
    Play({1, 2, 1, 2, 1, 2, 1});
    ASSERT_EQ(Boxes.Seen.size(), 1u);
    EXPECT_EQ(Boxes.Seen[0].Text, "Bravo : " + Isolated(QString::fromStdString(Markup)) + " ! ");
    EXPECT_EQ(Shown.remove('\n'), "Bravo : " + Isolated(QString::fromStdString(Markup)) + " ! ");
}

TEST(ApplicationTitle, IsTheProgramNameCutAtItsFirstDotInLowerCaseButTheFirstLetter)
{
    EXPECT_EQ(ApplicationTitle("/usr/games/Colvane4"), "Colvane4");
    EXPECT_EQ(ApplicationTitle("C:/Jeux/COLVANE4.EXE"), "Colvane4");
    EXPECT_EQ(ApplicationTitle("/opt/x/colvane.v2.bin"), "colvane");
    EXPECT_EQ(ApplicationTitle("/opt/x/.hidden"), "");
}

// ---------------------------------------------------------------- hostile names in the box

namespace {

// The lines of a box's text as it shows them.
QStringList ShownLines(const QString &Text)
{
    TInformationBox Box(nullptr, Text);
    return Box.ShownText().split('\n');
}

QString Repeated(const char32_t *Cluster, int Times)
{
    QString Result;
    for (int I = 0; I < Times; ++I)
        Result += QString::fromUcs4(Cluster);
    return Result;
}

} // namespace

TEST(InformationBox, WrapsALongNameBetweenWholeCharactersOnly)
{
    const QString SkinTone = QString::fromUcs4(U"\U0001F3FD");
    const QString Names[] = {
        Repeated(U"\U0001F600", 400),           // emoji, two UTF-16 units each
        Repeated(U"e\u0301", 400),              // a letter and its combining accent
        Repeated(U"\U0001F44D\U0001F3FD", 200), // a hand and its skin tone
    };
    for (const QString &Name : Names) {
        const QStringList Lines = ShownLines("Bravo : " + Isolated(Name) + " ! ");
        ASSERT_GT(Lines.size(), 2) << "the name is long enough to wrap";
        EXPECT_EQ(Unwrapped(Lines.join('\n')), "Bravo : " + Name + " ! ") << "nothing lost or added";
        for (const QString &Line : Lines) {
            const QString Visible = Unwrapped(Line);
            ASSERT_FALSE(Visible.isEmpty());
            EXPECT_FALSE(Visible.front().isLowSurrogate()) << "half a character begins a line";
            EXPECT_FALSE(Visible.back().isHighSurrogate()) << "half a character ends a line";
            EXPECT_NE(Visible.front(), QChar(0x0301)) << "an accent cut from its letter";
            EXPECT_FALSE(Visible.startsWith(SkinTone)) << "a skin tone cut from its hand";
        }
    }
}

TEST(InformationBox, ATextThatFillsTheWrapWidthExactlyStaysOnOneLine)
{
    // The box wraps at half the screen's width: words that fill it to the
    // pixel stay on one line, and one pixel more breaks it. A word's width
    // is counted with the space after it, as the line shows it.
    const QFontMetrics Metrics(QApplication::font("QLabel"));
    const int Width = QGuiApplication::primaryScreen()->availableGeometry().width() / 2;
    QString Start;
    int Filled = 0;
    while (Filled + Metrics.horizontalAdvance("mot ") + 20 <= Width) {
        Start += "mot ";
        Filled += Metrics.horizontalAdvance("mot ");
    }
    const int Rest = Width - Filled;
    // A last word as wide as what is left, and one a pixel wider.
    const auto WordOf = [&](int Wanted) {
        const QString Letters = "ilmtx.";
        int Count = 1;
        for (int Length = 1; Length <= 5; ++Length) {
            Count *= static_cast<int>(Letters.size());
            for (int Pick = 0; Pick < Count; ++Pick) {
                QString Word;
                for (int I = 0, P = Pick; I < Length; ++I, P /= static_cast<int>(Letters.size()))
                    Word += Letters[P % Letters.size()];
                if (Metrics.horizontalAdvance(Word) == Wanted)
                    return Word;
            }
        }
        return QString();
    };
    const QString Fits = WordOf(Rest), TooWide = WordOf(Rest + 1);
    ASSERT_FALSE(Fits.isEmpty() || TooWide.isEmpty()) << "no word " << Rest << " pixels wide";
    EXPECT_EQ(ShownLines(Start + Fits), QStringList{Start + Fits});
    EXPECT_EQ(ShownLines(Start + TooWide).size(), 2);
}

TEST(InformationBox, ATextTallerThanTheScreenScrollsWithTheFocusOnOk)
{
    // A text taller than most of the screen scrolls; the keyboard is on
    // "OK" still, so that Return and the space bar answer the box.
    QString Text;
    for (int I = 0; I < 3000; ++I)
        Text += "mot ";
    TInformationBox Box(nullptr, Text);
    Box.open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Box));
    ASSERT_NE(Box.findChild<QScrollArea *>(), nullptr) << "the text does not scroll";
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(Box.OkButton()));
    Box.accept();
}

TEST(InformationBox, EveryWrappedLineKeepsItsDirectionToItself)
{
    // An isolate cut by a line end is closed there and opened again.
    const QString Name = QChar(0x202E) + QString(300, 'x');
    const QStringList Lines = ShownLines("Bravo : " + Isolated(Name) + " ! ");
    ASSERT_GT(Lines.size(), 1);
    for (const QString &Line : Lines)
        EXPECT_EQ(Line.count(QChar(0x2068)), Line.count(QChar(0x2069))) << Line.toStdString();
}

namespace {

// Where on its line a box shows a character: the x of its logical place.
qreal ShownX(const QString &Line, qsizetype Index)
{
    QTextLayout Layout(Line, QApplication::font());
    Layout.beginLayout();
    QTextLine L = Layout.createLine();
    Layout.endLayout();
    return L.cursorToX(static_cast<int>(Index));
}

} // namespace

TEST_F(Window, ANameThatOverridesTheDirectionCannotReorderTheBox)
{
    // A right-to-left override the name never closes: shown plainly, it
    // would turn the rest of the message into "Bravo : ! exe.png".
    const QString Hostile = QChar(0x202E) + QString("gnp.exe");
    Inside(Main).GameEngine1.SetPlayer1Name(Hostile.toStdString());
    QString Shown;
    Boxes.Queue("Return", [&] {
        auto *Box = dynamic_cast<TInformationBox *>(QApplication::activeModalWidget());
        ASSERT_NE(Box, nullptr);
        Shown = Box->ShownText();
    });
    Play({1, 2, 1, 2, 1, 2, 1});
    ASSERT_EQ(Boxes.Seen.size(), 1u);
    EXPECT_EQ(Boxes.Seen[0].Text, "Bravo : " + Isolated(Hostile) + " ! ");
    ASSERT_FALSE(Shown.contains('\n'));
    const qsizetype Bang = Shown.indexOf('!');
    const qreal BangX = ShownX(Shown, Bang);
    EXPECT_GT(ShownX(Shown, Shown.indexOf(':')), ShownX(Shown, 0)) << "\"Bravo :\" reads left to right";
    for (const char *Letter : {"g", "n", "p", "e", "x"})
        EXPECT_LT(ShownX(Shown, Shown.indexOf(Letter)), BangX) << "the name stays before \" ! \"";
}

TEST(Bidi, AnIsolatedNameCannotCloseTheIsolateItIsIn)
{
    const QChar FSI(0x2068), PDI(0x2069), RLI(0x2067), RLO(0x202E);
    const std::pair<QString, QString> Cases[] = {
        {"Ana", FSI + QString("Ana") + PDI},
        {"", QString(FSI) + PDI},
        // A closer of its own would end the isolate early: it goes.
        {PDI + QString(RLO) + "x", FSI + QString(RLO) + "x" + PDI},
        // An isolate the name opens is closed before the name's end.
        {RLI + QString("y"), FSI + QString(RLI) + "y" + PDI + PDI},
        // A balanced pair inside the name stays as it is.
        {RLI + QString("z") + PDI, FSI + QString(RLI) + "z" + PDI + PDI},
    };
    for (const auto &[Name, Expected] : Cases)
        EXPECT_EQ(Bidi::Isolated(Name), Expected) << Name.toStdString();
}

// ---------------------------------------------------------------- the session's end

TEST_F(Window, ASessionEndAsksAndNonCancelsIt)
{
    FakeSessionEnd Session;
    Boxes.Queue("&Non");
    Main.CommitDataRequest(Session);
    ASSERT_EQ(Boxes.Seen.size(), 1u);
    EXPECT_EQ(Boxes.Seen[0].Text, "Voulez-vous quitter le jeux ?");
    // Told "done" first, the session manager would take the game to agree.
    EXPECT_EQ(Session.Heard, std::vector<std::string>{"cancel"});
    EXPECT_TRUE(Main.isVisible());

    FakeSessionEnd Agreed;
    Boxes.Queue("&Oui");
    Main.CommitDataRequest(Agreed);
    ASSERT_EQ(Boxes.Seen.size(), 2u);
    EXPECT_EQ(Agreed.Heard, std::vector<std::string>{"done"});
    EXPECT_TRUE(Main.isVisible()) << "the window waits for the session to end";

    // A session that does not let the game talk is neither asked about
    // nor held up.
    FakeSessionEnd Silent;
    Silent.Interaction = false;
    Main.CommitDataRequest(Silent);
    EXPECT_EQ(Boxes.Seen.size(), 2u);
    EXPECT_TRUE(Silent.Heard.empty());
}

TEST_F(Window, AYesToASessionEndThatIsCancelledAnswersNoLaterClose)
{
    FakeSessionEnd Session;
    Boxes.Queue("&Oui");
    Main.CommitDataRequest(Session);
    ASSERT_EQ(Boxes.Seen.size(), 1u);
    EXPECT_TRUE(Main.isVisible()) << "the window waits for the session to end";

    // Another program cancels the end: nothing more comes from the
    // session. Every way a player closes the window asks again.
    Boxes.Queue("&Non");
    QTest::mouseClick(Inside(Main).cmdExit, Qt::LeftButton);
    ASSERT_TRUE(Boxes.AwaitSeen(2));
    Boxes.Queue("Esc");
    Main.close();
    ASSERT_TRUE(Boxes.AwaitSeen(3));
    EXPECT_TRUE(Main.isVisible());
}

TEST_F(Window, TheEndOfASessionAgreedToClosesWithoutAskingTwice)
{
    Play({4});
    FakeSessionEnd Session;
    Boxes.Queue("Return"); // "Oui" is the default
    Main.CommitDataRequest(Session);
    ASSERT_EQ(Boxes.Seen.size(), 1u);
    SessionDies();
    EXPECT_EQ(Boxes.Seen.size(), 1u) << "asked once";
    EXPECT_FALSE(Main.isVisible());
}

TEST_F(Window, TheEndOfASessionThatLetTheGameSayNothingClosesUnasked)
{
    // The session manager allowed no talk, and now ends the session: a
    // question would come too late to refuse anything.
    FakeSessionEnd Silent;
    Silent.Interaction = false;
    Main.CommitDataRequest(Silent);
    Boxes.Queue("&Non");
    SessionDies();
    EXPECT_TRUE(Boxes.Seen.empty());
    EXPECT_FALSE(Main.isVisible());
}

// ---------------------------------------------------------------- errors in handlers

TEST_F(Window, AnErrorRaisedInAHandlerIsShownAndTheGameGoesOn)
{
    // As the desktop reports a timer it cannot have.
    QObject::connect(Inside(Main).cmdOptions, &TLabel::clicked,
                     [] { throw std::runtime_error("Pas assez de timers disponibles"); });
    QTest::mouseClick(Inside(Main).cmdOptions, Qt::LeftButton);
    ASSERT_EQ(Boxes.Seen.size(), 1u);
    const SeenBox &Box = Boxes.Seen[0];
    EXPECT_TRUE(Box.Information);
    EXPECT_EQ(Box.Title, ApplicationTitle());
    EXPECT_EQ(Box.Text, "Pas assez de timers disponibles");
    EXPECT_EQ(Box.Buttons, QStringList{"OK"});

    // One raised at a timer's tick, inside the event loop; the box opens
    // once however often the timer goes on failing while it is open.
    QObject::disconnect(&Inside(Main).WinAnimateTimer, &TTimer::fired, nullptr, nullptr);
    QObject::connect(&Inside(Main).WinAnimateTimer, &TTimer::fired,
                     [] { throw std::logic_error("Erreur dans un minuteur"); });
    Inside(Main).WinAnimateTimer.SetInterval(1);
    Inside(Main).WinAnimateTimer.SetEnabled(true);
    Boxes.Queue("OK", [&] {
        QTest::qWait(50);
        Inside(Main).WinAnimateTimer.SetEnabled(false);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return Boxes.Seen.size() == 2; }, 10000));
    EXPECT_EQ(Boxes.Seen[1].Text, "Erreur dans un minuteur");
    QTest::qWait(20);
    EXPECT_EQ(Boxes.Seen.size(), 2u);

    // The game goes on as before.
    EXPECT_TRUE(Main.isVisible());
    Play({3, 3});
    EXPECT_EQ(Inside(Main).GameEngine1.GetCell({3, 1}), 1);
    EXPECT_EQ(Inside(Main).GameEngine1.GetCell({3, 2}), 2);
    EXPECT_EQ(CellOnScreen(Main, {3, 2}), FinishedLook(2));
}
