// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards the window on screens of every device pixel ratio from 1.25 to 3
// (the test is run at each, beside a screen of ratio 1): its pictures drawn
// with the screen's pixels and true to their design at ratio 1, the grid's
// lines crisp and all of one width with the background's own pixels beside
// them, pieces with detail where the design puts it, and everything drawn
// again when the window moves to a screen of another ratio, or when its
// screen's ratio changes in place.
#include "assets/pictures.h"
#include "platform/toplevel/messageboxes.h"
#include "tests/window_testing.h"
#include "ui/uparam.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
// What a platform uses to tell Qt of a new ratio: Qt's own interface to its
// platforms, in its private headers.
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qwindowsysteminterface.h>
#endif

#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>

using namespace testing_window;

namespace {

class HighDensity : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_GT(Ratio, 1.0) << "run on a screen of a ratio above 1";
        Main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main));
    }
    QImage Shot()
    {
        QImage Image = Main.grab().toImage().convertToFormat(QImage::Format_RGB32);
        Image.setDevicePixelRatio(1);
        return Image;
    }
    // The lengths of the black runs along a line of device pixels.
    static std::vector<int> BlackRuns(const QImage &Image, QPoint From, QPoint Step, int Count)
    {
        std::vector<int> Runs;
        int Run = 0;
        for (int I = 0; I < Count; ++I) {
            const QPoint P = From + Step * I;
            if (Image.pixel(P) == qRgb(0, 0, 0)) {
                ++Run;
            } else if (Run > 0) {
                Runs.push_back(Run);
                Run = 0;
            }
        }
        if (Run > 0)
            Runs.push_back(Run);
        return Runs;
    }

    const double Ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    BoxAnswerer Boxes;
    TfrmMain Main;
};

// A line one pixel wide in the design is whole device pixels, as wide as
// the ratio allows: the one whole number in (Ratio - 1, Ratio].
int LineWidthAt(double Ratio)
{
    return static_cast<int>(std::floor(Ratio + 1e-9));
}

// The device pixel at the middle of a design pixel, in a picture drawn at
// a ratio from the same origin.
QPoint Middle(int X, int Y, double Ratio)
{
    return {static_cast<int>(std::floor((X + 0.5) * Ratio)), static_cast<int>(std::floor((Y + 0.5) * Ratio))};
}

std::string Str(QRgb C)
{
    return "(" + std::to_string(qRed(C)) + ", " + std::to_string(qGreen(C)) + ", " +
           std::to_string(qBlue(C)) + ")";
}

bool Near(QRgb A, QRgb B, int Tolerance)
{
    return std::abs(qRed(A) - qRed(B)) <= Tolerance && std::abs(qGreen(A) - qGreen(B)) <= Tolerance &&
           std::abs(qBlue(A) - qBlue(B)) <= Tolerance;
}

// A cell as the design shows it at ratio 1: the committed frames of a
// player (which the pictures test holds to the design's figures) drawn one
// over the other on the white cell, each leaving out its transparent and
// pure white pixels; with, for each pixel, the frame that shows there.
struct DesignCell {
    QImage Look{40, 40, QImage::Format_RGB32};
    std::array<int, 40 * 40> Shown{}; // the frame, or -1 for the white cell
};

DesignCell DesignLook(int Player, std::initializer_list<int> Frames)
{
    const QImage Strip =
        QImage(QString(ASSETS_DIR "/player%1.png").arg(Player)).convertToFormat(QImage::Format_ARGB32);
    DesignCell Cell;
    Cell.Look.fill(Qt::white);
    Cell.Shown.fill(-1);
    for (const int F : Frames)
        for (int Y = 0; Y < 40; ++Y)
            for (int X = 0; X < 40; ++X) {
                const QRgb P = Strip.pixel(F * 40 + X, Y);
                if (qAlpha(P) != 0 && (P | 0xff000000u) != qRgb(255, 255, 255)) {
                    Cell.Look.setPixel(X, Y, P | 0xff000000u);
                    Cell.Shown[static_cast<std::size_t>(Y * 40 + X)] = F;
                }
            }
    return Cell;
}

double Distance(QRgb A, QRgb B)
{
    return std::hypot(qRed(A) - qRed(B), qGreen(A) - qGreen(B), qBlue(A) - qBlue(B));
}

