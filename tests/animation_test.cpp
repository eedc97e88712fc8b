// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards the board picture: each piece grows through its four frames into
// its finished look, the winning line pulses at its four cells only, and a
// new game shows the empty grid; checked pixel by pixel against overlays
// computed here from the frame pictures themselves.
#include "assets/pictures.h"
#include "presentation/boardanimation.h"
#include "presentation/compositing.h"
#include "tests/animation_testing.h"
#include "tests/frame_testing.h"

#include <gtest/gtest.h>

namespace {

using testing_frames::Overlay;
using testing_frames::RawFrame;
using testing_frames::WhiteCell;

// Plays moves on a game engine wired to a board animation, calls the timers' tick handlers by hand
// and compares the picture with overlays of the frames. A move reaches the board through the
// engine's hooks, which the fixture sets, and starts a placement; each placement tick then draws
// one more frame until the timer stops. A winning line has a timer of its own but shares the frame
// index with the placement, so the checks read that index between ticks. The ComposeSprite tests
// come first and need no fixture, as they check the drawing of one sprite over a board.
QImage Finished(int Player)
{
    return testing_frames::FinishedLook(Player);
}

class Animation : public ::testing::Test {
protected:
    Animation()
        : Player1(TImageList::FromStrip(Pictures::Player1Frames(), Pieces::FrameSize, Pieces::FrameSize)),
          Player2(TImageList::FromStrip(Pictures::Player2Frames(), Pieces::FrameSize, Pieces::FrameSize)),
          Board(Pictures::Grid(), Player1, Player2, Engine)
    {
        QObject::connect(&Board, &TBoardAnimation::pictureChanged, [this](const QImage &) { ++Repaints; });
        Engine.OnInitialisation = [](TGameEngine &Sender) { Sender.NewGame(); };
        Engine.OnNewGame = [this](TGameEngine &) { Board.NewGame(); };
        Engine.OnPlay = [this](TGameEngine &) { Board.Play(); };
        Engine.OnTakeBack = [this](TGameEngine &) { Board.TakeBack(); };
        Engine.OnGameWiner = [this](TGameEngine &) {
            Board.CopyWinLine();
            if (CloseBoxAtOnce)
                Board.StartWinningLine();
        };
        Engine.Initialise();
    }

    // Converts to RGB32 because QImage's comparison also takes the format into account: equal
    // pixels in another format would still count as different.
    QImage CellPicture(TPoint Cell) const
    {
        const QPoint P = Geometry.CellToPixel(Cell);
        return Board.Picture()
            .copy(P.x(), P.y(), Grid::CellSize, Grid::CellSize)
            .convertToFormat(QImage::Format_RGB32);
    }
    // Every placement tick until the piece has grown.
    void Grow()
    {
        // The guard ends the loop after ten ticks even if the timer never stops, so a broken stop
        // fails a check instead of hanging the test. A paused placement gets no tick here, since
        // its timer is off.
        for (int Guard = 0; Timer1.Enabled() && Guard < 10; ++Guard)
            Board.Timer1Timer();
    }
    // Players alternate from player 1, so the columns at odd places in the list are player 1's.
    // Each piece is fully grown before the next is played.
    void PlayAndGrow(std::initializer_list<int> Columns)
    {
        for (const int C : Columns) {
            Engine.Play(C);
            Grow();
        }
    }
    // The picture outside the given cells equals the empty grid.
    void ExpectUntouchedBesides(std::initializer_list<TPoint> Cells) const
    {
        // The picture's own pixels are copied into the expected grid at the given cells, so these
        // always match and one whole-image comparison finds a stray pixel anywhere else.
        QImage Expected = Pictures::Grid();
        QImage Actual = Board.Picture().convertToFormat(QImage::Format_RGB32);
        for (const TPoint &Cell : Cells) {
            const QPoint P = Geometry.CellToPixel(Cell);
            for (int Y = 0; Y < 40; ++Y)
                for (int X = 0; X < 40; ++X)
                    Expected.setPixel(P.x() + X, P.y() + Y, Actual.pixel(P.x() + X, P.y() + Y));
        }
        EXPECT_EQ(Actual, Expected.convertToFormat(QImage::Format_RGB32));
    }

