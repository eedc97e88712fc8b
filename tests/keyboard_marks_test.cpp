// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards what the keyboard shows, at each ratio from 1 to 3 (the test is
// run at each): before the first key, and again after a click, the window
// is to the pixel what a window never played by keys shows; while the
// keyboard leads, the chosen column and cell are framed in green inside
// the column, and the command that has the focus is red and underlined,
// and nothing else is marked; and a key paints again only the columns the
// mark leaves and takes.
#include "tests/window_testing.h"

#include <QApplication>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

using namespace testing_window;

namespace {

// The design's board: the grid at (21, 121) in the window, 288 x 247.
constexpr QRect GridBox(21, 121, 288, 247);
// The turn circle's green, which the mark takes.
constexpr QRgb Green = qRgb(0, 255, 0);
// The pointed commands' red, which the focused one takes.
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Black = qRgb(0, 0, 0);

struct Span {
    int First, Last;
};

class MarksAtThisRatio : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Side by side: the pointer is over one at a time.
        Twin.move(Main.x() + 400, Main.y());
        for (TfrmMain *Window : {&Main, &Twin}) {
            Window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
        }
        Main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Main));
        ASSERT_EQ(Main.devicePixelRatioF(), Ratio) << "the window takes its screen's ratio";
        FindInteriors();
    }
    QImage Shot(TfrmMain &Window)
    {
        QImage Image = Window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        Image.setDevicePixelRatio(1);
        return Image;
    }
    QRect Device(const QRect &Design) const
    {
        const auto D = [this](int V) { return static_cast<int>(std::lround(V * Ratio)); };
        return QRect(QPoint(D(Design.left()), D(Design.top())),
                     QPoint(D(Design.right() + 1) - 1, D(Design.bottom() + 1) - 1));
    }
    // The device pixels of each column's white interior, and each row's
    // from the top, read off the window before any key.
    void FindInteriors()
    {
        const QImage Image = Shot(Main);
        const QRect Box = Device(GridBox);
        const auto Runs = [&](QPoint From, QPoint Step, int Count) {
            std::vector<Span> White;
            bool In = false;
            for (int I = 0; I < Count; ++I) {
                const bool Line = Image.pixel(From + Step * I) == Black;
                if (!Line && !In)
                    White.push_back({I, I});
                if (!Line)
                    White.back().Last = I;
                In = !Line;
            }
            return White;
        };
        // Across the middle of the top row, and down the first column.
        const int MiddleY = static_cast<int>((GridBox.top() + 20.5) * Ratio);
        const int MiddleX = static_cast<int>((GridBox.left() + 20.5) * Ratio);
        for (const Span &S : Runs({Box.left(), MiddleY}, {1, 0}, Box.width()))
            Columns.push_back({Box.left() + S.First, Box.left() + S.Last});
        for (const Span &S : Runs({MiddleX, Box.top()}, {0, 1}, Box.height()))
            Rows.push_back({Box.top() + S.First, Box.top() + S.Last});
        ASSERT_EQ(Columns.size(), 7u);
        ASSERT_EQ(Rows.size(), 6u);
    }
    // The green pixels of the grid, as (x, y).
    std::vector<QPoint> GreenOfTheGrid(const QImage &Image)
    {
        std::vector<QPoint> Found;
        const QRect Box = Device(GridBox);
        for (int Y = Box.top(); Y <= Box.bottom(); ++Y)
            for (int X = Box.left(); X <= Box.right(); ++X)
                if (Image.pixel(X, Y) == Green)
                    Found.push_back({X, Y});
        return Found;
    }
    int RedIn(const QImage &Image, const QRect &Design)
    {
        int Count = 0;
        const QRect Box = Device(Design);
        for (int Y = Box.top(); Y <= Box.bottom(); ++Y)
            for (int X = Box.left(); X <= Box.right(); ++X) {
                // Small text's edges blend into what lies beneath.
                const QColor C = Image.pixelColor(X, Y);
                Count += C.red() > 200 && C.green() < 90 && C.blue() < 90;
            }
        return Count;
    }
    // The longest run of red along a row of a box: an underline is as long
    // as the caption, letters are not.
    int LongestRedRow(const QImage &Image, const QRect &Design)
    {
        int Longest = 0;
        const QRect Box = Device(Design);
        for (int Y = Box.top(); Y <= Box.bottom(); ++Y)
            for (int X = Box.left(), Run = 0; X <= Box.right(); ++X) {
                Run = Image.pixel(X, Y) == Red ? Run + 1 : 0;
                Longest = std::max(Longest, Run);
            }
        return Longest;
    }
    // A click as the desktop delivers it, at a point of the window in its
    // own pixels: a move there, a press and a release.
    static void Click(TfrmMain &Window, QPointF At)
    {
        static int Timestamp = 1 << 24;
        const auto Send = [&](QEvent::Type Type, Qt::MouseButtons Held, Qt::MouseButton Button) {
            Timestamp += 1000; // never a double-click
            qt_handleMouseEvent(Window.windowHandle(), At, Window.mapToGlobal(At), Held, Button, Type,
                                Qt::NoModifier, Timestamp);
        };
        Send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
        Send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton);
    }
    // The mouse entering a control, or leaving it, as the toolkit tells it.
    static void Point(QWidget *Control, bool Entering)
    {
        if (Entering) {
            QEnterEvent Enter(QPointF(5, 5), Control->mapTo(Control->window(), QPointF(5, 5)),
                              Control->mapToGlobal(QPointF(5, 5)));
            QApplication::sendEvent(Control, &Enter);
        } else {
            QEvent Leave(QEvent::Leave);
            QApplication::sendEvent(Control, &Leave);
        }
    }
    void Press(int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(Key), Modifiers);
    }
    // Checks that the mark frames column Column and its cell Row (counted
    // from the bottom): green next to each side line of the column all the
    // way down, and along the top and bottom of that cell, the grid's lines
    // themselves left black; and green nowhere else.
    void ExpectMarked(const QImage &Image, int Column, int Row)
    {
        const Span C = Columns[static_cast<std::size_t>(Column - 1)];
        const Span R = Rows[static_cast<std::size_t>(6 - Row)];
        for (const Span &Each : Rows) {
            const int Y = (Each.First + Each.Last) / 2;
            EXPECT_EQ(Image.pixel(C.First, Y), Green) << "left side, at y " << Y;
            EXPECT_EQ(Image.pixel(C.Last, Y), Green) << "right side, at y " << Y;
            EXPECT_EQ(Image.pixel(C.First - 1, Y), Black) << "the line left of the column, at y " << Y;
            EXPECT_EQ(Image.pixel(C.Last + 1, Y), Black) << "the line right of the column, at y " << Y;
        }
        const int X = (C.First + C.Last) / 2;
        EXPECT_EQ(Image.pixel(X, R.First), Green) << "the cell's top";
        EXPECT_EQ(Image.pixel(X, R.Last), Green) << "the cell's bottom";
        EXPECT_EQ(Image.pixel(X, R.First - 1), Black) << "the line above the cell";
        EXPECT_EQ(Image.pixel(X, R.Last + 1), Black) << "the line below the cell";
        for (const Span &Other : Rows)
            if (Other.First != R.First) {
                EXPECT_NE(Image.pixel(X, Other.First), Green) << "another cell's top, at y " << Other.First;
            }
        for (const QPoint &P : GreenOfTheGrid(Image))
            if (P.x() < C.First || P.x() > C.Last) {
                ADD_FAILURE() << "green outside column " << Column << " at " << P.x() << ", " << P.y();
                break;
            }
    }

    const double Ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    BoxAnswerer Boxes;
    TfrmMain Main;
    TfrmMain Twin; // never played by keys
    std::vector<Span> Columns, Rows;
};

} // namespace