// A design pixel the device pixel at its middle is held to, at any ratio,
// and how: exactly its colour, or nearer to it than to white and to the
// other colours around it.
struct HeldPixel {
    QPoint At;
    QRgb Color;
    bool Exact;
    std::vector<QRgb> Others;
};

// The design pixels of a look whose colour the device pixel at their
// middle must show, smoothed edges left out:
// - for player 1, the pixels its frame 3 shows, exactly, but the corners
//   of its shape (the bevelled tips): that frame is laid out on whole
//   design pixels (the design gives its columns and rows) and lies over
//   the others;
// - a coloured pixel with its two neighbours alike along a row, a column
//   or a diagonal, as in a bar or a line, nearest to its own colour (and
//   not to white or to another colour around it): the device pixel at its
//   middle lies mostly within it (at least five eighths of it across a
//   line along a row, at any ratio above 1), and the smoothing mixes in
//   no more than the rest;
// - a white pixel outside the box of all the piece's pixels, exactly.
//   Inside it, white may be a shape too thin to show at ratio 1 (the
//   pinwheel's arms taper to their tips), which a finer screen shows.
std::vector<HeldPixel> HeldPixels(const DesignCell &Cell, int Player)
{
    const QRgb White = qRgb(255, 255, 255);
    const auto At = [&Cell](int X, int Y) {
        return Cell.Look.pixel(std::clamp(X, 0, 39), std::clamp(Y, 0, 39));
    };
    QRect Piece;
    for (int Y = 0; Y < 40; ++Y)
        for (int X = 0; X < 40; ++X)
            if (At(X, Y) != White)
                Piece |= QRect(X, Y, 1, 1);
    const auto InFrame3 = [&Cell](int X, int Y) {
        return X >= 0 && Y >= 0 && X < 40 && Y < 40 && Cell.Shown[static_cast<std::size_t>(Y * 40 + X)] == 3;
    };
    // A pixel in a run of three of its colour along a row, a column or a
    // diagonal: part of a bar or a line, not of a smoothed edge.
    const auto InRun = [&At](int X, int Y) {
        const QRgb C = At(X, Y);
        return (At(X - 1, Y) == C && At(X + 1, Y) == C) || (At(X, Y - 1) == C && At(X, Y + 1) == C) ||
               (At(X - 1, Y - 1) == C && At(X + 1, Y + 1) == C) ||
               (At(X + 1, Y - 1) == C && At(X - 1, Y + 1) == C);
    };
    std::vector<HeldPixel> Held;
    for (int Y = 0; Y < 40; ++Y)
        for (int X = 0; X < 40; ++X) {
            const QRgb C = At(X, Y);
            const bool Corner =
                (!InFrame3(X - 1, Y) || !InFrame3(X + 1, Y)) && (!InFrame3(X, Y - 1) || !InFrame3(X, Y + 1));
            if (Player == 1 && InFrame3(X, Y) && !Corner) {
                Held.push_back({{X, Y}, C, true, {}});
            } else if (C == White) {
                if (!Piece.contains(X, Y))
                    Held.push_back({{X, Y}, C, true, {}});
            } else if (InRun(X, Y)) {
                // Nearer to its colour than to white and to the bars and
                // lines of other colours around it.
                HeldPixel H{{X, Y}, C, false, {White}};
                for (int DY = -1; DY <= 1; ++DY)
                    for (int DX = -1; DX <= 1; ++DX)
                        if (At(X + DX, Y + DY) != C && InRun(X + DX, Y + DY))
                            H.Others.push_back(At(X + DX, Y + DY));
                Held.push_back(H);
            }
        }
    return Held;
}

// The top-left device pixel of a cell's interior on screen: from the
// middle of the cell in the design, the first black pixels to its left and
// above it are the grid's lines.
QPoint InteriorOrigin(const QImage &Shot, TPoint Cell, double Ratio)
{
    // The cell's interior in the window's design pixels: the grid at
    // (21, 121), a pitch of 41, rows from the bottom.
    const QPoint Centre = Middle(21 + 41 * Cell.X - 20, 121 + 247 - 41 * Cell.Y + 20, Ratio);
    int X = Centre.x(), Y = Centre.y();
    while (X > 0 && Shot.pixel(X - 1, Centre.y()) != qRgb(0, 0, 0))
        --X;
    while (Y > 0 && Shot.pixel(Centre.x(), Y - 1) != qRgb(0, 0, 0))
        --Y;
    return {X, Y};
}

