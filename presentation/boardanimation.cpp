// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/boardanimation.h"

#include "platform/application/picturememory.h"
#include "presentation/compositing.h"

#include <algorithm>
#include <cstring>

namespace {

// Paints the pieces cell by cell into a copy of the empty grid and hands each new picture on
// through pictureChanged. A handler first updates the animation state, then calls a Redraw, which
// has DrawCell build each cell afresh from the engine's board and that state; ShowPicture comes
// last. Both timers advance the one FrameIndex, so growth and the winning line share a counter.
// The engine must already hold the move when Play runs, and have dropped it when TakeBack does;
// CopyWinLine has to precede StartWinningLine.
constexpr std::int32_t LastFrame = Pieces::FrameCount - 1;

bool OnBoard(TPoint Cell)
{
    // Cells count from 1, so the {0, 0} that DropCell holds before the first piece fails here, and
    // DrawCell skips it.
    return Cell.X >= 1 && Cell.X <= Grid::Columns && Cell.Y >= 1 && Cell.Y <= Grid::Rows;
}

// Frames [0, Reached) of a piece: those drawn so far, four at most.
std::int32_t Drawn(std::int32_t Reached)
{
    return std::clamp<std::int32_t>(Reached, 0, Pieces::FrameCount);
}

// Cell's pixels from Source, its top-left pixel at At; both RGB32, Cell
// wholly inside Source.
void CopyOut(const QImage &Source, QImage &Cell, QPoint At)
{
    // Rows are copied one at a time because the two pictures differ in width, and so in bytes per
    // row; at ratio 1 a cell's row is 40 * 4 = 160 bytes.
    const auto Bytes = static_cast<std::size_t>(Cell.width()) * sizeof(QRgb);
    for (int Y = 0; Y < Cell.height(); ++Y)
        std::memcpy(Cell.scanLine(Y),
                    reinterpret_cast<const QRgb *>(Source.constScanLine(At.y() + Y)) + At.x(), Bytes);
}

// Copies Cell into Target with its top-left pixel at At; both RGB32, Cell
// wholly inside Target.
void Paste(QImage &Target, const QImage &Cell, QPoint At)
{
    const auto Bytes = static_cast<std::size_t>(Cell.width()) * sizeof(QRgb);
    for (int Y = 0; Y < Cell.height(); ++Y)
        std::memcpy(reinterpret_cast<QRgb *>(Target.scanLine(At.y() + Y)) + At.x(), Cell.constScanLine(Y),
                    Bytes);
}

} // namespace

TBoardAnimation::TBoardAnimation(const QImage &GridPicture, const TImageList &Player1Images,
                                 const TImageList &Player2Images, const TGameEngine &Engine, double Ratio)
    : Player1Images(Player1Images), Player2Images(Player2Images), Engine(Engine),
      Timer1(Pieces::FirstPlacementInterval), WinAnimateTimer(Pieces::WinningLineInterval), FGeometry(Ratio)
{
    connect(&Timer1, &TTimer::fired, this, &TBoardAnimation::Timer1Timer);
    connect(&WinAnimateTimer, &TTimer::fired, this, &TBoardAnimation::WinAnimateTimerTimer);
    EmptyGridBitmap = PictureMemory::Converted(GridPicture, QImage::Format_RGB32);
    // QImage shares its pixels until one of the copies is written to, so painting into BoardBitmap
    // leaves the empty grid intact.
    BoardBitmap = EmptyGridBitmap;
    ComposedBitmap = std::make_unique<QImage>();
    SpriteBitmap = PictureMemory::NewPicture(FGeometry.FrameSize, FGeometry.FrameSize, QImage::Format_RGB32);
    SpriteBitmap.fill(Qt::white);
    FPicture = GridPicture;
}

void TBoardAnimation::ChangeRatio(const QImage &GridPicture, double Ratio)
{
    FGeometry = TGridGeometry(Ratio);
    EmptyGridBitmap = PictureMemory::Converted(GridPicture, QImage::Format_RGB32);
    SpriteBitmap = PictureMemory::NewPicture(FGeometry.FrameSize, FGeometry.FrameSize, QImage::Format_RGB32);
    DropPosition = FGeometry.CellToPixel(DropCell);
    // The cached looks have the old ratio's frame size, so they must go before Redraw asks for
    // them.
    FinishedLooks = {};
    Redraw();
}

void TBoardAnimation::Play()
{
    // The piece still growing, if any, shows its finished look from now on.
    const TPoint Finished = PlacementUnderway ? DropCell : NullPoint;
    DropCell = Engine.GetLastPosition();
    DropPosition = FGeometry.CellToPixel(DropCell);
    FrameIndex = 0;
    AnimatedPlayer = Engine.GetCurrentPlayerId();
    FramesBeforeCycle = 0;
    PlacementUnderway = true;
    Timer1.SetEnabled(true);
    Redraw({Finished, DropCell});
}

void TBoardAnimation::CopyWinLine()
{
    WinCells = Engine.GetWinLine();
}

void TBoardAnimation::StartWinningLine()
{
    // Saved before FrameIndex is cleared: a winner at FrameIndex 2 keeps its first 2 frames while
    // the count restarts from 0.
    if (PlacementUnderway)
        FramesBeforeCycle = Drawn(FrameIndex);
    FrameIndex = 0;
    LineCycling = true;
    WinAnimateTimer.SetEnabled(true);
    Redraw({DropCell, WinCells[0], WinCells[1], WinCells[2], WinCells[3]});
}