    const TGridGeometry Geometry{1};
    // The order of these members matters: Board is built from the two lists and the engine, so
    // they must come before it, and the timer references are taken from Board, so they must come
    // after it. Destruction runs the other way, and Board goes before what it was given.
    TImageList Player1, Player2;
    TGameEngine Engine; // the board drawn
    TBoardAnimation Board;
    TTimer &Timer1 = testing_frames::BoardProbe::Timer1(Board);
    TTimer &WinAnimateTimer = testing_frames::BoardProbe::WinAnimateTimer(Board);
    bool CloseBoxAtOnce = true;
    // Counts pictureChanged signals, so that a test can tell that a tick announced its new picture
    // and did not just change it.
    int Repaints = 0;
};

} // namespace

// ---------------------------------------------------------------- ComposeSprite

TEST(ComposeSprite, AnAllWhiteSpriteLeavesTheBoardAsItIs)
{
    const QImage Board = Pictures::Grid();
    // An empty pointer, unlike the next test, which passes an image that exists but has no size
    // yet.
    std::unique_ptr<QImage> Output;
    ComposeSprite(Board, WhiteCell(), {1, 1}, Output);
    ASSERT_TRUE(Output) << "Output is created when absent";
    EXPECT_EQ(*Output, Board);
}

TEST(ComposeSprite, KeyColouredPixelsShowTheBoardAndOthersReplaceIt)
{
    QImage Board(288, 247, QImage::Format_RGB32);
    Board.fill(qRgb(0, 128, 0));
    // QImage shares its pixels until one copy is written to, so this costs nothing and still keeps
    // the old picture if Board were drawn on.
    const QImage Before = Board;
    // Player 2's last frame, over white: its 13 pure white pixels and its
    // surroundings take the key colour.
    const QImage Sprite = Overlay(WhiteCell(), 2, {3});
    const QImage Frame = RawFrame(2, 3);
    auto Output = std::make_unique<QImage>();
    ComposeSprite(Board, Sprite, {100, 50}, Output);
    EXPECT_EQ(Board, Before) << "Board is not changed";
    int WhitesSeen = 0;
    for (int Y = 0; Y < 40; ++Y)
        for (int X = 0; X < 40; ++X) {
            const QRgb P = Frame.pixel(X, Y);
            // A frame pixel shows if it is not fully transparent and not pure white once its alpha
            // is forced to 255. A partly transparent colour thus counts as solid, while white lets
            // the green board through.
            const bool Shows = qAlpha(P) != 0 && (P | 0xff000000u) != qRgb(255, 255, 255);
            WhitesSeen += qAlpha(P) != 0 && !Shows;
            EXPECT_EQ(Output->pixel(100 + X, 50 + Y), Shows ? (P | 0xff000000u) : qRgb(0, 128, 0))
                << X << ", " << Y;
        }
    // Makes sure the frame really holds white pixels inside the piece; without any, the loop would
    // never have tried the key colour there.
    EXPECT_EQ(WhitesSeen, 13);
}

TEST(ComposeSprite, ClipsASpriteAtTheEdges)
{
    const QImage Board = Pictures::Grid();
    QImage Sprite(40, 40, QImage::Format_RGB32);
    Sprite.fill(Qt::white);
    // Paints all but the 2 by 2 top left corner red. The four pixels left white must let the board
    // through, which shows whether clipping shifts the sprite.
    for (int Y = 0; Y < 40; ++Y)
        for (int X = 0; X < 40; ++X)
            if (X > 1 || Y > 1)
                Sprite.setPixel(X, Y, qRgb(255, 0, 0));
    // On a board of 288 by 247, the first position leaves the sprite's lower right 20 by 20 pixels
    // and the second its upper left 18 by 17. The third leaves one pixel, column 39 of row 0, at
    // the board's bottom left; the fourth leaves nothing; the last leaves column 0 alone, whose
    // top two pixels are white.
    for (const QPoint At :
         {QPoint{-20, -20}, QPoint{270, 230}, QPoint{-39, 246}, QPoint{-1000, 5}, QPoint{287, 0}}) {
        std::unique_ptr<QImage> Output;
        ComposeSprite(Board, Sprite, At, Output);
        ASSERT_EQ(Output->size(), Board.size());
        for (int Y = 0; Y < Board.height(); ++Y)
            for (int X = 0; X < Board.width(); ++X) {
                // Maps the board pixel back into the sprite: at position 270, 230, board pixel
                // 272, 230 is sprite pixel 2, 0, which is red, while 271, 231 is 1, 1 and shows
                // the board.
                const int SX = X - At.x(), SY = Y - At.y();
                const bool Covered = SX >= 0 && SX < 40 && SY >= 0 && SY < 40 && (SX > 1 || SY > 1);
                ASSERT_EQ(Output->pixel(X, Y), Covered ? qRgb(255, 0, 0) : Board.pixel(X, Y))
                    << "sprite at " << At.x() << ", " << At.y() << ", pixel " << X << ", " << Y;
            }
    }
}