// How many of the held design pixels of a look the cell on screen shows
// otherwise at their middle, with the first few named.
int Unlike(const QImage &Shot, TPoint Cell, int Player, const DesignCell &Design, double Ratio,
           std::string &Named)
{
    const QPoint Origin = InteriorOrigin(Shot, Cell, Ratio);
    int Count = 0;
    for (const HeldPixel &H : HeldPixels(Design, Player)) {
        const QRgb Shown = Shot.pixel(Origin + Middle(H.At.x(), H.At.y(), Ratio));
        bool Holds = Shown == H.Color;
        if (!H.Exact) {
            Holds = true;
            for (const QRgb Other : H.Others)
                Holds = Holds && Distance(Shown, H.Color) < Distance(Shown, Other);
        }
        if (Holds)
            continue;
        if (++Count <= 5)
            Named += " (" + std::to_string(H.At.x()) + ", " + std::to_string(H.At.y()) + ") shows " +
                     Str(Shown) + " for " + Str(H.Color) + ";";
    }
    return Count;
}

// Drops pieces in the columns through the engine, as a click would, each
// grown to its finished look: which column a click plays is another
// test's business.
void DropGrown(TfrmMain &Window, std::initializer_list<int> Columns)
{
    for (const int Column : Columns) {
        Inside(Window).GameEngine1.Play(Column);
        GrowPiece(Window);
    }
}

struct Box {
    int Left = 1 << 20, Top = 1 << 20, Right = -1, Bottom = -1;
};
Box InkOf(const QImage &Cell)
{
    Box B;
    for (int Y = 0; Y < Cell.height(); ++Y)
        for (int X = 0; X < Cell.width(); ++X)
            if ((Cell.pixel(X, Y) | 0xff000000u) != qRgb(255, 255, 255)) {
                B.Left = std::min(B.Left, X);
                B.Top = std::min(B.Top, Y);
                B.Right = std::max(B.Right, X);
                B.Bottom = std::max(B.Bottom, Y);
            }
    return B;
}

} // namespace

TEST_F(HighDensity, TheWindowHasTheScaledSize)
{
    const QImage Image = Shot();
    EXPECT_EQ(Image.size(),
              QSize(std::lround(TfrmMain::ClientWidth * Ratio), std::lround(TfrmMain::ClientHeight * Ratio)));
    EXPECT_EQ(Main.size(), QSize(TfrmMain::ClientWidth, TfrmMain::ClientHeight))
        << "in the window's own pixels, the design's size";
    EXPECT_EQ(Main.grab().devicePixelRatio(), Ratio) << "the window's ratio, not only its screen's";
    EXPECT_EQ(Inside(Main).SkinImage->Picture().devicePixelRatio(), Ratio);
    EXPECT_EQ(Inside(Main).GrilleImage->Picture().devicePixelRatio(), Ratio);
}

TEST_F(HighDensity, EveryGridLineHasOneWidth)
{
    const QImage Image = Shot();
    const int Width = LineWidthAt(Ratio);
    // Across the middle of each row of cells and down the middle of each
    // column, from the body's metal on one side of the grid (x 21..308,
    // y 121..367) to the other: eight vertical lines, seven horizontal
    // ones, all as wide.
    for (int Row = 0; Row < 6; ++Row) {
        const QPoint From = Middle(15, 121 + 41 * Row + 20, Ratio),
                     To = Middle(314, 121 + 41 * Row + 20, Ratio);
        const std::vector<int> Runs = BlackRuns(Image, From, {1, 0}, To.x() - From.x());
        ASSERT_EQ(Runs.size(), std::size_t{8}) << "row " << Row;
        for (const int Run : Runs)
            EXPECT_EQ(Run, Width) << "row " << Row;
    }
    for (int Column = 0; Column < 7; ++Column) {
        const QPoint From = Middle(21 + 41 * Column + 20, 115, Ratio),
                     To = Middle(21 + 41 * Column + 20, 373, Ratio);
        const std::vector<int> Runs = BlackRuns(Image, From, {0, 1}, To.y() - From.y());
        ASSERT_EQ(Runs.size(), std::size_t{7}) << "column " << Column;
        for (const int Run : Runs)
            EXPECT_EQ(Run, Width) << "column " << Column;
    }
}