void TBoardAnimation::NewGame()
{
    WinAnimateTimer.SetEnabled(false);
    Timer1.SetEnabled(false);
    // FrameIndex and WinCells keep their old values; with both flags false they no longer affect
    // what DrawCell paints.
    PlacementUnderway = false;
    LineCycling = false;
    FramesBeforeCycle = 0;
    Redraw();
}

void TBoardAnimation::TakeBack()
{
    // DropCell is empty in the engine only if the growing piece is the one taken back; otherwise
    // its growth goes on.
    if (PlacementUnderway && Engine.GetCell(DropCell) == 0) {
        Timer1.SetEnabled(false);
        PlacementUnderway = false;
    }
    Redraw();
}

void TBoardAnimation::TogglePlacement()
{
    if (!PlacementUnderway)
        return;
    Timer1.SetEnabled(!Timer1.Enabled());
    // The line's cells are drawn again too, since they pulse only while the placement timer is
    // stopped, which has just changed.
    Redraw({DropCell, WinCells[0], WinCells[1], WinCells[2], WinCells[3]});
}

void TBoardAnimation::Timer1Timer()
{
    Timer1.SetInterval(Pieces::PlacementInterval);
    ++FrameIndex;
    // Noted before the flag is cleared and signalled after the redraw, so receivers find the
    // finished piece in Picture. Without a winning line, the fourth tick takes FrameIndex from 3
    // to 4 and ends the growth; a tick by hand with nothing growing signals nothing.
    const bool Finished = FrameIndex > LastFrame && PlacementUnderway;
    if (FrameIndex > LastFrame) {
        Timer1.SetEnabled(false);
        PlacementUnderway = false;
    }
    if (LineCycling)
        Redraw({DropCell, WinCells[0], WinCells[1], WinCells[2], WinCells[3]});
    else
        Redraw({DropCell});
    if (Finished)
        emit placementFinished();
}

void TBoardAnimation::WinAnimateTimerTimer()
{
    ++FrameIndex;
    if (FrameIndex > LastFrame) {
        // At 0 the line shows its plain finished look; the next ticks lay 1, 2, then 3 frames over
        // it before the count wraps again.
        FrameIndex = 0;
        // A winner still growing has had every frame drawn over it by now.
        if (PlacementUnderway)
            FramesBeforeCycle = Pieces::FrameCount;
    }
    Redraw({DropCell, WinCells[0], WinCells[1], WinCells[2], WinCells[3]});
}

void TBoardAnimation::Redraw()
{
    BoardBitmap = EmptyGridBitmap;
    for (std::int32_t Column = 1; Column <= Grid::Columns; ++Column)
        for (std::int32_t Row = 1; Row <= Grid::Rows; ++Row)
            if (Engine.GetCell({Column, Row}) != 0)
                DrawCell({Column, Row});
    ShowPicture();
}

void TBoardAnimation::Redraw(std::initializer_list<TPoint> Cells)
{
    // A cell listed twice comes out the same, as DrawCell starts each time from the empty
    // interior.
    for (const TPoint Cell : Cells)
        DrawCell(Cell);
    ShowPicture();
}

void TBoardAnimation::DrawCell(TPoint Cell)
{
    if (!OnBoard(Cell))
        return;
    const QPoint At = FGeometry.CellToPixel(Cell);
    QImage Look = PictureMemory::NewPicture(FGeometry.FrameSize, FGeometry.FrameSize, QImage::Format_RGB32);
    CopyOut(EmptyGridBitmap, Look, At);
    const std::int32_t Player = Engine.GetCell(Cell);
    if (Player != 0) {
        const bool InLine = std::find(WinCells.begin(), WinCells.end(), Cell) != WinCells.end();
        if (PlacementUnderway && Cell == DropCell) {
            // Growing: the frames it had reached before its line started to
            // cycle, then those reached since.
            DrawFrames(Look, Player, 0, FramesBeforeCycle);
            DrawFrames(Look, Player, 0, Drawn(FrameIndex));
        } else if (LineCycling && InLine && !Timer1.Enabled()) {
            // Cycling: the finished look, then the frames of this cycle.
            Look = FinishedLook(Player, Look);
            // Look only shares the cached picture's pixels; DrawFrames gives it new ones, so the
            // cached look stays as it was.
            DrawFrames(Look, Player, 0, Drawn(FrameIndex));
        } else {
            Look = FinishedLook(Player, Look);
        }
    }
    Paste(BoardBitmap, Look, At);
}

const QImage &TBoardAnimation::FinishedLook(std::int32_t Player, const QImage &Interior)
{
    QImage &Look = FinishedLooks[Player == 1 ? 0 : 1];
    if (Look.isNull()) {
        Look = Interior;
        DrawFrames(Look, Player, 0, Pieces::FrameCount);
    }
    return Look;
}

void TBoardAnimation::DrawFrames(QImage &Cell, std::int32_t Player, std::int32_t From, std::int32_t To)
{
    for (std::int32_t Index = From; Index < To; ++Index) {
        FetchFrame(Player, Index);
        // The result goes to a separate picture because ComposeSprite reads Cell as its board.
        ComposeSprite(Cell, SpriteBitmap, {0, 0}, ComposedBitmap);
        Cell = *ComposedBitmap;
    }
}

void TBoardAnimation::FetchFrame(std::int32_t Player, std::int32_t Index)
{
    // The buffer still holds the last frame fetched, which must not show through this one.
    SpriteBitmap.fill(Qt::white);
    const TImageList &List = Player == 1 ? Player1Images : Player2Images;
    List.GetBitmap(Index, SpriteBitmap);
}

void TBoardAnimation::ShowPicture()
{
    FPicture = BoardBitmap;
    emit pictureChanged(FPicture);
}
