// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards the window at each ratio a laptop's screen uses, from 1 to 3 (the
// test is run at each): a click plays the column under the pointer, to the
// last device pixel of every column and of the grid; the turn circle is
// round and smooth; the confirmation's question mark is drawn with the
// screen's pixels.
#include "platform/widgets/shape.h"
#include "tests/window_testing.h"

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace testing_window;

namespace {

// The design's board: the grid at (21, 121) in the window, 288 x 247, with
// 8 vertical and 7 horizontal lines.
constexpr QPoint GridCorner(21, 121);
constexpr QSize GridSize(288, 247);
constexpr int VerticalLines = 8, HorizontalLines = 7;

struct Span {
    int First, Last;
};

// The black runs along a line of device pixels, from From in steps of Step.
std::vector<Span> BlackRuns(const QImage &Image, QPoint From, QPoint Step, int Count)
{
    std::vector<Span> Runs;
    bool In = false;
    for (int I = 0; I < Count; ++I) {
        const bool Black = Image.pixel(From + Step * I) == qRgb(0, 0, 0);
        if (Black && !In)
            Runs.push_back({I, I});
        if (Black)
            Runs.back().Last = I;
        In = Black;
    }
    return Runs;
}

class AtThisRatio : public ::testing::Test {
protected:
    void SetUp() override
    {
        Main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main));
        ASSERT_EQ(Main.devicePixelRatioF(), Ratio) << "the window takes its screen's ratio";
    }
    QImage Shot()
    {
        QImage Image = Main.grab().toImage().convertToFormat(QImage::Format_RGB32);
        Image.setDevicePixelRatio(1);
        return Image;
    }
    // A pointer event as the desktop delivers it: at a position in the
    // window's own pixels, a fraction of one at a ratio above 1 (a device
    // pixel is 1 / ratio of them). A move with a button is made holding it.
    void Pointer(QEvent::Type Type, QPointF At, Qt::MouseButton Button = Qt::NoButton)
    {
        static int Timestamp = 1 << 24;
        Timestamp += 1000; // never a double-click
        const Qt::MouseButtons Held =
            Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Button);
        qt_handleMouseEvent(Main.windowHandle(), At, Main.mapToGlobal(At), Held, Button, Type, Qt::NoModifier,
                            Timestamp);
    }
    // The device pixels of the window that show each column's white
    // interior, and each row's, from left to right and top to bottom.
    void FindInteriors(std::vector<Span> &Columns, std::vector<Span> &Rows)
    {
        const QImage Image = Shot();
        const int Left = static_cast<int>((GridCorner.x() - 5) * Ratio);
        const int Top = static_cast<int>((GridCorner.y() - 5) * Ratio);
        const int Across = static_cast<int>(std::ceil((GridSize.width() + 10) * Ratio));
        const int Down = static_cast<int>(std::ceil((GridSize.height() + 10) * Ratio));
        // Through the middle of the top row, and of the first column.
        const int MiddleY = static_cast<int>((GridCorner.y() + 20.5) * Ratio);
        const int MiddleX = static_cast<int>((GridCorner.x() + 20.5) * Ratio);
        const std::vector<Span> V = BlackRuns(Image, {Left, MiddleY}, {1, 0}, Across);
        const std::vector<Span> H = BlackRuns(Image, {MiddleX, Top}, {0, 1}, Down);
        ASSERT_EQ(V.size(), std::size_t{VerticalLines});
        ASSERT_EQ(H.size(), std::size_t{HorizontalLines});
        for (std::size_t K = 0; K + 1 < V.size(); ++K)
            Columns.push_back({Left + V[K].Last + 1, Left + V[K + 1].First - 1});
        for (std::size_t K = 0; K + 1 < H.size(); ++K)
            Rows.push_back({Top + H[K].Last + 1, Top + H[K + 1].First - 1});
    }

    const double Ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    BoxAnswerer Boxes;
    TfrmMain Main;
};

} // namespace