TEST_F(HighDensity, TheGridsOuterLinesAreCrispOnTheBackgroundsMetal)
{
    const QImage Image = Shot();
    const int Width = LineWidthAt(Ratio);
    // The grid's four outer lines: each found from the middle of a cell
    // on its side, coming from the metal around the grid.
    struct Side {
        const char *Name;
        QPoint Outside;    // a design pixel of metal beyond the line, level with a cell's middle
        QPoint Inward;     // one device pixel toward the grid
        QPoint Along;      // one device pixel along the line
        double Start, End; // where the line runs, in the design's pixels along it
    };
    const Side Sides[] = {
        {"left", {15, 141}, {1, 0}, {0, 1}, 121, 368},
        {"right", {314, 141}, {-1, 0}, {0, 1}, 121, 368},
        {"top", {41, 115}, {0, 1}, {1, 0}, 21, 309},
        {"bottom", {41, 373}, {0, -1}, {1, 0}, 21, 309},
    };
    for (const Side &S : Sides) {
        QPoint Line = Middle(S.Outside.x(), S.Outside.y(), Ratio);
        for (int Guard = 0; Image.pixel(Line) != qRgb(0, 0, 0) && Guard < 20 * Ratio; ++Guard)
            Line += S.Inward;
        ASSERT_EQ(Image.pixel(Line), qRgb(0, 0, 0)) << S.Name << " line not found";
        // Where the design puts it, within a device pixel: x 21 and 308,
        // y 121 and 367 of the window.
        const double Designed = S.Name == std::string("left")    ? 21 * Ratio
                                : S.Name == std::string("right") ? 309 * Ratio - 1
                                : S.Name == std::string("top")   ? 121 * Ratio
                                                                 : 368 * Ratio - 1;
        EXPECT_NEAR(S.Inward.x() != 0 ? Line.x() : Line.y(), Designed, 1.0) << S.Name;
        // Along its whole length: the metal, then the line, Width black
        // pixels, then a white cell (or another line where lines cross).
        const QPoint Start = S.Along.x() != 0
                                 ? QPoint(static_cast<int>(std::ceil(S.Start * Ratio)), Line.y())
                                 : QPoint(Line.x(), static_cast<int>(std::ceil(S.Start * Ratio)));
        const int Length =
            static_cast<int>(std::floor(S.End * Ratio)) - 1 - (S.Along.x() != 0 ? Start.x() : Start.y());
        int Fringes = 0;
        for (int I = 0; I < Length; ++I) {
            const QPoint L = Start + S.Along * I;
            for (int W = 0; W < Width; ++W)
                ASSERT_EQ(Image.pixel(L + S.Inward * W), qRgb(0, 0, 0)) << S.Name << " line at " << I;
            if (Image.pixel(L + S.Inward * (Width + 2)) == qRgb(255, 255, 255)) { // not where lines cross
                ASSERT_EQ(Image.pixel(L + S.Inward * Width), qRgb(255, 255, 255))
                    << S.Name << " line at " << I;
            }
            // Beside it, the metal as it is a few pixels further out: no
            // grey of a line shrunk or smoothed.
            const QRgb Beside = Image.pixel(L - S.Inward), Beyond = Image.pixel(L - S.Inward * 4);
            if (!Near(Beside, Beyond, 12) && ++Fringes <= 3) {
                ADD_FAILURE() << S.Name << " line at " << I << ": beside it " << Str(Beside) << ", beyond "
                              << Str(Beyond);
            }
        }
        EXPECT_EQ(Fringes, 0) << S.Name;
    }
}

