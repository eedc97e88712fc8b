// Guards the window on a screen of device pixel ratio 2 or 1.5 (the test
// is run at both): its pictures drawn with the screen's pixels, the grid's
// lines all of one width, pieces with detail where the design puts them,
// and everything drawn again when the window moves to a screen of another
// ratio.
#include "uparam.h"
#include "window_testing.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <cmath>

using namespace testing_window;

namespace {

class HighDensity : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_GT(Ratio, 1.0) << "run on a screen of ratio 2 or 1.5";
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
    EXPECT_EQ(Main.SkinImage->Picture().devicePixelRatio(), Ratio);
    EXPECT_EQ(Main.GrilleImage->Picture().devicePixelRatio(), Ratio);
}

TEST_F(HighDensity, EveryGridLineHasOneWidth)
{
    const QImage Image = Shot();
    const TDeviceGrid Device = TDeviceGrid::At(Ratio);
    const QPoint Grid(DevicePixels(Main.GrilleImage->x(), Ratio), DevicePixels(Main.GrilleImage->y(), Ratio));
    // Across the middle of each row of cells and down the middle of each
    // column: eight vertical lines, seven horizontal ones, all as wide.
    for (int Row = 0; Row < Grid::Rows; ++Row) {
        const int Y = Grid.y() + Device.RowLines[static_cast<std::size_t>(Row)] + Device.FrameSize / 2;
        const std::vector<int> Runs = BlackRuns(Image, {Grid.x(), Y}, {1, 0}, Device.Width);
        ASSERT_EQ(Runs.size(), std::size_t{Grid::Columns + 1}) << "row " << Row;
        for (const int Run : Runs)
            EXPECT_EQ(Run, Device.LineWidth) << "row " << Row;
    }
    for (int Column = 0; Column < Grid::Columns; ++Column) {
        const int X = Grid.x() + Device.ColumnLines[static_cast<std::size_t>(Column)] + Device.FrameSize / 2;
        const std::vector<int> Runs = BlackRuns(Image, {X, Grid.y()}, {0, 1}, Device.Height);
        ASSERT_EQ(Runs.size(), std::size_t{Grid::Rows + 1}) << "column " << Column;
        for (const int Run : Runs)
            EXPECT_EQ(Run, Device.LineWidth) << "column " << Column;
    }
}

TEST_F(HighDensity, AFinishedPieceHasDetailWhereTheDesignPutsIt)
{
    PlayGrown(Main, {3, 4});
    for (const auto &[Player, Cell] : {std::pair{1, TPoint{3, 1}}, std::pair{2, TPoint{4, 1}}}) {
        const QImage Shown = CellOnScreen(Main, Cell);
        ASSERT_EQ(Shown, FinishedLook(Player, Ratio)) << "player " << Player << ": the look its frames make";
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
                const QPoint Middle(static_cast<int>((X + 0.5) * Ratio), static_cast<int>((Y + 0.5) * Ratio));
                EXPECT_EQ(Shown.pixel(Middle) | 0xff000000u, qRgb(255, 255, 255))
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
    PlayGrown(Main, {3, 4, 3});
    PlayColumn(Main, 5); // still growing when the screen changes
    Main.Timer1Timer();
    Main.Timer1Timer();
    for (QScreen *Screen : {Screens[1], Screens[0]}) {
        Main.windowHandle()->setScreen(Screen);
        const double Now = Screen->devicePixelRatio();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return Main.GrilleImage->Picture().devicePixelRatio() == Now; }, 5000))
            << "on the screen of ratio " << Now;
        EXPECT_EQ(Main.SkinImage->Picture().devicePixelRatio(), Now);
        EXPECT_EQ(Main.GrilleImage->size(), QSize(Grid::PictureWidth, Grid::PictureHeight));
        for (const auto &[Player, Cell] :
             {std::pair{1, TPoint{3, 1}}, std::pair{2, TPoint{4, 1}}, std::pair{1, TPoint{3, 2}}})
            EXPECT_EQ(CellOnScreen(Main, Cell), FinishedLook(Player, Now)) << "at " << Now;
    }
    // The piece that was growing goes on growing to its finished look.
    GrowPiece(Main);
    EXPECT_EQ(CellOnScreen(Main, {5, 1}), FinishedLook(2, Ratio));
}