TEST_F(AtThisRatio, EveryDevicePixelOfAColumnPlaysThatColumn)
{
    std::vector<Span> Columns, Rows;
    FindInteriors(Columns, Rows);
    ASSERT_FALSE(HasFatalFailure());
    // The pointer over each device pixel, at its edge and at its middle:
    // across the top row, then down the fourth column.
    std::vector<std::string> Wrong;
    const auto Expect = [&](int DeviceX, int DeviceY, TPoint Cell) {
        for (const double Within : {0.0, 0.5}) {
            Pointer(QEvent::MouseMove, {(DeviceX + Within) / Ratio, (DeviceY + Within) / Ratio});
            const QString Shown = QStringLiteral("X = %1 , Y = %2").arg(Cell.X).arg(Cell.Y);
            if (Inside(Main).GetCurrentCell() != Cell || Inside(Main).lbCurrentPosition->Caption() != Shown)
                Wrong.push_back("device pixel " + std::to_string(DeviceX) + ", " + std::to_string(DeviceY) +
                                " (+" + std::to_string(Within) + ") shows " +
                                Inside(Main).lbCurrentPosition->Caption().toStdString() + ", not " +
                                Shown.toStdString());
        }
    };
    const int TopRowY = (Rows[0].First + Rows[0].Last) / 2;
    for (int Column = 1; Column <= 7; ++Column)
        for (int X = Columns[Column - 1].First; X <= Columns[Column - 1].Last; ++X)
            Expect(X, TopRowY, {Column, 6});
    const int FourthColumnX = (Columns[3].First + Columns[3].Last) / 2;
    for (int Row = 6; Row >= 1; --Row)
        for (int Y = Rows[6 - Row].First; Y <= Rows[6 - Row].Last; ++Y)
            Expect(FourthColumnX, Y, {4, Row});
    EXPECT_TRUE(Wrong.empty()) << Wrong.size() << " wrong, the first: " << Wrong.front();

    // A click at the first and at the last device pixel of each column's
    // interior drops the piece in that column.
    for (int Column = 1; Column <= 7; ++Column)
        for (const int X : {Columns[Column - 1].First, Columns[Column - 1].Last}) {
            Inside(Main).GameEngine1.Initialise();
            const QPointF At(X / Ratio, TopRowY / Ratio);
            Pointer(QEvent::MouseMove, At);
            Pointer(QEvent::MouseButtonPress, At, Qt::LeftButton);
            Pointer(QEvent::MouseButtonRelease, At, Qt::LeftButton);
            EXPECT_EQ(Inside(Main).GameEngine1.GetCell({Column, 1}), 1) << "a click at device x " << X;
        }
}

TEST_F(AtThisRatio, AClickReleasedOnTheGridsOutermostDevicePixelsPlays)
{
    // The grid's last device pixels, right and bottom, hold the line that
    // closes it. A press in a cell held down to one of them and released
    // there, in the middle of the pixel, is a click on the grid: it plays
    // the column a move there shows, the last one, or the one below.
    const double Right = std::lround((GridCorner.x() + GridSize.width()) * Ratio) - 1 + 0.5;
    const double Bottom = std::lround((GridCorner.y() + GridSize.height()) * Ratio) - 1 + 0.5;
    const struct {
        QPointF Pressed;  // in the window's pixels: the middle of a cell
        QPointF Released; // in device pixels
        int Column;
    } Clicks[] = {
        {{GridCorner.x() + 266.5, GridCorner.y() + 20.5}, {Right, (GridCorner.y() + 20.5) * Ratio}, 7},
        {{GridCorner.x() + 143.5, GridCorner.y() + 225.5}, {(GridCorner.x() + 143.5) * Ratio, Bottom}, 4}};
    for (const auto &[Pressed, Released, Column] : Clicks) {
        Inside(Main).GameEngine1.Initialise();
        Pointer(QEvent::MouseMove, Pressed);
        Pointer(QEvent::MouseButtonPress, Pressed, Qt::LeftButton);
        Pointer(QEvent::MouseMove, Released / Ratio, Qt::LeftButton);
        Pointer(QEvent::MouseButtonRelease, Released / Ratio, Qt::LeftButton);
        EXPECT_EQ(Inside(Main).GameEngine1.GetCell({Column, 1}), 1)
            << "released at device pixel " << Released.x() << ", " << Released.y() << " showing "
            << Inside(Main).lbCurrentPosition->Caption().toStdString();
    }
}

TEST_F(AtThisRatio, AColumnPressedByAnAssistiveToolPlaysThatColumn)
{
    // A screen reader's press is the click a player could make at the
    // column's centre, whatever the screen's ratio.
    QAccessibleInterface *Grid = QAccessible::queryAccessibleInterface(Inside(Main).GrilleImage);
    ASSERT_NE(Grid, nullptr);
    ASSERT_EQ(Grid->childCount(), 7);
    TGameEngine &GameEngine1 = Inside(Main).GameEngine1;
    for (int Column = 1; Column <= 7; ++Column) {
        GameEngine1.Initialise();
        QAccessibleInterface *Part = Grid->child(Column - 1);
        ASSERT_NE(Part, nullptr);
        ASSERT_NE(Part->actionInterface(), nullptr);
        Part->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        const auto Played = [&] { return GameEngine1.GetCell({Column, 1}) != 0; };
        EXPECT_TRUE(QTest::qWaitFor(Played, 5000))
            << "column " << Column << " shows " << Inside(Main).lbCurrentPosition->Caption().toStdString();
        EXPECT_EQ(GameEngine1.GetCell({Column, 1}), 1) << "column " << Column;
    }
}