TEST_F(HighDensity, AFinishedPieceHasDetailWhereTheDesignPutsIt)
{
    DropGrown(Main, {3, 4});
    const QImage Screen = Shot();
    for (const auto &[Player, Cell] : {std::pair{1, TPoint{3, 1}}, std::pair{2, TPoint{4, 1}}}) {
        const QImage Shown = CellOnScreen(Main, Cell);
        ASSERT_EQ(Shown, FinishedLook(Player, Ratio)) << "player " << Player << ": the look its frames make";
        // At the middle of each design pixel of the finished piece that is
        // not a smoothed edge, the design's colour.
        const DesignCell Design = DesignLook(Player, {0, 1, 2, 3});
        std::string Named;
        EXPECT_EQ(Unlike(Screen, Cell, Player, Design, Ratio, Named), 0)
            << "player " << Player << ":" << Named;
        // Not the 1x picture enlarged.
        const QImage Small = FinishedLook(Player);
        const QImage Enlarged = Small.scaled(Shown.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        EXPECT_NE(Shown, Enlarged) << "player " << Player;
        // Its box is the design's, scaled, within a design pixel.
        const Box B1 = InkOf(Small), BR = InkOf(Shown);
        EXPECT_NEAR(BR.Left, B1.Left * Ratio, Ratio) << "player " << Player;
        EXPECT_NEAR(BR.Top, B1.Top * Ratio, Ratio) << "player " << Player;
        EXPECT_NEAR(BR.Right + 1, (B1.Right + 1) * Ratio, Ratio) << "player " << Player;
        EXPECT_NEAR(BR.Bottom + 1, (B1.Bottom + 1) * Ratio, Ratio) << "player " << Player;
        // Its see-through hole in the middle (where the board shows through
        // the piece) is where the design has it: the device pixel at the
        // middle of each design pixel of the hole is white.
        int Holes = 0;
        for (int Y = 14; Y <= 25; ++Y)
            for (int X = 14; X <= 25; ++X) {
                if ((Small.pixel(X, Y) | 0xff000000u) != qRgb(255, 255, 255))
                    continue;
                ++Holes;
                EXPECT_EQ(Shown.pixel(Middle(X, Y, Ratio)) | 0xff000000u, qRgb(255, 255, 255))
                    << "player " << Player << ", hole at " << X << ", " << Y;
            }
        if (Player == 1) {
            EXPECT_GT(Holes, 0) << "the cross's hollow centre";
        }
    }
}

TEST_F(HighDensity, MovingToAScreenOfAnotherRatioDrawsEverythingAgain)
{
    const QList<QScreen *> Screens = QGuiApplication::screens();
    ASSERT_EQ(Screens.size(), 2);
    DropGrown(Main, {3, 4, 3});
    Inside(Main).GameEngine1.Play(5); // still growing when the screen changes
    Inside(Main).Timer1Timer();
    Inside(Main).Timer1Timer();
    const DesignCell Finished1 = DesignLook(1, {0, 1, 2, 3}), Finished2 = DesignLook(2, {0, 1, 2, 3});
    const DesignCell Growing = DesignLook(2, {0, 1}); // its first two frames drawn
    for (QScreen *Screen : {Screens[1], Screens[0]}) {
        Main.windowHandle()->setScreen(Screen);
        const double Now = Screen->devicePixelRatio();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return Inside(Main).GrilleImage->Picture().devicePixelRatio() == Now; }, 5000))
            << "on the screen of ratio " << Now;
        EXPECT_EQ(Inside(Main).SkinImage->Picture().devicePixelRatio(), Now);
        EXPECT_EQ(Inside(Main).GrilleImage->size(), QSize(Grid::PictureWidth, Grid::PictureHeight));
        QImage Screenshot = Main.grab().toImage().convertToFormat(QImage::Format_RGB32);
        Screenshot.setDevicePixelRatio(1);
        std::string Named;
        for (const auto &[Player, Cell] :
             {std::pair{1, TPoint{3, 1}}, std::pair{2, TPoint{4, 1}}, std::pair{1, TPoint{3, 2}}}) {
            EXPECT_EQ(CellOnScreen(Main, Cell), FinishedLook(Player, Now)) << "at " << Now;
            EXPECT_EQ(Unlike(Screenshot, Cell, Player, Player == 1 ? Finished1 : Finished2, Now, Named), 0)
                << "at " << Now << ", the finished piece at " << Cell.X << ", " << Cell.Y << ":" << Named;
        }
        // The growing piece shows the frames it had reached, no more.
        EXPECT_EQ(Unlike(Screenshot, {5, 1}, 2, Growing, Now, Named), 0)
            << "at " << Now << ", the growing piece:" << Named;
    }
    // The piece that was growing goes on growing to its finished look.
    GrowPiece(Main);
    EXPECT_EQ(CellOnScreen(Main, {5, 1}), FinishedLook(2, Ratio));
    std::string Named;
    EXPECT_EQ(Unlike(Shot(), {5, 1}, 2, Finished2, Ratio, Named), 0) << Named;
}