// ---------------------------------------------------------------- placement

TEST_F(Animation, APieceGrowsThroughItsFourFramesAndStops)
{
    Engine.Play(4); // player 1, cell (4, 1)
    EXPECT_EQ(Board.GetDropPosition(), (QPoint{124, 206}));
    EXPECT_TRUE(Timer1.Enabled());
    // The first frame waits 60 ms; from the first tick on, the interval is 25.
    EXPECT_EQ(Timer1.Interval(), 60);
    for (int Frame = 0; Frame < 4; ++Frame) {
        ASSERT_TRUE(Timer1.Enabled());
        Board.Timer1Timer();
        EXPECT_EQ(Timer1.Interval(), 25);
        // The frames add up, each drawn over the ones before, so after the third tick the cell
        // holds frames 0, 1 and 2.
        std::initializer_list<int> Drawn[] = {{0}, {0, 1}, {0, 1, 2}, {0, 1, 2, 3}};
        EXPECT_EQ(CellPicture({4, 1}), Overlay(WhiteCell(), 1, Drawn[Frame])) << "after frame " << Frame;
    }
    EXPECT_FALSE(Timer1.Enabled());
    EXPECT_EQ(Board.GetFrameIndex(), 4);
    ExpectUntouchedBesides({{4, 1}});

    Engine.Play(4); // player 2, cell (4, 2)
    Grow();
    EXPECT_EQ(CellPicture({4, 2}), Finished(2));
    EXPECT_EQ(CellPicture({4, 1}), Finished(1));
    ExpectUntouchedBesides({{4, 1}, {4, 2}});
}

TEST_F(Animation, ATickPastTheLastFrameChangesNothingAndStops)
{
    PlayAndGrow({3});
    const QImage Before = Board.Picture();
    // Turns the timer back on by hand to force a fifth tick. It moves the index from 4 to 5 but
    // must draw nothing and stop the timer again.
    Timer1.SetEnabled(true);
    Board.Timer1Timer();
    EXPECT_EQ(Board.Picture(), Before);
    EXPECT_FALSE(Timer1.Enabled());
    EXPECT_EQ(Board.GetFrameIndex(), 5);
}

TEST_F(Animation, APiecePlacedWhileTheLastOneGrowsFinishesTheLastOneFirst)
{
    Engine.Play(1);
    Board.Timer1Timer(); // frame 0 of player 1's piece only
    Engine.Play(2);
    EXPECT_EQ(CellPicture({1, 1}), Finished(1)) << "completed at once";
    // The index is back at 0 for the new piece, so the old one has to be finished within Play: no
    // later tick would draw its missing frames.
    EXPECT_EQ(Board.GetFrameIndex(), 0);
    EXPECT_TRUE(Timer1.Enabled());
    Grow();
    EXPECT_EQ(CellPicture({1, 1}), Finished(1));
    EXPECT_EQ(CellPicture({2, 1}), Finished(2));
}

// ---------------------------------------------------------------- winning line

TEST_F(Animation, TheWinningLinePulsesTheSameFrameAtItsFourCells)
{
    CloseBoxAtOnce = false;
    PlayAndGrow({1, 2, 1, 2, 1, 2, 1}); // player 1 wins in column 1
    // The cells run from the last piece, at row 4, down to row 1.
    EXPECT_EQ(Board.GetWinCells(), (TWinLine{{{1, 4}, {1, 3}, {1, 2}, {1, 1}}}));
    Board.StartWinningLine();
    EXPECT_TRUE(WinAnimateTimer.Enabled());
    EXPECT_EQ(Board.GetFrameIndex(), 0);

    // Each tick draws one frame over the finished pieces: frames 0, 1, 2,
    // then 3, which brings back exactly the finished look; then again.
    QImage Expected = Finished(1);
    // Eight ticks make two full rounds, tick 5 drawing frame 1 again. Expected is carried from
    // tick to tick, since each frame goes over what the last one left.
    for (int Tick = 0; Tick < 8; ++Tick) {
        const int Frame = Tick % 4;
        EXPECT_EQ(Board.GetFrameIndex(), Frame);
        const int RepaintsBefore = Repaints;
        Board.WinAnimateTimerTimer();
        EXPECT_GT(Repaints, RepaintsBefore);
        Expected = Overlay(Expected, 1, {Frame});
        for (int Row = 1; Row <= 4; ++Row)
            EXPECT_EQ(CellPicture({1, Row}), Expected) << "tick " << Tick << ", row " << Row;
        EXPECT_EQ(CellPicture({2, 1}), Finished(2)) << "the loser's pieces stay";
    }
    EXPECT_EQ(CellPicture({1, 1}), Finished(1));
}