namespace {

// Where Picture, laid over a face of colour Face, shows in Shown one device
// pixel to one; a null point when nowhere.
std::optional<QPoint> FoundOneToOne(const QImage &Shown, QImage Picture, QRgb Face)
{
    Picture.setDevicePixelRatio(1);
    QImage Laid(Picture.size(), QImage::Format_RGB32);
    Laid.fill(Face);
    QPainter(&Laid).drawImage(0, 0, Picture);
    const auto Near = [](QRgb A, QRgb B) {
        return std::abs(qRed(A) - qRed(B)) <= 2 && std::abs(qGreen(A) - qGreen(B)) <= 2 &&
               std::abs(qBlue(A) - qBlue(B)) <= 2;
    };
    for (int DY = 0; DY + Laid.height() <= Shown.height(); ++DY)
        for (int DX = 0; DX + Laid.width() <= Shown.width(); ++DX) {
            bool Same = true;
            for (int Y = 0; Same && Y < Laid.height(); ++Y)
                for (int X = 0; Same && X < Laid.width(); ++X)
                    Same = Near(Shown.pixel(DX + X, DY + Y), Laid.pixel(X, Y));
            if (Same)
                return QPoint(DX, DY);
        }
    return std::nullopt;
}

} // namespace

TEST_F(AtThisRatio, TheConfirmationsQuestionMarkIsDrawnWithTheScreensPixels)
{
    bool Checked = false;
    Boxes.Queue("&Non", [&] {
        auto *Box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(Box, nullptr);
        EXPECT_EQ(Box->icon(), QMessageBox::Question) << "still a question, for the desktop";
        QLabel *Icon = nullptr;
        for (QLabel *Label : Box->findChildren<QLabel *>())
            if (!Label->pixmap().isNull())
                Icon = Label;
        ASSERT_NE(Icon, nullptr);
        // Its 32 design pixels square, drawn with the screen's pixels.
        const QImage Mark = Icon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(Mark.devicePixelRatio(), Ratio);
        const int Side = static_cast<int>(std::lround(32 * Ratio));
        ASSERT_EQ(Mark.size(), QSize(Side, Side));
        // A white balloon holding a blue "?", the corners clear; at the
        // middle of a design pixel, the design's colour.
        const auto At = [&](double X, double Y) {
            return Mark.pixel(static_cast<int>(X * Ratio), static_cast<int>(Y * Ratio));
        };
        EXPECT_EQ(qAlpha(At(0.5, 0.5)), 0);
        EXPECT_EQ(qAlpha(At(31.5, 0.5)), 0);
        EXPECT_EQ(At(5.5, 12.5), qRgb(255, 255, 255)) << "the balloon";
        EXPECT_EQ(At(15.5, 12.5), qRgb(0, 0, 255)) << "the stem of the \"?\"";
        EXPECT_EQ(At(15.5, 18.5), qRgb(0, 0, 255)) << "its dot";
        // Crisp: across its dot, from white to blue and back through two
        // blended device pixels at most on each side.
        int Blended = 0;
        for (int X = static_cast<int>(8 * Ratio); X < 23 * Ratio; ++X) {
            const QRgb P = Mark.pixel(X, static_cast<int>(18.5 * Ratio));
            Blended += P != qRgb(255, 255, 255) && P != qRgb(0, 0, 255);
        }
        EXPECT_LE(Blended, 4);
        // And shown as drawn, one device pixel to one.
        QImage Shown = Icon->grab().toImage().convertToFormat(QImage::Format_RGB32);
        Shown.setDevicePixelRatio(1);
        EXPECT_TRUE(FoundOneToOne(Shown, Mark, Shown.pixel(0, 0)).has_value());
        Checked = true;
    });
    QTest::mouseClick(Inside(Main).cmdExit, Qt::LeftButton);
    ASSERT_TRUE(Boxes.AwaitSeen(1)) << "the close asks from the message loop";
    EXPECT_TRUE(Checked);
    EXPECT_TRUE(Main.isVisible());
}