TEST_F(MarksAtThisRatio, BeforeAKeyAndAfterAClickTheWindowIsAsWithoutTheKeyboard)
{
    EXPECT_EQ(Inside(Main).GrilleImage, QApplication::focusWidget())
        << "the grid has the focus from the start";
    EXPECT_TRUE(GreenOfTheGrid(Shot(Main)).empty()) << "no mark before a key";
    EXPECT_EQ(Shot(Main), Shot(Twin));

    // Keys mark the grid and the commands; a click on the grid plays and
    // ends it all.
    for (const int Key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Up, Qt::Key_Tab})
        Press(Key);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_FALSE(GreenOfTheGrid(Shot(Main)).empty()) << "the keys mark the grid";
    for (TfrmMain *Window : {&Main, &Twin}) {
        Click(*Window, GridBox.topLeft() + QPointF(41 * 2 + 20.5, 20.5));
        GrowPiece(*Window);
    }
    ASSERT_EQ(Inside(Main).GameEngine1.GetCell({3, 1}), 1);
    ASSERT_EQ(Inside(Twin).GameEngine1.GetCell({3, 1}), 1);
    EXPECT_EQ(Shot(Main), Shot(Twin)) << "after a click, as if no key had been pressed";

    // A command marked, then a click on the background, which plays
    // nothing.
    Press(Qt::Key_Tab);
    ASSERT_GT(RedIn(Shot(Main), QRect(107, 397, 54, 14)), 0) << "Reinitialiser marked";
    for (TfrmMain *Window : {&Main, &Twin})
        Click(*Window, QPointF(4.5, 4.5));
    EXPECT_EQ(Shot(Main), Shot(Twin)) << "after a click on the background";
}