TEST_F(HighDensity, AConfirmationMovedToAScreenOfAnotherRatioDrawsItsQuestionMarkAgain)
{
    // The question mark is drawn for the ratio of the screen the box is
    // on: moved to the screen of ratio 1 and back, it is drawn again for
    // each.
    const QList<QScreen *> Screens = QGuiApplication::screens();
    ASSERT_EQ(Screens.size(), 2);
    bool Checked = false;
    Boxes.Queue("&Non", [&] {
        QWidget *Box = QApplication::activeModalWidget();
        ASSERT_NE(Box, nullptr);
        auto *Icon = Box->findChild<QLabel *>("qt_msgboxex_icon_label");
        ASSERT_NE(Icon, nullptr);
        const auto MarkRatio = [&] { return Icon->pixmap().devicePixelRatio(); };
        EXPECT_EQ(MarkRatio(), Ratio);
        for (QScreen *Screen : {Screens[1], Screens[0]}) {
            Box->windowHandle()->setScreen(Screen);
            const double Now = Screen->devicePixelRatio();
            EXPECT_TRUE(QTest::qWaitFor([&] { return MarkRatio() == Now; }, 5000))
                << "on the screen of ratio " << Now << ", the mark is drawn for " << MarkRatio();
            EXPECT_EQ(Icon->pixmap().size(), QSize(32, 32) * Now);
        }
        Checked = true;
    });
    EXPECT_FALSE(TConfirmationBox::Ask(&Main, "Confirmation", "Voulez-vous quitter le jeux ?",
                                       Pictures::QuestionMark));
    EXPECT_TRUE(Checked);
}

TEST_F(HighDensity, AChangeOfItsScreensRatioInPlaceDrawsEverythingAgain)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
    GTEST_SKIP()
        << "Qt " << qVersion()
        << " tells no window that its screen's ratio changed in place: QEvent::DevicePixelRatioChange "
           "comes with Qt 6.6";
#else
    DropGrown(Main, {3, 4, 3});
    Inside(Main).GameEngine1.Play(5); // still growing when the ratio changes
    Inside(Main).Timer1Timer();
    Inside(Main).Timer1Timer();
    const DesignCell Finished1 = DesignLook(1, {0, 1, 2, 3}), Finished2 = DesignLook(2, {0, 1, 2, 3});
    const DesignCell Growing = DesignLook(2, {0, 1}); // its first two frames drawn
    // As when the desktop changes the scale of the output the window stays
    // on: the screen's scale factor changes, and the platform tells the
    // window that its ratio did.
    QScreen *const Screen = Main.screen();
    const auto Rescale = [&](double Factor) {
        QHighDpiScaling::setScreenFactor(Screen, Factor);
        QWindowSystemInterface::handleWindowDevicePixelRatioChanged<
            QWindowSystemInterface::SynchronousDelivery>(Main.windowHandle());
    };
    struct Restore {
        std::function<void(double)> Rescale;
        double Ratio;
        ~Restore() { Rescale(Ratio); }
    } Restored{Rescale, Ratio};
    for (const double Now : {1.0, Ratio}) {
        Rescale(Now);
        ASSERT_EQ(Screen->devicePixelRatio(), Now);
        ASSERT_EQ(Main.screen(), Screen) << "the same screen";
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return Inside(Main).GrilleImage->Picture().devicePixelRatio() == Now; }, 5000))
            << "the grid drawn again at " << Now;
        EXPECT_EQ(Inside(Main).SkinImage->Picture().devicePixelRatio(), Now);
        const QPixmap Window = Main.grab();
        EXPECT_EQ(Window.devicePixelRatio(), Now);
        EXPECT_EQ(Window.size(), QSize(std::lround(332 * Now), std::lround(450 * Now)));
        QImage Screenshot = Window.toImage().convertToFormat(QImage::Format_RGB32);
        Screenshot.setDevicePixelRatio(1);
        std::string Named;
        for (const auto &[Player, Cell] :
             {std::pair{1, TPoint{3, 1}}, std::pair{2, TPoint{4, 1}}, std::pair{1, TPoint{3, 2}}})
            EXPECT_EQ(Unlike(Screenshot, Cell, Player, Player == 1 ? Finished1 : Finished2, Now, Named), 0)
                << "at " << Now << ", the finished piece at " << Cell.X << ", " << Cell.Y << ":" << Named;
        // The growing piece shows the frames it had reached, no more.
        EXPECT_EQ(Unlike(Screenshot, {5, 1}, 2, Growing, Now, Named), 0)
            << "at " << Now << ", the growing piece:" << Named;
    }
    // The piece that was growing goes on growing to its finished look.
    GrowPiece(Main);
    std::string Named;
    EXPECT_EQ(Unlike(Shot(), {5, 1}, 2, Finished2, Ratio, Named), 0) << Named;
#endif
}