TEST_F(Animation, ALineOfFivePulsesOnlyItsFourReportedCells)
{
    CloseBoxAtOnce = false;
    // Player 1: row 1 columns 1, 2, 4, 5; player 2 above; then column 3.
    PlayAndGrow({1, 1, 2, 2, 4, 4, 5, 5, 3});
    // The piece just played comes first, then columns 4 and 5 to its right, then column 2. That
    // makes four, so column 1 is left out though it belongs to the row.
    EXPECT_EQ(Board.GetWinCells(), (TWinLine{{{3, 1}, {4, 1}, {5, 1}, {2, 1}}}));
    Board.StartWinningLine();
    Board.WinAnimateTimerTimer(); // frame 0 over the four
    const QImage Pulsed = Overlay(Finished(1), 1, {0});
    // If frame 0 changed nothing on a finished piece, the check on the fifth piece below would
    // pass even if that piece pulsed.
    ASSERT_NE(Pulsed, Finished(1));
    for (const TPoint Cell : Board.GetWinCells())
        EXPECT_EQ(CellPicture(Cell), Pulsed) << Cell.X << ", " << Cell.Y;
    EXPECT_EQ(CellPicture({1, 1}), Finished(1)) << "the fifth piece does not pulse";
}

TEST_F(Animation, ABoxClosedWhileTheWinnerGrowsRestartsItAndEndsFinished)
{
    CloseBoxAtOnce = false;
    PlayAndGrow({1, 2, 1, 2, 1, 2});
    Engine.Play(1);
    Board.Timer1Timer(); // frame 0 of the winning piece, then the box closes
    Board.StartWinningLine();
    EXPECT_EQ(Board.GetFrameIndex(), 0);
    EXPECT_TRUE(Timer1.Enabled());
    // Both timers advance the shared frame; the placement stops past 3.
    Grow();
    EXPECT_EQ(CellPicture({1, 4}), Finished(1));
    // Runs at least four ticks, then on until the index is back at 0. That is the point just after
    // frame 3, the only one in the round where the cells have their finished look.
    for (int Tick = 0; Tick < 4 || Board.GetFrameIndex() != 0; ++Tick)
        Board.WinAnimateTimerTimer();
    for (int Row = 1; Row <= 4; ++Row)
        EXPECT_EQ(CellPicture({1, Row}), Finished(1)) << Row;
}

TEST_F(Animation, ABoxClosedWhileTheWinnerGrowsLeavesTheFramesItHadGrown)
{
    CloseBoxAtOnce = false;
    PlayAndGrow({1, 2, 1, 2, 1, 2});
    Engine.Play(1);
    Board.Timer1Timer();
    Board.Timer1Timer(); // frames 0 and 1 of the winning piece, then the box closes
    Board.StartWinningLine();
    EXPECT_EQ(CellPicture({1, 4}), Overlay(WhiteCell(), 1, {0, 1}));
    Board.WinAnimateTimerTimer(); // the line's frame 0, over what the cell holds
    EXPECT_EQ(CellPicture({1, 4}), Overlay(WhiteCell(), 1, {0, 1, 0}));
}

TEST_F(Animation, WhileTheWinnerGrowsThePlacementsTicksDrawAtItsCellAlone)
{
    CloseBoxAtOnce = false;
    PlayAndGrow({1, 2, 1, 2, 1, 2});
    Engine.Play(1);
    Board.Timer1Timer(); // frame 0 of the winning piece, then the box closes
    Board.StartWinningLine();
    for (int Tick = 1; Tick <= 3; ++Tick) {
        Board.Timer1Timer();
        for (int Row = 1; Row <= 3; ++Row)
            EXPECT_EQ(CellPicture({1, Row}), Finished(1)) << "placement tick " << Tick << ", row " << Row;
    }
}