TEST_F(MarksAtThisRatio, WhileTheKeyboardLeadsTheMarkIsWhereTheFocusIs)
{
    Press(Qt::Key_Right);
    ExpectMarked(Shot(Main), 5, 1);
    Press(Qt::Key_Up);
    Press(Qt::Key_Up);
    ExpectMarked(Shot(Main), 5, 3);
    Press(Qt::Key_Home);
    ExpectMarked(Shot(Main), 1, 1);
    // A piece there: the mark rises to the cell above it.
    Press(Qt::Key_Space);
    GrowPiece(Main);
    ExpectMarked(Shot(Main), 1, 2);
    Press(Qt::Key_End);
    ExpectMarked(Shot(Main), 7, 1);
    EXPECT_EQ(RedIn(Shot(Main), QRect(107, 397, 54, 14)), 0) << "no command is marked while the grid is";

    // On the commands, the grid is no longer marked; the focused command
    // is red and underlined, and only it.
    const QRect Reset(107, 397, 54, 14), Options(193, 397, 37, 14), Quit(265, 397, 32, 14);
    Press(Qt::Key_Tab);
    QImage Image = Shot(Main);
    EXPECT_TRUE(GreenOfTheGrid(Image).empty());
    EXPECT_GT(RedIn(Image, Reset), 0);
    EXPECT_GE(LongestRedRow(Image, Reset), static_cast<int>(40 * Ratio)) << "underlined";
    EXPECT_EQ(RedIn(Image, Options), 0);
    EXPECT_EQ(RedIn(Image, Quit), 0);
    Press(Qt::Key_Tab);
    Image = Shot(Main);
    EXPECT_EQ(RedIn(Image, Reset), 0);
    EXPECT_GT(RedIn(Image, Options), 0);
    // The mouse passing over the marked command and away leaves it marked;
    // passing over another colours that one as it always does.
    Point(Inside(Main).cmdOptions, true);
    Point(Inside(Main).cmdOptions, false);
    Point(Inside(Main).cmdExit, true);
    Image = Shot(Main);
    EXPECT_GT(RedIn(Image, Options), 0) << "still marked once the mouse has left it";
    EXPECT_GE(LongestRedRow(Image, Options), static_cast<int>(28 * Ratio));
    EXPECT_GT(RedIn(Image, Quit), 0) << "pointed";
    EXPECT_LT(LongestRedRow(Image, Quit), static_cast<int>(20 * Ratio)) << "pointed, not underlined";
    Point(Inside(Main).cmdExit, false);
    EXPECT_EQ(RedIn(Shot(Main), Quit), 0);
    // Back on the grid, at the column chosen before.
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    ExpectMarked(Shot(Main), 7, 1);
}

namespace {

// What the grid paints again, in its own pixels: each paint's region.
class PaintedRegions : public QObject {
public:
    explicit PaintedRegions(QWidget *Control) { Control->installEventFilter(this); }
    QRegion All;

protected:
    bool eventFilter(QObject *, QEvent *Event) override
    {
        if (Event->type() == QEvent::Paint)
            All += static_cast<QPaintEvent *>(Event)->region();
        return false;
    }
};

} // namespace

TEST_F(MarksAtThisRatio, AKeyPaintsAgainOnlyTheColumnsTheMarkLeavesAndTakes)
{
    // Column C of the grid with its lines on either side, in the grid's
    // pixels (a line every 41 from 0); a pixel more around at ratios whose
    // lines are rounded to device pixels.
    const auto ColumnBox = [](int C) { return QRect(41 * (C - 1) - 1, -1, 41 + 3, 247 + 2); };
    const auto Middle = [](int C) { return QPoint(41 * (C - 1) + 20, 123); };
    // Inside each side band, two pixels in.
    const auto Sides = [](int C) { return std::pair{QPoint(41 * (C - 1) + 2, 60), QPoint(41 * C - 2, 200)}; };
    {
        // The mark shows on column 5, painted whole.
        PaintedRegions Shown(Inside(Main).GrilleImage);
        Press(Qt::Key_Right);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Shown.All.isEmpty(); }, 10000));
        QCoreApplication::processEvents();
    }
    struct Move {
        int Key, From, To;
    };
    for (const Move M : {Move{Qt::Key_Right, 5, 6}, Move{Qt::Key_Up, 6, 6}, Move{Qt::Key_Home, 6, 1}}) {
        SCOPED_TRACE(::testing::Message() << "from column " << M.From << " to " << M.To);
        PaintedRegions Painted(Inside(Main).GrilleImage);
        Press(M.Key);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Painted.All.isEmpty(); }, 10000)) << "nothing painted";
        QCoreApplication::processEvents();
        for (const int C : {M.From, M.To}) {
            const auto [Left, Right] = Sides(C);
            EXPECT_TRUE(Painted.All.contains(Left)) << "column " << C << "'s left band";
            EXPECT_TRUE(Painted.All.contains(Right)) << "column " << C << "'s right band";
        }
        for (int C = 1; C <= 7; ++C)
            if (C != M.From && C != M.To) {
                EXPECT_FALSE(Painted.All.contains(Middle(C))) << "column " << C << " painted again";
            }
        EXPECT_TRUE((Painted.All - ColumnBox(M.From) - ColumnBox(M.To)).isEmpty())
            << "painted beyond the two columns: " << Painted.All.boundingRect().x() << ", "
            << Painted.All.boundingRect().width();
    }
}

TEST_F(MarksAtThisRatio, OnAFullColumnTheMarkFramesItsTopCell)
{
    // Column 4 filled by both players in turn: no four line up.
    for (int Drop = 0; Drop < 6; ++Drop) {
        Press(Qt::Key_Space);
        GrowPiece(Main);
    }
    ExpectMarked(Shot(Main), 4, 6);
}