namespace {

// The turn circle on a white page, in the boxes the window gives it for
// each player: 33 x 21 at (264, 45) and (264, 77), a lime disc ringed in
// black, 21 pixels across.
class TurnCircleAtThisRatio : public ::testing::Test {
protected:
    void SetUp() override
    {
        Page.resize(332, 450);
        QPalette White = Page.palette();
        White.setColor(QPalette::Window, Qt::white);
        Page.setPalette(White);
        Page.setAutoFillBackground(true);
        for (const int Top : Tops)
            (new TShape(&Page, QColor(0, 255, 0), QColor(0, 0, 0)))->setGeometry(264, Top, 33, 21);
        Page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Page));
    }

    const double Ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    const int Tops[2] = {45, 77};
    QWidget Page;
};

} // namespace

TEST_F(TurnCircleAtThisRatio, IsRoundWithAnOutlineOneDesignPixelWide)
{
    QImage Image = Page.grab().toImage().convertToFormat(QImage::Format_RGB32);
    Image.setDevicePixelRatio(1);
    const QRgb White = qRgb(255, 255, 255), Black = qRgb(0, 0, 0), Lime = qRgb(0, 255, 0);
    for (const int Top : Tops) {
        // The circle's device pixels: all that is not the page.
        int X0 = 1 << 20, Y0 = 1 << 20, X1 = -1, Y1 = -1;
        for (int Y = static_cast<int>((Top - 2) * Ratio); Y < (Top + 23) * Ratio; ++Y)
            for (int X = static_cast<int>(262 * Ratio); X < 299 * Ratio; ++X)
                if (Image.pixel(X, Y) != White) {
                    X0 = std::min(X0, X), Y0 = std::min(Y0, Y), X1 = std::max(X1, X), Y1 = std::max(Y1, Y);
                }
        ASSERT_GE(X1, X0) << "top " << Top;
        const int Side = X1 - X0 + 1;
        EXPECT_EQ(Y1 - Y0 + 1, Side) << "as high as wide, top " << Top;
        EXPECT_NEAR(Side, 21 * Ratio, 1.0) << "21 design pixels across, top " << Top;
        EXPECT_NEAR((X0 + X1 + 1) / 2.0, 280.5 * Ratio, 0.5) << "centred in its box, top " << Top;
        EXPECT_NEAR((Y0 + Y1 + 1) / 2.0, (Top + 10.5) * Ratio, 0.5) << "centred in its box, top " << Top;

        // Round: the same seen in a mirror, either way, and turned a
        // quarter (within the smoothing's rounding).
        int Worst = 0, Blended = 0;
        const auto Differ = [](QRgb A, QRgb B) {
            return std::max({std::abs(qRed(A) - qRed(B)), std::abs(qGreen(A) - qGreen(B)),
                             std::abs(qBlue(A) - qBlue(B))});
        };
        for (int Y = Y0; Y <= Y1; ++Y)
            for (int X = X0; X <= X1; ++X) {
                const QRgb P = Image.pixel(X, Y);
                Worst = std::max({Worst, Differ(P, Image.pixel(X0 + X1 - X, Y)),
                                  Differ(P, Image.pixel(X, Y0 + Y1 - Y)),
                                  Differ(P, Image.pixel(X0 + (Y - Y0), Y0 + (X - X0)))});
                Blended += P != White && P != Black && P != Lime;
            }
        EXPECT_LE(Worst, 4) << "top " << Top;
        // Crisp on whole pixels at ratio 1; above, smooth: its edges blend
        // into the page and into the disc all round.
        if (Ratio == 1) {
            EXPECT_EQ(Blended, 0) << "top " << Top;
        } else {
            EXPECT_GE(Blended, Side) << "top " << Top;
        }

        // The outline, one design pixel wide: across the middle, as much
        // black on each side as one design pixel holds.
        const auto Ink = [&](int X, int Y) { return (255 - qGreen(Image.pixel(X, Y))) / 255.0; };
        double Left = 0, Right = 0, Above = 0, Below = 0;
        const int MiddleX = X0 + Side / 2, MiddleY = Y0 + Side / 2;
        for (int I = 0; I < Side / 2; ++I) {
            Left += Ink(X0 + I, MiddleY);
            Right += Ink(X1 - I, MiddleY);
            Above += Ink(MiddleX, Y0 + I);
            Below += Ink(MiddleX, Y1 - I);
        }
        for (const double Width : {Left, Right, Above, Below})
            EXPECT_NEAR(Width, Ratio, 0.15) << "top " << Top;
    }
}