TEST_F(Animation, AWinnerPausedAsItGrowsPulsesWithItsLineOnceTheLineHasGoneRound)
{
    CloseBoxAtOnce = false;
    PlayAndGrow({1, 2, 1, 2, 1, 2});
    Engine.Play(1);
    Board.Timer1Timer(); // frame 0 of the winning piece, then the box closes
    Board.StartWinningLine();
    Board.TogglePlacement(); // its growth paused
    // Frames 0 to 3 of the cycle over it: every frame, its finished look.
    for (int Tick = 0; Tick < 4; ++Tick)
        Board.WinAnimateTimerTimer();
    EXPECT_EQ(CellPicture({1, 4}), Finished(1));
    // From then on it pulses as the rest of its line does.
    for (int Tick = 0; Tick < 3; ++Tick) {
        Board.WinAnimateTimerTimer();
        EXPECT_EQ(CellPicture({1, 4}), CellPicture({1, 1})) << "tick " << Tick;
    }
    EXPECT_NE(CellPicture({1, 1}), Finished(1)) << "the line pulses";
}

// ---------------------------------------------------------------- one picture

TEST_F(Animation, EachStepLeavesThePictureThatTheBoardAsItStandsDraws)
{
    // After each step, the picture drawn cell by cell as the animations went
    // must be the one the whole board drawn afresh gives.
    CloseBoxAtOnce = false;
    // Asking for the ratio already in use makes the board redraw itself whole, from its state
    // alone. A difference means that a step drew something the state does not record, or the
    // reverse.
    const auto Check = [&](const char *When) {
        const QImage Stepped = Board.Picture();
        Board.ChangeRatio(Pictures::Grid(), 1);
        EXPECT_EQ(Board.Picture(), Stepped) << When;
    };
    Engine.Play(3);
    Board.Timer1Timer();
    Board.Timer1Timer();
    Check("a piece halfway grown");
    Engine.Play(4);
    Check("the next piece placed while the first grows");
    Grow();
    PlayAndGrow({1, 2, 1, 2, 1, 2});
    Engine.Play(1); // the winning piece
    Board.Timer1Timer();
    Board.StartWinningLine(); // its box closed while it grows
    Check("the line starting while the winner grows");
    Board.TogglePlacement();
    Check("the winner's growth paused");
    // The line's ticks move the shared index on while the placement is paused, so the winner's
    // growth resumes from another frame than the one it stopped at.
    Board.WinAnimateTimerTimer();
    Board.WinAnimateTimerTimer();
    Check("the line cycling while the winner is paused");
    Board.TogglePlacement();
    Check("the growth going on");
    Grow();
    Check("the winner grown");
    Board.WinAnimateTimerTimer();
    Check("the line cycling");
    Engine.NewGame();
    Check("a new game");
}

// ---------------------------------------------------------------- new game

TEST_F(Animation, ANewGameShowsTheEmptyGridAtOnceWhateverTheCycleReached)
{
    CloseBoxAtOnce = false;
    PlayAndGrow({1, 2, 1, 2, 1, 2, 1});
    Board.StartWinningLine();
    Board.WinAnimateTimerTimer();
    Board.WinAnimateTimerTimer();
    // The index must be other than 0 here, or the last check could not tell a kept index from a
    // reset one.
    ASSERT_EQ(Board.GetFrameIndex(), 2);
    Engine.NewGame();
    EXPECT_FALSE(WinAnimateTimer.Enabled());
    EXPECT_EQ(Board.Picture().convertToFormat(QImage::Format_RGB32), Pictures::Grid());
    EXPECT_EQ(Board.GetBoardBitmap(), Pictures::Grid());
    EXPECT_EQ(Board.GetFrameIndex(), 2) << "kept until the next move";
}

TEST_F(Animation, ANewGameWhileAPieceGrowsKeepsTheGridEmpty)
{
    Engine.Play(5);
    Board.Timer1Timer();
    Engine.Initialise(); // "Reinitialiser" right after a move
    EXPECT_FALSE(Timer1.Enabled());
    EXPECT_FALSE(Board.IsPlacementUnderway());
    // With the piece forgotten, the toggle has nothing to resume. If it started the timer, the
    // next tick could draw the old piece on the empty grid.
    Board.TogglePlacement();
    EXPECT_FALSE(Timer1.Enabled());
    EXPECT_EQ(Board.Picture().convertToFormat(QImage::Format_RGB32), Pictures::Grid());
}

TEST_F(Animation, AfterANewGameTheLastLinesCellsPulseNoMore)
{
    PlayAndGrow({1, 2, 1, 2, 1, 2, 1}); // the box closed at once: the line pulses
    Board.WinAnimateTimerTimer();
    Engine.NewGame();
    PlayAndGrow({1}); // on a cell of the last line
    ASSERT_EQ(Engine.GetCell({1, 1}), 2);
    Engine.Play(2);
    Board.Timer1Timer(); // the next piece's first frame, then its growth paused
    Board.TogglePlacement();
    EXPECT_EQ(CellPicture({1, 1}), Finished(2)) << "a finished piece like any other";
}

// ---------------------------------------------------------------- the pause

TEST_F(Animation, ThePausePausesAndResumesAGrowingPiece)
{
    Engine.Play(6);
    Board.Timer1Timer();
    Board.TogglePlacement();
    EXPECT_FALSE(Timer1.Enabled());
    // The index names the next frame to draw: 1, with only frame 0 on the board.
    EXPECT_EQ(Board.GetFrameIndex(), 1);
    EXPECT_EQ(CellPicture({6, 1}), Overlay(WhiteCell(), 1, {0})) << "stays at the frames drawn so far";
    Board.TogglePlacement();
    EXPECT_TRUE(Timer1.Enabled());
    Grow();
    EXPECT_EQ(CellPicture({6, 1}), Finished(1));
}

TEST_F(Animation, ThePauseDrawsNothingWhenNoPieceIsGrowing)
{
    // Before the first move.
    Board.TogglePlacement();
    EXPECT_FALSE(Timer1.Enabled());
    EXPECT_EQ(Board.Picture().convertToFormat(QImage::Format_RGB32), Pictures::Grid());

    // After a piece has grown.
    PlayAndGrow({2});
    const QImage Grown = Board.Picture();
    Board.TogglePlacement();
    EXPECT_FALSE(Timer1.Enabled());
    EXPECT_EQ(Board.Picture(), Grown);

    // After a new game that followed a win.
    Engine.Initialise();
    // CloseBoxAtOnce is still true here, so the line is already started when the new game comes.
    PlayAndGrow({1, 2, 1, 2, 1, 2, 1});
    Engine.NewGame();
    Board.TogglePlacement();
    EXPECT_FALSE(Timer1.Enabled());
    EXPECT_EQ(Board.Picture().convertToFormat(QImage::Format_RGB32), Pictures::Grid());
}

TEST_F(Animation, APieceTakenBackLeavesItsCellEmptyWhetherGrownOrGrowing)
{
    PlayAndGrow({4, 4});
    Engine.TakeBack();
    EXPECT_EQ(CellPicture({4, 2}), WhiteCell());
    EXPECT_EQ(CellPicture({4, 1}), Finished(1));
    ExpectUntouchedBesides({{4, 1}});

    // Still growing: its growth ends with it, and no later tick draws it.
    Engine.Play(3);
    Board.Timer1Timer();
    Engine.TakeBack();
    EXPECT_FALSE(Timer1.Enabled());
    EXPECT_FALSE(Board.IsPlacementUnderway());
    EXPECT_EQ(CellPicture({3, 1}), WhiteCell());
    ExpectUntouchedBesides({{4, 1}});
}

TEST_F(Animation, SaysOnceWhenTheLastPieceHasGrown)
{
    int Finishes = 0;
    QObject::connect(&Board, &TBoardAnimation::placementFinished, [&] { ++Finishes; });
    Engine.Play(1);
    for (int Tick = 0; Tick < 3; ++Tick)
        Board.Timer1Timer();
    EXPECT_EQ(Finishes, 0) << "three frames drawn of four";
    // A piece placed before the first one has grown: one end, the second's.
    Engine.Play(2);
    Grow();
    EXPECT_EQ(Finishes, 1);
    Timer1.SetEnabled(true);
    Board.Timer1Timer(); // a tick past the last frame finishes nothing
    EXPECT_EQ(Finishes, 1);
}
